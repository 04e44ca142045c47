// Sidereal time. Local sidereal time from the series of Greenwich sidereal time at 0h U.T.
// referred to 1900 January 0.5 (0.276919398 + 100.0021359 t + 0.000001075 t^2
// revolutions, t Julian centuries), in its two forms: the coordinate tool's
// local mean sidereal time (the series in Horner's form, pi as arctangent(1)
// x 4) and the eclipse routines' local apparent sidereal time (the series
// term by term, the written pi, the equation of the equinoxes added). With no
// nutation the two agree to about 1e-12 radian, not bit for bit.
#pragma once

#include "astro/dates.hpp"

namespace vesk::astro {

/// Local mean sidereal time in radians, 0 to 2π, for the civil date of `date`
/// (its time of day is not used), `universalHours` after its 0h (may be
/// below 0 or 24 and more, so the date never has to change), the clock's
/// minutes and seconds, and the site longitude in degrees east.
/// Source: Meeus, Astronomical Formulae for Calculators, "Sidereal time at Greenwich" (the series
/// from 1900 January 0.5).
double localMeanSiderealTime(const CalendarMoment& date, double universalHours, double minutes,
                             double seconds, double longitude);

/// Local apparent sidereal time in radians, [0, 2pi), as the eclipse
/// routines compute it. midnightCenturies: Julian centuries from 1900
/// January 0.5 to 0h U.T. of the date; universalHours: U.T. in hours from
/// that midnight (may be below 0 or above 24); longitude in degrees, east
/// positive; nutationLongitude and obliquity in radians (the equation of the
/// equinoxes, nutationLongitude x cos obliquity). Angles through kShortPi.
/// Source: Meeus, Astronomical Formulae for Calculators, "Sidereal time at Greenwich", with the
/// equation of the equinoxes.
double localApparentSiderealTime(double midnightCenturies, double universalHours, double longitude,
                                 double nutationLongitude, double obliquity);

// The precise form, for the eclipse geometry on JPL's ephemeris: Greenwich
// sidereal time from the Earth rotation angle and the IAU 2006 polynomial, in
// the equinox of the IAU 2006 precession that the ephemeris module's places
// are referred to.

/// Greenwich mean sidereal time, radians [0, 2 pi), at jdUt (Julian day,
/// U.T.1) with jdTt the same instant in Terrestrial Time: the Earth rotation
/// angle and the IAU 2006 polynomial (Capitaine, Wallace and Chapront, A&A
/// 412, 2003, eq. 42; Explanatory Supplement to the Astronomical Almanac,
/// 3rd ed., 2013, sect. 6.6).
double greenwichMeanSiderealTimeIau2006(double jdUt, double jdTt);

/// Greenwich apparent sidereal time, radians [0, 2 pi): the IAU 2006 mean
/// sidereal time plus the equation of the equinoxes, nutationLongitude (delta psi)
/// times the cosine of meanObliquity, both radians (the complementary
/// terms, below 0.003", are left out).
double greenwichApparentSiderealTimeIau2006(double jdUt, double jdTt, double nutationLongitude,
                                            double meanObliquity);

} // namespace vesk::astro
