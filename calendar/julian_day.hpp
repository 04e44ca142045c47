#pragma once

#include "calendar/calendar_moment.hpp"

#include <cstdint>

namespace vesk::calendar {

/// Writes `moment.julianDay` (days, from noon) from its date and time of day.
/// The Julian calendar holds before 15 October 1582, the Gregorian calendar
/// from then on; the dates 5-14 October 1582 are read in the Gregorian way
/// (10 October 1582 is the day of 20 October). The year is the typed year
/// (negative = BC), taken as its astronomical year.
void julianDayFromDate(CalendarMoment& moment);

/// The Julian day (days, from noon) of 0h of the date of `date`; its time
/// of day is not used.
double julianDayAtMidnight(CalendarMoment date);

/// The calendar day of a Julian day: the astronomical steps shared by
/// `dateFromJulianDay` and the lunar-phase tables.
struct CalendarDay {
    std::int32_t year = 0;      ///< typed year (negative = BC)
    double month = 0;           ///< 1-12
    double dayWithFraction = 0; ///< day of the month plus the fraction of the day from 0h
};

/// Splits a Julian day (days, from noon, above 0) into its calendar day.
CalendarDay calendarDayFromJulianDay(double julianDay);

/// Writes date and time of `moment` from `moment.julianDay`. The time of day
/// is truncated to the whole second below, never rounded, so about half of
/// the whole seconds of a day come back one second low.
void dateFromJulianDay(CalendarMoment& moment);

/// Julian days accepted at the keyboard: 0 < julianDay < 38245309.5 (the
/// last accepted instant falls on 31 December 99999).
bool isAcceptedJulianDay(double julianDay);

} // namespace vesk::calendar
