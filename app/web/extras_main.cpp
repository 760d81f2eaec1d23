// What the page loads after its first prompt, as a WebAssembly module of its
// own (solvance-extras.js and .wasm): the words a screen reader hears of an
// outcome or a refused line, the link that solves the last pass and the
// reading of a link's fragment, and the report's numbers one by one for the
// table a phone shows. None of it is needed to show the first prompt, so none
// of it weighs on the page before it; page.js calls these with what the
// program's frames hold (page_frame.h).
//
// Every text goes in and out as UTF-8. Each result is a string the caller
// owns: page.js reads it and frees it (free).

#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/spoken_text.h"
#include "app/dialogue/given_values.h"
#include "app/dialogue/pass_link.h"
#include "app/window/json_text.h"
#include "app/window/pass_record.h"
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

// The triangles of `numbers`: six numbers each, separated by blanks, written
// so that each reads back as the same double (as JavaScript writes a number).
std::vector<ElementValues> trianglesOf(std::string_view numbers) {
  std::vector<ElementValues> triangles;
  std::vector<double> values;
  const std::string text(numbers);
  const char* at = text.c_str();
  for (;;) {
    char* end = nullptr;
    const double value = std::strtod(at, &end);
    if (end == at) {
      break;
    }
    values.push_back(value);
    at = end;
  }
  for (std::size_t k = 0; k + 6 <= values.size(); k += 6) {
    ElementValues triangle;
    for (std::size_t i = 0; i < 6; ++i) {
      triangle.values[i] = values[k + i];
    }
    triangles.push_back(triangle);
  }
  return triangles;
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

/// The words for an outcome: the triangles in `numbers` (see trianglesOf), or
/// with none the `message`.
EMSCRIPTEN_KEEPALIVE char* solvanceSpokenOutcome(const char* numbers, const char* message) {
  using namespace solvance;
  const std::vector<ElementValues> triangles = trianglesOf(numbers);
  const std::string cells = utf8ToCells(message);
  PassRecord pass;
  pass.triangles = triangles;
  pass.message = cells;
  return handedOver(spokenOutcome(pass));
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

/// The report's numbers of the triangles in `numbers`, as JSON: for each,
/// {"sides": [[feet, inches, decimalFeet] x3], "angles": [[degrees, minutes,
/// decimalDegrees, radians] x3], "area": [squareFeet, squareInches,
/// decimalSquareFeet]}.
EMSCRIPTEN_KEEPALIVE char* solvanceReportFields(const char* numbers) {
  using namespace solvance;
  std::string json = "[";
  for (const ElementValues& triangle : trianglesOf(numbers)) {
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
  json += ']';
  return handedOver(json);
}

}  // extern "C"
