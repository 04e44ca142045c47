// Tests of crescent's calendar.
#include "crescent/core/month_calendar.hpp"

#include <gtest/gtest.h>

namespace vesk::crescent {
namespace {

using calendar::DateRule;

TEST(JdFromCalendar, ZeroHoursOfTheDay) {
    EXPECT_EQ(jdFromCalendar(2000, 1, 1), 2451544.5);
    EXPECT_EQ(jdFromCalendar(1900, 1, 1), 2415020.5);
    EXPECT_EQ(jdFromCalendar(2200, 12, 31), 2524957.5);
}

TEST(CalendarFromJd, MinutesAndTheCarry) {
    const struct {
        double jd;
        int year, month, day, hour;
        double minute;
    } cases[] = {
        // 22:30 on the last day of a month stays in that month.
        {jdFromCalendar(1992, 2, 29) + 22.5 / 24, 1992, 2, 29, 22, 30},
        {jdFromCalendar(2000, 1, 1) + (6 + 59.9 / 60) / 24, 2000, 1, 1, 6, 59.9},
        // Above 59.95 minutes the instant moves on by 5 seconds at a time:
        // 11h 59m 59s becomes 12h 0m 4s.
        {jdFromCalendar(2000, 1, 1) + 0.5 - 1.0 / 86400, 2000, 1, 1, 12, 4.0 / 60},
        // ... and 23h 59m 57s on 31 December becomes 0h 0m 2s of 1 January.
        {jdFromCalendar(2000, 12, 31) + 1 - 3.0 / 86400, 2001, 1, 1, 0, 2.0 / 60},
    };
    for (const auto& c : cases) {
        const CalendarInstant at = calendarFromJd(c.jd);
        SCOPED_TRACE(testing::Message() << "JD " << c.jd);
        EXPECT_EQ(at.year, c.year);
        EXPECT_EQ(at.month, c.month);
        EXPECT_EQ(at.day, c.day);
        EXPECT_EQ(at.hour, c.hour);
        EXPECT_NEAR(at.minute, c.minute, 0.002);
    }
}

// Shown instants are rounded to the nearest minute, so that "##h##m" never
// shows 60 minutes: from 59.5 minutes up the minute carries into the hour,
// the day, the month and the year.
TEST(NearestMinuteInstant, RoundsAndCarries) {
    const auto at = [](std::int32_t year, int month, int day, int hour, double minute) {
        return jdFromCalendar(year, month, day) + (hour + minute / 60) / 24;
    };
    const struct {
        double jd;
        int year, month, day, hour, minute;
    } cases[] = {
        {at(1992, 2, 29, 22, 30), 1992, 2, 29, 22, 30},
        {at(2000, 1, 1, 12, 59.4), 2000, 1, 1, 12, 59},
        {at(2000, 1, 1, 12, 59.5), 2000, 1, 1, 13, 0},
        {at(2000, 1, 1, 12, 59.7), 2000, 1, 1, 13, 0},
        {at(2000, 1, 1, 12, 59.97), 2000, 1, 1, 13, 0}, // past the carry rule's 59.95 too
        {at(2000, 1, 1, 12, 0.49), 2000, 1, 1, 12, 0},
        {at(2000, 1, 1, 12, 0.5), 2000, 1, 1, 12, 1},
        {at(2000, 1, 1, 23, 59.7), 2000, 1, 2, 0, 0},
        {at(1992, 2, 29, 23, 59.7), 1992, 3, 1, 0, 0},
        {at(1900, 2, 28, 23, 59.7), 1900, 3, 1, 0, 0},
        {at(2000, 12, 31, 23, 59.7), 2001, 1, 1, 0, 0},
        {at(2200, 12, 31, 23, 59.5), 2201, 1, 1, 0, 0},
        {at(1900, 1, 1, 0, 0), 1900, 1, 1, 0, 0},
        {at(1900, 1, 1, 0, 0) - 0.2 / 1440, 1900, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        const CalendarInstant shown = nearestMinuteInstant(c.jd);
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour
                                        << ":" << c.minute);
        EXPECT_EQ(shown.year, c.year);
        EXPECT_EQ(shown.month, c.month);
        EXPECT_EQ(shown.day, c.day);
        EXPECT_EQ(shown.hour, c.hour);
        EXPECT_EQ(shown.minute, c.minute);
    }
}

TEST(DaysInMonth, LengthsAndLeapYears) {
    const struct {
        int month, year, days;
    } cases[] = {{2, 2000, 29}, {2, 1900, 28}, {2, 2100, 28},  {2, 1992, 29},
                 {2, 1991, 28}, {4, 1991, 30}, {11, 2200, 30}, {12, 2200, 31}};
    for (const auto& c : cases) {
        EXPECT_EQ(daysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
    }
}

TEST(ValidateMonthYear, OneRefusalPerFailedRule) {
    const struct {
        int month, year;
        std::vector<DateRule> failed;
    } cases[] = {
        {1, 1900, {}},
        {12, 2200, {}},
        {12, 1899, {DateRule::yearRange}},
        {1, 2201, {DateRule::yearRange}},
        {13, 99, {DateRule::monthRange, DateRule::yearRange}}, // "1399"
        {0, 2000, {DateRule::monthRange}},
        {2, 2100, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(validateMonthYear(c.month, c.year).failedRules, c.failed)
            << c.month << "/" << c.year;
    }
}

} // namespace
} // namespace vesk::crescent
