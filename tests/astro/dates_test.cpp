/*
 * Checks that typed and astronomical years convert into each other around the missing year, and
 * that the era text follows the sign of the typed year.
 */
#include "astro/dates.hpp"

#include <gtest/gtest.h>

namespace vesk::astro {
namespace {

// There is no year 0: 1 BC is typed -1 and is the astronomical year 0.
TEST(Dates, TypedAndAstronomicalYearsMeetWithoutAYearZero) {
    // These checks run at compile time, so both conversions must stay constexpr.
    static_assert(astronomicalYear(-1) == 0);
    static_assert(astronomicalYear(-4713) == -4712);
    static_assert(astronomicalYear(1) == 1);
    static_assert(astronomicalYear(1991) == 1991);
    static_assert(typedYear(0) == -1);
    static_assert(typedYear(-4712) == -4713);
    static_assert(typedYear(1) == 1);
    for (std::int32_t year = -5000; year <= 5000; ++year) {
        if (year != 0) {
            ASSERT_EQ(typedYear(astronomicalYear(year)), year);
        }
    }
}

TEST(Dates, TheEraTextIsBlankOrBC) {
    // Two blanks keep the width of "BC".
    EXPECT_EQ(eraText(1991), "  ");
    EXPECT_EQ(eraText(1), "  ");
    EXPECT_EQ(eraText(-44), "BC");
}

} // namespace
} // namespace vesk::astro
