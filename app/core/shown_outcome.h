#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/window/pass_record.h"
#include "app/window/text_grid.h"
#include "report/trade_lengths.h"
#include "report/triangle_details.h"
#include "solver/solver_state.h"

namespace solvance {

/// What an interactive window shows of the last finished pass besides its
/// cells, taken whole the moment the pass ends.
struct ShownOutcome {
  /// Counts the passes that ended: 1 for the first, 0 before any.
  int number = 0;
  /// The accepted line typed at each prompt (cells), in the prompts' order;
  /// "" where none was asked (see PassRecord::lines).
  std::array<std::string, 6> givenLines{};
  /// The triangles the report shows, in the order printed: one, the two of an
  /// ambiguous case, or none after a message.
  std::vector<ElementValues> triangles;
  /// For each of `triangles`, its details and how it was found.
  std::vector<TriangleDetails> details;
  std::vector<FoundFrom> foundFrom;
  /// The values the pass was given (0.0 where not), from which its working
  /// is told again when the lengths are asked for in another fraction.
  ElementValues given{};
  /// The details as lines of Windows-1252 cells: each triangle's
  /// detailsLines, an empty line between two; none after a message. Where
  /// the window shows the working (see addWorking), each triangle's lengths
  /// in metres and in fractions of an inch follow its details, and the steps,
  /// or after a message why no triangle fits, follow them all.
  std::vector<std::string> detailsLines;
  /// The fraction of an inch the lengths are rounded to (16 for sixteenths).
  int inchFraction = defaultInchFraction;
  /// Whether the details carry the working (see addWorking).
  bool workingShown = false;
  /// Where the triangles' report stands in the grid.
  TextRegion report;
  /// The grid rows that show the outcome, whole: the report's (both, with the
  /// "OR" line between them), or the message's row. Nothing the window shows
  /// later (the next pass, a refused line's notice) changes them.
  std::vector<std::string> rows;
};

/// The outcome of `pass`, the `number`th, which `grid` now shows in full.
ShownOutcome shownOutcome(const PassRecord& pass, int number, const TextGrid& grid);

/// Adds the working to `outcome`'s details: the steps of its pass and each
/// triangle's lengths in metres and to the nearest 1/`inchFraction` of an
/// inch; after a message, why no triangle fits. Told again from the details
/// of the triangles, so it may be called again for another fraction.
void addWorking(ShownOutcome& outcome, int inchFraction);

/// What a window calls to add the working to each outcome, or nullptr for a
/// window that shows none of it: a page that loads the working later then
/// carries none of its code.
using WorkingAdder = void (*)(ShownOutcome& outcome, int inchFraction);

}  // namespace solvance
