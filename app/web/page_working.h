#pragma once

#include <string>

#include "solver/solver_state.h"

namespace solvance {

/// The working of a pass given `given` (sides in feet, angles in radians,
/// 0.0 where not given), as the page sets it out beside its details: one JSON
/// object, text in UTF-8, which the program that the page loads with the
/// details hands to working.js. Its members:
///
///   fraction    the fraction of an inch the lengths are rounded to (16 for
///               1/16; `inchFraction` where it is one of 2 to 64, else 16)
///   triangles   for each triangle the pass shows, in the report's order:
///               {lengths, sides, area}; lengths the details' lengths in
///               their order (detailsLengths), sides AB, AC and BC, each
///               {metres, fraction, remainder} as the details' working
///               writes them ("3.658", "12' 0 1/16\"", " (+0.004\")" or
///               ""), a side also with its
///               {label, feet, inches, decimalFeet} as the details write a
///               length; area the square metres ("0.5574")
///   steps       {heading, groups, note}: the heading above the steps; the
///               groups of steps, each {triangle, heading, start, steps},
///               triangle 0 for the steps before two triangles are told
///               apart, else 1 or 2, heading null or the words above it,
///               start the number of its first step, each step its lines
///               (stepLines); note null or the words after the last group.
///               null when no step was taken
///   noTriangle  null, or after a message {heading, text}: why no triangle fits
std::string pageWorking(const ElementValues& given, int inchFraction);

}  // namespace solvance
