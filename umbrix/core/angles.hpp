// Angle routines of umbrix: degrees to radians, reduction to one turn and
// arcsine, with the program's own value of pi (3.14159265358979). The pi of
// the rest of umbrix, arctangent(1) x 4, is kept here beside it.
#pragma once

namespace vesk::umbrix {

/// Pi as umbrix writes it in its angle routines.
inline constexpr double umbrixPi = 3.14159265358979;
/// One full turn as umbrix writes it, radians.
inline constexpr double umbrixTwoPi = 6.28318530717958;

/// Pi as arctangent(1) x 4, the value umbrix computes at start and uses
/// everywhere but in the angle routines of this file: in the Sun, Moon and
/// sky-view computing.
inline constexpr double skyPi = 3.14159265358979323846;

/// Converts x degrees to radians: x * 3.14159265358979 / 180.
double degToRad(double x);

/// Reduces x radians to one turn [0, 2pi): the fraction above floor(x / 2pi),
/// times 2pi. Floor, not truncation, so negative angles land in range too.
double reduceAngle(double x);

/// Arcsine of x (|x| < 1) in radians, (-pi/2, pi/2), as atan(x / sqrt(1 - x^2)).
/// For |x| >= 1 the result is the limit +-pi/2 carried by the sign of x.
double arcSine(double x);

} // namespace vesk::umbrix
