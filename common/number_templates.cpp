// Numbers formatted through output templates; see number_templates.hpp.
#include "common/number_templates.hpp"

#include "common/rounding.hpp"
#include "platform/number_form.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vesk::common {

namespace {

/// One field of a template, found at a position.
struct TemplateField {
    enum class Kind { None, Numeric, FixedString, WholeString } kind = Kind::None;
    // Includes the sign, the point and both backslashes; formatWithTemplate moves on by this
    // amount, so it must be above 0 for every kind but None.
    std::size_t length = 0; ///< characters of the template it takes
    int before = 0;         ///< numeric: digit positions before the point
    int after = 0;          ///< numeric: digit positions after the point
    bool point = false;     ///< numeric: the field has a decimal point
    bool sign = false;      ///< numeric: "+" in front
};

/// The field that starts at `at`, or Kind::None when the character there is a literal.
TemplateField fieldAt(const std::string& t, std::size_t at) {
    TemplateField f;
    // Reads past the end give a zero character, so the look-ahead below needs no bounds checks.
    const auto charAt = [&](std::size_t i) { return i < t.size() ? t[i] : '\0'; };
    std::size_t i = at;
    // A plus sign belongs to a field only if a digit position follows, directly or after a point.
    // Otherwise the checks below fail on it and it is copied as a literal.
    if (charAt(i) == '+' &&
        (charAt(i + 1) == '#' || (charAt(i + 1) == '.' && charAt(i + 2) == '#'))) {
        f.sign = true;
        ++i;
    }
    if (charAt(i) == '#' || (charAt(i) == '.' && charAt(i + 1) == '#')) {
        f.kind = TemplateField::Kind::Numeric;
        while (charAt(i) == '#') {
            ++f.before;
            ++i;
        }
        // The point is taken even with no digit position behind it. "+##.##" gives before 2, after
        // 2 and length 6; "##." gives before 2, after 0 and length 3.
        if (charAt(i) == '.') {
            f.point = true;
            ++i;
            while (charAt(i) == '#') {
                ++f.after;
                ++i;
            }
        }
        f.length = i - at;
        return f;
    }
    if (charAt(at) == '&') {
        f.kind = TemplateField::Kind::WholeString;
        f.length = 1;
        return f;
    }
    // Only blanks may stand between the backslashes: with two blanks the length is 4. A backslash
    // without such a partner stays Kind::None and is written as a literal.
    if (charAt(at) == '\\') {
        std::size_t j = at + 1;
        while (charAt(j) == ' ') {
            ++j;
        }
        if (charAt(j) == '\\') {
            f.kind = TemplateField::Kind::FixedString;
            f.length = j - at + 1;
        }
    }
    return f;
}

// Builds the digits without a sign, adds the sign, and only then compares with the width, so a
// minus sign takes up a digit position unless the field has its own "+".
std::string formatNumericField(const TemplateField& f, double value) {
    std::string digits;
    if (std::isfinite(value)) {
        digits = roundedDecimalDigits(value, f.after);
    } else {
        digits = std::isnan(value) ? "NAN" : "INF";
    }
    // The leading zero is added only where the template has a position before the point: "#.##"
    // shows 0.5 as "0.50", ".##" as ".50".
    if (digits.empty() || digits[0] == '.') {
        if (f.before > 0) {
            digits.insert(digits.begin(), '0');
        }
    }
    // A result that rounds to zero carries no minus sign.
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    // For example, -0.004 in "##.##" has the digits "0.00" and is written without a minus sign.
    const bool negative = value < 0 && !zero;
    std::string text = digits;
    if (f.sign) {
        text.insert(text.begin(), negative ? '-' : '+');
    } else if (negative) {
        text.insert(text.begin(), '-');
    }
    // "##.##" is 5 wide: 3.14159 becomes " 3.14", while 123.456 needs 6 characters and becomes
    // "%123.46".
    const std::size_t width = f.before + f.after + (f.point ? 1 : 0) + (f.sign ? 1 : 0);
    if (text.size() > width) {
        return "%" + text;
    }
    return std::string(width - text.size(), ' ') + text;
}

std::string stringOf(const TemplateValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) {
        return *s;
    }
    return formatNumberPlain(std::get<double>(value));
}

double numberOf(const TemplateValue& value) {
    if (const auto* d = std::get_if<double>(&value)) {
        return *d;
    }
    return platform::readNumber(std::get<std::string>(value));
}

} // namespace

std::string formatWithTemplate(const std::string& templateText,
                               const std::vector<TemplateValue>& values) {
    std::string out;
    std::size_t next = 0; // next value to use
    bool templateHasField = false;
    std::size_t at = 0;
    while (true) {
        if (at >= templateText.size()) {
            // Without the field test, a template of literals alone would repeat forever while
            // values remain. With a field, each pass uses up at least one value, so the loop ends:
            // "#," with 1, 2 and 3 gives "1,2,3,".
            if (!templateHasField || next >= values.size()) {
                break;
            }
            at = 0; // values remain: the template starts again
        }
        const TemplateField f = fieldAt(templateText, at);
        if (f.kind == TemplateField::Kind::None) {
            out.push_back(templateText[at++]);
            continue;
        }
        templateHasField = true;
        // Literals before the unfilled field are already written: "# #" with the single value 5
        // gives "5" and a blank.
        if (next >= values.size()) {
            break;
        }
        const TemplateValue& value = values[next++];
        switch (f.kind) {
        case TemplateField::Kind::Numeric:
            out += formatNumericField(f, numberOf(value));
            break;
        case TemplateField::Kind::FixedString: {
            // Cut first, then padded, so the field takes exactly its length whether the string is
            // longer or shorter.
            std::string s = stringOf(value).substr(0, f.length);
            s.resize(f.length, ' ');
            out += s;
            break;
        }
        case TemplateField::Kind::WholeString:
            out += stringOf(value);
            break;
        case TemplateField::Kind::None:
            break;
        }
        at += f.length;
    }
    return out;
}

namespace {

/// The layout of plainNumberText with up to `maxDigits` significant digits
/// (the shortest that read back the same value at the precision); values of
/// 10^`plainDigits` or more, or below 10^-7, in exponent form.
std::string numberTextWithDigits(double value, NumberPrecision precision, int maxDigits,
                                 int plainDigits) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    // Negative zero compares equal too, so it is also written as "0", without a sign.
    if (value == 0.0) {
        return "0";
    }
    const double magnitude = std::fabs(value);
    // Shortest scientific form (up to maxDigits) that reads back the same.
    std::string scientific;
    // Tries one digit, then two, and so on, and stops at the first text that reads back the same.
    // If none does, the text with maxDigits digits from the last pass is used.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        char buffer[64];
        // The precision counts places after the point, so digits - 1 gives the wanted number of
        // significant digits.
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                     std::chars_format::scientific, digits - 1);
        scientific.assign(buffer, r.ptr);
        double back = 0;
        std::from_chars(scientific.data(), scientific.data() + scientific.size(), back);
        // Single values are compared after narrowing. The float nearest 0.1, held as a double,
        // therefore matches at one digit instead of showing its binary remainder.
        const bool same = precision == NumberPrecision::Single
                              ? static_cast<float>(back) == static_cast<float>(magnitude)
                              : back == magnitude;
        if (same) {
            break;
        }
    }
    // The order is the power of ten of the first digit: 1554.4 has the digits "15544" and the
    // order 3.
    const auto [digits, order] = platform::scientificDigitsOf(scientific);
    std::string text;
    if (order >= plainDigits || order < -7) {
        text = digits.substr(0, 1);
        if (digits.size() > 1) {
            text.push_back('.');
            text.append(digits, 1);
        }
        const int shown = std::abs(order);
        text += order < 0 ? "E-" : "E+";
        // The exponent has at least two digits, as in "2E-08".
        if (shown < 10) {
            text.push_back('0');
        }
        text += std::to_string(shown);
    } else if (order < 0) {
        // An order of -3 puts two zeros after the point, so the digits "25" become ".0025".
        text.assign(1, '.');
        text.append(static_cast<std::size_t>(-order - 1), '0');
        text += digits;
    } else if (static_cast<int>(digits.size()) <= order + 1) {
        // The digits end before the units place and are filled up with zeros: "12" with order 3
        // becomes "1200".
        text = digits + std::string(order + 1 - digits.size(), '0');
    } else {
        // The point goes after order + 1 digits: "25" with order 0 becomes "2.5".
        text = digits.substr(0, order + 1) + "." + digits.substr(order + 1);
    }
    return value < 0 ? "-" + text : text;
}

} // namespace

// The same number serves as the digit limit and as the size from which the exponent form is used.
std::string plainNumberText(double value, NumberPrecision precision) {
    const int digits = precision == NumberPrecision::Single ? 7 : 16;
    return numberTextWithDigits(value, precision, digits, digits);
}

// The exponent form still starts at 10^7 or 10^16, as in plainNumberText; only the digit limit is
// higher. The Single value 12345678 gives "1.2345678E+07" here and "1.234568E+07" there.
std::string fieldNumberText(double value, NumberPrecision precision) {
    const bool single = precision == NumberPrecision::Single;
    // 9 and 17 significant digits tell every single and double value apart.
    return numberTextWithDigits(value, precision, single ? 9 : 17, single ? 7 : 16);
}

std::string numberText(double value, NumberPrecision precision) {
    const std::string text = plainNumberText(value, precision);
    // The blank holds the place of the minus sign. Looking at the first character is valid because
    // plainNumberText returns at least one character.
    return text[0] == '-' ? text : " " + text;
}

std::string formatNumberPlain(double value, NumberPrecision precision) {
    return numberText(value, precision) + " ";
}

} // namespace vesk::common
