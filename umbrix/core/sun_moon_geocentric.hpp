// Apparent geocentric places of the Sun and the Moon for one instant in
// dynamical time (T.D.T.), with the analytic theories of mean elements
// referred to 1900 January 0.5: a 13-term nutation, the Sun's elliptic orbit
// with its planetary and lunar corrections, and the Moon's 50/45/30-term
// series. For a lunar eclipse the target is the centre of the Earth's shadow.
#pragma once

#include "astro/places.hpp"
#include "umbrix/core/sky_state.hpp"

namespace vesk::umbrix {

/// True anomaly in radians for a mean anomaly (radians) and an eccentricity:
/// Newton's iteration on Kepler's equation from K = M, each step reduced to
/// [0, 2pi), until a step is no more than 1e-8 degree.
/// Source: Meeus, Astronomical Formulae for Calculators, "Equation of Kepler" (iterated).
double solveKepler(double meanAnomaly, double eccentricity);

/// The place (ra, dec) in radians moved to its apparent place: nutation
/// (nutationLongitude, nutationObliquity, radians) and, when `aberration`,
/// the annual aberration of 20.49" for the Sun's longitude sunLongitude
/// (radians); obliquity is the mean obliquity in radians. The Sun gets the
/// aberration; the Moon, which travels with the Earth, does not.
/// Source: Meeus, Astronomical Formulae for Calculators, "Nutation" and "Aberration" (the
/// corrections in right ascension and declination).
astro::EquatorialPlaceRadians apparentPlace(astro::EquatorialPlaceRadians place, double obliquity,
                                            double nutationLongitude, double nutationObliquity,
                                            double sunLongitude, bool aberration);

/// Fills the instant-dependent fields of `state` (centuries ... moonParallax,
/// sinTargetParallax, sinMoonParallax) for the Julian Ephemeris Day jde.
/// lunarMode true makes the target the shadow centre: the point opposite the
/// Sun, at the Moon's distance.
/// Source: Meeus, Astronomical Formulae for Calculators, "Solar coordinates", "Nutation" and "The
/// Moon's position".
void computeGeocentric(SkyState& state, double jde, bool lunarMode);

} // namespace vesk::umbrix
