#include "app/stream/json_lines_window.h"

#include <array>
#include <cerrno>
#include <system_error>

#include "app/dialogue/given_values.h"
#include "app/window/json_text.h"
#include "app/window/pass_record.h"
#include "app/window/program_end.h"
#include "report/report_triangle.h"
#include "report/triangle_details.h"
#include "solver/units.h"

namespace solvance {
namespace {

// Whole objects are written in blocks of about this size while more typed
// lines wait, so that memory stays flat however long the session.
constexpr std::size_t pendingLimit = 256 * 1024;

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

std::string_view verdictName(LineVerdict verdict) {
  switch (verdict) {
    case LineVerdict::accepted: return "accepted";
    case LineVerdict::refused: return "refused";
    case LineVerdict::endsProgram: return "endsProgram";
  }
  return "";
}

void appendSide(std::string& out, double feet) {
  out += "{\"feet\":";
  appendJsonNumber(out, feet);
  out += '}';
}

void appendAngle(std::string& out, double radians) {
  out += "{\"degrees\":";
  // The decimal degrees the report prints are this product.
  appendJsonNumber(out, systemDegreesPerRadian * radians);
  out += ",\"radians\":";
  appendJsonNumber(out, radians);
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
    appendJsonNumber(out, values[k]);
  }
  out += '}';
}

}  // namespace

JsonLinesWindow::JsonLinesWindow(std::unique_ptr<TextWindow> inner, std::ostream& out,
                                 std::istream* in)
    : WindowWrapper(std::move(inner)), out_(out), in_(in) {
  // The window writes whenever no typed line waits; reading must not flush
  // `out` beside it.
  if (in_ != nullptr && in_->tie() == &out) {
    untied_ = in_->tie(nullptr);
  }
}

JsonLinesWindow::~JsonLinesWindow() {
  try {
    writePending(true);
  } catch (...) {
    // Nothing is left to receive the failure.
  }
  if (untied_ != nullptr) {
    in_->tie(untied_);
  }
}

std::string JsonLinesWindow::readLine() {
  try {
    return WindowWrapper::readLine();
  } catch (const ProgramEnd&) {
    finish();
    throw;
  }
}

void JsonLinesWindow::endProgram() {
  finish();
  WindowWrapper::endProgram();
}

void JsonLinesWindow::lineRead(std::string_view prompt, std::string_view line,
                               LineVerdict verdict) {
  if (verdict == LineVerdict::refused) {
    pending_ += "{\"type\":\"refused\",\"prompt\":";
    appendJsonCells(pending_, prompt);
    pending_ += ",\"line\":";
    appendJsonCells(pending_, line);
    pending_ += '}';
    endObject();
  } else {
    if (!passLines_.empty()) {
      passLines_ += ',';
    }
    passLines_ += "{\"prompt\":";
    appendJsonCells(passLines_, prompt);
    passLines_ += ",\"line\":";
    appendJsonCells(passLines_, line);
    passLines_ += ",\"verdict\":";
    appendJsonAscii(passLines_, verdictName(verdict));
    passLines_ += '}';
  }
  WindowWrapper::lineRead(prompt, line, verdict);
}

void JsonLinesWindow::passEnded(const PassRecord& pass) {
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
  out += "],\"command\":";
  appendJsonAscii(out, commandLineOf(pass.lines));
  out += '}';
  endObject();
  WindowWrapper::passEnded(pass);
}

void JsonLinesWindow::appendTriangle(const PassRecord& pass, std::size_t index) {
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
  appendJsonNumber(out, details.area);
  out += "},\"details\":{\"found\":";
  appendJsonAscii(out, foundFromText(foundFrom(pass.given, static_cast<int>(index),
                                               static_cast<int>(pass.triangles.size()))));
  out += ",\"angleKind\":";
  appendJsonAscii(out, angleKindName(details.angleKind));
  out += ",\"sideKind\":";
  appendJsonAscii(out, sideKindName(details.sideKind));
  out += ",\"perimeter\":";
  appendJsonNumber(out, details.perimeter);
  out += ",\"heights\":";
  appendThree(out, {elementKeys[0], elementKeys[1], elementKeys[2]}, details.heights);
  out += ",\"medians\":";
  appendThree(out, vertexKeys, details.medians);
  out += ",\"bisectors\":";
  appendThree(out, {elementKeys[3], elementKeys[4], elementKeys[5]}, details.bisectors);
  out += ",\"inradius\":";
  appendJsonNumber(out, details.inradius);
  out += ",\"circumradius\":";
  appendJsonNumber(out, details.circumradius);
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

void JsonLinesWindow::endObject() {
  pending_ += '\n';
  // Typed lines already waiting cannot be answered sooner by a flush.
  const bool inputWaits = in_ != nullptr && in_->rdbuf()->in_avail() > 0;
  if (!inputWaits) {
    writePending(true);
  } else if (pending_.size() >= pendingLimit) {
    writePending(false);
  }
}

void JsonLinesWindow::finish() {
  if (!passLines_.empty()) {
    pending_ += "{\"type\":\"end\",\"lines\":[";
    pending_ += passLines_;
    passLines_.clear();
    pending_ += "]}\n";
  }
  writePending(true);
}

void JsonLinesWindow::writePending(bool flush) {
  errno = 0;
  out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
  pending_.clear();
  if (flush) {
    out_.flush();
  }
  if (!out_) {
    const int cause = errno != 0 ? errno : EIO;
    throw std::system_error(cause, std::generic_category(), "cannot write the JSON lines");
  }
}

}  // namespace solvance
