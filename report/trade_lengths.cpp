#include "report/trade_lengths.h"

#include <charconv>
#include <cmath>
#include <numeric>
#include <string_view>

#include "report/field_editors.h"

namespace solvance {
namespace {

constexpr double metresPerFoot = 0.3048;
constexpr double squareMetresPerSquareFoot = 0.09290304;
/// The report's whole feet stand in eight columns; longer lengths do not fit there either.
constexpr double longestFittingFeet = 1e8;

std::string trimmed(const std::string& field) {
  const std::size_t first = field.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : field.substr(first);
}

// Rounds `units` (a magnitude) to the nearest whole number, `error` being
// what the product that gave `units` lost to rounding: a value that sits
// exactly halfway goes up, away from zero; one that only looks halfway after
// the product was rounded goes to the side its exact value lies on.
std::int64_t roundedUnits(double units, double error) {
  const double whole = std::floor(units);
  const double fraction = units - whole;  // exact below 2^52
  bool up = fraction > 0.5;
  if (fraction == 0.5) {
    up = error >= 0.0;
  }
  return static_cast<std::int64_t>(whole) + (up ? 1 : 0);
}

// What the product `units` = `a` × `b` lost to rounding, exactly: Dekker's
// product by Veltkamp's split, in plain multiplications and additions, so
// that it is the same on every platform (a library's fma need not be fused).
// `b` must need at most 26 bits, as 12 × 64 does.
double productError(double a, double b, double units) {
  constexpr double splitter = 134217729.0;  // 2^27 + 1
  const double c = splitter * a;
  const double high = c - (c - a);
  const double low = a - high;
  return (high * b - units) + low * b;
}

}  // namespace

bool isInchFraction(int denominator) {
  return denominator >= coarsestInchFraction && denominator <= finestInchFraction &&
         (denominator & (denominator - 1)) == 0;
}

InchFraction inchFraction(double feet, int resolution) {
  const int perInch = isInchFraction(resolution) ? resolution : defaultInchFraction;
  InchFraction fraction;
  const double magnitude = std::abs(feet);
  if (!(magnitude < longestFittingFeet)) {
    return fraction;  // NaN, infinite or too long
  }
  fraction.fits = true;
  // Whole units of 1/perInch inch per foot: a power of two times 12, exact.
  const double scale = 12.0 * perInch;
  const double units = magnitude * scale;
  const double error = productError(magnitude, scale, units);
  const std::int64_t rounded = roundedUnits(units, error);
  const std::int64_t perFoot = 12 * static_cast<std::int64_t>(perInch);
  fraction.negative = feet < 0.0 && rounded != 0;
  fraction.feet = rounded / perFoot;
  const auto inFoot = static_cast<int>(rounded % perFoot);
  fraction.inches = inFoot / perInch;
  const int numerator = inFoot % perInch;
  const int common = std::gcd(numerator, perInch);
  fraction.numerator = numerator / common;
  fraction.denominator = numerator == 0 ? 1 : perInch / common;
  const double leftUnits = (units - static_cast<double>(rounded)) + error;
  const double left = leftUnits / perInch;
  fraction.remainderInches = feet < 0.0 ? -left : left;
  return fraction;
}

void appendInchFractionText(std::string& out, const InchFraction& fraction) {
  if (!fraction.fits) {
    out += "********";
    return;
  }
  // Each whole number as to_chars writes it, into the text.
  const auto number = [&out](std::int64_t value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  };
  if (fraction.negative) {
    out += '-';
  }
  number(fraction.feet);
  out += "' ";
  number(fraction.inches);
  if (fraction.numerator != 0) {
    out += ' ';
    number(fraction.numerator);
    out += '/';
    number(fraction.denominator);
  }
  out += '"';
}

std::string inchFractionText(const InchFraction& fraction) {
  std::string text;
  appendInchFractionText(text, fraction);
  return text;
}

std::string remainderText(const InchFraction& fraction) {
  if (!fraction.fits) {
    return "";
  }
  const std::string thousandths = trimmed(formatFixed(std::abs(fraction.remainderInches), 12, 3));
  if (thousandths == "0.000") {
    return "";
  }
  std::string text = " (";
  text += fraction.remainderInches > 0.0 ? '+' : '-';
  text += thousandths;
  text += "\")";
  return text;
}

double metresOfFeet(double feet) { return feet * metresPerFoot; }

double squareMetresOfSquareFeet(double squareFeet) {
  return squareFeet * squareMetresPerSquareFoot;
}

std::string metresText(double metres) { return trimmed(formatFixed(metres, 20, 3)); }

std::string squareMetresText(double squareMetres) {
  return trimmed(formatFixed(squareMetres, 20, 4));
}

}  // namespace solvance
