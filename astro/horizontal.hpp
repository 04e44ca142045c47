// Equatorial to horizontal coordinates and back for an observer at a
// latitude and a local sidereal time. Two forms of the transformation to the
// horizon: the coordinate tool's (pi as arctangent(1) x 4, an object due
// north gives azimuth 360) and the eclipse routines' (the written pi, the
// azimuth reduced to [0, 360), the latitude in degrees), named apart. The
// places are astro/places.hpp's records.
#pragma once

#include "astro/places.hpp"

namespace vesk::astro {

/// Horizontal place of an object of right ascension `rightAscension` and
/// declination `declination` (radians) for an observer at latitude
/// `latitude` (radians) at local sidereal time `siderealTime` (radians).
/// The azimuth is 0 to 360 degrees (an object due north on the meridian
/// gives 360). An object in the zenith or the nadir has no azimuth of its
/// own; it gets 180 degrees and an altitude of exactly ±90.
/// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 13 (the azimuth counted from the south
/// there).
HorizontalPlace equatorialToHorizontal(double siderealTime, double rightAscension,
                                       double declination, double latitude);

/// Equatorial place in degrees of the point of azimuth `azimuth` (radians,
/// from north through east) and altitude `altitude` (radians) for an
/// observer at latitude `latitude` (radians) at local sidereal time
/// `siderealTime` (radians). On the prime vertical (due east or due west)
/// the hour angle is taken as 3π/2 or π/2, where the general formula would
/// divide by zero.
/// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 13, the inverse transformation.
EquatorialPlaceDegrees horizontalToEquatorial(double siderealTime, double azimuth, double altitude,
                                              double latitude);

/// equatorialToHorizontal as the eclipse routines compute it: the place in
/// radians, the local sidereal time `siderealTime` in radians, the latitude
/// `latitudeDegrees` in degrees (north positive); angles through kShortPi,
/// the azimuth from the full-circle arctangent reduced to [0, 360) (due
/// north is a hair above 0, not 360), and the altitude exactly ±90 where the
/// sine of the altitude is ±1. Elsewhere it agrees with
/// equatorialToHorizontal to about 1e-12 degree.
/// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 13.
HorizontalPlace equatorialToHorizontalShortPi(EquatorialPlaceRadians place, double siderealTime,
                                              double latitudeDegrees);

/// The horizontal place of the eclipse geometry on JPL's ephemeris, from
/// the local hour angle `hourAngle` and the declination `declination` of
/// the body and the observer's latitude `latitude` (all radians): altitude
/// from sin h = sin phi sin d + cos phi cos d cos H (its sine kept within
/// [-1, 1]), azimuth from north through east, atan2(-cos d sin H,
/// sin d cos phi - cos d sin phi cos H), reduced to [0, 360).
/// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 13.
HorizontalPlace horizontalFromHourAngle(double hourAngle, double declination, double latitude);

} // namespace vesk::astro
