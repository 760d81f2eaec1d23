// What the page loads after its first prompt, as a WebAssembly module of its
// own (solvance-extras.js and .wasm): the words a screen reader hears of an
// outcome or a refused line, the link that solves the last pass and the
// reading of a link's fragment, the report's numbers one by one for the table
// a phone shows, and the report for the printed page. None of it is needed
// to show the first prompt, so none of it weighs on the page before it;
// page_later.js calls these with what the program's frames hold
// (page_frame.h): each pass's accepted lines, from which the pass is run
// again here, and each refused line.
//
// Every text goes in and out as UTF-8. Each result is a string the caller
// owns: page.js reads it and frees it (free).

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/last_result.h"
#include "app/core/shown_outcome.h"
#include "app/core/spoken_text.h"
#include "app/dialogue/given_values.h"
#include "app/dialogue/pass_link.h"
#include "app/dialogue/session.h"
#include "app/window/json_text.h"
#include "app/window/pass_record.h"
#include "app/window/program_end.h"
#include "app/window/text_grid.h"
#include "app/window/window_wrapper.h"
#include "app/window/windows1252.h"
#include "report/report_fields.h"

namespace solvance {
namespace {

// A string the caller frees with free().
char* handedOver(const std::string& text) {
  auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy != nullptr) {
    std::memcpy(copy, text.c_str(), text.size() + 1);
  }
  return copy;
}

// The outcome of the pass given `lines` (cells, one accepted line per
// prompt), as the page's own window shows it: the dialogue run again on the
// in-memory grid, up to the end of that pass. The same dialogue on the same
// lines shows the same bytes.
struct PassAgain {
  ShownOutcome outcome;
  std::string message;  ///< cells, as shown, without the blanks that pad it
};

class PassCatcher final : public WindowWrapper {
 public:
  explicit PassCatcher(std::vector<std::string> script)
      : WindowWrapper(std::make_unique<TextGrid>(std::move(script))),
        grid_(static_cast<const TextGrid&>(inner())) {}
  void passEnded(const PassRecord& pass) override {
    caught.outcome = shownOutcome(pass, 1, grid_);
    caught.message = pass.message;
    throw ProgramEnd{0};  // the one pass is all there is to see
  }
  PassAgain caught;

 private:
  const TextGrid& grid_;
};

PassAgain passAgain(const std::array<std::string, 6>& lines) {
  GivenValues values;
  std::vector<std::string> script;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    values.lines[k] = cellsToUtf8(lines[k]);
  }
  for (std::size_t k = 0; k < promptsAsked(values); ++k) {
    script.push_back(lines[k]);
  }
  PassCatcher window(std::move(script));
  runSession(window);
  return window.caught;
}

// Six lines (UTF-8) separated by line breaks, as cells.
std::array<std::string, 6> linesOf(std::string_view text) {
  std::array<std::string, 6> lines;
  for (std::string& line : lines) {
    const std::size_t end = text.find('\n');
    line = utf8ToCells(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

void appendFields(std::string& json, std::initializer_list<const std::string*> fields) {
  json += '[';
  for (const std::string* field : fields) {
    if (json.back() != '[') {
      json += ',';
    }
    appendJsonText(json, *field);
  }
  json += ']';
}

}  // namespace
}  // namespace solvance

extern "C" {

/// What the page says and shows of the pass given `lines` (six, one per
/// prompt, separated by line breaks, as the frame tells them), as JSON:
/// {"words": the spoken form, "report": the rows that show the outcome
/// without the blanks that end them, "message": the message or "",
/// "triangles": for each, {"sides": [[feet, inches, decimalFeet] x3],
/// "angles": [[degrees, minutes, decimalDegrees, radians] x3], "area":
/// [squareFeet, squareInches, decimalSquareFeet]}}.
EMSCRIPTEN_KEEPALIVE char* solvancePass(const char* lines) {
  using namespace solvance;
  const PassAgain again = passAgain(linesOf(lines));
  PassRecord pass;
  pass.triangles = again.outcome.triangles;
  pass.message = again.message;
  std::string json = "{\"words\":";
  appendJsonText(json, spokenOutcome(pass));
  json += ",\"report\":";
  appendJsonText(json, lastResultText(again.outcome.rows, true));
  json += ",\"message\":";
  appendJsonCells(
      json, std::string_view(again.message)
                .substr(std::min(again.message.find_first_not_of(' '), again.message.size())));
  json += ",\"triangles\":[";
  for (const ElementValues& triangle : again.outcome.triangles) {
    if (json.back() != '[') {
      json += ',';
    }
    SolverState state;
    state.elements = triangle;
    const ReportFields fields = reportFields(state);
    json += "{\"sides\":[";
    for (const SideFields& side : fields.sides) {
      if (json.back() != '[') {
        json += ',';
      }
      appendFields(json, {&side.feet, &side.inches, &side.decimalFeet});
    }
    json += "],\"angles\":[";
    for (const AngleFields& angle : fields.angles) {
      if (json.back() != '[') {
        json += ',';
      }
      appendFields(json, {&angle.degrees, &angle.minutes, &angle.decimalDegrees, &angle.radians});
    }
    json += "],\"area\":";
    appendFields(
        json, {&fields.area.squareFeet, &fields.area.squareInches, &fields.area.decimalSquareFeet});
    json += '}';
  }
  json += "]}";
  return handedOver(json);
}

/// The words for `line`, refused behind `prompt`.
EMSCRIPTEN_KEEPALIVE char* solvanceSpokenRefusal(const char* prompt, const char* line) {
  using namespace solvance;
  return handedOver(spokenRefusal(utf8ToCells(prompt), utf8ToCells(line)));
}

/// The fragment of the link that solves a pass given `lines` (six, one per
/// prompt, separated by line breaks): "#v=1&AB=3&AC=4&BC=5".
EMSCRIPTEN_KEEPALIVE char* solvanceLinkFragment(const char* lines) {
  using namespace solvance;
  return handedOver(linkFragmentOf(linesOf(lines)));
}

/// The command line that solves a pass given `lines` (as solvanceLinkFragment
/// takes them): "solvance AB=3 AC=4 BC=5".
EMSCRIPTEN_KEEPALIVE char* solvanceCommandLine(const char* lines) {
  using namespace solvance;
  return handedOver(commandLineOf(linesOf(lines)));
}

/// What a link's `fragment` asks for, as JSON: {"lines": [...]} to type, or
/// {"notice": "..."} for one that cannot be read, or {} for none.
EMSCRIPTEN_KEEPALIVE char* solvanceLinkRequest(const char* fragment) {
  using namespace solvance;
  const LinkRequest request = readLinkFragment(fragment);
  std::string json = "{";
  if (request.kind == LinkRequest::Kind::typeLines) {
    json += "\"lines\":[";
    for (const std::string& line : request.lines) {
      if (json.back() != '[') {
        json += ',';
      }
      appendJsonText(json, line);
    }
    json += ']';
  } else if (request.kind == LinkRequest::Kind::unreadable) {
    json += "\"notice\":";
    appendJsonText(json, request.notice);
  }
  json += '}';
  return handedOver(json);
}

}  // extern "C"
