// The WGS84 ellipsoid; see earth_ellipsoid.hpp.
#include "eclipse_geometry/earth_ellipsoid.hpp"

#include <cmath>

namespace vesk::eclipse {

SiteRadius siteRadius(double latitude, double heightMetres) {
    const double polar = 1.0 - earthFlattening;
    // At a pole the huge tangent comes back from atan as about pi/2, so no special case is needed.
    const double u = std::atan(polar * std::tan(latitude));
    // Metres become Earth radii: 6378.137 m gives 0.001.
    const double h = heightMetres / (earthRadiusKm * 1000.0);
    SiteRadius r;
    r.rhoSinPhi = polar * std::sin(u) + h * std::sin(latitude);
    r.rhoCosPhi = std::cos(u) + h * std::cos(latitude);
    return r;
}

} // namespace vesk::eclipse
