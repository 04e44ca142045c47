// The four main phases of the Moon from the ephemeris module: the instants
// when the Moon's apparent ecliptic longitude of date exceeds the Sun's by
// 0, 90, 180 or 270 degrees (new moon, first quarter, full moon, last
// quarter), found from the mean phases (J. Meeus, Astronomical Algorithms,
// 2nd ed., 1998, ch. 49: JDE = 2451550.09766 + 29.530588861 k) by the
// secant method on the apparent places, to about a tenth of a second.
#pragma once

#include "ephemeris/ephemeris.hpp"

#include <vector>

namespace vesk::eclipse {

/// The four main phases, in the order of a lunation.
enum class MoonPhase { newMoon, firstQuarter, fullMoon, lastQuarter };

/// "newMoon", "firstQuarter", "fullMoon", "lastQuarter".
const char* moonPhaseName(MoonPhase phase);

/// One phase.
struct MoonPhaseInstant {
    MoonPhase phase = MoonPhase::newMoon;
    double jdTt = 0; ///< Julian day, Terrestrial Time
    double jdUt = 0; ///< Julian day, Universal Time (the library's ΔT)
    ephemeris::Source source = ephemeris::Source::jpl;
};

/// The Moon's apparent ecliptic longitude less the Sun's at jdTt, radians,
/// in [0, 2 pi). Throws ephemeris::EphemerisError.
double lunarElongation(ephemeris::Ephemeris& ephemeris, double jdTt);

/// The phases whose U.T. falls in the (Gregorian) year, in time order.
/// Throws ephemeris::EphemerisError when the ephemeris cannot answer.
std::vector<MoonPhaseInstant> moonPhasesOfYear(ephemeris::Ephemeris& ephemeris, int year);

} // namespace vesk::eclipse
