/*
 * Shifts a Julian day to start at midnight, splits it into whole days and fraction, then peels off
 * year, month and day from a count whose years begin in March.
 */
#include "umbrix/core/calendar_jde.hpp"

#include <cmath>

namespace vesk::umbrix {

CalendarDate calendarFromJde(double julianDay) {
    const double c = julianDay + 0.5;
    const double z = std::trunc(c);
    const double f = c - z;

    double a = z;
    // Adds back the century leap days the Gregorian calendar drops, so the same Julian-style
    // arithmetic below serves both calendars.
    if (z >= 2299161.0) {
        const double alpha = std::trunc((z - 1867216.25) / 36524.25);
        a = z + 1.0 + alpha - std::trunc(alpha / 4.0);
    }
    const double b = a + 1524.0;
    const double cc = std::trunc((b - 122.1) / 365.25);
    const double d = std::trunc(365.25 * cc);
    const double e = std::trunc((b - d) / 30.6001);

    const double dayWithFraction = b - d - std::trunc(30.6001 * e) + f;
    // e is 4 for March up to 15 for February, so 14 gives month 1.
    const double month = std::trunc(e < 13.5 ? e - 1.0 : e - 13.0);
    const double year = month > 2.5 ? cc - 4716.0 : cc - 4715.0;
    const double day = std::trunc(dayWithFraction);

    CalendarDate date;
    date.day = static_cast<float>(day);
    date.hour = static_cast<float>((dayWithFraction - day) * 24.0);
    date.month = static_cast<float>(month);
    date.year = static_cast<float>(year);
    return date;
}

} // namespace vesk::umbrix
