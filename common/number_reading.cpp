#include "common/number_reading.hpp"

#include <charconv>
#include <limits>
#include <string>

namespace vesk::common {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The text with every blank removed.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!isBlank(c)) {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

double readNumber(std::string_view text) {
    const std::string s = withoutBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Mantissa digits, kept apart from the point so that the decimal exponent
    // of the first significant digit is known (for overflow against underflow).
    std::string digits;
    long long pointShift = 0; // digits after the point lower the exponent
    bool anyDigit = false;
    while (i < s.size() && isDigit(s[i])) {
        digits.push_back(s[i++]);
        anyDigit = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            digits.push_back(s[i++]);
            --pointShift;
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return 0.0;
    }
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            ++i;
        }
        constexpr long long cap = 1'000'000'000; // far beyond any double
        while (i < s.size() && isDigit(s[i])) {
            exponent = exponent * 10 + (s[i++] - '0');
            if (exponent > cap) {
                exponent = cap;
            }
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }

    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        return negative ? -0.0 : 0.0;
    }
    // Keep the leading zeros out and at most a few hundred digits: the rest
    // cannot change a double's value beyond its last bit.
    std::string mantissa = digits.substr(firstSignificant);
    long long scale = exponent + pointShift;
    constexpr std::size_t keep = 800;
    if (mantissa.size() > keep) {
        scale += static_cast<long long>(mantissa.size() - keep);
        mantissa.resize(keep);
    }
    // Decimal exponent of the first significant digit, as d.ddd x 10^order.
    const long long order = scale + static_cast<long long>(mantissa.size()) - 1;
    constexpr double largest = std::numeric_limits<double>::max();
    if (order > 400) {
        return negative ? -largest : largest;
    }
    if (order < -400) {
        return negative ? -0.0 : 0.0;
    }
    const std::string plain = mantissa + "e" + std::to_string(scale);
    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = order > 0 ? largest : 0.0;
    }
    return negative ? -value : value;
}

} // namespace vesk::common
