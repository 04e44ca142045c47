// Tests of the calendar date of a Julian Ephemeris Day.
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "astro/julian_day.hpp"

namespace vesk::astro {
namespace {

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
