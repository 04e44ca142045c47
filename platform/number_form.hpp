// The suite's number form: the one rule for turning typed or stored text into
// a number, the significant digits of a number as std::to_chars writes it in
// scientific notation (the ground of the decimal forms: template rounding,
// the plain number text, the files' numbers), the plain decimal notation
// the comma-separated files are written in, and the shortest text of a
// double (vesk-calc's outputs, the path file).
#pragma once

#include <string>
#include <string_view>

namespace vesk::platform {

/// Reads the number at the start of `text`: blanks (spaces and tabs) anywhere
/// are skipped; then an optional sign, digits, an optional decimal point with
/// digits and an optional exponent introduced by "E" or "D" (either letter
/// case, with its own optional sign) are read; reading stops at the first
/// other character. A text with no digits reads as 0; "E" with no exponent
/// digits counts as exponent 0. A value beyond the range of a double reads as
/// the largest finite double of its sign; one too small for it reads as 0.
/// Never fails.
double readNumber(std::string_view text);

/// The digits and decimal order of a magnitude: value = d.ddd x 10^order.
struct ScientificDigits {
    std::string digits; ///< significant digits, no trailing zeros ("0" for zero)
    int order = 0;      ///< power of ten of the first digit
};

/// Splits a non-negative number written as "d.ddde+XX" (or "de+XX") by
/// std::to_chars with std::chars_format::scientific.
ScientificDigits scientificDigitsOf(const std::string& scientific);

/// The shortest text that reads back as `value`, at most `maxDigits`
/// significant digits, in plain decimal notation ("-0.5", "12",
/// "0.0000001"); "0" for zero and for a value that is not finite.
std::string plainDecimal(double value, int maxDigits);
/// As above for a single-precision value.
std::string plainDecimal(float value, int maxDigits);

/// The shortest text that reads back as the same double, as std::to_chars
/// writes it with no format given: plain or scientific notation, whichever
/// is shorter ("2451545", "0.5", "-1e-07", "1.5e+300"); "0" for both zeros.
/// The number form of vesk-calc's outputs and of the path file.
std::string shortestNumber(double value);

} // namespace vesk::platform
