// The rules a typed date is tested against (day and month ranges, the
// calendar's days, the year range), in the order they are tested, and the
// accepted Julian days.
#pragma once

#include <cstdint>
#include <vector>

namespace vesk::calendar {

/// The rules a date is tested against, in the order they are tested.
enum class DateRule {
    dayRange,        ///< day > 31 or day < 1
    monthRange,      ///< month > 12 or month < 1
    yearRange,       ///< year outside the accepted span of the caller
    februaryDays,    ///< February with a day > 29
    thirtyDayMonth,  ///< April, June, September or November with a day > 30
    leapYearOfFour,  ///< 29 February in a year not divisible by 4
    leapYearCentury, ///< 29 February in a century year not divisible by 400
};

/// The outcome of a date test: every rule that failed, in test order. The
/// caller answers each failed rule with one beep.
struct DateCheck {
    std::vector<DateRule> failedRules;
    bool valid() const { return failedRules.empty(); }
};

/// Tests day, month and an astronomical year against every rule; the year
/// span is the caller's and arrives as `yearOutOfRange`. The leap-year rules
/// hold for every year, before 1582 as well (the Julian calendar has no
/// century rule, but the date test keeps one).
DateCheck checkDateRules(double day, double month, std::int32_t astronomical, bool yearOutOfRange);

/// The date test of the tools: day and month as typed, `year` as typed (a
/// negative year is a year BC, see CalendarMoment). The earliest year is
/// 4713 BC (typed -4713).
DateCheck isValidDate(double day, double month, std::int32_t year);

/// Julian days accepted at the keyboard: 0 < julianDay < 38245309.5 (the
/// last accepted instant falls on 31 December 99999).
bool isAcceptedJulianDay(double julianDay);

/// Typed year of the earliest accepted date.
constexpr std::int32_t earliestYear = -4713;

} // namespace vesk::calendar
