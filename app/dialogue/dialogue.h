#pragma once

#include "app/window/text_window.h"
#include "solver/solver_state.h"

namespace solvance {

/// The region of the window in which a solved triangle is printed, after the
/// window has been cleared: rows 4 to 20.
inline constexpr TextRegion reportRegion{4, 1, 20, 80};

/// Prints the solved triangle in `state.elements` from the window's current
/// position: the report's side and angle lines, each ended, then the area text
/// with its line left open. Does no screen set-up of its own.
void reportTriangle(const SolverState& state, TextWindow& window);

/// A typed side in feet: feetFromFeetAndInches(12.0, 6.0) == 12.5.
double feetFromFeetAndInches(double feet, double inches);

/// A typed angle in radians, through the system's minutes per radian.
double radiansFromDegreesAndMinutes(double degrees, double minutes);

/// The settings the dialogue's window is configured with: caption, colours,
/// geometry, status texts and About text.
WindowSettings dialogueWindowSettings();

/// Configures `window`, then runs dialogue passes for ever: asks for sides
/// and angles until three values are known, solves, and shows the triangle
/// (or both triangles) or a one-line message, telling the window of each
/// line read and each pass ended. Leaves only by the ProgramEnd that value
/// entry's X, or the window's exhausted input, throws.
[[noreturn]] void runDialogue(TextWindow& window);

}  // namespace solvance
