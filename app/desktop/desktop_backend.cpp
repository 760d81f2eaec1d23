#include "app/desktop/desktop_backend.h"

#include <QEventLoop>

#include <utility>

#include "app/desktop/desktop_frame.h"
#include "app/desktop/grid_widget.h"
#include "app/desktop/toolkit.h"
#include "app/window/text_grid.h"

namespace solvance {

DesktopBackend::DesktopBackend(std::unique_ptr<Toolkit> toolkit)
    : toolkit_(std::move(toolkit)), frame_(std::make_unique<DesktopFrame>()) {
  frame_->grid().onKeys = [this](const std::vector<KeyPress>& presses) {
    arrive({true, presses, WindowAction::none, false});
  };
  frame_->onCloseRequested = [this] { arrive({true, {}, WindowAction::close, false}); };
}

DesktopBackend::~DesktopBackend() = default;

void DesktopBackend::configure(const WindowSettings& settings) { frame_->applySettings(settings); }

SurfaceSize DesktopBackend::surface() const {
  return {frame_->grid().placement().rowsShown, TextGrid::columnCount, false};
}

void DesktopBackend::show(const WindowPicture& picture) { frame_->showPicture(picture); }

WindowInput DesktopBackend::waitForInput() {
  if (!opened_) {
    opened_ = true;
    frame_->open();
  }
  while (!handedOver_) {
    QEventLoop loop;
    waiting_ = &loop;
    const int result = loop.exec();
    waiting_ = nullptr;
    // A loop returns -1 at once after the application has been told to quit.
    if (result < 0) {
      arrive({true, {}, WindowAction::close, false});
    }
  }
  handedOver_ = false;
  return {true, {}, WindowAction::none, false};
}

void DesktopBackend::ringBell() {}

void DesktopBackend::end(const WindowPicture& last, bool closeAtOnce) {
  frame_->showPicture(last);
  if (closeAtOnce) {
    frame_->hide();
  }
}

void DesktopBackend::arrive(const WindowInput& input) {
  if (onInput) {
    onInput(input);
  }
  handedOver_ = true;
  if (waiting_ != nullptr) {
    waiting_->exit(0);
  }
}

}  // namespace solvance
