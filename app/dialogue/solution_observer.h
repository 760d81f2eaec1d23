#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "app/core/window_picture.h"
#include "app/window/pass_record.h"
#include "app/window/text_window.h"
#include "solver/solver_state.h"

namespace solvance {

/// Hears which solved triangles the dialogue's window shows, so that a window
/// can show them in another form as well (a drawing beside the report). The
/// dialogue tells it once per pass that ends with a report or a message, when
/// the window shows that outcome in full, and never during a pass's prompts:
/// what it was told last stays true while the next pass is typed. It also
/// hears of each typed line that value entry refuses.
class SolutionObserver {
 public:
  virtual ~SolutionObserver() = default;

  /// The window now shows these triangles: one, or the two of an ambiguous
  /// case in the order printed (only the first, when the second was refused),
  /// their report in the rows and columns of `report`.
  virtual void trianglesShown(std::span<const ElementValues> triangles, TextRegion report) = 0;
  /// The window now shows a message and no triangle.
  virtual void trianglesCleared() = 0;
  /// Value entry refused a typed line: the window now shows the input format
  /// in rows 1 and 2, and the same value is read again. Most windows need not
  /// hear of it; one whose rows 1 and 2 may be out of sight can call attention.
  virtual void lineRefused() {}
  /// A pass ended with a report or a message, told after trianglesShown or
  /// trianglesCleared: what it was given and what came of it.
  virtual void passEnded(const PassRecord& /*pass*/) {}
  /// Value entry read `line` (cells) behind `prompt`: accepted when it gave a
  /// value, or else refused (before lineRefused), or ending the program
  /// (before the program ends).
  enum class LineVerdict { accepted, refused, endsProgram };
  virtual void lineRead(std::string_view /*prompt*/, std::string_view /*line*/,
                        LineVerdict /*verdict*/) {}
};

/// `triangles` as the window model carries them, for a window's picture.
inline std::vector<TriangleValues> triangleValues(std::span<const ElementValues> triangles) {
  std::vector<TriangleValues> values;
  values.reserve(triangles.size());
  for (const ElementValues& triangle : triangles) {
    values.push_back(triangle.values);
  }
  return values;
}

/// The observer of a window that shows the report alone: hears and does nothing.
class IgnoredSolutions final : public SolutionObserver {
 public:
  void trianglesShown(std::span<const ElementValues>, TextRegion) override {}
  void trianglesCleared() override {}
};

}  // namespace solvance
