#pragma once

#include <cstdint>
#include <string>

namespace vesk::calendar {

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

/// The astronomical year of a typed year: y BC (typed -y) is 1 - y, so typed
/// -1 (1 BC) is 0 and typed -4713 is -4712. Years from 1 on are unchanged.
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

} // namespace vesk::calendar
