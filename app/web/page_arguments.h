#pragma once

#include <string>
#include <vector>

#include "app/web/web_page.h"

namespace solvance {

/// What page.js's configure is handed, as text (UTF-8): the caption, the
/// background and text colours as CSS writes them ("rgb(0, 0, 252)"), the
/// About text, and the key help, each of its lines ended by a line break.
struct PageConfiguration {
  std::string caption;
  std::string background;
  std::string text;
  std::string about;
  std::string keyHelp;
};

/// The window's settings and key help (Windows-1252 cells) as page.js takes them.
PageConfiguration pageConfiguration(const WindowSettings& settings,
                                    const std::vector<std::string>& keyHelp);

/// Writes `rows` into `joined` as page.js's show takes them: one after the
/// other, with a line break between two.
void joinRows(const std::vector<std::string>& rows, std::string& joined);

}  // namespace solvance
