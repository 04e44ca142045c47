// Tests of the rules a typed date is tested against.
#include "calendar/date_rules.hpp"

#include <gtest/gtest.h>

namespace vesk::calendar {
namespace {

using R = DateRule;

TEST(IsValidDate, FailedRulesInOrder) {
    struct Case {
        double day, month;
        std::int32_t year;
        std::vector<DateRule> failed;
    };
    const Case cases[] = {
        {29, 2, 1500, {R::leapYearCentury}}, // the century rule holds before 1582 too
        {29, 2, 1600, {}},
        {29, 2, 2000, {}},
        {29, 2, 1900, {R::leapYearCentury}},
        {31, 4, 1991, {R::thirtyDayMonth}},
        {31, 2, 1991, {R::februaryDays, R::leapYearOfFour}},
        {30, 2, 2000, {R::februaryDays}},
        {10, 10, 1582, {}}, // inside the calendar change, accepted
        {1, 1, -4713, {}},  // earliest accepted year: 4713 BC
        {31, 12, -4714, {R::yearRange}},
        // Years BC enter the leap-year rules as astronomical years: 1 BC is
        // year 0, 5 BC is -4, 101 BC is -100, 401 BC is -400.
        {29, 2, -1, {}},
        {29, 2, -5, {}},
        {29, 2, -4, {R::leapYearOfFour}},
        {29, 2, -101, {R::leapYearCentury}},
        {29, 2, -401, {}},
        {32, 13, -5000, {R::dayRange, R::monthRange, R::yearRange}},
        {0, 0, 1991, {R::dayRange, R::monthRange}},
        {30, 2, 1900, {R::februaryDays, R::leapYearCentury}},
    };
    for (const Case& c : cases) {
        const DateCheck check = isValidDate(c.day, c.month, c.year);
        EXPECT_EQ(check.failedRules, c.failed) << c.month << "/" << c.day << "/" << c.year;
        EXPECT_EQ(check.valid(), c.failed.empty());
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
