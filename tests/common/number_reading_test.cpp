// Tests of the number-reading rule and the rounding rules.
#include "common/rounding.hpp"
#include "platform/number_form.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using vesk::common::nearest;
using vesk::common::nearestInt32;
using vesk::platform::readNumber;

// Blanks are dropped wherever they stand and the longest number at the start counts: "1 E + 2" is
// 100, "3.4.5" stops at 3.4. An exponent mark without digits is ignored, so "1E" is 1.
TEST(NumberReading, ReadsByTheRule) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12.5", 12.5},
        {"-.5", -0.5},
        {".5", 0.5},
        {"+3", 3},
        {" 1 2 . 5 ", 12.5},
        {"- 7", -7},
        {"1E3", 1000},
        {"1e3", 1000},
        {"2.5D-1", 0.25},
        {"1 E + 2", 100},
        {"12abc", 12},
        {"3.4.5", 3.4},
        {"1E", 1},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"+-3", 0},
        {"0012", 12},
        {"1554.40414507772", 1554.40414507772},
        {"12,5", 12},
        {"-0.5", -0.5},
        {"5-", 5},
        {"1.5E+2x", 150},
        {"\t4", 4},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberReading, ExtremesNeverFail) {
    const double largest = std::numeric_limits<double>::max();
    // Overflow gives the largest finite double with its sign, not infinity. The exponent on the
    // next line is itself too long for a 64-bit integer.
    EXPECT_EQ(readNumber("1E999"), largest);
    EXPECT_EQ(readNumber("-1E99999999999999999999"), -largest);
    EXPECT_EQ(readNumber("1E-999"), 0.0);
    EXPECT_EQ(readNumber("0E99999"), 0.0);
    // Digits and exponent must be combined before the range is judged: 5000 nines are about
    // 1E5000, and E-4990 brings them back to 1E10.
    EXPECT_EQ(readNumber(std::string(5000, '9') + "E-4990"), 1e10);
    EXPECT_EQ(readNumber("." + std::string(3000, '0') + "1E3001"), 1.0);
}

TEST(Rounding, NearestGoesHalvesToEven) {
    const double cases[][2] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0},
                               {1.5, 2}, {2.4, 2}, {2.6, 3},   {-0.4, 0},  {-1.6, -2}};
    for (const auto& c : cases) {
        EXPECT_EQ(nearest(c[0]), c[1]) << c[0];
    }
    // Values outside the type stop at its limits; a bare cast of such a double would be undefined.
    EXPECT_EQ(nearestInt32(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(nearestInt32(-1e20), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(nearestInt32(777.2), 777);
}
