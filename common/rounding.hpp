// The suite's two rounding rules, kept in one place:
//  - to a whole number: nearest, halves to the even neighbour (`nearest`);
//  - in output templates: to a count of decimals, halves away from zero
//    (`roundedDecimalDigits`).
// Floor and truncation are the standard std::floor and std::trunc; each
// formula of the suite says which of the four it uses.
#pragma once

#include <cstdint>
#include <string>

namespace vesk::common {

/// `x` rounded to the nearest whole number, halves to the even neighbour
/// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). Infinities and NaN come back
/// unchanged.
double nearest(double x);

/// nearest(x) as a 32-bit integer, saturated at the type's limits (NaN gives 0).
std::int32_t nearestInt32(double x);

/// The decimal digits of |value| rounded to `decimals` places (0 or more),
/// halves away from zero, taken from the shortest decimal form that reads
/// back as `value` (so 2.675 rounds to 2.68 as it reads). The integer part is
/// written without leading zeros ("" when it is zero) and the fraction with
/// exactly `decimals` digits, joined by ".", e.g. 0.125 at 2 places gives
/// ".13", 1995.5 at 0 places gives "1996". `value` must be finite.
std::string roundedDecimalDigits(double value, int decimals);

} // namespace vesk::common
