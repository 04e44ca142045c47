// Polynomials in time fitted to values sampled over a span: the sampling
// instants (Chebyshev nodes), the least-squares fit at them, and the
// polynomial in powers of the time as the canons publish it.
#pragma once

#include <algorithm>
#include <vector>

namespace vesk::eclipse {

/// A polynomial in t: c[0] + c[1] t + c[2] t^2 + ...
struct TimePolynomial {
    std::vector<double> coefficients;

    /// The value at t.
    double value(double t) const;
    /// The first derivative at t (per unit of t).
    double rate(double t) const;
    /// The second derivative at t.
    double acceleration(double t) const;
};

/// The n Chebyshev nodes of [-halfSpan, halfSpan] (the zeros of T_n),
/// from the last to the first: halfSpan cos(pi (j + 1/2) / n), j = 0..n-1.
std::vector<double> chebyshevNodes(int n, double halfSpan);

/// The polynomial of `degree` (below values.size()) that fits `values`,
/// sampled at chebyshevNodes(values.size(), halfSpan), in least squares:
/// its Chebyshev coefficients by the discrete orthogonality of the nodes
/// (Press et al., Numerical Recipes, 3rd ed., 5.8), turned into powers of t.
TimePolynomial fitAtChebyshevNodes(const std::vector<double>& values, double halfSpan, int degree);

/// The largest |p(t_j) - values[j]| over the nodes t_j of the fit.
double largestResidual(const TimePolynomial& p, const std::vector<double>& values, double halfSpan);

/// The fit of a set of polynomials with the least degree from `firstDegree`
/// up to `largestDegree` (and below the number of samples) whose x and y fit
/// the samples within `limit`, or else the closest fit tried. `blank` holds
/// the set's other fields; the set has members degree, x, y and residualXY;
/// `fitRest(set)` fits its other polynomials, once for each degree kept.
template <typename Set, typename FitRest>
Set fitRaisingDegree(const std::vector<double>& x, const std::vector<double>& y, double halfSpan,
                     int firstDegree, int largestDegree, double limit, const Set& blank,
                     FitRest fitRest) {
    const int highest = std::min(largestDegree, static_cast<int>(x.size()) - 1);
    Set best = blank;
    for (int degree = firstDegree; degree <= highest; ++degree) {
        Set f = blank;
        f.degree = degree;
        f.x = fitAtChebyshevNodes(x, halfSpan, degree);
        f.y = fitAtChebyshevNodes(y, halfSpan, degree);
        f.residualXY =
            std::max(largestResidual(f.x, x, halfSpan), largestResidual(f.y, y, halfSpan));
        if (degree == firstDegree || f.residualXY < best.residualXY) {
            fitRest(f);
            best = f;
        }
        if (best.residualXY < limit) {
            break;
        }
    }
    return best;
}

} // namespace vesk::eclipse
