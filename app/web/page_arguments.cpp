/*
 * Turns the window's settings and rows into the strings the page's script takes: Windows-1252
 * cells become UTF-8 and colours become CSS text. joinRows copies its bytes unchanged, so its rows
 * must already be encoded for the page.
 */
#include "app/web/page_arguments.h"

#include "app/window/windows1252.h"

namespace solvance {
namespace {

std::string cssColour(const Rgb& colour) {
  std::string css = "rgb(";
  css += std::to_string(colour.red);
  css += ", ";
  css += std::to_string(colour.green);
  css += ", ";
  css += std::to_string(colour.blue);
  css += ')';
  return css;
}

}  // namespace

PageConfiguration pageConfiguration(const WindowSettings& settings,
                                    const std::vector<std::string>& keyHelp) {
  PageConfiguration configuration{cellsToUtf8(settings.caption), cssColour(settings.background),
                                  cssColour(settings.text), cellsToUtf8(settings.aboutText), ""};
  // Each line keeps its own break, even an empty one: "A", "", "B" gives "A\n\nB\n".
  for (const std::string& line : keyHelp) {
    configuration.keyHelp += cellsToUtf8(line);
    configuration.keyHelp += '\n';
  }
  return configuration;
}

void joinRows(const std::vector<std::string>& rows, std::string& joined) {
  // The caller's string may still hold earlier rows.
  joined.clear();
  for (const std::string& row : rows) {
    if (!joined.empty()) {
      joined.push_back('\n');
    }
    joined.append(row);
  }
}

}  // namespace solvance
