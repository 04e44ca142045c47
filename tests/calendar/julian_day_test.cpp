#include "calendar/julian_day.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::calendar {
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

TEST(JulianDayFromDate, KnownDates) {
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
        CalendarMoment m = c.moment;
        julianDayFromDate(m);
        EXPECT_NEAR(m.julianDay, c.julianDay, 1e-9)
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
        CalendarMoment m;
        m.julianDay = c.julianDay;
        dateFromJulianDay(m);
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
        CalendarMoment m;
        m.julianDay = z + 0.5;
        dateFromJulianDay(m);
        ASSERT_NE(m.year, 0) << z;
        // (29 February of a Julian century year such as 1500 comes back
        // here although the date test at the keyboard refuses it.)
        ASSERT_TRUE(m.day >= 1 && m.day <= 31 && m.month >= 1 && m.month <= 12) << z;
        CalendarMoment back = at(m.month, m.day, m.year);
        julianDayFromDate(back);
        ASSERT_EQ(back.julianDay, z + 0.5) << m.month << "/" << m.day << "/" << m.year;
    }
}

TEST(JulianDayInput, AcceptedSpan) {
    EXPECT_FALSE(isAcceptedJulianDay(0));
    EXPECT_FALSE(isAcceptedJulianDay(-5));
    EXPECT_FALSE(isAcceptedJulianDay(38245309.5));
    EXPECT_TRUE(isAcceptedJulianDay(38245309.4));
    EXPECT_TRUE(isAcceptedJulianDay(1e-9));
}

} // namespace
} // namespace vesk::calendar
