#pragma once

#include <string>

#include "app/core/accessible_text.h"

namespace solvance {

class GridWidget;

// The grid as a screen reader sees it, through the toolkit's accessibility
// interfaces: an editable text of the grid's rows with the caret where the
// line is typed, told of every change, and beside it a notification that
// says each outcome in words. The toolkit's own bridge (AT-SPI on Linux,
// UI Automation on Windows) carries both to the reader. Before the toolkit
// had an announcement event of its own, a notification shown with new text
// was the way a reader heard a result without the focus moving.

/// Lets screen readers read every grid widget of the program. Call it before
/// the first grid is shown; later calls do nothing more.
void installGridAccessibility();

/// Tells screen readers that `grid`'s text went from `before` to `after`
/// (the part that changed and where the caret now stands), and, when
/// `announcement` is not empty, says it through the grid's notification.
/// While no screen reader listens, the toolkit drops what it is told.
void tellGridChanged(GridWidget& grid, const AccessibleText& before, const AccessibleText& after,
                     const std::string& announcement);

}  // namespace solvance
