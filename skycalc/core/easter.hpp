// Easter Sunday of a Gregorian year, and whether it is past, today or to come.
#pragma once

#include <cstdint>

namespace vesk::skycalc {

/// Easter Sunday of a Gregorian year.
struct EasterDate {
    int month = 0; ///< 3 (March) or 4 (April)
    int day = 0;
};

/// Years the Easter tool accepts: after 1582, the first Gregorian year.
constexpr std::int32_t firstEasterYear = 1583;

/// The date of Easter Sunday in the Gregorian calendar for `year` >= 1583.
/// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 8 (Easter in the Gregorian calendar).
EasterDate easterSunday(std::int32_t year);

/// Where an Easter Sunday lies compared with today's date.
enum class EasterTiming { past, today, future };

/// Compares Easter Sunday of `year` with today (the system date).
EasterTiming easterTiming(std::int32_t year, const EasterDate& easter, int todayYear,
                          int todayMonth, int todayDay);

} // namespace vesk::skycalc
