// Julian day to calendar date and hour, as the eclipse routines of umbrix
// use it: Julian calendar before 1582 October 15, Gregorian from then on.
#pragma once

namespace vesk::umbrix {

/// A calendar date with hour, each held in single precision.
struct CalendarDate {
    float day = 0;   ///< day of the month, whole (the fraction went into hour)
    float hour = 0;  ///< hour of the day with fraction, 0 <= hour < 24
    float month = 0; ///< month 1-12
    float year = 0;  ///< astronomical year (0 = 1 BC)
};

/// Converts a Julian day (days from noon, 64-bit) to day, hour, month and
/// year. The whole parts are truncated toward zero; the working values are
/// 64-bit and the four results are rounded once to 32-bit reals.
CalendarDate calendarFromJde(double julianDay);

} // namespace vesk::umbrix
