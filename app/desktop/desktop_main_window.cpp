#include "app/desktop/desktop_main_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/desktop/drawing_panel.h"
#include "app/desktop/grid_widget.h"
#include "app/desktop/result_printer.h"
#include "app/desktop/screen_fit.h"
#include "app/dialogue/given_values.h"
#include "app/drawing/drawing_layout.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

QString textOfCells(const std::string& cells) { return QString::fromStdString(cellsToUtf8(cells)); }

}  // namespace

DesktopMainWindow::DesktopMainWindow()
    : grid_(new GridWidget(this)),
      drawing_(new DrawingPanel(*grid_, this)),
      status_(new QLabel(this)) {
  setObjectName(QStringLiteral("mainWindow"));
#if !defined(Q_OS_DARWIN)
  // The menu bar stays inside the window, which a desktop's global menu would
  // take it out of; and the probe for one (on the session bus) costs start-up time.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
#endif
  // The grid takes whatever width the panel beside it leaves.
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("central"));
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(grid_, 1);
  row->addWidget(drawing_);
  drawing_->hide();
  setCentralWidget(central);
  status_->setObjectName(QStringLiteral("status"));
  statusBar()->addWidget(status_, 1);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->hide();
  // The details stand apart from the grid in a text of their own, so that
  // they can be selected and copied as any text can.
  details_ = new QPlainTextEdit(this);
  details_->setObjectName(QStringLiteral("details"));
  details_->setReadOnly(true);
  details_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  details_->setLineWrapMode(QPlainTextEdit::NoWrap);
  details_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Room for one triangle's lines; two scroll.
  details_->setMinimumHeight(15 * details_->fontMetrics().lineSpacing());
  detailsDock_ = new QDockWidget(tr("Details"), this);
  detailsDock_->setObjectName(QStringLiteral("detailsDock"));
  detailsDock_->setWidget(details_);
  detailsDock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
  addDockWidget(Qt::BottomDockWidgetArea, detailsDock_);
  detailsDock_->hide();
  buildMenus();
  grid_->setFocus();
}

DesktopMainWindow::~DesktopMainWindow() = default;

QAction* DesktopMainWindow::addAction(QMenu* menu, const QString& text, const char* name,
                                      const QList<QKeySequence>& shortcuts,
                                      std::function<void()> action) {
  QAction* added = menu->addAction(text);
  added->setObjectName(QString::fromLatin1(name));
  added->setShortcuts(shortcuts);
  // Shortcuts work wherever the focus is in this window, the grid included.
  added->setShortcutContext(Qt::WindowShortcut);
  connect(added, &QAction::triggered, this, [action = std::move(action)] { action(); });
  return added;
}

void DesktopMainWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  addAction(file, tr("&Save Session\u2026"), "saveSessionAction",
            QKeySequence::keyBindings(QKeySequence::Save), [this] { saveSession(); });
  resultActions_.push_back(addAction(file, tr("&Print\u2026"), "printAction",
                                     QKeySequence::keyBindings(QKeySequence::Print),
                                     [this] { print(); }));
  resultActions_.push_back(
      addAction(file, tr("Export as P&DF\u2026"), "exportPdfAction", {}, [this] { exportPdf(); }));
  file->addSeparator();
  addAction(file, tr("E&xit"), "exitAction", {QKeySequence(Qt::CTRL | Qt::Key_Q)},
            [this] { close(); });

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  addAction(edit, tr("&Copy"), "copyAction", QKeySequence::keyBindings(QKeySequence::Copy),
            [this] { copy(); });
  addAction(edit, tr("&Paste"), "pasteAction", QKeySequence::keyBindings(QKeySequence::Paste),
            [this] { paste(); });
  resultActions_.push_back(addAction(edit, tr("Copy as Co&mmand Line"), "copyCommandLineAction", {},
                                     [this] { copyCommandLine(); }));
  for (QAction* needsResult : resultActions_) {
    needsResult->setEnabled(false);
  }

  QMenu* view = menuBar()->addMenu(tr("&View"));
  statusBarAction_ = addAction(view, tr("&Status Bar"), "statusBarAction",
                               {QKeySequence(Qt::Key_F2)}, [this] { toggleStatusBar(); });
  statusBarAction_->setCheckable(true);
  drawingAction_ = addAction(view, tr("&Drawing"), "drawingAction", {QKeySequence(Qt::Key_F3)},
                             [this] { toggleDrawing(); });
  drawingAction_->setCheckable(true);
  detailsAction_ = addAction(view, tr("D&etails"), "detailsAction", {QKeySequence(Qt::Key_F4)},
                             [this] { toggleDetails(); });
  detailsAction_->setCheckable(true);
  // Closed from its own title bar, the panel unticks the menu's entry.
  connect(detailsDock_, &QDockWidget::visibilityChanged, this,
          [this](bool) { detailsAction_->setChecked(detailsShown()); });
  view->addSeparator();
  // Ctrl+= too: on many keyboards + needs Shift.
  addAction(view, tr("Zoom &In"), "zoomInAction",
            {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
            [this] { zoom(+1); });
  addAction(view, tr("Zoom &Out"), "zoomOutAction", {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
            [this] { zoom(-1); });
  addAction(view, tr("&Actual Size"), "actualSizeAction", {QKeySequence(Qt::CTRL | Qt::Key_0)},
            [this] { resetZoom(); });

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  addAction(help, tr("&About Solvance"), "aboutAction", {QKeySequence(Qt::Key_F1)},
            [this] { showAbout(); });
}

void DesktopMainWindow::applySettings(const WindowSettings& settings) {
  settings_ = settings;
  setWindowTitle(textOfCells(settings.caption));
  grid_->setColours(settings.text, settings.background);
  drawing_->setColours(settings.text, settings.background);
  grid_->setCursorShown(settings.cursorVisible);
  statusBar()->setVisible(settings.statusLineShown);
  statusBarAction_->setChecked(settings.statusLineShown);
  move(settings.pixelLeft, settings.pixelTop);
  resize(settings.pixelWidth, settings.pixelHeight);
}

void DesktopMainWindow::open() {
  show();
  activateWindow();
  grid_->setFocus();
}

void DesktopMainWindow::showPicture(WindowPicture picture) {
  status_->setText(textOfCells(picture.statusText));
  aboutLines_ = {std::string(picture.aboutText), ""};
  aboutLines_.insert(aboutLines_.end(), picture.keyHelp.begin(), picture.keyHelp.end());
  drawing_->showTriangles(picture.triangles(), picture.report().top);
  if (picture.outcome.number != lastOutcome_.number ||
      picture.outcome.detailsLines != lastOutcome_.detailsLines) {
    lastOutcome_ = picture.outcome;
    for (QAction* needsResult : resultActions_) {
      needsResult->setEnabled(lastOutcome_.number > 0);
    }
  }
  QStringList details;
  for (const std::string& line : picture.details()) {
    details.append(textOfCells(line));
  }
  const QString detailsText = details.join(QLatin1Char('\n'));
  if (details_->toPlainText() != detailsText) {
    details_->setPlainText(detailsText);
  }
  grid_->setPicture(std::move(picture));
}

QString DesktopMainWindow::statusText() const { return status_->text(); }

QString DesktopMainWindow::aboutText() const {
  QStringList lines;
  for (const std::string& line : aboutLines_) {
    lines.push_back(textOfCells(line));
  }
  return lines.join(QLatin1Char('\n'));
}

void DesktopMainWindow::showAbout() {
  QMessageBox box(QMessageBox::NoIcon, tr("About Solvance"), aboutText(), QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("aboutBox"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
  // Typing carries on in the grid, also where no window manager gives the
  // focus back to the window the box came from.
  activateWindow();
  grid_->setFocus();
}

QString DesktopMainWindow::detailsText() const { return details_->toPlainText(); }

bool DesktopMainWindow::detailsShown() const { return !detailsDock_->isHidden(); }

// The window grows by the panel's height, as far as the screen has room
// below it, so that the grid keeps its rows and the report stays in view; it
// shrinks back by as much.
void DesktopMainWindow::toggleDetails() {
  if (detailsShown()) {
    detailsDock_->hide();
    resize(width(), height() - detailsGrowth_);
    detailsGrowth_ = 0;
    grid_->setFocus();  // typing goes on where it was
  } else {
    const int room = screen()->availableGeometry().bottom() - frameGeometry().bottom();
    detailsGrowth_ = std::clamp(detailsDock_->sizeHint().height(), 0, std::max(room, 0));
    detailsDock_->show();
    resize(width(), height() + detailsGrowth_);
  }
  detailsAction_->setChecked(detailsShown());
}

void DesktopMainWindow::toggleStatusBar() {
  const bool shown = !statusBar()->isVisible();
  statusBar()->setVisible(shown);
  statusBarAction_->setChecked(shown);
}

int DesktopMainWindow::drawingWidthFor(const CellSize& cell) const {
  return drawingPanelWidth(cell.width, grid_->devicePixelRatioF());
}

bool DesktopMainWindow::drawingShown() const { return !drawing_->isHidden(); }

int DesktopMainWindow::gridWidth() const {
  return width() - (drawingShown() ? drawing_->minimumWidth() : 0);
}

std::optional<DesktopMainWindow::Sizing> DesktopMainWindow::sizingFor(int gridWidth, int height,
                                                                      bool withDrawing) const {
  const GridPlacement now = grid_->placement();
  const GridPlacement then = grid_->placementForWidth(gridWidth);
  if (!then.everyColumnFits) {
    return std::nullopt;
  }
  // Every row grows or shrinks by as much as a cell, so the rows shown stay,
  // and zooming in and out again gives back the same size.
  const qreal ratio = grid_->devicePixelRatioF();
  const int heightChange =
      static_cast<int>(std::lround(now.rowsShown * (then.cell.height - now.cell.height) / ratio));
  Sizing sizing;
  sizing.grid = then;
  // The panel stays as many cells wide as it was.
  sizing.drawingWidth = withDrawing ? drawingWidthFor(then.cell) : 0;
  sizing.window = QSize(gridWidth + sizing.drawingWidth, height + heightChange);
  return sizing;
}

bool DesktopMainWindow::takeSizing(const Sizing& sizing) {
  QRect placed(pos(), sizing.window);
  if (const QScreen* shown = screen()) {
    // The frame the window manager adds counts, as it stands on the screen too.
    const QRect frame = frameGeometry();
    const QSize decoration = frame.size() - size();
    const QRect room = shown->availableGeometry();
    const std::optional<ScreenRect> fitted = fitOnScreen(
        {frame.x(), frame.y(), frame.width(), frame.height()},
        sizing.window.width() + decoration.width(), sizing.window.height() + decoration.height(),
        {room.x(), room.y(), room.width(), room.height()});
    if (!fitted) {
      return false;
    }
    placed.moveTopLeft(QPoint(fitted->left, fitted->top));
  }
  if (sizing.drawingWidth > 0) {
    // The panel's width is fixed, so that the grid keeps every pixel it had.
    drawing_->setFixedWidth(sizing.drawingWidth);
  }
  if (placed.topLeft() != pos()) {
    move(placed.topLeft());
  }
  resize(sizing.window);
  return true;
}

bool DesktopMainWindow::takeLargestSizing(int gridWidth, int height, bool withDrawing) {
  for (int width = gridWidth;; width -= TextGrid::columnCount) {
    const std::optional<Sizing> sizing = sizingFor(width, height, withDrawing);
    if (!sizing) {
      return false;
    }
    if (takeSizing(*sizing)) {
      return true;
    }
  }
}

void DesktopMainWindow::toggleDrawing() {
  bool shown = !drawingShown();
  if (shown) {
    shown = takeLargestSizing(gridWidth(), height(), true);
    if (shown) {
      drawing_->show();
    }
  } else {
    const int width = gridWidth();
    drawing_->hide();
    // The window's smallest size still counts the panel until its layout
    // hears of the change, and would keep the window wide.
    centralWidget()->layout()->activate();
    layout()->activate();
    resize(width, height());
  }
  drawingAction_->setChecked(shown);
}

void DesktopMainWindow::zoom(int step) {
  const GridPlacement now = grid_->placement();
  const std::optional<Sizing> zoomed =
      sizingFor(gridWidth() + step * TextGrid::columnCount, height(), drawingShown());
  if (!zoomed) {
    return;  // 80 columns would no longer fit
  }
  if (step > 0 ? zoomed->grid.pixelSize <= now.pixelSize
               : zoomed->grid.pixelSize >= now.pixelSize) {
    return;  // the smallest font already, or none larger fits
  }
  takeSizing(*zoomed);
}

void DesktopMainWindow::resetZoom() {
  const int width = settings_.pixelWidth;
  const std::optional<Sizing> sizing = sizingFor(width, settings_.pixelHeight, drawingShown());
  if (!sizing) {
    return;
  }
  // The settings' size itself, whatever rows the present one shows.
  Sizing actual = *sizing;
  actual.window.setHeight(settings_.pixelHeight);
  if (!takeSizing(actual)) {
    takeLargestSizing(width - TextGrid::columnCount, settings_.pixelHeight, drawingShown());
  }
}

void DesktopMainWindow::copy() {
  // In the details panel, Edit > Copy copies what is selected there, or all of it.
  if (details_->hasFocus()) {
    const QString selected = details_->textCursor().selectedText();
    QGuiApplication::clipboard()->setText(
        selected.isEmpty()
            ? details_->toPlainText()
            : QString(selected).replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    return;
  }
  QGuiApplication::clipboard()->setText(QString::fromStdString(grid_->copyText()));
}

void DesktopMainWindow::copyCommandLine() {
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(commandLineOf(lastOutcome_.givenLines)));
}

void DesktopMainWindow::print() {
  QPrinter printer(QPrinter::HighResolution);
  const PrintedResult page = printedPage();
  printer.setDocName(printedTitle(page));
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("printDialog"));
  if (dialog.exec() == QDialog::Accepted && !printResult(printer, page, printedFont())) {
    QMessageBox::warning(this, tr("Print"), tr("Cannot print the result."));
  }
  activateWindow();
  grid_->setFocus();
}

void DesktopMainWindow::exportPdf() {
  const QString path =
      QFileDialog::getSaveFileName(this, tr("Export as PDF"), QStringLiteral("solvance-result.pdf"),
                                   tr("PDF files (*.pdf);;All files (*)"));
  if (!path.isEmpty() && !exportPdfTo(path)) {
    QMessageBox::warning(this, tr("Export as PDF"), tr("Cannot write %1.").arg(path));
  }
}

bool DesktopMainWindow::exportPdfTo(const QString& path) const {
  return lastOutcome_.number > 0 && exportResultAsPdf(printedPage(), printedFont(), path);
}

QFont DesktopMainWindow::printedFont() const { return QFont(grid_->fontFamily()); }

void DesktopMainWindow::saveSession() {
  const QString path =
      QFileDialog::getSaveFileName(this, tr("Save Session"), QStringLiteral("solvance-session.txt"),
                                   tr("Text files (*.txt);;All files (*)"));
  if (!path.isEmpty() && !saveSessionTo(path)) {
    QMessageBox::warning(this, tr("Save Session"), tr("Cannot write %1.").arg(path));
  }
}

bool DesktopMainWindow::saveSessionTo(const QString& path) const {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return false;
  }
  const std::string& text = sessionRecord_.text();
  file.write(text.data(), static_cast<qint64>(text.size()));
  return file.commit();
}

void DesktopMainWindow::paste() { grid_->paste(QGuiApplication::clipboard()->text()); }

void DesktopMainWindow::closeEvent(QCloseEvent* event) {
  // The window goes at once; the dialogue learns of it when its wait for a
  // line returns, far from the toolkit's event handling.
  if (onCloseRequested) {
    onCloseRequested();
  }
  event->accept();
}

}  // namespace solvance
