// Tests of numbers formatted through output templates and the plain number
// texts.
#include "common/number_templates.hpp"
#include "common/rounding.hpp"

#include <gtest/gtest.h>

using vesk::common::formatNumberPlain;
using vesk::common::formatWithTemplate;
using vesk::common::NumberPrecision;
using vesk::common::numberText;
using vesk::common::plainNumberText;
using vesk::common::roundedDecimalDigits;
using vesk::common::TemplateValue;

namespace {
// A hex escape runs on over any hex digits after it, so joining this string with + keeps it one
// byte whatever text follows.
const std::string deg = "\xF8"; // code page 437 degree sign
const std::string phi = "\xED"; // code page 437 small phi
} // namespace

// Numbers are right-aligned and the sign stands directly before the first digit. Without a "+" in
// the template a minus uses up a digit position, so "######" holds -12345 but not -123456. A
// number too wide is printed whole after a "%", never cut. Text is cut instead: a pair of
// backslashes with four blanks between them holds six characters.
TEST(Templates, CasesAndEveryTemplateOfTheSuite) {
    struct Case {
        std::string templateText;
        // Values are taken from left to right. If some are left at the end, the template starts
        // again ("##:" with 1 and 2 gives " 1: 2:"), unless it has no field at all. If they run
        // out, output stops at the next field, after the literal text before it.
        std::vector<TemplateValue> values;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // skycalc
        {"##h ##m ##s", {5.0, 7.0, 9.0}, " 5h  7m  9s"},
        {"+##.##" + deg, {45.5}, "+45.50" + deg},
        {"+##.##" + deg, {-0.5}, " -0.50" + deg},
        {"+##.##" + deg, {5.0}, " +5.00" + deg},
        {"##/##/#####", {3.0, 17.0, 1991.0}, " 3/17/ 1991"},
        {"############.########", {2451545.0}, "     2451545.00000000"},
        {" \\\\", {std::string("BC")}, " BC"},
        {" \\\\", {std::string("  ")}, "   "},
        {"+###.##" + deg, {-123.456}, "-123.46" + deg},
        {"+##.###" + deg, {12.0005}, "+12.001" + deg},
        {"+###.###" + deg, {0.0004}, "  +0.000" + deg},
        // umbrix
        {"###.#", {18.25}, " 18.3"},
        {"Date:##/##/#### \\\\", {4.0, 8.0, 2024.0, std::string("AD")}, "Date: 4/ 8/2024 AD"},
        {"##h##.#", {9.0, 5.96}, " 9h 6.0"},
        {"JD: #######.#", {2460409.25}, "JD: 2460409.3"},
        {"U.T.:##h##.#m T.D.T.- U.T.=+####.####m",
         {18.0, 17.5, 1.15},
         "U.T.:18h17.5m T.D.T.- U.T.=   +1.1500m"},
        {"#######.######", {-0.25}, "     -0.250000"},
        {"+###.## " + phi + ":+##.##", {-12.5, 41.9}, " -12.50 " + phi + ":+41.90"},
        {"D.:##/##/#### & L.T.:##h##.#m U.T.:##h##.#m L.S.T.:##h##.##m L:+###.## " + phi +
             ":+##.##",
         {1.0, 2.0, 2000.0, std::string("AD"), 3.0, 4.5, 2.0, 4.5, 10.0, 1.25, 7.5, -33.25},
         "D.: 1/ 2/2000 AD L.T.: 3h 4.5m U.T.: 2h 4.5m L.S.T.:10h 1.25m L:  +7.50 " + phi +
             ":-33.25"},
        {"T.D.T. - U.T.=+####.#####m", {63.82}, "T.D.T. - U.T.=  +63.82000m"},
        {"Moon Height : +##.##", {-3.0}, "Moon Height :  -3.00"},
        {"Height Moon : +##.##", {89.999}, "Height Moon : +90.00"},
        {"+##.##", {1234.5}, "%+1234.50"},
        // crescent
        {"##/####", {12.0, 2026.0}, "12/2026"},
        {"######", {-12345.0}, "-12345"},
        {"##/##/####", {1.0, 31.0, 1999.0}, " 1/31/1999"},
        {"##h##m", {0.0, 7.0}, " 0h 7m"},
        // setup
        {"##) \\        \\  +###.###  +##.####",
         {3.0, std::string("Roma      "), 12.5, 41.9},
         " 3) Roma         +12.500  +41.9000"},
        {"##", {23.0}, "23"},
        // field editor
        {"\\    \\", {std::string("AB\xB1\xB1\xB1\xB1\xB1")}, "AB\xB1\xB1\xB1\xB1"},
        {"&", {std::string("X")}, "X"},
        // overflow, restart and early stop
        {"##", {123.0}, "%123"},
        {"######", {-123456.0}, "%-123456"},
        {"##:", {1.0, 2.0}, " 1: 2:"},
        {"A## B## C", {1.0}, "A 1 B"},
        {"no fields", {1.0}, "no fields"},
        {"L.T.:##", {}, "L.T.:"},
        // a rounded zero has no minus; "0" only when digit positions stand before the point
        {"##.##", {-0.001}, " 0.00"},
        {".##", {0.5}, ".50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatWithTemplate(c.templateText, c.values), c.expected) << c.templateText;
    }
}

TEST(Templates, RoundingHalvesAwayFromZeroOnTheDecimalForm) {
    // The nearest double to 2.675 lies just below it and would round to 2.67; rounding its decimal
    // digits gives 2.68.
    EXPECT_EQ(roundedDecimalDigits(2.675, 2), "2.68");
    // The sign is not part of the result, so a caller has to add it.
    EXPECT_EQ(roundedDecimalDigits(-2.5, 0), "3");
    EXPECT_EQ(roundedDecimalDigits(0.125, 2), ".13");
    // Nothing is left before or after the point, so the text is empty; there is no "0" here, just
    // as .13 above has none.
    EXPECT_EQ(roundedDecimalDigits(0.04, 0), "");
    // The carry adds a digit before the point, so a field width has to be checked against the
    // rounded digits, not the value.
    EXPECT_EQ(roundedDecimalDigits(99.96, 1), "100.0");
    EXPECT_EQ(roundedDecimalDigits(1e20, 1), "100000000000000000000.0");
    EXPECT_EQ(roundedDecimalDigits(1e-20, 3), ".000");
}

TEST(Templates, PlainNumberForms) {
    // This form has a blank or a minus in front and a blank behind. numberText keeps only the
    // front place, and plainNumberText has neither blank.
    EXPECT_EQ(formatNumberPlain(3), " 3 ");
    EXPECT_EQ(formatNumberPlain(-2.5), "-2.5 ");
    EXPECT_EQ(formatNumberPlain(0.25), " .25 ");
    EXPECT_EQ(formatNumberPlain(0), " 0 ");
    EXPECT_EQ(numberText(12.5), " 12.5");
    EXPECT_EQ(plainNumberText(-0.5), "-.5");
    // Sixteen significant digits are 1554.404145077720, and the final zero is dropped. The
    // seventeenth digit, 2, is lost, so this text reads back as a slightly different double.
    EXPECT_EQ(plainNumberText(300.0 * 2000 / 386), "1554.40414507772");
    // File fields take the digits it needs to read back the same value.
    EXPECT_EQ(vesk::common::fieldNumberText(300.0 * 2000 / 386), "1554.4041450777202");
    EXPECT_EQ(vesk::common::fieldNumberText(1554.40414507772), "1554.40414507772");
    // The nearest float is about 179.999985. Eight digits are needed to get it back, while the
    // seven of the plain form below round it up to 180.
    EXPECT_EQ(vesk::common::fieldNumberText(179.99999f, NumberPrecision::Single), "179.99998");
    EXPECT_EQ(plainNumberText(179.99999f, NumberPrecision::Single), "180");
    EXPECT_EQ(vesk::common::fieldNumberText(0.1 + 0.2), ".30000000000000004");
    EXPECT_EQ(vesk::common::fieldNumberText(-1e-9), "-1E-09");
    EXPECT_EQ(plainNumberText(10.0 * 2000 / 386), "51.81347150259067");
    EXPECT_EQ(plainNumberText(0.1 + 0.2), ".3");
    // Without Single, the float's error would show, since as a double it is about 41.9000015.
    EXPECT_EQ(plainNumberText(static_cast<float>(41.9), NumberPrecision::Single), "41.9");
    EXPECT_EQ(plainNumberText(static_cast<float>(-0.5), NumberPrecision::Single), "-.5");
    EXPECT_EQ(plainNumberText(1234567.0, NumberPrecision::Single), "1234567");
    // Eight digits before the point are more than the seven of single precision, so the text
    // changes to exponent form and the last digit is rounded away.
    EXPECT_EQ(plainNumberText(12345678.0, NumberPrecision::Single), "1.234568E+07");
    EXPECT_EQ(plainNumberText(1e20), "1E+20");
    EXPECT_EQ(plainNumberText(-1.5e-9), "-1.5E-09");
    EXPECT_EQ(plainNumberText(1e-7), ".0000001");
    EXPECT_EQ(plainNumberText(2451545), "2451545");
}
