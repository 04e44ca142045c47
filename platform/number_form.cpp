// The suite's number form: the one rule that reads typed or stored text as a
// number, the digit splitting of std::to_chars's scientific form, the plain
// decimal notation of the comma-separated files, and the shortest text of a
// double.
#include "platform/number_form.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vesk::platform {

ScientificDigits scientificDigitsOf(const std::string& scientific) {
    ScientificDigits result;
    const std::size_t e = scientific.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (scientific[i] != '.') {
            result.digits.push_back(scientific[i]);
        }
    }
    while (result.digits.size() > 1 && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    result.order = std::atoi(scientific.c_str() + e + 1);
    return result;
}

double readNumber(std::string_view text) {
    std::string compact;
    for (char c : text) {
        if (c != ' ' && c != '\t') {
            compact.push_back(c);
        }
    }
    // Collect the longest prefix of the form [sign] digits [. digits] [E|D [sign] digits].
    std::string number;
    std::size_t i = 0;
    auto digitAt = [&](std::size_t k) {
        return k < compact.size() && std::isdigit(static_cast<unsigned char>(compact[k]));
    };
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
        number.push_back(compact[i++]);
    }
    bool anyDigit = false;
    while (digitAt(i)) {
        number.push_back(compact[i++]);
        anyDigit = true;
    }
    if (i < compact.size() && compact[i] == '.') {
        number.push_back(compact[i++]);
        while (digitAt(i)) {
            number.push_back(compact[i++]);
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return 0;
    }
    if (i < compact.size() && (std::toupper(static_cast<unsigned char>(compact[i])) == 'E' ||
                               std::toupper(static_cast<unsigned char>(compact[i])) == 'D')) {
        std::size_t k = i + 1;
        std::string exponent = "e";
        if (k < compact.size() && (compact[k] == '+' || compact[k] == '-')) {
            exponent.push_back(compact[k++]);
        }
        if (digitAt(k)) {
            while (digitAt(k)) {
                exponent.push_back(compact[k++]);
            }
            number += exponent;
        }
    }
    // strtod copes with every form collected above (".5", "-.5", "5.", "1e-3").
    double value = std::strtod(number.c_str(), nullptr);
    // Beyond the range of a double: the largest finite value of that sign.
    if (!std::isfinite(value)) {
        return std::copysign(std::numeric_limits<double>::max(), value);
    }
    return value;
}

namespace {

/// Plain decimal notation ("-0.5", "12", "0.0000001") of a number given in
/// scientific notation as "d.ddde[+-]xx".
std::string plainFromScientific(const std::string& scientific) {
    std::string text = scientific;
    bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        text.erase(0, 1);
    }
    const auto [digits, exponent] = scientificDigitsOf(text);
    if (digits == "0") {
        return "0";
    }
    std::string plain;
    if (exponent >= 0) {
        std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            plain = digits + std::string(whole - digits.size(), '0');
        } else {
            plain = digits.substr(0, whole) + "." + digits.substr(whole);
        }
    } else {
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return negative ? "-" + plain : plain;
}

/// The shortest text that reads back as `value`, at most `maxDigits`
/// significant digits, in plain decimal notation.
template <typename Real> std::string plainDecimalOf(Real value, int maxDigits) {
    if (!std::isfinite(value) || value == 0) {
        return "0";
    }
    char buffer[64];
    auto shortest =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, shortest.ptr);
    std::size_t mantissaDigits =
        text.find('e') - (text[0] == '-' ? 1 : 0) - (text.find('.') == std::string::npos ? 0 : 1);
    if (static_cast<int>(mantissaDigits) > maxDigits) {
        auto rounded = std::to_chars(buffer, buffer + sizeof buffer, value,
                                     std::chars_format::scientific, maxDigits - 1);
        text.assign(buffer, rounded.ptr);
    }
    return plainFromScientific(text);
}

} // namespace

std::string plainDecimal(double value, int maxDigits) {
    return plainDecimalOf(value, maxDigits);
}

std::string plainDecimal(float value, int maxDigits) {
    return plainDecimalOf(value, maxDigits);
}

std::string shortestNumber(double value) {
    if (value == 0) {
        return "0"; // also for -0
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    return std::string(buffer, end);
}

} // namespace vesk::platform
