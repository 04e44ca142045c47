// Root and least-value searches; see numerics.hpp.
#include "astro/numerics.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::astro {

// Finds roots and least values of a function by shrinking a bracket around them. scannedMinimum
// samples its range and hands the bracket it finds to goldenSectionMinimum; scannedCrossing and
// signChanges do the same with bisectionRoot, which looks at the sign of f alone.
// goldenSectionNarrowing takes its bracket from the caller. The searches stop on bracket width, so
// the tolerance must be positive and wider than the spacing of doubles near the answer, or the
// bracket can stop shrinking.
double bisectionRoot(const RealFunction& f, double a, double b, double tolerance) {
    double fa = f(a);
    while (b - a > tolerance) {
        const double mid = (a + b) / 2;
        const double fm = f(mid);
        if ((fm < 0) == (fa < 0)) {
            a = mid;
            fa = fm;
        } else {
            b = mid;
        }
    }
    return (a + b) / 2;
}

double goldenSectionMinimum(const RealFunction& f, double low, double high, double tolerance) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = low, b = high;
    double c = b - ratio * (b - a), d = a + ratio * (b - a);
    double fc = f(c), fd = f(d);
    while (b - a > tolerance) {
        if (fc < fd) {
            // Because 1 - ratio equals ratio squared, the old c already sits where the new d
            // belongs: [0, 1] with points 0.382 and 0.618 becomes [0, 0.618], and only 0.236 needs
            // evaluating.
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = f(d);
        }
    }
    return (a + b) / 2;
}

double goldenSectionNarrowing(const RealFunction& f, double a, double c,
                              std::optional<KnownPoint> inside, double tolerance) {
    constexpr double r = 0.6180339887498949; // (sqrt 5 - 1) / 2
    constexpr double g = 1 - r;
    double x0 = a;
    double x3 = c;
    double x1 = 0;
    double x2 = 0;
    double f1 = 0;
    double f2 = 0;
    if (!inside) {
        x1 = a + g * (c - a);
        x2 = a + r * (c - a);
        f1 = f(x1);
        f2 = f(x2);
    } else if (c - inside->x > inside->x - a) {
        x1 = inside->x;
        f1 = inside->value;
        // With a = 0, c = 10 and a known point at 3, the right part is 7 long and x2 falls near
        // 5.67.
        x2 = inside->x + g * (c - inside->x);
        f2 = f(x2);
    } else {
        x2 = inside->x;
        f2 = inside->value;
        x1 = inside->x - g * (inside->x - a);
        f1 = f(x1);
    }
    while (x3 - x0 >= tolerance) {
        if (f2 < f1) {
            x0 = x1;
            x1 = x2;
            f1 = f2;
            // This reads the x1 just moved, so the shift has to come first.
            x2 = r * x1 + g * x3;
            f2 = f(x2);
        } else {
            x3 = x2;
            x2 = x1;
            f2 = f1;
            x1 = r * x2 + g * x0;
            f1 = f(x1);
        }
    }
    return f1 < f2 ? x1 : x2;
}

double scannedMinimum(const RealFunction& f, double low, double high, double step,
                      double tolerance) {
    double best = low;
    double bestValue = f(low);
    for (double t = low + step; t <= high; t += step) {
        const double value = f(t);
        if (value < bestValue) {
            best = t;
            bestValue = value;
        }
    }
    // Clipping keeps the search in range: samples 0, 3, 6, 9 of [0, 10] with the least at 9 give
    // [6, 10].
    return goldenSectionMinimum(f, std::max(low, best - step), std::min(high, best + step),
                                tolerance);
}

std::optional<double> scannedCrossing(const RealFunction& f, double from, double step, double limit,
                                      double tolerance) {
    for (double t = from + step; step < 0 ? t >= limit : t <= limit; t += step) {
        if (f(t) >= 0) {
            // Going backwards, t - step lies above t, and bisectionRoot needs its ends in
            // increasing order.
            return bisectionRoot(f, std::min(t, t - step), std::max(t, t - step), tolerance);
        }
    }
    return std::nullopt;
}

std::vector<SignChange> signChanges(const RealFunction& f, double from, double to, double step,
                                    double tolerance) {
    std::vector<SignChange> changes;
    if (!(to > from)) {
        return changes;
    }
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / step)));
    double x0 = from;
    double f0 = f(x0);
    for (int i = 1; i <= steps; ++i) {
        // Computed from the ends so that rounding does not pile up; a range of 10 with step 3
        // gives four steps of 2.5.
        const double x1 = from + (to - from) * i / steps;
        const double f1 = f(x1);
        // Zero counts as non-negative, so samples -1, 0, 1 give one change; two changes inside one
        // step go unseen.
        if ((f0 < 0) != (f1 < 0)) {
            changes.push_back({bisectionRoot(f, x0, x1, tolerance), f0 < 0});
        }
        x0 = x1;
        f0 = f1;
    }
    return changes;
}

} // namespace vesk::astro
