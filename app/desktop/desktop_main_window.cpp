#include "app/desktop/desktop_main_window.h"

#include <QAction>
#include <QActionGroup>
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
#include <QTextCursor>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/core/copied_text.h"
#include "app/core/user_texts.h"
#include "app/desktop/drawing_panel.h"
#include "app/desktop/grid_widget.h"
#include "app/desktop/result_printer.h"
#include "app/dialogue/given_values.h"
#include "app/drawing/drawing_layout.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

QString textOfCells(const std::string& cells) { return QString::fromStdString(cellsToUtf8(cells)); }

ScreenRect rectOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

QString textOfWords(std::string_view words) {
  return QString::fromLatin1(words.data(), static_cast<qsizetype>(words.size()));
}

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
  detailsDock_->installEventFilter(this);
  addDockWidget(Qt::BottomDockWidgetArea, detailsDock_);
  detailsDock_->hide();
  grid_->onKeys = [this](const std::vector<KeyPress>& presses) {
    if (onKeys) {
      onKeys(presses);
    }
  };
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

QAction* DesktopMainWindow::addCommand(QMenu* menu, const QString& text, const char* name,
                                       const QList<QKeySequence>& shortcuts, EditAction command) {
  return addAction(menu, text, name, shortcuts, [this, command] { send(command); });
}

void DesktopMainWindow::send(EditAction command) {
  if (onKeys) {
    onKeys({KeyPress{command, 0}});
  }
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

  // What the view shows is the interactive window's to decide: these only ask,
  // and their ticks follow the pictures.
  QMenu* view = menuBar()->addMenu(tr("&View"));
  statusBarAction_ = addCommand(view, tr("&Status Bar"), "statusBarAction",
                                {QKeySequence(Qt::Key_F2)}, EditAction::toggleStatusLine);
  statusBarAction_->setCheckable(true);
  drawingAction_ = addCommand(view, tr("&Drawing"), "drawingAction", {QKeySequence(Qt::Key_F3)},
                              EditAction::toggleDrawing);
  drawingAction_->setCheckable(true);
  detailsAction_ = addCommand(view, tr("D&etails"), "detailsAction", {QKeySequence(Qt::Key_F4)},
                              EditAction::toggleDetails);
  detailsAction_->setCheckable(true);
  view->addSeparator();
  // Ctrl+= too: on many keyboards + needs Shift.
  addCommand(view, tr("Zoom &In"), "zoomInAction",
             {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
             EditAction::zoomIn);
  addCommand(view, tr("Zoom &Out"), "zoomOutAction", {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
             EditAction::zoomOut);
  addCommand(view, tr("&Actual Size"), "actualSizeAction", {QKeySequence(Qt::CTRL | Qt::Key_0)},
             EditAction::resetZoom);
  view->addSeparator();
  // The working's lengths, to the nearest of these fractions of an inch: one
  // ticked, the one the interactive window rounds to.
  QMenu* fractions = view->addMenu(textOfWords(inchFractionMenuLabel));
  fractions->setObjectName(QStringLiteral("fractionMenu"));
  auto* fractionGroup = new QActionGroup(this);
  for (const InchFractionChoice& choice : inchFractionChoices()) {
    const std::string name = "fraction" + std::to_string(choice.denominator) + "Action";
    QAction* action = addCommand(fractions, textOfWords(choice.label), name.c_str(), {},
                                 inchFractionCommand(choice.denominator));
    action->setCheckable(true);
    action->setActionGroup(fractionGroup);
    fractionActions_.emplace_back(choice.denominator, action);
  }

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  addCommand(help, tr("&About Solvance"), "aboutAction", {QKeySequence(Qt::Key_F1)},
             EditAction::showAbout);
}

void DesktopMainWindow::applySettings(const WindowSettings& settings) {
  settings_ = settings;
  setWindowTitle(textOfCells(settings.caption));
  grid_->setColours(settings.text, settings.background);
  drawing_->setColours(settings.text, settings.background);
  grid_->setCursorShown(settings.cursorVisible);
  move(settings.pixelLeft, settings.pixelTop);
  resize(settings.pixelWidth, settings.pixelHeight);
  zoom_ = 0;
}

void DesktopMainWindow::open() {
  show();
  // Never larger than the screen's available area, nor standing off it: at a
  // large scale factor the settings' place and size may not fit, and the
  // window moves and, where it must, zooms out until it does, its frame
  // counted once it has one.
  if (screen() != nullptr) {
    if (const std::optional<WindowSizing> sizing =
            actualSizeWindow(geometryNow(), width(), height(), metrics())) {
      take(*sizing);
      zoom_ = sizing->zoomSteps;
    }
  }
  activateWindow();
  grid_->setFocus();
}

void DesktopMainWindow::showPicture(WindowPicture picture) {
  status_->setText(textOfCells(picture.statusText));
  // A notice (a record given up) shows the status bar, which holds it, once.
  if (picture.notice != notice_) {
    notice_ = picture.notice;
    statusBar()->show();
    statusBarAction_->setChecked(true);
  }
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
  const QString detailsText = QString::fromStdString(solvance::detailsText(picture.details()));
  if (details_->toPlainText() != detailsText) {
    details_->setPlainText(detailsText);
  }
  if (statusBar()->isHidden() == picture.statusLineShown) {
    statusBar()->setVisible(picture.statusLineShown);
  }
  statusBarAction_->setChecked(picture.statusLineShown);
  if (picture.detailsShown != detailsShown()) {
    showDetails(picture.detailsShown);
  }
  if (picture.drawingShown != drawingShown()) {
    showDrawing(picture.drawingShown);
  }
  if (picture.zoom != zoom_) {
    zoomTo(picture.zoom);
  }
  for (const auto& [denominator, action] : fractionActions_) {
    action->setChecked(denominator == picture.inchFraction);
  }
  const bool aboutShown = picture.aboutShown;
  grid_->setPicture(std::move(picture));
  showAbout(aboutShown);
}

QString DesktopMainWindow::statusText() const { return status_->text(); }

QString DesktopMainWindow::aboutText() const {
  QStringList lines;
  for (const std::string& line : aboutLines_) {
    lines.push_back(textOfCells(line));
  }
  return lines.join(QLatin1Char('\n'));
}

// The box stays open until its button, Enter or Esc closes it; closing it is
// what the interactive window waits for. Until it has heard of that, its
// pictures still ask for the box, which stays closed.
void DesktopMainWindow::showAbout(bool shown) {
  if (!shown) {
    aboutClosed_ = false;
    if (about_ != nullptr) {
      // Closed by the interactive window, which needs no word of it.
      QMessageBox* box = std::exchange(about_, nullptr);
      box->disconnect(this);
      box->close();
      box->deleteLater();
      giveTypingBack();
    }
    return;
  }
  if (about_ != nullptr || aboutClosed_) {
    return;
  }
  about_ = new QMessageBox(QMessageBox::NoIcon, tr("About Solvance"), aboutText(), QMessageBox::Ok,
                           this);
  about_->setObjectName(QStringLiteral("aboutBox"));
  about_->setTextFormat(Qt::PlainText);
  about_->setWindowModality(Qt::ApplicationModal);
  connect(about_, &QMessageBox::finished, this, [this] {
    std::exchange(about_, nullptr)->deleteLater();
    aboutClosed_ = true;
    giveTypingBack();
    if (onAboutClosed) {
      onAboutClosed();
    }
  });
  about_->show();
}

// Typing carries on in the grid, also where no window manager gives the focus
// back to the window a box came from.
void DesktopMainWindow::giveTypingBack() {
  activateWindow();
  grid_->setFocus();
}

QString DesktopMainWindow::detailsText() const { return details_->toPlainText(); }

bool DesktopMainWindow::detailsShown() const { return !detailsDock_->isHidden(); }

void DesktopMainWindow::showDetails(bool shown) {
  if (shown) {
    const int before = height();
    const int growth = detailsGrowth(detailsDock_->sizeHint().height(), rectOf(frameGeometry()),
                                     rectOf(screen()->availableGeometry()));
    detailsDock_->show();
    resize(width(), before + growth);
    // What the window grew by, the panel's own smallest height included.
    detailsGrowth_ = height() - before;
  } else {
    detailsDock_->hide();
    // As for the drawing panel: the smallest size counts the panel until the
    // layout hears that it went.
    layout()->activate();
    resize(width(), height() - detailsGrowth_);
    detailsGrowth_ = 0;
    grid_->setFocus();  // typing goes on where it was
  }
  detailsAction_->setChecked(shown);
}

bool DesktopMainWindow::drawingShown() const { return !drawing_->isHidden(); }

WindowGeometry DesktopMainWindow::geometryNow() const {
  WindowGeometry now;
  now.frame = rectOf(frameGeometry());
  now.width = width();
  now.height = height();
  now.drawingWidth = drawingShown() ? drawing_->wantedWidth() : 0;
  now.grid = grid_->placement();
  now.room = rectOf(screen()->availableGeometry());
  return now;
}

WindowMetrics DesktopMainWindow::metrics() const {
  return {grid_->devicePixelRatioF(), 1,
          [this](int pixelSize) { return grid_->measure(pixelSize); }};
}

void DesktopMainWindow::take(const WindowSizing& sizing) {
  if (sizing.drawingWidth > 0) {
    // The panel's width is fixed, so that the grid keeps every pixel it had.
    drawing_->setWantedWidth(sizing.drawingWidth);
  }
  const QPoint place(sizing.frame.left, sizing.frame.top);
  if (place != pos()) {
    move(place);
  }
  resize(sizing.width, sizing.height);
}

void DesktopMainWindow::showDrawing(bool shown) {
  if (shown) {
    if (const std::optional<WindowSizing> sizing = windowWithDrawing(geometryNow(), metrics())) {
      take(*sizing);
      zoom_ += sizing->zoomSteps;
    } else {
      // No room to widen even at the smallest zoom: the grid gives the panel its width.
      drawing_->setWantedWidth(
          drawingPanelWidth(grid_->placement().cell.width, grid_->devicePixelRatioF()));
    }
    drawing_->show();
  } else {
    const WindowSizing sizing = windowWithoutDrawing(geometryNow());
    drawing_->hide();
    // The window's smallest size still counts the panel until its layout
    // hears of the change, and would keep the window wide.
    centralWidget()->layout()->activate();
    layout()->activate();
    resize(sizing.width, sizing.height);
  }
  drawingAction_->setChecked(shown);
}

// Zoom 0 is the size the settings give; any other zoom steps from the size
// the window has, which the person may have changed by hand.
void DesktopMainWindow::zoomTo(int zoom) {
  const WindowGeometry now = geometryNow();
  const std::optional<WindowSizing> sizing =
      zoom == 0 ? actualSizeWindow(now, settings_.pixelWidth,
                                   settings_.pixelHeight + detailsGrowth_, metrics())
                : zoomedWindow(now, zoom - zoom_, metrics());
  if (sizing) {
    take(*sizing);
    zoom_ = zoom == 0 ? sizing->zoomSteps : zoom;
  }
}

void DesktopMainWindow::copy() {
  std::optional<TextRange> inDetails;
  if (details_->hasFocus()) {
    const QTextCursor cursor = details_->textCursor();
    inDetails = TextRange{static_cast<std::size_t>(cursor.selectionStart()),
                          static_cast<std::size_t>(cursor.selectionEnd()), 1};
  }
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(copiedText(grid_->picture(), grid_->selection(), inDetails)));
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

bool DesktopMainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == detailsDock_ && event->type() == QEvent::Close) {
    event->ignore();
    send(EditAction::toggleDetails);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void DesktopMainWindow::closeEvent(QCloseEvent* event) {
  // The window goes at once; the dialogue learns of it when its wait for a
  // line returns, far from the toolkit's event handling.
  if (onCloseRequested) {
    onCloseRequested();
  }
  event->accept();
}

}  // namespace solvance
