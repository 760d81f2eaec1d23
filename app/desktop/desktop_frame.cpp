#include "app/desktop/desktop_frame.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>

#include <cmath>

#include "app/desktop/drawing_layout.h"
#include "app/desktop/drawing_panel.h"
#include "app/desktop/grid_widget.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

QString textOfCells(const std::string& cells) { return QString::fromStdString(cellsToUtf8(cells)); }

}  // namespace

DesktopFrame::DesktopFrame()
    : grid_(new GridWidget(this)),
      drawing_(new DrawingPanel(*grid_, this)),
      status_(new QLabel(this)) {
  setObjectName(QStringLiteral("frame"));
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
  buildMenus();
  grid_->setFocus();
}

DesktopFrame::~DesktopFrame() = default;

QAction* DesktopFrame::addAction(QMenu* menu, const QString& text, const char* name,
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

void DesktopFrame::buildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  addAction(file, tr("E&xit"), "exitAction", {QKeySequence(Qt::CTRL | Qt::Key_Q)},
            [this] { close(); });

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  addAction(edit, tr("&Copy"), "copyAction", QKeySequence::keyBindings(QKeySequence::Copy),
            [this] { copy(); });
  addAction(edit, tr("&Paste"), "pasteAction", QKeySequence::keyBindings(QKeySequence::Paste),
            [this] { paste(); });

  QMenu* view = menuBar()->addMenu(tr("&View"));
  statusBarAction_ = addAction(view, tr("&Status Bar"), "statusBarAction",
                               {QKeySequence(Qt::Key_F2)}, [this] { toggleStatusBar(); });
  statusBarAction_->setCheckable(true);
  drawingAction_ = addAction(view, tr("&Drawing"), "drawingAction", {QKeySequence(Qt::Key_F3)},
                             [this] { toggleDrawing(); });
  drawingAction_->setCheckable(true);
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

void DesktopFrame::applySettings(const WindowSettings& settings) {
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

void DesktopFrame::open() {
  show();
  activateWindow();
  grid_->setFocus();
}

void DesktopFrame::showPicture(const WindowPicture& picture) {
  grid_->setPicture(picture);
  status_->setText(textOfCells(picture.statusText));
  aboutLines_ = picture.aboutLines;
  std::vector<ElementValues> triangles;
  for (const TriangleValues& values : picture.triangles) {
    triangles.push_back(ElementValues{values});
  }
  drawing_->showTriangles(triangles);
}

QString DesktopFrame::statusText() const { return status_->text(); }

QString DesktopFrame::aboutText() const {
  QStringList lines;
  for (const std::string& line : aboutLines_) {
    lines.push_back(textOfCells(line));
  }
  return lines.join(QLatin1Char('\n'));
}

void DesktopFrame::showAbout() {
  QMessageBox box(QMessageBox::NoIcon, tr("About Solvance"), aboutText(), QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("aboutBox"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
  // Typing carries on in the grid, also where no window manager gives the
  // focus back to the window the box came from.
  activateWindow();
  grid_->setFocus();
}

void DesktopFrame::toggleStatusBar() {
  const bool shown = !statusBar()->isVisible();
  statusBar()->setVisible(shown);
  statusBarAction_->setChecked(shown);
}

int DesktopFrame::drawingWidthFor(const CellSize& cell) const {
  return drawingPanelWidth(cell.width, grid_->devicePixelRatioF());
}

bool DesktopFrame::drawingShown() const { return !drawing_->isHidden(); }

void DesktopFrame::toggleDrawing() {
  const bool show = !drawingShown();
  // The panel's width is fixed, so that the grid keeps every pixel it had.
  if (show) {
    const int width = drawingWidthFor(grid_->placement().cell);
    drawing_->setFixedWidth(width);
    drawing_->show();
    resize(this->width() + width, height());
  } else {
    drawing_->hide();
    resize(this->width() - drawing_->minimumWidth(), height());
  }
  drawingAction_->setChecked(show);
}

void DesktopFrame::zoom(int step) {
  const GridPlacement now = grid_->placement();
  const GridPlacement zoomed =
      grid_->placementForWidth(grid_->width() + step * TextGrid::columnCount);
  if (step > 0 ? zoomed.pixelSize <= now.pixelSize : zoomed.pixelSize >= now.pixelSize) {
    return;  // the smallest font already, or none larger fits
  }
  // Every row grows or shrinks by as much as a cell, so the rows shown stay,
  // and zooming in and out again gives back the same size.
  const qreal ratio = grid_->devicePixelRatioF();
  const int heightChange =
      static_cast<int>(std::lround(now.rowsShown * (zoomed.cell.height - now.cell.height) / ratio));
  QSize wanted = size() + QSize(step * TextGrid::columnCount, heightChange);
  // The panel stays as many cells wide as it was.
  const int drawingWidth = drawingWidthFor(zoomed.cell);
  if (drawingShown()) {
    wanted.rwidth() += drawingWidth - drawing_->minimumWidth();
  }
  const QSize room = screen() != nullptr ? screen()->availableSize() : wanted;
  if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
    if (drawingShown()) {
      drawing_->setFixedWidth(drawingWidth);
    }
    resize(wanted);
  }
}

void DesktopFrame::resetZoom() {
  int width = settings_.pixelWidth;
  if (drawingShown()) {
    const int drawingWidth = drawingWidthFor(grid_->placementForWidth(width).cell);
    drawing_->setFixedWidth(drawingWidth);
    width += drawingWidth;
  }
  resize(width, settings_.pixelHeight);
}

void DesktopFrame::copy() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(grid_->copyText()));
}

void DesktopFrame::paste() { grid_->paste(QGuiApplication::clipboard()->text()); }

void DesktopFrame::closeEvent(QCloseEvent* event) {
  // The window goes at once; the dialogue learns of it when its wait for a
  // line returns, far from the toolkit's event handling.
  if (onCloseRequested) {
    onCloseRequested();
  }
  event->accept();
}

}  // namespace solvance
