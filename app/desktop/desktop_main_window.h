#pragma once

#include <QMainWindow>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/keys.h"
#include "app/core/printed_result.h"
#include "app/core/shown_outcome.h"
#include "app/core/window_picture.h"
#include "app/core/window_sizing.h"
#include "app/window/text_window.h"
#include "app/window/transcript_text.h"

class QAction;
class QDockWidget;
class QLabel;
class QMessageBox;
class QPlainTextEdit;

namespace solvance {

class DrawingPanel;
class GridWidget;

/// The desktop window's main window: the menu bar, the grid, the drawing
/// panel right of it, the details panel below it, the status bar and the
/// About box. It shows the interactive window's pictures, which say which of
/// them are shown and what the zoom is, and sizes itself for them as
/// window_sizing decides; its menus and their shortcuts only send their
/// commands to `onKeys`. A close or File > Exit calls `onCloseRequested`, and
/// the window hides at once.
class DesktopMainWindow final : public QMainWindow {
 public:
  /// A window showing a blank grid until it is given a picture.
  DesktopMainWindow();
  ~DesktopMainWindow() override;

  /// Receives the keys typed or pasted into the grid and the menus' commands
  /// (About, status bar, drawing, details, zoom, the fraction of an inch), in order.
  std::function<void(const std::vector<KeyPress>&)> onKeys;
  /// Called when the About box is closed: input that arrived for the box.
  std::function<void()> onAboutClosed;
  /// Called when the window is closed or File > Exit is chosen.
  std::function<void()> onCloseRequested;

  GridWidget& grid() { return *grid_; }
  DrawingPanel& drawing() { return *drawing_; }

  /// Applies the window settings: caption, colours, text cursor, position and
  /// size (applied when the window is shown), the size Ctrl+0 goes back to.
  void applySettings(const WindowSettings& settings);
  /// Shows the window where the settings place it, with the keyboard's focus;
  /// moved, and where that is not enough zoomed out, to fit the screen's
  /// available area.
  void open();
  /// Shows `picture` from now on: the grid, the status bar and its text, the
  /// About box, the triangles in the drawing panel and their details in the
  /// details panel, each panel shown as the picture asks, and the window
  /// sized for them and for the zoom asked for.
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
  /// The zoom the window shows (see SurfaceSize::zoom).
  int zoom() const { return zoom_; }
  /// Copies as Edit > Copy does (copiedText): in the details panel when it
  /// has the keyboard, else in the grid.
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
  /// The details panel's own close button asks, as View > Details does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  QAction* addAction(QMenu* menu, const QString& text, const char* name,
                     const QList<QKeySequence>& shortcuts, std::function<void()> action);
  /// An action that sends `command` to onKeys.
  QAction* addCommand(QMenu* menu, const QString& text, const char* name,
                      const QList<QKeySequence>& shortcuts, EditAction command);
  void send(EditAction command);
  void showAbout(bool shown);
  void giveTypingBack();
  void showDetails(bool shown);
  void showDrawing(bool shown);
  void zoomTo(int zoom);
  /// The window as it stands, for window_sizing.
  WindowGeometry geometryNow() const;
  WindowMetrics metrics() const;
  /// Takes `sizing`'s place and size, the drawing panel's width with it.
  void take(const WindowSizing& sizing);
  /// The font a printed result's lines are in: the grid's.
  QFont printedFont() const;
  bool drawingShown() const;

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
  /// View > Fraction of an Inch: each denominator's item.
  std::vector<std::pair<int, QAction*>> fractionActions_;
  QDockWidget* detailsDock_ = nullptr;
  QPlainTextEdit* details_ = nullptr;
  QMessageBox* about_ = nullptr;  ///< the About box, while it is open
  bool aboutClosed_ = false;      ///< closed by the person, and still asked for
  int detailsGrowth_ = 0;         ///< how much taller the window grew for the details panel
  int zoom_ = 0;
  WindowSettings settings_;
  std::vector<std::string> aboutLines_;
  std::string notice_;  ///< the last notice shown, whose coming showed the status bar
  TextOutput sessionRecord_;
};

}  // namespace solvance
