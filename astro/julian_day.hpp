// The Julian day and the calendar: a civil date to its Julian day, and a
// Julian day back to its date by the two rounding rules the suite keeps (the
// tools' floor rule with single-precision constants, the eclipse routines'
// truncation rule with the written constants), and the Julian centuries of
// the series. The Julian calendar holds before 15 October 1582, the
// Gregorian calendar from then on.
#pragma once

#include "astro/dates.hpp"

namespace vesk::astro {

/// Julian centuries of 36525 days from 1900 January 0.5 (Julian day 2415020)
/// to `julianDay`: (julianDay - 2415020) / 36525, the time argument T of the
/// suite's mean elements and of its sidereal time (Meeus, Astronomical
/// Formulae for Calculators, the epoch 1900 January 0.5 of its series).
/// Julian day 2451545 (2000 January 1.5) is exactly 1.
constexpr double julianCenturiesSince1900(double julianDay) {
    return (julianDay - 2415020.0) / 36525.0;
}

/// The Julian day (days, from noon) of the date and time of day of `moment`
/// (its julianDay is not used). The dates 5-14 October 1582 are read in the
/// Gregorian way (10 October 1582 is the day of 20 October). The year is the
/// typed year (negative = BC), taken as its astronomical year (Meeus,
/// Astronomical Algorithms, 2nd ed., ch. 7).
double julianDayOf(const CalendarMoment& moment);

/// The Julian day (days, from noon) of 0h of the date of `date`; its time
/// of day is not used.
double julianDayAtMidnight(CalendarMoment date);

/// Splits a Julian day (days, from noon, above 0) into its calendar day by
/// the floor rule: every whole part is taken with floor, and the constants
/// 122.1 and 30.6001 are their single-precision values (Meeus, Astronomical
/// Algorithms, 2nd ed., ch. 7). It differs from calendarFromJde before the
/// epoch's first noon, where floor and truncation part (see there); from
/// Julian day 0.5 on the two give the same day, month and year. A year
/// beyond the 32-bit range is held at its end (a Julian day that is not a
/// number gives the year -1).
CalendarDay calendarDayFromJulianDay(double julianDay);

/// The date and time of day of a Julian day (days, from noon, above 0), with
/// julianDay set to it. The time of day is truncated to the whole second
/// below, never rounded, so about half of the whole seconds of a day come
/// back one second low.
CalendarMoment dateFromJulianDay(double julianDay);

/// A Julian day (days from noon, 64-bit) to day, hour, month and year by the
/// truncation rule: the whole parts are truncated toward zero, the constants
/// 122.1 and 30.6001 are taken as written in double precision, and the four
/// results are rounded once to 32-bit reals (Meeus, Astronomical Algorithms,
/// 2nd ed., ch. 7). Before the epoch's first midnight (Julian day below
/// -0.5) truncation and floor part: -0.75 is "day 0" of January 4713 BC at
/// 18 h here, 31 December 4714 BC at 18 h by the floor rule.
CalendarDate calendarFromJde(double julianDay);

} // namespace vesk::astro
