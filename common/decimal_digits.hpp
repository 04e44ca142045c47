// The significant digits of a number as std::to_chars writes it in
// scientific notation: the ground of the suite's decimal forms (template
// rounding and the plain number text).
#pragma once

#include <string>

namespace vesk::common {

/// The digits and decimal order of a magnitude: value = d.ddd x 10^order.
struct ScientificDigits {
    std::string digits; ///< significant digits, no trailing zeros ("0" for zero)
    int order = 0;      ///< power of ten of the first digit
};

/// Splits a non-negative number written as "d.ddde+XX" (or "de+XX") by
/// std::to_chars with std::chars_format::scientific.
ScientificDigits scientificDigitsOf(const std::string& scientific);

} // namespace vesk::common
