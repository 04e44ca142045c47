// The civil date of a Julian day; see civil_date.hpp.
#include "eclipse_geometry/civil_date.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::eclipse {

CivilDate civilDateOf(double jd) {
    const double shifted = jd + 0.5;
    const double z = std::floor(shifted);
    const double f = shifted - z;
    double a = z;
    if (z >= 2299161) {
        const double alpha = std::floor((z - 1867216.25) / 36524.25);
        a = z + 1 + alpha - std::floor(alpha / 4);
    }
    const double b = a + 1524;
    const double c = std::floor((b - 122.1) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    CivilDate date;
    date.day = static_cast<int>(b - d - std::floor(30.6001 * e));
    date.month = static_cast<int>(e < 14 ? e - 1 : e - 13);
    date.year = static_cast<int>(date.month > 2 ? c - 4716 : c - 4715);
    date.hour = std::clamp(f * 24.0, 0.0, std::nextafter(24.0, 0.0));
    return date;
}

} // namespace vesk::eclipse
