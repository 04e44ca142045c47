// Angle routines of the phase and distance series: degrees to radians and
// the reduction to one turn. Inline, as both series call them many times
// for every instant they compute.
#pragma once

#include <cmath>
#include <numbers>

namespace vesk::crescent {

/// Pi as the series compute it, 4 * arctan(1) (the same double as std::numbers::pi).
inline constexpr double PI = std::numbers::pi;

/// Degrees to radians.
inline double radians(double degrees) {
    return degrees * PI / 180;
}

/// Degrees to radians, reduced to one turn [0, 2π).
inline double reducedRadians(double degrees) {
    const double x = radians(degrees);
    return x - 2 * PI * std::floor(x / (2 * PI));
}

} // namespace vesk::crescent
