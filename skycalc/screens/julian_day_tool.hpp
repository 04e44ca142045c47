// The Julian day tool: a calendar date with a time of day to its Julian day
// ("J"), or a Julian day to its calendar date and time ("G").
#pragma once

namespace vesk::skycalc {

struct SkycalcState;

/// Which way the Julian day tool converts.
enum class JulianDayDirection {
    dateToJulianDay, ///< choice letter "J"
    julianDayToDate  ///< choice letter "G"
};

/// Runs the tool: input screen, conversion, result screen and its key loop.
/// "J" returns on Esc in the date field; the Julian-day field of "G" is not
/// left with Esc (only F2 leaves it).
void runJulianDayTool(SkycalcState& state, JulianDayDirection direction);

} // namespace vesk::skycalc
