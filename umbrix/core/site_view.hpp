// The sky as seen from the observing site: the site's parallax factors,
// topocentric places, refraction and the apparent semidiameters, and the
// whole site view with its sidereal time, azimuths and altitudes (from
// astro/sidereal_time and astro/horizontal).
#pragma once

#include "astro/places.hpp"
#include "umbrix/core/sky_state.hpp"
#include "umbrix/core/sun_moon_geocentric.hpp"

namespace vesk::umbrix {

/// rho sin(phi') and rho cos(phi') of a site, Earth radii.
struct SiteFactors {
    double rhoSin = 0;
    double rhoCos = 0;
};

/// Parallax factors of a site at latitude degrees (north positive) and
/// heightMetres above sea level.
/// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 11 (rho sin phi', rho cos phi').
SiteFactors siteParallaxFactors(double latitude, double heightMetres);

/// The topocentric place of a body at geocentric (ra, dec) radians whose
/// parallax has the sine sinParallax, seen from a site with `site` factors at
/// local sidereal time siderealTime (radians).
/// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 40 (the rigorous parallax correction).
astro::EquatorialPlaceRadians topocentricPlace(astro::EquatorialPlaceRadians place,
                                               double sinParallax, double siderealTime,
                                               const SiteFactors& site);

/// A true altitude in degrees raised by the refraction for the temperature
/// (degrees C) and pressure (millibar): the tangent formula from 5.853 degrees
/// up, the table below, scaled by (pressure/1013) x (273/(273 + temperature)).
/// Source: the tan z form of Meeus, Astronomical Algorithms, 2nd ed., ch. 16, with the program's
/// coefficients; its own table below 5.853 degrees.
double refractedAltitude(double trueAltitude, double temperature, double pressure);

/// Fills the site-dependent fields of `state` (siteRhoSin ... sunSemidiameter)
/// from its geocentric fields. midnightCenturies and universalHours as for
/// astro::localApparentSiderealTime; longitude and latitude in degrees;
/// heightMetres above sea level; pressure in millibar; temperature in
/// degrees C.
void computeSiteView(SkyState& state, double midnightCenturies, double universalHours,
                     double longitude, double latitude, double heightMetres, double pressure,
                     double temperature);

} // namespace vesk::umbrix
