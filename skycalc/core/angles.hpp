#pragma once

#include <numbers>

namespace vesk::skycalc {

/// Pi as the tools compute it, 4 * arctan(1) (the same double as std::numbers::pi).
inline constexpr double PI = std::numbers::pi;

/// Degrees to radians.
double degToRad(double degrees);
/// Radians to degrees.
double radToDeg(double radians);
/// An angle in radians reduced to [0, 2π).
double reduceAngle(double radians);
/// The full-circle angle (radians, 0 to 2π) of the point (r, q), given
/// a = arctan(q / r): a + π when r < 0, a + 2π when r > 0 and q < 0, else a.
double quadrantAngle(double a, double q, double r);

} // namespace vesk::skycalc
