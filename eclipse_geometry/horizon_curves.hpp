// The curves of a solar eclipse map that lie where the Sun rises or sets:
// where the eclipse begins or ends at sunrise or sunset (the penumbra's
// edge on the horizon), and where its maximum happens with the Sun on the
// horizon. Together with the northern and southern limits they bound the
// region where the eclipse is seen; published global maps draw them as
// closed loops at either end of the region, or as one "figure eight" when
// the penumbra never lies wholly on the Earth.
//
// The horizon is the almanacs' (solar_visibility.hpp: the Sun's centre 50'
// below it), on the WGS84 ellipsoid at sea level. The method: at each
// instant, the places whose horizon has the Sun at that altitude form a
// small circle of the sphere of the ellipsoid's normals round the point
// under the Sun; on it the penumbra's edge (|axis - site| = L1') and the
// maximum (the site's motion against the axis perpendicular to the line
// joining them) are found (Explanatory Supplement to the Astronomical
// Almanac, 1992, 8.3.3; J. Meeus, Elements of Solar Eclipses 1951-2200,
// 1989, ch. 8 and 10).
#pragma once

#include "eclipse_geometry/besselian_elements.hpp"
#include "eclipse_geometry/curve_tracing.hpp"
#include "eclipse_geometry/fundamental_plane.hpp"

#include <vector>

namespace vesk::eclipse {

/// A place of the ellipsoid (sea level) and the same point in the
/// fundamental frame at the instant of the elements it was found with.
struct PlaceInFrame {
    GeoPoint place;
    PlanePoint point;
};

/// The place at sea level whose horizon has the Sun (the shadow's axis of
/// `e`) at the geometric altitude `altitude` (degrees, -90 to 90), lying in
/// the direction `theta` (radians, from east through north) from the point
/// under the Sun: the normal sin(h) S + cos(h) (cos(theta) E + sin(theta) N)
/// for the Sun's direction S and the east and north directions E, N there.
PlaceInFrame placeWithSunAt(const BesselianElements& e, double altitude, double theta);

/// The curves of the horizon for a whole eclipse.
struct HorizonCurves {
    /// Where the eclipse begins or ends with the Sun on the horizon: a closed
    /// loop for each stretch of time the penumbra's edge crosses the
    /// horizon (two, at the western and eastern ends, when the penumbra lies
    /// wholly on the Earth for a while; else one, the figure eight).
    std::vector<GeoLine> risingSetting;
    /// Where the maximum happens with the Sun on the horizon: inside the
    /// loops, from one side of them to the other.
    std::vector<GeoLine> maximumOnHorizon;
};

/// The horizon curves of the eclipse of `elements`, traced over the span of
/// the elements; empty when the penumbra never reaches the horizon.
HorizonCurves horizonCurves(const BesselianPolynomials& elements, const TracingSteps& steps = {});

} // namespace vesk::eclipse
