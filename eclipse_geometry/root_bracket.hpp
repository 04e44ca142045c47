// A root of a function of one variable within a bracket where it changes
// sign: the Illinois variant of the false position (M. Dowell and P.
// Jarratt, BIT 11, 1971), which keeps the bracket and converges
// superlinearly on smooth functions.
#pragma once

#include <cmath>

namespace vesk::eclipse {

/// The x in [a, b] where f changes sign, to within `tolerance`, given fa =
/// f(a) and fb = f(b) of opposite signs (a root at either end is returned
/// as it is). At most a hundred steps; then the middle of what is left.
template <typename F>
double rootInBracket(const F& f, double a, double b, double fa, double fb, double tolerance) {
    if (fa == 0) {
        return a;
    }
    if (fb == 0) {
        return b;
    }
    int side = 0; // which end stayed last time: -1 a, +1 b
    for (int i = 0; i < 100 && std::fabs(b - a) > tolerance; ++i) {
        const double x = (a * fb - b * fa) / (fb - fa);
        const double fx = f(x);
        if (fx == 0) {
            return x;
        }
        if ((fx < 0) == (fb < 0)) {
            b = x;
            fb = fx;
            if (side == -1) {
                fa /= 2;
            }
            side = -1;
        } else {
            a = x;
            fa = fx;
            if (side == 1) {
                fb /= 2;
            }
            side = 1;
        }
    }
    return (a + b) / 2;
}

} // namespace vesk::eclipse
