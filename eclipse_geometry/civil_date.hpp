// The civil date and hour of a Julian day, in double precision: the dates
// and U.T. hours the eclipse parts print.
#pragma once

namespace vesk::eclipse {

/// A date with the hour of the day.
struct CivilDate {
    int year = 0;    ///< astronomical numbering (0 = 1 BC)
    int month = 0;   ///< 1-12
    int day = 0;     ///< 1-31
    double hour = 0; ///< hours from 0h, [0, 24)
};

/// The date and hour of a Julian day (Julian calendar before 1582 October
/// 15, Gregorian from then on; Meeus, Astronomical Algorithms, 2nd ed.,
/// ch. 7), for Julian days from 0 on: astro::calendarDayFromJulianDay's
/// floor rule, the year in astronomical numbering, the day's fraction as hours.
CivilDate civilDateOf(double jd);

} // namespace vesk::eclipse
