#include "umbrix/core/angles.hpp"

#include <cmath>

namespace vesk::umbrix {

double degToRad(double x) {
    return x * umbrixPi / 180.0;
}

double reduceAngle(double x) {
    const double a = x / umbrixTwoPi;
    return (a - std::floor(a)) * umbrixTwoPi;
}

double arcSine(double x) {
    if (!(std::fabs(x) < 1.0)) {
        // Outside the open interval the quotient has no real value; answer with
        // the end of the range on x's side (0 for NaN) rather than NaN.
        if (std::isnan(x)) {
            return 0.0;
        }
        return x > 0.0 ? umbrixPi / 2.0 : -umbrixPi / 2.0;
    }
    return std::atan(x / std::sqrt(1.0 - x * x));
}

} // namespace vesk::umbrix
