#pragma once

namespace vesk::skycalc {

/// A place on the sky of the observer: azimuth counted from north through
/// east and height above the horizon, both in degrees.
struct HorizontalPlace {
    double azimuth = 0; ///< degrees, 0 to 360 (an object due north on the meridian gives 360)
    double height = 0;  ///< degrees
};

/// Horizontal place of an object of right ascension `rightAscension` and
/// declination `declination` (radians) for an observer at latitude
/// `latitude` (radians) at local sidereal time `siderealTime` (radians).
/// An object in the zenith or the nadir has no azimuth of its own; it gets
/// 180 degrees and a height of exactly ±90.
/// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 13 (the azimuth counted from the south
/// there).
HorizontalPlace equatorialToHorizontal(double siderealTime, double rightAscension,
                                       double declination, double latitude);

/// Right ascension split into whole hours, minutes and seconds, each
/// truncated (359.999 degrees is 23h 59m 59s; exactly 360 is 24h 0m 0s).
struct RightAscensionParts {
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
};
RightAscensionParts splitRightAscension(double degrees);

/// An equatorial place computed from a horizontal one.
struct EquatorialPlace {
    double rightAscension = 0; ///< degrees, 0 to 360
    double declination = 0;    ///< degrees
    RightAscensionParts parts; ///< the right ascension as hours, minutes, seconds
};

/// Equatorial place of the point of azimuth `azimuth` (radians, from north
/// through east) and height `height` (radians) for an observer at latitude
/// `latitude` (radians) at local sidereal time `siderealTime` (radians).
/// On the prime vertical (due east or due west) the hour angle is taken as
/// 3π/2 or π/2, where the general formula would divide by zero.
/// Source: Meeus, Astronomical Algorithms, 2nd ed., ch. 13, the inverse transformation.
EquatorialPlace horizontalToEquatorial(double siderealTime, double azimuth, double height,
                                       double latitude);

} // namespace vesk::skycalc
