// The suite's two rounding rules; see rounding.hpp.
#include "common/rounding.hpp"

#include "platform/number_form.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace vesk::common {

double nearest(double x) {
    if (!std::isfinite(x)) {
        return x;
    }
    const double down = std::floor(x);
    const double fraction = x - down;
    if (fraction < 0.5) {
        return down;
    }
    if (fraction > 0.5) {
        return down + 1.0;
    }
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

std::int32_t nearestInt32(double x) {
    if (std::isnan(x)) {
        return 0;
    }
    const double r = nearest(x);
    if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(r);
}

std::string roundedDecimalDigits(double value, int decimals) {
    if (decimals < 0) {
        decimals = 0;
    }
    // Shortest form in scientific notation: d.ddddde+XX.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const auto [digits, order] = platform::scientificDigitsOf(std::string(buffer, result.ptr));
    if (digits == "0") {
        return std::string(decimals > 0 ? "." : "") + std::string(decimals, '0');
    }
    // Digit string of the value scaled by 10^decimals: integer digits of
    // value * 10^decimals, then one rounding digit.
    const int integerDigits = order + 1 + decimals; // count of digits kept
    std::string kept;
    char roundingDigit = '0';
    if (integerDigits > 0) {
        for (int i = 0; i < integerDigits; ++i) {
            kept.push_back(i < static_cast<int>(digits.size()) ? digits[i] : '0');
        }
        if (integerDigits < static_cast<int>(digits.size())) {
            roundingDigit = digits[integerDigits];
        }
    } else if (integerDigits == 0) {
        roundingDigit = digits[0];
    }
    // Halves away from zero: a rounding digit of 5 or more rounds up.
    if (roundingDigit >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
        }
    }
    // Split into integer part and fraction of `decimals` digits.
    if (static_cast<int>(kept.size()) < decimals) {
        kept.insert(kept.begin(), decimals - kept.size(), '0');
    }
    std::string integerPart = kept.substr(0, kept.size() - decimals);
    const std::string fraction = kept.substr(kept.size() - decimals);
    const std::size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "" : integerPart.substr(firstNonZero);
    return decimals > 0 ? integerPart + "." + fraction : integerPart;
}

} // namespace vesk::common
