// Tests of T.D.T. - U.T. for a year.
#include <gtest/gtest.h>

#include "astro/delta_t.hpp"

namespace vesk::astro {
namespace {

TEST(DeltaTForYear, SwitchesFormulaBetween1622And1623And2008And2009) {
    const struct {
        float year;
        double minutes;
    } cases[] = {
        {1622, 0.870}, // cubic from 1900
        {1623, 1.502}, // polynomial from 1800
        {2008, 1.743}, // polynomial, last year
        {2009, 2.320}, // cubic again
        {1990, 0.971}, {3000, 77.000},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(deltaTForYear(c.year) * 1440, c.minutes, 0.0005) << c.year;
    }
    EXPECT_NEAR(deltaTForYear(1990), 0.000674, 0.0000005);
}

TEST(DeltaTForYear, PolynomialConstantTermAt1800) {
    EXPECT_DOUBLE_EQ(deltaTForYear(1800), 0.08177 / 1440);
}

} // namespace
} // namespace vesk::astro
