// Tests of the Julian day of a date and back, by both rules.
#include "astro/julian_day.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace vesk::astro {
namespace {

CalendarMoment at(double month, double day, std::int32_t year, double hours = 0, double minutes = 0,
                  double seconds = 0) {
    CalendarMoment m;
    m.month = month;
    m.day = day;
    m.year = year;
    m.hours = hours;
    m.minutes = minutes;
    m.seconds = seconds;
    return m;
}

// The time argument of the series: 1900 January 0.5 is 0, 2000 January 1.5
// (J2000.0) exactly one century on; the expression as the series write it.
TEST(JulianCenturiesSince1900, CountsCenturiesOf36525DaysFrom1900January0Noon) {
    EXPECT_EQ(julianCenturiesSince1900(2415020), 0);
    EXPECT_EQ(julianCenturiesSince1900(2451545), 1);
    EXPECT_EQ(julianCenturiesSince1900(2415020 - 36525), -1);
    for (const double jd : {2446895.5, 2457986.5, 2451544.5, 0.5, 3000000.25}) {
        EXPECT_EQ(julianCenturiesSince1900(jd), (jd - 2415020) / 36525) << jd;
    }
    static_assert(julianCenturiesSince1900(2451545) == 1);
}

TEST(JulianDayOf, KnownDates) {
    struct Case {
        CalendarMoment moment;
        double julianDay;
    };
    const Case cases[] = {
        {at(10, 15, 1582), 2299160.5}, // first Gregorian day
        {at(10, 4, 1582), 2299159.5},  // last Julian day, one day earlier
        {at(10, 10, 1582), 2299165.5}, // inside the gap: read as Gregorian
        {at(1, 1, 2000, 12), 2451545.0},
        {at(1, 1, 1900), 2415020.5},
        {at(2, 29, 2000, 6, 30, 15), 2451603.5 + (6 + 30 / 60.0 + 15 / 3600.0) / 24},
        {at(1, 1, 1), 1721423.5},
        {at(12, 31, -1), 1721422.5}, // 1 BC is followed by AD 1
        {at(1, 1, -1), 1721057.5},   // 1 BC is a leap year of 366 days
        {at(1, 1, -4713, 12), 0.0},  // the origin: 1 January 4713 BC at noon
        {at(1, 1, -4713), -0.5},
        {at(3, 15, -44, 12), 1705426.0}, // the Ides of March, 44 BC
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(julianDayOf(c.moment), c.julianDay, 1e-9)
            << c.moment.month << "/" << c.moment.day << "/" << c.moment.year;
    }
}

TEST(DateFromJulianDay, KnownInstants) {
    struct Case {
        double julianDay;
        double month, day;
        std::int32_t year;
        double hours, minutes, seconds;
    };
    const Case cases[] = {
        {0.0, 1, 1, -4713, 12, 0, 0},
        {2299160.5, 10, 15, 1582, 0, 0, 0},
        {2299159.5, 10, 4, 1582, 0, 0, 0},
        {2299165.5, 10, 20, 1582, 0, 0, 0},
        {2451545.25, 1, 1, 2000, 18, 0, 0},
        {2451545.5, 1, 2, 2000, 0, 0, 0},
        // The fraction of an hour lands just below the whole second and is
        // truncated there.
        {2451545.0 + 1.0 / 24, 1, 1, 2000, 12, 59, 59},
        {2451545.0416666667, 1, 1, 2000, 12, 59, 59},
        {1721057.5, 1, 1, -1, 0, 0, 0},
        {1721422.5, 12, 31, -1, 0, 0, 0},
        {1721423.5, 1, 1, 1, 0, 0, 0},
        {38245309.4, 12, 31, 99999, 21, 35, 59},
    };
    for (const Case& c : cases) {
        const CalendarMoment m = dateFromJulianDay(c.julianDay);
        SCOPED_TRACE(testing::Message() << "JD " << c.julianDay);
        EXPECT_EQ(m.month, c.month);
        EXPECT_EQ(m.day, c.day);
        EXPECT_EQ(m.year, c.year);
        EXPECT_EQ(m.hours, c.hours);
        EXPECT_EQ(m.minutes, c.minutes);
        EXPECT_EQ(m.seconds, c.seconds);
    }
}

// Both directions agree on every day, across the calendar change and the
// years around 1 BC / AD 1, and no date comes back with year 0.
TEST(DateFromJulianDay, RoundTripsEveryDaySampled) {
    for (double z = 0; z < 38245309; z += 37) {
        const CalendarMoment m = dateFromJulianDay(z + 0.5);
        ASSERT_NE(m.year, 0) << z;
        // (29 February of a Julian century year such as 1500 comes back
        // here although the date test at the keyboard refuses it.)
        ASSERT_TRUE(m.day >= 1 && m.day <= 31 && m.month >= 1 && m.month <= 12) << z;
        ASSERT_EQ(julianDayOf(at(m.month, m.day, m.year)), z + 0.5)
            << m.month << "/" << m.day << "/" << m.year;
    }
}

// The two rounding rules agree from Julian day 0.5 on and part before the
// epoch: truncation toward zero leaves the day of the month at 0.
TEST(CalendarFromJde, PartsFromTheFloorRuleBeforeTheEpoch) {
    for (double jd = 0.5; jd < 5373484; jd += 9.37) {
        const CalendarDay floorRule = calendarDayFromJulianDay(jd);
        const CalendarDate truncationRule = calendarFromJde(jd);
        ASSERT_EQ(astronomicalYear(floorRule.year), truncationRule.year) << jd;
        ASSERT_EQ(floorRule.month, truncationRule.month) << jd;
        ASSERT_EQ(std::floor(floorRule.dayWithFraction), truncationRule.day) << jd;
    }
    const CalendarDay floorRule = calendarDayFromJulianDay(-0.75);
    EXPECT_EQ(floorRule.year, -4714); // typed: 4714 BC
    EXPECT_EQ(floorRule.month, 12);
    EXPECT_EQ(floorRule.dayWithFraction, 31.75);
    const CalendarDate truncationRule = calendarFromJde(-0.75);
    EXPECT_EQ(truncationRule.year, -4712); // astronomical: 4713 BC
    EXPECT_EQ(truncationRule.month, 1);
    EXPECT_EQ(truncationRule.day, 0);
    EXPECT_EQ(truncationRule.hour, 18);
}

// A Julian day whose year the 32-bit type cannot hold gives the nearest year
// it can; one that is not a number gives a year all the same.
TEST(CalendarDayFromJulianDay, YearsBeyondTheTypeAreHeldAtItsEnds) {
    EXPECT_EQ(calendarDayFromJulianDay(1e300).year, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(calendarDayFromJulianDay(-1e300).year, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(calendarDayFromJulianDay(std::nan("")).year, -1);
}

static_assert(std::is_same_v<decltype(CalendarDate::hour), float>, "single-precision results");

TEST(CalendarFromJde, DatesAcrossTheCalendarsAndTheEpoch) {
    const struct {
        double jd;
        float day, hour, month, year;
    } cases[] = {
        {2451545.0, 1, 12, 1, 2000},
        {2299159.5, 4, 0, 10, 1582},  // last day of the Julian calendar
        {2299160.5, 15, 0, 10, 1582}, // first day of the Gregorian calendar
        {0, 1, 12, 1, -4712},
        {2451603.5, 29, 0, 2, 2000}, // leap day: month < 2.5 takes the later year
        {2451604.5, 1, 0, 3, 2000},
        {2451544.5 + 0.75, 1, 18, 1, 2000},
        // Before the epoch, as the search of year -4712 meets it: truncation
        // toward zero still gives -4713 December 12 at 4.5 h.
        {-20.3125, 12, 4.5, 12, -4713},
    };
    for (const auto& c : cases) {
        const CalendarDate d = calendarFromJde(c.jd);
        EXPECT_EQ(d.day, c.day) << c.jd;
        EXPECT_NEAR(d.hour, c.hour, 1e-4) << c.jd;
        EXPECT_EQ(d.month, c.month) << c.jd;
        EXPECT_EQ(d.year, c.year) << c.jd;
    }
}

TEST(CalendarFromJde, DayIsTruncatedAndTheHourRoundedOnceToSinglePrecision) {
    // Greatest eclipse of 1991 January 15 at 23h 51.65m: the day stays 15.
    const double jd = 2448272.49420189;
    const CalendarDate d = calendarFromJde(jd);
    EXPECT_EQ(d.day, 15);
    const double c = jd + 0.5;
    const double exactHour = (c - std::trunc(c)) * 24.0;
    EXPECT_EQ(d.hour, static_cast<float>(exactHour));
    EXPECT_NE(static_cast<double>(d.hour), exactHour);
}

} // namespace
} // namespace vesk::astro
