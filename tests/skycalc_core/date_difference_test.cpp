// Tests of the days between two dates.
#include "skycalc/core/date_difference.hpp"

#include <gtest/gtest.h>

namespace vesk::skycalc {
namespace {

astro::CalendarMoment date(double month, double day, std::int32_t year) {
    astro::CalendarMoment m;
    m.month = month;
    m.day = day;
    m.year = year;
    m.hours = 17; // times of day are not counted
    return m;
}

TEST(DateDifference, Days) {
    const struct {
        astro::CalendarMoment first, second;
        double days;
    } cases[] = {
        {date(1, 1, 2000), date(1, 2, 2000), 1},
        {date(1, 1, 2000), date(1, 1, 2000), 0},
        {date(1, 2, 2000), date(1, 1, 2000), -1},
        {date(10, 4, 1582), date(10, 15, 1582), 1}, // across the calendar change
        {date(3, 1, -44), date(3, 1, 44), 31777},   // 87 Julian years: there is no year 0
        {date(1, 1, -1), date(1, 1, 1), 366},       // 1 BC is a leap year
        {date(1, 1, -4713), date(1, 1, 2000), 2451544.5 + 0.5},
    };
    for (const auto& c : cases) {
        const DateDifference d = dateDifference(c.first, c.second);
        EXPECT_EQ(d.days, c.days) << c.first.year << " " << c.second.year;
        EXPECT_EQ(d.accepted(), c.days > 0);
    }
}

} // namespace
} // namespace vesk::skycalc
