// Polynomials in time; see time_polynomial.hpp.
#include "eclipse_geometry/time_polynomial.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesk::eclipse {

// Samples of a smooth function become a polynomial in t that can be evaluated together with its
// first two derivatives. The caller samples at the instants from chebyshevNodes, passes the values
// in that same order to fitAtChebyshevNodes, and can then measure the fit with largestResidual.
// Nothing stores halfSpan, so all three calls must be given the same one. Coefficients run from
// the constant term upwards.
double TimePolynomial::value(double t) const {
    double v = 0;
    for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) {
        v = v * t + *c;
    }
    return v;
}

double TimePolynomial::rate(double t) const {
    double v = 0;
    // The test sees k before the decrement, so the body runs from the highest power down to 1 and
    // an empty or constant polynomial gives 0. For {1, 2, 3}, v becomes 6, then 6t + 2.
    for (std::size_t k = coefficients.size(); k-- > 1;) {
        v = v * t + static_cast<double>(k) * coefficients[k];
    }
    return v;
}

double TimePolynomial::acceleration(double t) const {
    double v = 0;
    for (std::size_t k = coefficients.size(); k-- > 2;) {
        v = v * t + static_cast<double>(k * (k - 1)) * coefficients[k];
    }
    return v;
}

std::vector<double> chebyshevNodes(int n, double halfSpan) {
    std::vector<double> nodes(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
        nodes[static_cast<std::size_t>(j)] = halfSpan * std::cos(std::numbers::pi * (j + 0.5) / n);
    }
    return nodes;
}

TimePolynomial fitAtChebyshevNodes(const std::vector<double>& values, double halfSpan, int degree) {
    const int n = static_cast<int>(values.size());
    // There must be at least one sample, since clamp needs n - 1 not to be below 0.
    degree = std::clamp(degree, 0, n - 1);
    // Chebyshev coefficients: c_k = (2/n) sum_j f_j T_k(s_j), c_0 halved.
    std::vector<double> chebyshev(static_cast<std::size_t>(degree + 1), 0.0);
    for (int k = 0; k <= degree; ++k) {
        double sum = 0;
        for (int j = 0; j < n; ++j) {
            // The cosine is T_k at node j, because T_k(cos a) = cos(k a).
            sum += values[static_cast<std::size_t>(j)] *
                   std::cos(std::numbers::pi * k * (j + 0.5) / n);
        }
        chebyshev[static_cast<std::size_t>(k)] = 2.0 * sum / n;
    }
    chebyshev[0] /= 2;
    // Powers of s = t / halfSpan: T_0 = 1, T_1 = s, T_k+1 = 2 s T_k - T_k-1.
    const std::size_t size = chebyshev.size();
    std::vector<double> powers(size, 0.0);
    std::vector<double> previous(size, 0.0), current(size, 0.0), next(size, 0.0);
    previous[0] = 1;
    if (size > 1) {
        current[1] = 1;
    }
    for (std::size_t k = 0; k < size; ++k) {
        // Both seeds are ready before the loop, so the recurrence first runs at k = 1, where it
        // makes T_2 = 2s^2 - 1.
        const std::vector<double>& tk = k == 0 ? previous : current;
        for (std::size_t i = 0; i < size; ++i) {
            powers[i] += chebyshev[k] * tk[i];
        }
        if (k >= 1 && k + 1 < size) {
            for (std::size_t i = 0; i < size; ++i) {
                next[i] = (i > 0 ? 2 * current[i - 1] : 0.0) - previous[i];
            }
            // After the two swaps previous holds T_k and current T_k+1; next keeps stale values
            // that the following pass overwrites in full.
            previous.swap(current);
            current.swap(next);
        }
    }
    // Powers of t.
    TimePolynomial p;
    p.coefficients = powers;
    double scale = 1;
    for (double& c : p.coefficients) {
        // Here scale is halfSpan to the power of this coefficient's index: with halfSpan 2, the
        // t^2 coefficient is divided by 4.
        c /= scale;
        scale *= halfSpan;
    }
    return p;
}

double largestResidual(const TimePolynomial& p, const std::vector<double>& values,
                       double halfSpan) {
    const std::vector<double> nodes = chebyshevNodes(static_cast<int>(values.size()), halfSpan);
    double worst = 0;
    for (std::size_t j = 0; j < nodes.size(); ++j) {
        worst = std::max(worst, std::fabs(p.value(nodes[j]) - values[j]));
    }
    return worst;
}

} // namespace vesk::eclipse
