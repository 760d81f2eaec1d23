#pragma once

#include <cstdint>
#include <string>

namespace solvance {

/// The resolutions of a fraction of an inch that can be asked for: halves to
/// sixty-fourths, and the one shown unless another is asked for.
inline constexpr int coarsestInchFraction = 2;
inline constexpr int finestInchFraction = 64;
inline constexpr int defaultInchFraction = 16;

/// Whether `denominator` is one of 2, 4, 8, 16, 32 and 64.
bool isInchFraction(int denominator);

/// A length as a tape reads it: whole feet, whole inches and a reduced
/// fraction of an inch, rounded to the nearest 1/resolution of an inch.
struct InchFraction {
  /// False when the length is not a number or too long for the report's
  /// whole-feet field (eight digits): then only `text` says so.
  bool fits = false;
  bool negative = false;  ///< the length is below zero and does not round to zero
  std::int64_t feet = 0;
  int inches = 0;
  int numerator = 0;    ///< 0 when the length rounds to a whole inch
  int denominator = 1;  ///< reduced: 8 for 2/16; 1 with no fraction
  /// The length less what is shown, in inches: negative when the fraction
  /// was rounded up, positive when it was rounded down, 0 when exact.
  double remainderInches = 0.0;
};

/// `feet` to the nearest 1/`resolution` of an inch (a resolution outside
/// 2 to 64, or no power of two, counts as 16). Rounds the exact binary value:
/// a length exactly halfway between two marks goes to the one farther from
/// zero, as the report's fields round; rounding carries into the inches and
/// the feet (11 63/64" to sixteenths is 1' 0").
InchFraction inchFraction(double feet, int resolution);

/// The tape's reading: "12' 6 3/16"", "1' 0"", "-0' 3 1/2"", or eight
/// asterisks when it does not fit.
std::string inchFractionText(const InchFraction& fraction);

/// inchFractionText, appended to `out`.
void appendInchFractionText(std::string& out, const InchFraction& fraction);

/// The remainder in thousandths of an inch with its sign, " (-0.004")" for
/// a fraction rounded up, " (+0.004")" for one rounded down, or "" when it
/// is below half a thousandth (the fraction is exact to what is shown).
std::string remainderText(const InchFraction& fraction);

/// The length in metres: feet × 0.3048, the international foot exactly.
double metresOfFeet(double feet);

/// The area in square metres: square feet × 0.09290304 (0.3048 squared, exactly).
double squareMetresOfSquareFeet(double squareFeet);

/// Metres to the millimetre, as the report's fields round: "3.810".
std::string metresText(double metres);

/// Square metres to the square centimetre: "0.5574".
std::string squareMetresText(double squareMetres);

}  // namespace solvance
