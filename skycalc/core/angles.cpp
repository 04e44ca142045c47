/*
 * Converts angles between degrees and radians and brings them into the full circle, keeping no
 * state.
 */
#include "skycalc/core/angles.hpp"

#include <cmath>

namespace vesk::skycalc {

double degToRad(double degrees) {
    return degrees * PI / 180;
}

double radToDeg(double radians) {
    return radians * 180 / PI;
}

double reduceAngle(double radians) {
    // Floor lifts negative angles too: -π/2 gives floor(-0.25) = -1, hence 3π/2.
    return radians - std::floor(radians / (2 * PI)) * (2 * PI);
}

double quadrantAngle(double a, double q, double r) {
    if (r < 0) {
        return a + PI;
    }
    if (r > 0 && q < 0) {
        return a + 2 * PI;
    }
    return a;
}

} // namespace vesk::skycalc
