// Angles and their reductions: degrees and radians, one turn, the full-circle
// arctangent and the arcsine as the suite computes them, and angles as hours,
// minutes and seconds. The plain forms use pi as arctangent(1) x 4; the
// variants the eclipse routines keep, with pi written to 15 digits
// (3.14159265358979), are named apart.
//
// The plain conversions and reductions are inline: the phase and distance
// series call them many times for every instant they compute.
#pragma once

#include <cmath>
#include <numbers>

namespace vesk::astro {

/// Pi as arctangent(1) x 4: the same double as std::numbers::pi.
inline constexpr double kPi = std::numbers::pi;

/// Pi written to 15 significant digits, 3.14159265358979, as the eclipse
/// search and its angle routines hold it: 3.2e-15 below kPi (about 14
/// units in the last place), enough to move the last digits of every angle
/// that passes through it.
inline constexpr double kShortPi = 3.14159265358979;
/// One turn written to 15 significant digits, 6.28318530717958: exactly
/// 2 kShortPi, 6.5e-15 below 2 kPi.
inline constexpr double kShortTwoPi = 6.28318530717958;

/// Degrees to radians, degrees x kPi / 180 (Meeus, Astronomical Algorithms,
/// 2nd ed., ch. 1).
inline double degToRad(double degrees) {
    return degrees * kPi / 180;
}

/// Radians to degrees, radians x 180 / kPi (Meeus, Astronomical Algorithms,
/// 2nd ed., ch. 1).
inline double radToDeg(double radians) {
    return radians * 180 / kPi;
}

/// An angle in radians reduced to one turn [0, 2 kPi): radians -
/// floor(radians / 2 kPi) x 2 kPi (Meeus, Astronomical Algorithms, 2nd ed.,
/// ch. 1).
inline double reduceAngle(double radians) {
    return radians - std::floor(radians / (2 * kPi)) * (2 * kPi);
}

/// Degrees to radians reduced to one turn: reduceAngle(degToRad(degrees)),
/// the form of every mean element of the phase and distance series.
inline double reducedRadians(double degrees) {
    return reduceAngle(degToRad(degrees));
}

/// Degrees to radians with kShortPi: degrees x 3.14159265358979 / 180. It
/// differs from degToRad in the last bits (degToRadShortPi(180) is kShortPi,
/// degToRad(180) is kPi).
double degToRadShortPi(double degrees);

/// Degrees to radians reduced to one turn, both with kShortPi:
/// reduceAngleShortPi(degToRadShortPi(degrees)), the form of every mean
/// element and perturbation argument of the eclipse routines.
double reducedRadiansShortPi(double degrees);

/// Arcseconds to radians with kShortPi: degToRadShortPi(arcseconds / 3600).
double arcsecondsToRadiansShortPi(double arcseconds);

/// Radians reduced to one turn [0, kShortTwoPi) by the fraction of turns:
/// a = radians / kShortTwoPi, then (a - floor(a)) x kShortTwoPi. Unlike
/// reduceAngle it divides by the written turn and multiplies the fraction
/// back, so it differs in the last bits and reduces kShortTwoPi itself to 0
/// (reduceAngle leaves it, being below 2 kPi).
double reduceAngleShortPi(double radians);

/// An angle in degrees reduced to [0, 360): a - 360 x floor(a / 360) (Meeus,
/// Astronomical Algorithms, 2nd ed., ch. 1).
double reduceDegrees(double degrees);

/// Hours reduced to [0, 24): h - 24 x floor(h / 24).
double reduceHours(double hours);

/// The full-circle angle (radians, 0 to 2 kPi) of the point (r, q), given
/// a = arctan(q / r): a + kPi when r < 0, a + 2 kPi when r > 0 and q < 0,
/// else a (Meeus, Astronomical Algorithms, 2nd ed., ch. 1, the quadrant of
/// an arctangent).
double quadrantAngle(double a, double q, double r);

/// The angle in [0, 2 kPi) whose sine and cosine have the signs of y and x:
/// quadrantAngle(arctan(y / x), y, x); kPi / 2 when x = 0 and y > 0,
/// 3 kPi / 2 when x = 0 and y < 0, and 0 when both are 0 (Meeus,
/// Astronomical Algorithms, 2nd ed., ch. 1).
double fullCircleAngle(double y, double x);

/// Arcsine of s in radians written as arctan(s / sqrt(1 - s^2)), with the
/// poles (and values a rounding step beyond them) at exactly +-kPi / 2; NaN
/// stays NaN (Meeus, Astronomical Algorithms, 2nd ed., ch. 1, the arcsine
/// through the arctangent).
double arcSine(double s);

/// arcSine as the eclipse routines write it: for |x| >= 1 the limit
/// +-kShortPi / 2 (not kPi / 2) on x's side, and 0 for NaN.
double arcSineShortPi(double x);

/// An angle as time, 15 degrees an hour: hours, minutes and seconds.
struct HoursMinutesSeconds {
    double hours = 0;   ///< whole hours, truncated toward zero
    double minutes = 0; ///< whole minutes, truncated toward zero
    double seconds = 0; ///< seconds, with their fraction or truncated as the routine says
};

/// `radians` as time: hours d/15 truncated (d the angle in degrees), minutes
/// the rest x 60 truncated, and seconds what remains x 60, with its fraction
/// (the sidereal time of the sky view).
HoursMinutesSeconds radiansToHms(double radians);

/// A right ascension in `degrees` as whole hours, minutes and seconds, each
/// truncated: hours degrees/15, minutes (degrees - 15 h) x 4, seconds
/// (degrees - 15 h - m/4) x 3600/15 (359.999 degrees is 23h 59m 59s; exactly
/// 360 is 24h 0m 0s). Unlike radiansToHms it takes degrees, works from the
/// degrees left after each part, and drops the seconds' fraction.
HoursMinutesSeconds splitRightAscension(double degrees);

} // namespace vesk::astro
