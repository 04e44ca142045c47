#include "skycalc/core/sidereal_time.hpp"

#include "astro/angles.hpp"

#include <gtest/gtest.h>

namespace vesk::skycalc {
namespace {

astro::CalendarMoment date(double month, double day, std::int32_t year) {
    astro::CalendarMoment m;
    m.month = month;
    m.day = day;
    m.year = year;
    return m;
}

double hoursOf(double radians) {
    return radians * 12 / astro::kPi;
}

TEST(LocalSiderealTime, GreenwichAtMidnight) {
    // 10 April 1987, 0h UT: 13.1795 hours (13h 10m 46s).
    const double lst = hoursOf(localSiderealTime(date(4, 10, 1987), 0, 0, 0, 0));
    EXPECT_NEAR(lst, 13.1795, 0.00005);
    EXPECT_EQ(static_cast<int>(lst * 3600) % 60, 46);
}

TEST(LocalSiderealTime, LongitudeAndClockAdvanceIt) {
    const astro::CalendarMoment d = date(4, 10, 1987);
    const double base = hoursOf(localSiderealTime(d, 0, 0, 0, 0));
    EXPECT_NEAR(hoursOf(localSiderealTime(d, 0, 0, 0, 15)), base + 1, 1e-9);
    // 6h 30m 36s of clock time are 1.002737908 times as many sidereal hours.
    EXPECT_NEAR(hoursOf(localSiderealTime(d, 6, 30, 36, 0)), base + 6.51 * 1.002737908, 1e-9);
    // The result stays within one turn.
    const double late = localSiderealTime(d, 20, 0, 0, 170);
    EXPECT_GE(late, 0);
    EXPECT_LT(late, 2 * astro::kPi);
}

// Universal hours below 0 or past 24 stand for the day before or after, so
// the date never has to change.
TEST(LocalSiderealTime, HoursOutsideTheDayReachTheNeighbouringDays) {
    const double before = localSiderealTime(date(3, 1, 2000), -1, 20, 0, 120);
    const double previousDay = localSiderealTime(date(2, 29, 2000), 23, 20, 0, 120);
    EXPECT_NEAR(before, previousDay, 1e-6);
    const double after = localSiderealTime(date(12, 31, 1999), 25, 0, 0, -75);
    const double nextDay = localSiderealTime(date(1, 1, 2000), 1, 0, 0, -75);
    EXPECT_NEAR(after, nextDay, 1e-6);
}

} // namespace
} // namespace vesk::skycalc
