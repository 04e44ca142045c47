// The curves of the horizon; see horizon_curves.hpp.
#include "eclipse_geometry/horizon_curves.hpp"

#include "eclipse_geometry/earth_ellipsoid.hpp"
#include "eclipse_geometry/root_bracket.hpp"
#include "eclipse_geometry/solar_visibility.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesk::eclipse {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double radiansPerDegree = pi / 180.0;

/// The site at `theta` on the horizon and how far the penumbra's edge is
/// from it: |axis - site| - L1', negative inside the penumbra.
double penumbraGap(const BesselianElements& e, const PlanePoint& p) {
    return std::hypot(e.x - p.xi, e.y - p.eta) - (e.l1 - p.zeta * e.tanF1);
}

/// (axis - site) . (the axis's motion - the site's): zero at the site's maximum.
double approach(const BesselianElements& e, const PlanePoint& p) {
    return (e.x - p.xi) * (e.xDot - p.xiDot) + (e.y - p.eta) * (e.yDot - p.etaDot);
}

/// The direction within `halfWidth` of `near` where f is least (or, with
/// `largest`, greatest) along the horizon: golden-section search, f having
/// one extreme there, to 1e-5 radians (f's value there is then within
/// 1e-10 of the extreme's: enough to tell its sign).
template <typename F> double extremeNear(const F& f, double near, double halfWidth, bool largest) {
    constexpr double ratio = 0.6180339887498949;
    const double sign = largest ? -1.0 : 1.0;
    double a = near - halfWidth, b = near + halfWidth;
    double c = b - ratio * (b - a), d = a + ratio * (b - a);
    double fc = sign * f(c), fd = sign * f(d);
    for (int i = 0; i < 40 && b - a > 1e-5; ++i) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = sign * f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = sign * f(d);
        }
    }
    return (a + b) / 2;
}

/// The two places of the horizon where f changes sign, f's least value
/// lying near `least` (within a quarter turn) and its greatest half a turn
/// away: one root in each half of the horizon between them; nothing when f
/// does not change sign (the two roots have met, or not yet).
template <typename F>
std::optional<std::pair<PlaceInFrame, PlaceInFrame>> twoOnHorizon(const BesselianElements& e,
                                                                  double least, const F& f) {
    const auto along = [&](double theta) {
        return f(placeWithSunAt(e, risingAltitude, theta).point);
    };
    const double low = extremeNear(along, least, pi / 4, false);
    const double high = extremeNear(along, least + pi, pi / 4, true);
    const double fLow = along(low), fHigh = along(high);
    if (!(fLow < 0 && fHigh > 0)) {
        return std::nullopt;
    }
    const double first = rootInBracket(along, low, high, fLow, fHigh, 1e-11);
    const double second = rootInBracket(along, high, low + 2 * pi, fHigh, fLow, 1e-11);
    return std::pair{placeWithSunAt(e, risingAltitude, first),
                     placeWithSunAt(e, risingAltitude, second)};
}

} // namespace

PlaceInFrame placeWithSunAt(const BesselianElements& e, double altitude, double theta) {
    const double h = altitude * radiansPerDegree;
    const double sunLongitude = -e.mu;
    const double sd = std::sin(e.d), cd = std::cos(e.d);
    const double sl = std::sin(sunLongitude), cl = std::cos(sunLongitude);
    // S, E and N in the Earth's frame (x to longitude 0, z to the north pole).
    const double sx = cd * cl, sy = cd * sl, sz = sd;
    const double ex = -sl, ey = cl;
    const double nx = -sd * cl, ny = -sd * sl, nz = cd;
    const double c = std::cos(theta), s = std::sin(theta);
    const double sh = std::sin(h), ch = std::cos(h);
    const double x = sh * sx + ch * (c * ex + s * nx);
    const double y = sh * sy + ch * (c * ey + s * ny);
    const double z = sh * sz + ch * s * nz;
    const double latitude = std::asin(std::clamp(z, -1.0, 1.0));
    const double longitude = std::atan2(y, x);
    PlaceInFrame found;
    found.point = sitePoint(e, siteRadius(latitude, 0.0), longitude);
    found.place = {latitude / radiansPerDegree,
                   std::remainder(longitude, 2 * pi) / radiansPerDegree};
    return found;
}

HorizonCurves horizonCurves(const BesselianPolynomials& elements, const TracingSteps& steps) {
    HorizonCurves curves;
    const double span = elements.halfSpanHours;
    // The penumbra's edge on the horizon: one crossing either side of the
    // horizon's place nearest the axis (about in the axis's direction from
    // the Earth's centre), when that place is inside the penumbra.
    const PairAt edge = [&](double t) -> std::optional<std::pair<TracedPlace, TracedPlace>> {
        const BesselianElements e = elements.at(t);
        if (std::hypot(e.x, e.y) < 1e-9) {
            return std::nullopt;
        }
        const double towardAxis = std::atan2(e.y, e.x);
        const auto gap = [&](const PlanePoint& p) { return penumbraGap(e, p); };
        const auto two = twoOnHorizon(e, towardAxis, gap);
        if (!two) {
            return std::nullopt;
        }
        return std::pair{TracedPlace{two->first.place, true}, TracedPlace{two->second.place, true}};
    };
    curves.risingSetting = tracePair(edge, -span, span, steps);

    // The maximum on the horizon: the line through the axis across its
    // motion relative to the site meets the horizon twice (the approach is
    // least about where the horizon lies ahead of the axis); kept inside the
    // penumbra.
    const PairAt maximum = [&](double t) -> std::optional<std::pair<TracedPlace, TracedPlace>> {
        const BesselianElements e = elements.at(t);
        const double motion = std::atan2(e.yDot, e.xDot);
        const auto two =
            twoOnHorizon(e, motion, [&](const PlanePoint& p) { return approach(e, p); });
        if (!two) {
            return std::nullopt;
        }
        return std::pair{TracedPlace{two->first.place, penumbraGap(e, two->first.point) < 0},
                         TracedPlace{two->second.place, penumbraGap(e, two->second.point) < 0}};
    };
    curves.maximumOnHorizon = tracePair(maximum, -span, span, steps);
    return curves;
}

} // namespace vesk::eclipse
