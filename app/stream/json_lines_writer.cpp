#include "app/stream/json_lines_writer.h"

#include <array>

#include "app/stream/json_block_writer.h"
#include "app/stream/json_text.h"
#include "report/report_triangle.h"
#include "report/triangle_details.h"
#include "solver/units.h"

namespace solvance {
namespace {

// Whole objects are handed on in blocks of about this size while more typed
// lines wait, so that memory stays flat however long the session.
constexpr std::size_t pendingLimit = 256 * 1024;

// The dialogue has six prompts.
constexpr std::size_t promptsKept = 8;

constexpr std::array<std::string_view, 6> elementKeys = {
    "\"AB\":", "\"AC\":", "\"BC\":", "\"ACB\":", "\"ABC\":", "\"BAC\":"};
// The vertex opposite each side: where its median starts.
constexpr std::array<std::string_view, 3> vertexKeys = {"\"C\":", "\"B\":", "\"A\":"};

std::string_view outcomeName(PassOutcome outcome) {
  switch (outcome) {
    case PassOutcome::triangle: return "triangle";
    case PassOutcome::twoTriangles: return "twoTriangles";
    case PassOutcome::noSide: return "noSide";
    case PassOutcome::tooFewValues: return "tooFewValues";
    case PassOutcome::noTriangle: return "noTriangle";
  }
  return "";
}

std::string_view verdictName(SolutionObserver::LineVerdict verdict) {
  switch (verdict) {
    case SolutionObserver::LineVerdict::accepted: return "accepted";
    case SolutionObserver::LineVerdict::refused: return "refused";
    case SolutionObserver::LineVerdict::endsProgram: return "endsProgram";
  }
  return "";
}

void appendSide(std::string& out, double feet) {
  out += "{\"feet\":";
  appendNumberToWrite(out, feet);
  out += '}';
}

void appendAngle(std::string& out, double radians) {
  out += "{\"degrees\":";
  // The decimal degrees the report prints are this product.
  appendNumberToWrite(out, systemDegreesPerRadian * radians);
  out += ",\"radians\":";
  appendNumberToWrite(out, radians);
  out += '}';
}

// A side as {"feet":…}, an angle as {"degrees":…,"radians":…}.
void appendElement(std::string& out, int position, double value) {
  if (position <= sideBC) {
    appendSide(out, value);
  } else {
    appendAngle(out, value);
  }
}

// An object of three lengths under `keys`.
void appendThree(std::string& out, const std::array<std::string_view, 3>& keys,
                 const std::array<double, 3>& values) {
  out += '{';
  for (std::size_t k = 0; k < 3; ++k) {
    if (k > 0) {
      out += ',';
    }
    out += keys[k];
    appendNumberToWrite(out, values[k]);
  }
  out += '}';
}

}  // namespace

JsonLinesWriter::JsonLinesWriter(std::ostream& out, std::istream* in) : in_(in), blocks_(out) {
  pending_.reserve(pendingLimit + 4096);
  // The writer flushes whenever no typed line waits; a read must not flush
  // `out` as well while a block is being written on the writer's thread.
  if (in_ != nullptr && in_->tie() == &out) {
    untied_ = in_->tie(nullptr);
  }
}

JsonLinesWriter::~JsonLinesWriter() {
  try {
    hand(true);
  } catch (...) {
    // Nothing is left to receive the failure.
  }
  if (untied_ != nullptr) {
    in_->tie(untied_);
  }
}

void JsonLinesWriter::lineRead(std::string_view prompt, std::string_view line,
                               LineVerdict verdict) {
  if (verdict == LineVerdict::refused) {
    pending_ += "{\"type\":\"refused\",\"prompt\":";
    appendPrompt(pending_, prompt);
    pending_ += ",\"line\":";
    appendJsonCells(pending_, line);
    pending_ += '}';
    endObject();
    return;
  }
  if (!passLines_.empty()) {
    passLines_ += ',';
  }
  passLines_ += "{\"prompt\":";
  appendPrompt(passLines_, prompt);
  passLines_ += ",\"line\":";
  appendJsonCells(passLines_, line);
  passLines_ += ",\"verdict\":";
  appendJsonAscii(passLines_, verdictName(verdict));
  passLines_ += '}';
}

void JsonLinesWriter::appendPrompt(std::string& out, std::string_view prompt) {
  for (const EscapedPrompt& known : prompts_) {
    if (known.prompt == prompt) {
      out += known.json;
      return;
    }
  }
  std::string json;
  appendJsonCells(json, prompt);
  out += json;
  if (prompts_.size() < promptsKept) {
    prompts_.push_back({std::string(prompt), std::move(json)});
  }
}

void JsonLinesWriter::passEnded(const PassRecord& pass) {
  std::string& out = pending_;
  out += "{\"type\":\"pass\",\"given\":{";
  for (int position = sideAB; position <= angleBAC; ++position) {
    if (position > sideAB) {
      out += ',';
    }
    out += elementKeys[position - 1];
    const double value = pass.given[position];
    if (value == 0.0) {
      out += "null";
    } else {
      appendElement(out, position, value);
    }
  }
  out += "},\"lines\":[";
  out += passLines_;
  passLines_.clear();
  out += "],\"outcome\":";
  appendJsonAscii(out, outcomeName(pass.outcome));
  out += ",\"message\":";
  if (pass.message.empty()) {
    out += "null";
  } else {
    appendJsonCells(out, pass.message);
  }
  out += ",\"triangles\":[";
  for (std::size_t index = 0; index < pass.triangles.size(); ++index) {
    if (index > 0) {
      out += ',';
    }
    appendTriangle(pass, index);
  }
  out += "]}";
  endObject();
}

void JsonLinesWriter::appendTriangle(const PassRecord& pass, std::size_t index) {
  std::string& out = pending_;
  const ElementValues& triangle = pass.triangles[index];
  out += "{\"sides\":{";
  for (int position = sideAB; position <= sideBC; ++position) {
    if (position > sideAB) {
      out += ',';
    }
    out += elementKeys[position - 1];
    appendElement(out, position, triangle[position]);
  }
  out += "},\"angles\":{";
  for (int position = angleACB; position <= angleBAC; ++position) {
    if (position > angleACB) {
      out += ',';
    }
    out += elementKeys[position - 1];
    appendElement(out, position, triangle[position]);
  }
  const TriangleDetails details = computeDetails(triangle, systemDegreesPerRadian);
  out += "},\"area\":{\"squareFeet\":";
  appendNumberToWrite(out, details.area);
  out += "},\"details\":{\"found\":";
  appendJsonAscii(out, foundFromText(foundFrom(pass.given, static_cast<int>(index),
                                               static_cast<int>(pass.triangles.size()))));
  out += ",\"angleKind\":";
  appendJsonAscii(out, angleKindName(details.angleKind));
  out += ",\"sideKind\":";
  appendJsonAscii(out, sideKindName(details.sideKind));
  out += ",\"perimeter\":";
  appendNumberToWrite(out, details.perimeter);
  out += ",\"heights\":";
  appendThree(out, {elementKeys[0], elementKeys[1], elementKeys[2]}, details.heights);
  out += ",\"medians\":";
  appendThree(out, vertexKeys, details.medians);
  out += ",\"bisectors\":";
  appendThree(out, {elementKeys[3], elementKeys[4], elementKeys[5]}, details.bisectors);
  out += ",\"inradius\":";
  appendNumberToWrite(out, details.inradius);
  out += ",\"circumradius\":";
  appendNumberToWrite(out, details.circumradius);
  out += "},\"report\":[";
  // The lines the dialogue wrote; composed again only for a record without them.
  std::array<std::string, reportLineCount> composed;
  if (index >= pass.reports.size()) {
    SolverState state;
    state.elements = triangle;
    composed = reportLines(state);
  }
  const std::array<std::string, reportLineCount>& lines =
      index < pass.reports.size() ? pass.reports[index] : composed;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (line > 0) {
      out += ',';
    }
    // As the transcript shows it: without the blanks that end the line.
    const std::string_view shown = lines[line];
    appendJsonCells(out, shown.substr(0, shown.find_last_not_of(' ') + 1));  // npos + 1 is 0
  }
  out += "]}";
}

void JsonLinesWriter::endObject() {
  pending_ += '\n';
  // Typed lines already waiting cannot be answered sooner by a flush.
  const bool inputWaits = in_ != nullptr && in_->rdbuf()->in_avail() > 0;
  if (!inputWaits) {
    hand(true);
  } else if (pending_.size() >= pendingLimit) {
    hand(false);
  }
}

void JsonLinesWriter::finish() {
  if (!passLines_.empty()) {
    pending_ += "{\"type\":\"end\",\"lines\":[";
    pending_ += passLines_;
    passLines_.clear();
    pending_ += "]}\n";
  }
  hand(true);
}

void JsonLinesWriter::hand(bool flush) {
  // A block handed on while typed lines wait is written beside the next passes.
  blocks_.write(pending_, !flush);
  if (flush) {
    blocks_.flush();
  }
}

}  // namespace solvance
