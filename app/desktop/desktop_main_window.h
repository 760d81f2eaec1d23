#pragma once

#include <QMainWindow>

#include <functional>
#include <optional>
#include <string>

#include "app/core/cell_metrics.h"
#include "app/core/printed_result.h"
#include "app/core/shown_outcome.h"
#include "app/core/window_picture.h"
#include "app/window/text_window.h"
#include "app/window/transcript_text.h"

class QAction;
class QDockWidget;
class QPlainTextEdit;
class QLabel;

namespace solvance {

class DrawingPanel;
class GridWidget;

/// The desktop window's main window: the menu bar, the grid, the drawing
/// panel right of it (hidden at start), and the status bar. It shows the
/// interactive window's pictures and asks nothing of the dialogue: a close or
/// File > Exit only calls `onCloseRequested`, and the window hides at once.
class DesktopMainWindow final : public QMainWindow {
 public:
  /// A window showing a blank grid until it is given a picture.
  DesktopMainWindow();
  ~DesktopMainWindow() override;

  /// Called when the window is closed or File > Exit is chosen.
  std::function<void()> onCloseRequested;

  GridWidget& grid() { return *grid_; }
  DrawingPanel& drawing() { return *drawing_; }

  /// Applies the window settings: caption, colours, text cursor, position and
  /// size (applied when the window is shown), status bar and its texts, About text.
  void applySettings(const WindowSettings& settings);
  /// Shows the window where the settings place it, with the keyboard's focus.
  void open();
  /// Shows `picture` from now on: the grid, the status bar's text, the About
  /// box's text and the triangles in the drawing panel. The status bar and
  /// the About box are this window's own, shown from its menus.
  void showPicture(WindowPicture picture);
  /// The text of the status bar, shown or not.
  QString statusText() const;
  /// The text of the About box.
  QString aboutText() const;
  /// The text of the details panel, shown or not: the details of the
  /// triangles the report shows, empty after a message.
  QString detailsText() const;
  /// Whether the details panel is shown.
  bool detailsShown() const;

  void showAbout();
  void toggleStatusBar();
  /// Shows or hides the details panel below the grid (View > Details, F4):
  /// the window grows by its height, as far as the screen allows, and back.
  void toggleDetails();
  /// Shows or hides the drawing panel: the window widens or narrows by the
  /// panel's width, and the grid keeps its size. Where the screen has too
  /// little room for both, the grid zooms out until they fit.
  void toggleDrawing();
  /// Zooms in (+1) or out (-1): every cell one logical pixel wider or
  /// narrower, the window resized to show the same rows, and the drawing
  /// panel, when shown, as many cells wide as before. Nothing happens where
  /// the 80 columns would no longer fit, or the window would not fit the
  /// screen's available area.
  void zoom(int step);
  /// Back to the size the settings give, widened by the drawing panel when
  /// shown (zoomed out as far as the screen's room needs).
  void resetZoom();
  /// Copies as Edit > Copy does.
  void copy();
  /// Copies the command line that solves the last pass again, as Edit > Copy
  /// as Command Line does: "solvance AB=3 AC=4 BC=5".
  void copyCommandLine();
  /// Prints the last result through the print dialog, as File > Print does.
  void print();
  /// Asks where to write the last result as a PDF and writes it there, as
  /// File > Export as PDF does; says so in a box when it cannot be written.
  void exportPdf();
  /// Writes the last result as a PDF to `path`: false when it cannot.
  bool exportPdfTo(const QString& path) const;
  /// What a printed page of the last result holds (see printResult).
  PrintedResult printedPage() const { return printedResult(lastOutcome_); }
  /// Pastes as Edit > Paste does.
  void paste();

  /// The session's record, which File > Save Session writes: the transcript
  /// that --transcript writes, kept by the program around the window.
  TextOutput& sessionRecord() { return sessionRecord_; }
  /// Asks where to save the session's record and writes it there, as File >
  /// Save Session does; says so in a box when it cannot be written.
  void saveSession();
  /// Writes the session's record to `path`: false when it cannot.
  bool saveSessionTo(const QString& path) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  QAction* addAction(QMenu* menu, const QString& text, const char* name,
                     const QList<QKeySequence>& shortcuts, std::function<void()> action);
  /// The window's size with a grid `gridWidth` logical pixels wide: what it
  /// would show and how wide the drawing panel beside it would be.
  struct Sizing {
    QSize window;
    GridPlacement grid;
    int drawingWidth = 0;  ///< 0 with the panel hidden
  };
  /// The sizing for a grid `gridWidth` logical pixels wide, and `height` high
  /// when it shows as many rows as now, the drawing panel beside it when
  /// `withDrawing`; nothing when its 80 columns would not fit.
  std::optional<Sizing> sizingFor(int gridWidth, int height, bool withDrawing) const;
  /// Takes `sizing`, moving the window as little as keeps it on the screen's
  /// available area; false, changing nothing, when it is too large for that.
  bool takeSizing(const Sizing& sizing);
  /// Takes the sizing for `gridWidth` or, where that does not fit the screen,
  /// the largest smaller zoom that does; false when none fits.
  bool takeLargestSizing(int gridWidth, int height, bool withDrawing);
  /// The font a printed result's lines are in: the grid's.
  QFont printedFont() const;
  /// The drawing panel's width beside a grid of `cell`s, in logical pixels.
  int drawingWidthFor(const CellSize& cell) const;
  bool drawingShown() const;
  /// The grid's width: the window's less the drawing panel's.
  int gridWidth() const;

  GridWidget* grid_;
  DrawingPanel* drawing_;
  QLabel* status_;
  QAction* statusBarAction_ = nullptr;
  QAction* drawingAction_ = nullptr;
  QAction* detailsAction_ = nullptr;
  /// What needs a finished pass: printing, exporting, copying its command line.
  std::vector<QAction*> resultActions_;
  /// The outcome of the last pass, as the window shows it.
  ShownOutcome lastOutcome_;
  QDockWidget* detailsDock_ = nullptr;
  QPlainTextEdit* details_ = nullptr;
  int detailsGrowth_ = 0;  ///< how much taller the window grew for the details panel
  WindowSettings settings_;
  std::vector<std::string> aboutLines_;
  TextOutput sessionRecord_;
};

}  // namespace solvance
