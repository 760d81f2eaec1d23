// A session run on a page that keeps what it is shown and ends the session at
// the first wait for a key, as the End button would.

#include "app/web/opening_screen.h"

#include <cstdio>
#include <string_view>

#include "app/web/page_arguments.h"
#include "app/web/page_program.h"

namespace solvance {
namespace {

/// Keeps the last screen shown before the first wait for a key; then ends the session.
class OpeningPage final : public WebPage {
 public:
  void configure(const WindowSettings& settings, const std::vector<std::string>& keyHelp) override {
    configuration_ = pageConfiguration(settings, keyHelp);
  }
  void show(const PageScreen& screen) override {
    if (!waited_) {
      screen_ = screen;
    }
  }
  void showDrawing(const std::optional<PanelDrawing>&, const PanelSpace&) override {}
  void announce(const std::string&) override {}
  void record(std::string_view) override {}
  std::optional<PageEvent> takeEvent() override {
    if (!waited_) {
      return std::nullopt;
    }
    return PageEvent{PageEvent::Kind::close, U"End"};
  }
  void waitForEvent() override { waited_ = true; }

  const PageConfiguration& configuration() const { return configuration_; }
  const PageScreen& screen() const { return screen_; }

 private:
  PageConfiguration configuration_;
  PageScreen screen_;
  bool waited_ = false;
};

/// A JSON array, written item by item.
class JsonArray {
 public:
  explicit JsonArray(std::string& json) : json_(json) { json_ += '['; }
  ~JsonArray() { json_ += ']'; }

  /// Adds `text` (UTF-8) as a string, with '<' and the controls escaped.
  void addText(std::string_view text) {
    separate();
    json_ += '"';
    for (const char character : text) {
      const auto byte = static_cast<unsigned char>(character);
      if (character == '"' || character == '\\') {
        json_ += '\\';
        json_ += character;
      } else if (character == '\n') {
        json_ += "\\n";
      } else if (byte < 0x20 || character == '<') {
        char escaped[7];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
        json_ += escaped;
      } else {
        json_ += character;
      }
    }
    json_ += '"';
  }
  void addNumber(int number) {
    separate();
    json_ += std::to_string(number);
  }
  void addTruth(bool truth) {
    separate();
    json_ += truth ? "true" : "false";
  }

 private:
  void separate() {
    if (!empty_) {
      json_ += ',';
    }
    empty_ = false;
  }

  std::string& json_;
  bool empty_ = true;
};

}  // namespace

std::string openingScreenJson() {
  OpeningPage page;
  runPageSession(page);
  const PageConfiguration& configuration = page.configuration();
  const PageScreen& screen = page.screen();

  std::string json = "{\"configure\":";
  {
    JsonArray arguments(json);
    arguments.addText(configuration.caption);
    arguments.addText(configuration.background);
    arguments.addText(configuration.text);
    arguments.addText(configuration.about);
    arguments.addText(configuration.keyHelp);
  }
  json += ",\"show\":";
  {
    std::string rows;
    joinRows(screen.rows, rows);
    JsonArray arguments(json);
    arguments.addText(rows);
    arguments.addNumber(screen.cursorRow);
    arguments.addNumber(screen.cursorColumn);
    arguments.addTruth(screen.statusLineShown);
    arguments.addText(screen.statusLine);
    arguments.addTruth(screen.aboutShown);
    arguments.addText(screen.prompt);
    arguments.addText(screen.typed);
    arguments.addNumber(screen.typedCursor);
    arguments.addTruth(screen.detailsShown);
    arguments.addText(screen.details);
  }
  json += "}\n";
  return json;
}

}  // namespace solvance
