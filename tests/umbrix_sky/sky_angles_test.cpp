// Tests of the time operations of the eclipse circumstances.
#include "astro/angles.hpp"
#include "umbrix/core/sky_angles.hpp"
#include "umbrix/core/sun_moon_geocentric.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::umbrix {
namespace {

TEST(FullCircleAngle, QuadrantsAndAxes) {
    struct Case {
        double y, x, expected;
    };
    // The arguments go y first, as in atan2, but the result runs from 0 up to 2 pi: y=-1, x=1
    // gives 7 pi/4 where atan2 gives -pi/4. The origin has no direction and must yield 0.
    const Case cases[] = {
        {1, 0, astro::kPi / 2},
        {-1, 0, 3 * astro::kPi / 2},
        {0, -1, astro::kPi},
        {-1, 1, 7 * astro::kPi / 4},
        {1, 1, astro::kPi / 4},
        {1, -1, 3 * astro::kPi / 4},
        {-1, -1, 5 * astro::kPi / 4},
        {0, 1, 0},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y=" << c.y << " x=" << c.x);
        EXPECT_NEAR(astro::fullCircleAngle(c.y, c.x), c.expected, 1e-15);
    }
}

TEST(Reductions, DegreesAndHoursUseTheFloor) {
    // -10/360 has the floor -1, so one full turn is added and 350 results; truncation towards zero
    // would leave -10. Whole multiples such as 720 come back as 0, not 360.
    EXPECT_DOUBLE_EQ(astro::reduceDegrees(-10), 350);
    EXPECT_DOUBLE_EQ(astro::reduceDegrees(720), 0);
    EXPECT_DOUBLE_EQ(astro::reduceDegrees(370.5), 10.5);
    EXPECT_DOUBLE_EQ(astro::reduceHours(-1.5), 22.5);
    EXPECT_DOUBLE_EQ(astro::reduceHours(24), 0);
    EXPECT_DOUBLE_EQ(astro::reduceHours(25.25), 1.25);
    EXPECT_NEAR(astro::radToDeg(astro::kPi / 3), 60, 1e-13);
}

TEST(RadiansToHms, SplitsIntoTruncatedHoursAndMinutes) {
    // 13h 10m 46.3668s of sidereal time.
    const double hours = 13 + 10 / 60.0 + 46.3668 / 3600.0;
    const HoursMinutesSeconds hms = radiansToHms(hours * 15 * astro::kPi / 180);
    EXPECT_EQ(hms.hours, 13);
    EXPECT_EQ(hms.minutes, 10);
    EXPECT_NEAR(hms.seconds, 46.3668, 1e-8);
    // Just below a whole hour stays in the hour before.
    const HoursMinutesSeconds late = radiansToHms((6 - 1e-9) * 15 * astro::kPi / 180);
    // 1e-9 h is 3.6 microseconds, so rounding at any stage could show 6h 0m or minute 60.
    EXPECT_EQ(late.hours, 5);
    EXPECT_EQ(late.minutes, 59);
}

TEST(TimeZoneOf, RoundsHalfZonesAwayFromGreenwich) {
    struct Case {
        double longitude, zone;
    };
    // The zone is longitude/15 to the nearest whole number, ties away from zero: -22.5/15 = -1.5
    // gives -2, where floor(x + 0.5) would give -1.
    const Case cases[] = {{7.5, 1},  {7.4, 0},    {-22.5, -2}, {0, 0},    {-7.4, 0},
                          {180, 12}, {-180, -12}, {14.99, 1},  {22.49, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude);
        EXPECT_EQ(timeZoneOf(c.longitude), c.zone);
    }
}

TEST(SolveKepler, TrueAnomalySatisfiesKeplersEquation) {
    // From the true anomaly back to the eccentric anomaly and the mean one.
    for (double e : {0.0, 0.0167, 0.2}) {
        for (double m : {0.0, 0.3, 1.5, 3.0, 3.3, 5.0, 6.28}) {
            SCOPED_TRACE(testing::Message() << "M=" << m << " e=" << e);
            const double v = solveKepler(m, e);
            const double k = 2 * std::atan(std::tan(v / 2) * std::sqrt((1 - e) / (1 + e)));
            double back = k - e * std::sin(k);
            // atan keeps k within -pi..pi, so a mean anomaly past pi comes back negative and needs
            // a turn added.
            back -= 2 * astro::kPi * std::floor(back / (2 * astro::kPi));
            // The remainder measures the gap round the circle, so for M=0 a value just under 2 pi
            // still counts as equal.
            EXPECT_NEAR(std::remainder(back - m, 2 * astro::kPi), 0, 1e-9);
        }
    }
    // The equation of centre of the Sun's orbit is about 2e sin M.
    EXPECT_NEAR(solveKepler(astro::kPi / 2, 0.0167) - astro::kPi / 2, 2 * 0.0167, 1e-3);
}

} // namespace
} // namespace vesk::umbrix
