#include "astro/sidereal_time.hpp"

#include "astro/angles.hpp"
#include "astro/apparent_place.hpp"
#include "astro/julian_day.hpp"
#include "astro/mean_elements.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace vesk::astro {
namespace {

CalendarMoment date(double month, double day, std::int32_t year) {
    CalendarMoment m;
    m.month = month;
    m.day = day;
    m.year = year;
    return m;
}

double hoursOf(double radians) {
    return radians * 12 / kPi;
}

constexpr double degree = kPi / 180;

TEST(LocalMeanSiderealTime, GreenwichAtMidnight) {
    // 10 April 1987, 0h UT: 13.1795 hours (13h 10m 46s).
    const double lst = hoursOf(localMeanSiderealTime(date(4, 10, 1987), 0, 0, 0, 0));
    EXPECT_NEAR(lst, 13.1795, 0.00005);
    EXPECT_EQ(static_cast<int>(lst * 3600) % 60, 46);
}

TEST(LocalMeanSiderealTime, LongitudeAndClockAdvanceIt) {
    const CalendarMoment d = date(4, 10, 1987);
    const double base = hoursOf(localMeanSiderealTime(d, 0, 0, 0, 0));
    EXPECT_NEAR(hoursOf(localMeanSiderealTime(d, 0, 0, 0, 15)), base + 1, 1e-9);
    // 6h 30m 36s of clock time are 1.002737908 times as many sidereal hours.
    EXPECT_NEAR(hoursOf(localMeanSiderealTime(d, 6, 30, 36, 0)), base + 6.51 * 1.002737908, 1e-9);
    // The result stays within one turn.
    const double late = localMeanSiderealTime(d, 20, 0, 0, 170);
    EXPECT_GE(late, 0);
    EXPECT_LT(late, 2 * kPi);
}

// Universal hours below 0 or past 24 stand for the day before or after, so
// the date never has to change.
TEST(LocalMeanSiderealTime, HoursOutsideTheDayReachTheNeighbouringDays) {
    const double before = localMeanSiderealTime(date(3, 1, 2000), -1, 20, 0, 120);
    const double previousDay = localMeanSiderealTime(date(2, 29, 2000), 23, 20, 0, 120);
    EXPECT_NEAR(before, previousDay, 1e-6);
    const double after = localMeanSiderealTime(date(12, 31, 1999), 25, 0, 0, -75);
    const double nextDay = localMeanSiderealTime(date(1, 1, 2000), 1, 0, 0, -75);
    EXPECT_NEAR(after, nextDay, 1e-6);
}

TEST(LocalApparentSiderealTime, Greenwich1987April10) {
    // 13h 10m 46.1351s (Meeus, Astronomical Algorithms, example 12.b; IAU 1982
    // sidereal time). The older expression used here differs by 0.067 s.
    const double t0 = julianCenturiesSince1900(2446895.5);
    const Nutation n = nutation(meanElements(t0), t0);
    const double obliquity = meanObliquity(t0);
    const double theta = localApparentSiderealTime(t0, 0, 0, n.longitude, obliquity);
    const double expected = (13 + 10 / 60.0 + 46.1351 / 3600) * 15 * degree;
    EXPECT_NEAR((theta - expected) / degree * 240, -0.067, 0.005); // seconds of time
    // One hour later and 15 degrees east add the same: 15.04107 degrees and 15.
    const double later = localApparentSiderealTime(t0, 1, 15, n.longitude, obliquity);
    EXPECT_NEAR(reduceDegrees((later - theta) / degree), 15 * 1.002737908 + 15, 1e-9);
    // Hours below 0 or above 24 are allowed and land in [0, 2pi).
    const double before = localApparentSiderealTime(t0, -30, -170, n.longitude, obliquity);
    EXPECT_GE(before, 0);
    EXPECT_LT(before, 2 * kPi);
}

// Without nutation the apparent form is the mean sidereal time of the
// eclipse routines: the same series, but summed term by term and turned
// through the written pi, so it agrees with localMeanSiderealTime to about
// 1e-12 radian and parts from it in the last bits; the equation of the
// equinoxes adds nutationLongitude x cos obliquity.
TEST(LocalApparentSiderealTime, PartsFromTheMeanFormInTheLastBitsAndByTheEquationOfTheEquinoxes) {
    int apart = 0;
    for (std::int32_t year = 1600; year <= 2400; year += 37) {
        for (const double hours : {0.0, 5.25, 13.5, 23.75}) {
            for (const double longitude : {-150.0, -7.5, 0.0, 42.25, 179.0}) {
                SCOPED_TRACE(testing::Message() << year << " " << hours << " " << longitude);
                const CalendarMoment d = date(3, 21, year);
                const double mean = localMeanSiderealTime(d, hours, 0, 0, longitude);
                const double t0 = julianCenturiesSince1900(julianDayAtMidnight(d));
                const double apparent = localApparentSiderealTime(t0, hours, longitude, 0, 0.4);
                EXPECT_NEAR(std::remainder(apparent - mean, 2 * kPi), 0, 1e-11);
                apart += apparent != mean;
            }
        }
    }
    EXPECT_GT(apart, 0);
    const double t0 = julianCenturiesSince1900(2446895.5);
    const double nutationLongitude = -3.788 / 3600 * degree;
    EXPECT_NEAR(localApparentSiderealTime(t0, 6, 0, nutationLongitude, 0.409) -
                    localApparentSiderealTime(t0, 6, 0, 0, 0.409),
                nutationLongitude * std::cos(0.409), 1e-15);
}

// Meeus, Astronomical Algorithms (2nd ed.), example 12.a: 1987 April 10,
// 0h U.T.: mean sidereal time 13h10m46.3668s; with delta psi -3.788" and
// epsilon 23°26'36.85" (example 22.a), apparent 13h10m46.1351s. That is the
// IAU 1982 expression, on the IAU 1976 precession; the IAU 2006 expression
// here follows the equinox of the IAU 2006 precession (the library's), whose
// rate is 0.30" a century less: 0.0145" (0.97 ms) apart at 2000, 3.3 ms in
// 1987.
TEST(SiderealTimeIau2006, MeeussWorkedExample) {
    const double jd = 2446895.5;
    const double jdTt = jd + 55.0 / 86400;
    const auto seconds = [](double radians) { return radians / (2 * std::numbers::pi) * 86400.0; };
    const double mean = (13 * 3600 + 10 * 60 + 46.3668);
    EXPECT_NEAR(seconds(greenwichMeanSiderealTimeIau2006(jd, jdTt)) - mean, 0.0033, 0.0002);
    const double apparent = greenwichApparentSiderealTimeIau2006(
        jd, jdTt, -3.788 / 3600 * std::numbers::pi / 180,
        (23 + 26 / 60.0 + 36.85 / 3600) * std::numbers::pi / 180);
    EXPECT_NEAR(seconds(apparent) - (13 * 3600 + 10 * 60 + 46.1351), 0.0033, 0.0002);
    const double j2000 = 2451545.0;
    EXPECT_NEAR(seconds(greenwichMeanSiderealTimeIau2006(j2000, j2000)) -
                    86400 * 280.46061837 / 360,
                0.00097, 0.00002);
}

} // namespace
} // namespace vesk::astro
