/*
 * Joins a WebBackend on the page to the interactive window, and derives the page's screen from the
 * current picture.
 */
#include "app/web/web_window.h"

#include <memory>

#include "app/core/user_texts.h"

namespace solvance {

WebWindow::WebWindow(WebPage& page)
    : InteractiveWindow(std::make_unique<WebBackend>(page, aboutKeyHelp(FrontEnd::web)),
                        aboutKeyHelp(FrontEnd::web)) {}

PageScreen WebWindow::screen() const { return pageScreenOf(picture()); }

}  // namespace solvance
