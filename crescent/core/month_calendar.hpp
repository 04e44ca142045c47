// crescent's calendar: the Julian day of a date and the date and time of a
// Julian day, the days of a month and the test of a typed month and year.
#pragma once

#include "calendar/date_rules.hpp"

#include <cstdint>

namespace vesk::crescent {

/// Julian day (days, from noon) of 0h of a day of the month.
double jdFromCalendar(std::int32_t year, int month, int day);

/// An instant as the phase tables show it: date, hour and minute of the day.
struct CalendarInstant {
    std::int32_t year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    double minute = 0; ///< with its fraction, at most 59.95
};

/// The calendar instant of a Julian day. A minute above 59.95 is carried
/// forward in steps of 5 seconds until it is not, so such an instant shows
/// the next whole minute (and hour, and day).
CalendarInstant calendarFromJd(double jd);

/// The calendar instant of a Julian day rounded to the nearest whole minute
/// (half a minute up), as the screens and the printout show it: the minute
/// is whole, 0-59, and a rounding up carries into the hour, the day, the
/// month and the year (23h 59.7m on 31 December is 0h 0m on 1 January).
CalendarInstant nearestMinuteInstant(double jd);

/// Days of a month (28-31) by the Gregorian leap-year rule.
int daysInMonth(int month, std::int32_t year);

/// First and last year the phase tables accept.
constexpr std::int32_t firstPhaseYear = 1900;
constexpr std::int32_t lastPhaseYear = 2200;

/// Tests day 1 of the month with the date rules, the year limited to
/// 1900-2200 (DateRule::yearRange). Every failed rule is one beep.
calendar::DateCheck validateMonthYear(int month, std::int32_t year);

} // namespace vesk::crescent
