// The shortest text of a double (platform/number_form.hpp).
#include "platform/number_form.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vesk::platform {
namespace {

// The expected text is the shorter notation that still reads back exactly. For -1e-7 the plain
// "-0.0000001" takes ten characters against six, while 0.1 + 0.2 needs seventeen digits to stay
// distinct from 0.3.
TEST(ShortestNumber, PlainOrScientificWhicheverIsShorter) {
    EXPECT_EQ(shortestNumber(2451545), "2451545");
    EXPECT_EQ(shortestNumber(0.5), "0.5");
    EXPECT_EQ(shortestNumber(-1e-7), "-1e-07");
    EXPECT_EQ(shortestNumber(1.5e300), "1.5e+300");
    EXPECT_EQ(shortestNumber(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(shortestNumber(-273.15), "-273.15");
}

TEST(ShortestNumber, BothZerosAreZero) {
    EXPECT_EQ(shortestNumber(0.0), "0");
    // The sign of negative zero is dropped.
    EXPECT_EQ(shortestNumber(-0.0), "0");
}

TEST(ShortestNumber, ReadsBackAsTheSameDouble) {
    for (const double value :
         {1.0 / 3, -2.0 / 7, 2451545.0000001, 6378.14 / std::sin(0.0166),
          std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()}) {
        const std::string text = shortestNumber(value);
        // from_chars leaves its target untouched on failure, so unreadable text leaves 0 here,
        // which equals none of the values.
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
}

} // namespace
} // namespace vesk::platform
