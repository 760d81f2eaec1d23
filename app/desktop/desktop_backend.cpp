/*
 * Turns what the desktop window reports into input for the interactive window. The callbacks set
 * in the constructor lead to arrive(), which passes the input on and then stops the loop that
 * waitForInput() runs. The input has thus been dealt with before the wait returns, and handedOver_
 * is what tells the wait so.
 */
#include "app/desktop/desktop_backend.h"

#include <QEventLoop>

#include <utility>

#include "app/core/spoken_text.h"
#include "app/core/user_texts.h"
#include "app/desktop/desktop_main_window.h"
#include "app/desktop/grid_widget.h"
#include "app/desktop/toolkit.h"
#include "app/window/text_grid.h"

namespace solvance {

DesktopBackend::DesktopBackend(std::unique_ptr<Toolkit> toolkit)
    : toolkit_(std::move(toolkit)), mainWindow_(std::make_unique<DesktopMainWindow>()) {
  mainWindow_->onKeys = [this](const std::vector<KeyPress>& presses) {
    arrive({true, presses, WindowAction::none, false});
  };
  mainWindow_->onAboutClosed = [this] { arrive({true, {}, WindowAction::none, false}); };
  mainWindow_->onCloseRequested = [this] { arrive({true, {}, WindowAction::close, false}); };
}

// Defaulted here because the header only declares the two owned types, and unique_ptr needs them
// complete to delete them.
DesktopBackend::~DesktopBackend() = default;

void DesktopBackend::configure(const WindowSettings& settings) {
  mainWindow_->applySettings(settings);
}

SurfaceSize DesktopBackend::surface() const {
  SurfaceSize size{mainWindow_->grid().placement().rowsShown, TextGrid::columnCount, false};
  size.zoom = mainWindow_->zoom();
  return size;
}

void DesktopBackend::show(WindowPicture picture) { mainWindow_->showPicture(std::move(picture)); }

WindowInput DesktopBackend::waitForInput() {
  if (!opened_) {
    opened_ = true;
    mainWindow_->open();
  }
  // A wait may begin while another waits (a box opened by input that was
  // handed over): the input that ends it ends the inner one first.
  QEventLoop* outer = waiting_;
  // Input that came between two waits has already set the flag, so no loop runs and the wait
  // returns at once.
  while (!handedOver_) {
    QEventLoop loop;
    waiting_ = &loop;
    const int result = loop.exec();
    // The loop dies with this pass, so waiting_ must not keep pointing at it.
    waiting_ = outer;
    // A loop returns -1 at once after the application has been told to quit.
    if (result < 0) {
      arrive({true, {}, WindowAction::close, false});
    }
  }
  handedOver_ = false;
  return {true, {}, WindowAction::none, false};
}

void DesktopBackend::end(const WindowPicture& last, bool closeAtOnce) {
  mainWindow_->showPicture(last);
  if (closeAtOnce) {
    mainWindow_->hide();
  }
}

void DesktopBackend::handInputTo(InteractiveWindow& window) { window_ = &window; }

TranscriptOutput* DesktopBackend::sessionRecord() { return &mainWindow_->sessionRecord(); }

void DesktopBackend::arrive(const WindowInput& input) {
  if (window_ != nullptr) {
    window_->takeInput(input);
  }
  // Set only after takeInput(), because a wait begun inside that call clears the flag when it
  // returns; set earlier, it would be lost to the outer wait.
  handedOver_ = true;
  if (waiting_ != nullptr) {
    waiting_->exit(0);
  }
}

std::unique_ptr<InteractiveWindow> openDesktopWindow() {
  return std::make_unique<InteractiveWindow>(std::make_unique<DesktopBackend>(Toolkit::start()),
                                             aboutKeyHelp(FrontEnd::desktop), &addWorking,
                                             Speaker{&spokenOutcome, &spokenRefusal});
}

}  // namespace solvance
