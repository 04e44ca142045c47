// The suite's one rule for turning typed or stored text into a number.
#pragma once

#include <string_view>

namespace vesk::common {

/// Reads the number at the start of `text`: blanks (spaces and tabs) anywhere
/// are skipped; then an optional sign, digits, an optional decimal point with
/// digits and an optional exponent introduced by "E" or "D" (either letter
/// case, with its own optional sign) are read; reading stops at the first
/// other character. A text with no digits reads as 0; "E" with no exponent
/// digits counts as exponent 0. A value beyond the range of a double reads as
/// the largest finite double of its sign; one too small for it reads as 0.
/// Never fails.
double readNumber(std::string_view text);

} // namespace vesk::common
