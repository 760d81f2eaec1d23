#pragma once

#include <string>

namespace solvance {

/// The page's opening screen: what a session shows up to its first prompt,
/// as the arguments of page.js's configure and show, written as JSON:
/// {"configure":[...],"show":[...]}. The build writes it into the page, which
/// draws it and takes keys while the program loads; the program's own first
/// screen is the same. No '<' is written as itself, so that the text can
/// stand inside a script element.
std::string openingScreenJson();

}  // namespace solvance
