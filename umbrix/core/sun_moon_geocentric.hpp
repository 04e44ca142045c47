// Apparent geocentric places of the Sun and the Moon for one instant in
// dynamical time (T.D.T.), with the analytic theories of mean elements
// referred to 1900 January 0.5 (astro/mean_elements): the Sun's elliptic
// orbit with its planetary and lunar corrections, and the Moon's
// 50/45/30-term series, brought to their apparent places by a 13-term
// nutation and the Sun's aberration (astro/apparent_place). For a lunar
// eclipse the target is the centre of the Earth's shadow.
#pragma once

#include "umbrix/core/sky_state.hpp"

namespace vesk::umbrix {

/// True anomaly in radians for a mean anomaly (radians) and an eccentricity:
/// Newton's iteration on Kepler's equation from K = M, each step reduced to
/// [0, 2pi), until a step is no more than 1e-8 degree.
/// Source: Meeus, Astronomical Formulae for Calculators, "Equation of Kepler" (iterated).
double solveKepler(double meanAnomaly, double eccentricity);

/// Fills the instant-dependent fields of `state` (centuries ... moonParallax,
/// sinTargetParallax, sinMoonParallax) for the Julian Ephemeris Day jde.
/// lunarMode true makes the target the shadow centre: the point opposite the
/// Sun, at the Moon's distance.
/// Source: Meeus, Astronomical Formulae for Calculators, "Solar coordinates", "Nutation" and "The
/// Moon's position".
void computeGeocentric(SkyState& state, double jde, bool lunarMode);

} // namespace vesk::umbrix
