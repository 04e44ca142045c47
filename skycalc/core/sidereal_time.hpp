#pragma once

#include "astro/dates.hpp"

namespace vesk::skycalc {

/// Local sidereal time in radians, 0 to 2π, for the civil date of `date`
/// (its time of day is not used), `universalHours` after its 0h (may be
/// below 0 or 24 and more, so the date never has to change), the clock's
/// minutes and seconds, and the site longitude in degrees east.
/// Source: Meeus, Astronomical Formulae for Calculators, "Sidereal time at Greenwich" (the series
/// from 1900 January 0.5).
double localSiderealTime(const astro::CalendarMoment& date, double universalHours, double minutes,
                         double seconds, double longitude);

} // namespace vesk::skycalc
