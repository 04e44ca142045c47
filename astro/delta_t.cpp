// T.D.T. - U.T. of a year; see delta_t.hpp.
#include "astro/delta_t.hpp"

#include <array>

namespace vesk::astro {

namespace {

/// Coefficients of the 1623-2008 polynomial in minutes, highest power (14) first.
constexpr std::array<double, 15> polynomialMinutes = {
    0.019871, 0.00596, -0.313165, -0.025998, 1.834307, -0.023942, -5.0855, 0.1732,
    6.8954,   -0.1531, -3.9413,   0.1695,    0.4034,   -0.03943,  0.08177,
};

} // namespace

double deltaTForYear(float year) {
    const double y = year;
    const double d = (y - 1800.0) / 100.0;
    double minutes = 0.0;
    if (d < -1.7755 || d > 2.08) {
        const double t = (y - 1900.0) / 100.0;
        minutes = 0.41 + 1.2053 * t + 0.4992 * t * t + 0.0022 * t * t * t;
    } else {
        for (double coefficient : polynomialMinutes) {
            minutes = minutes * d + coefficient;
        }
    }
    return minutes / 1440.0;
}

} // namespace vesk::astro
