// The date structures of the suite: the tools' calendar moment (a civil date
// with a time of day and its Julian day), the calendar day a Julian day
// splits into, and the eclipse routines' single-precision date; and the two
// numberings of years (as typed, and astronomical).
#pragma once

#include <cstdint>
#include <string>

namespace vesk::astro {

/// The calendar work area of the tools: a civil date with a time of day and
/// its Julian day.
///
/// `year` is the year as the user types and reads it: 1991 is 1991, and a
/// negative year is a year before the common era (-44 is 44 BC). There is no
/// year 0. The arithmetic works on the astronomical year (see
/// `astronomicalYear`), in which 44 BC is -43.
struct CalendarMoment {
    double day = 1;   ///< day of the month, whole number 1-31
    double month = 1; ///< month, whole number 1-12
    std::int32_t year = 2000;
    double hours = 0; ///< time of day, whole numbers unless a caller says otherwise
    double minutes = 0;
    double seconds = 0;
    double julianDay = 0; ///< days, counted from noon
};

/// The calendar day of a Julian day by the floor rule (calendarDayFromJulianDay).
struct CalendarDay {
    std::int32_t year = 0;      ///< typed year (negative = BC)
    double month = 0;           ///< 1-12
    double dayWithFraction = 0; ///< day of the month plus the fraction of the day from 0h
};

/// A calendar date with hour, each held in single precision, by the
/// truncation rule (calendarFromJde).
struct CalendarDate {
    float day = 0;   ///< day of the month, whole (the fraction went into hour)
    float hour = 0;  ///< hour of the day with fraction, 0 <= hour < 24
    float month = 0; ///< month 1-12
    float year = 0;  ///< astronomical year (0 = 1 BC)
};

/// The astronomical year of a typed year: y BC (typed -y) is 1 - y, so typed
/// -1 (1 BC) is 0 and typed -4713 is -4712. Years from 1 on are unchanged
/// (Meeus, Astronomical Algorithms, 2nd ed., ch. 7).
constexpr std::int32_t astronomicalYear(std::int32_t typedYear) {
    return typedYear < 0 ? typedYear + 1 : typedYear;
}

/// The typed year of an astronomical year: a <= 0 is the year 1 - a BC,
/// typed -(1 - a).
constexpr std::int32_t typedYear(std::int32_t astronomical) {
    return astronomical <= 0 ? astronomical - 1 : astronomical;
}

/// The two-character era text shown after a year's absolute value: two
/// blanks for the common era, "BC" for a negative (typed) year.
std::string eraText(std::int32_t year);

} // namespace vesk::astro
