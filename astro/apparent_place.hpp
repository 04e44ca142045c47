// From a mean place to the apparent place, as the eclipse routines compute
// it (angles through kShortPi): the mean obliquity of the ecliptic, the
// nutation in longitude and in obliquity (13 terms), and the corrections of
// right ascension and declination for nutation and the annual aberration.
#pragma once

#include "astro/mean_elements.hpp"
#include "astro/places.hpp"

namespace vesk::astro {

/// The mean obliquity of the ecliptic (nutation not added), radians reduced
/// to one turn: 23.4522944444444 - 0.0130125 t - 0.00000164 t^2 +
/// 0.000000503 t^3 degrees, t Julian centuries from 1900 January 0.5.
/// Source: Meeus, Astronomical Formulae for Calculators, "Solar coordinates" (the obliquity).
double meanObliquity(double t);

/// Nutation in longitude and in obliquity, radians.
struct Nutation {
    double longitude = 0; ///< Delta psi
    double obliquity = 0; ///< Delta epsilon
};

/// The nutation of the instant t (Julian centuries from 1900 January 0.5)
/// from its mean elements `e` (meanElements(t)): the 13 largest terms.
/// Source: Meeus, Astronomical Formulae for Calculators, "Nutation".
Nutation nutation(const MeanElements& e, double t);

/// The place (ra, dec) in radians moved to its apparent place: nutation
/// (nutationLongitude, nutationObliquity, radians) and, when `aberration`,
/// the annual aberration of 20.49" for the Sun's longitude sunLongitude
/// (radians); obliquity is the mean obliquity in radians. The Sun gets the
/// aberration; the Moon, which travels with the Earth, does not. The right
/// ascension comes back reduced to [0, kShortTwoPi).
/// Source: Meeus, Astronomical Formulae for Calculators, "Nutation" and "Aberration" (the
/// corrections in right ascension and declination).
EquatorialPlaceRadians apparentPlace(EquatorialPlaceRadians place, double obliquity,
                                     double nutationLongitude, double nutationObliquity,
                                     double sunLongitude, bool aberration);

} // namespace vesk::astro
