// Numbers formatted through output templates: the one formatter for screen,
// printer and files, and the suite's plain number texts.
//
// A template is a string of fields and literal characters:
//   "#"            one digit position of a numeric field
//   "."            the decimal point, when it stands between or after the
//                  digit positions of a numeric field (or just before them)
//   "+"            directly in front of the first "#": the sign is always
//                  written and takes one position of its own
//   "\" n blanks "\"  a string field of exactly n + 2 characters
//   "&"            the whole string
// Every other character (".", "+" and "-" elsewhere included) is a literal
// and is copied unchanged. Templates and string values are code page 437
// bytes; the formatter works on bytes.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace vesk::common {

/// One value handed to a template: a number or a string.
using TemplateValue = std::variant<double, std::string>;

/// Formats `values` through `templateText`. Numbers are rounded to the
/// field's decimals (halves away from zero) and right-aligned; a number too
/// wide for its field is written as "%" followed by its full text. When the
/// values are used up, output stops before the next field; when the template
/// ends and values remain, it starts again from its beginning (a template
/// without fields is written once). A string given to a numeric field is
/// read by the number-reading rule; a number given to a string field is
/// written as by formatNumberPlain.
std::string formatWithTemplate(const std::string& templateText,
                               const std::vector<TemplateValue>& values);

/// How many significant digits a number carries.
enum class NumberPrecision {
    Double, ///< at most 16 significant digits
    Single  ///< at most 7 significant digits (values stored in single precision)
};

/// The number without sign blank: "-" for negative values, then the shortest
/// decimal form that reads back as the same value at the given precision, no
/// trailing zeros, no zero before the point (".5", "-2.5", "1554.40414507772").
/// Values of 10^16 (10^7 for Single) or more, or below 10^-7, are written in
/// exponent form "1.5E+20", "2E-08". The form used in the site file.
std::string plainNumberText(double value, NumberPrecision precision = NumberPrecision::Double);

/// A number field of the site file and the site list: as plainNumberText, but
/// with as many digits as it takes (up to 9 for Single, 17 for Double) to read
/// back exactly the same value, so that rewriting a file never changes what
/// it holds (179.99999 stays 179.99999).
std::string fieldNumberText(double value, NumberPrecision precision = NumberPrecision::Double);

/// The default text form of a number: a blank for a value of 0 or more, or
/// "-", then plainNumberText, then one blank (3 gives " 3 ", -2.5 gives "-2.5 ").
std::string formatNumberPlain(double value, NumberPrecision precision = NumberPrecision::Double);

/// The number as a default field text: formatNumberPlain without its
/// trailing blank (3 gives " 3").
std::string numberText(double value, NumberPrecision precision = NumberPrecision::Double);

} // namespace vesk::common
