// Lines of equal magnitude; see magnitude_lines.hpp.
#include "eclipse_geometry/magnitude_lines.hpp"

#include "eclipse_geometry/fundamental_plane.hpp"
#include "eclipse_geometry/horizon_curves.hpp"
#include "eclipse_geometry/solar_visibility.hpp"

#include <cmath>
#include <numbers>
#include <optional>

namespace vesk::eclipse {

namespace {

/// Where the iteration on the plane stops, Earth radii.
constexpr double settledRadii = 1e-11;
/// Steps in altitude from the Earth's edge down to the horizon's altitude.
constexpr int horizonSteps = 8;

/// The distance from the axis and the magnitude there, for a site at p.
double magnitudeAt(const BesselianElements& e, const PlanePoint& p) {
    const double penumbra = e.l1 - p.zeta * e.tanF1;
    const double umbra = e.l2 - p.zeta * e.tanF2;
    return (penumbra - std::hypot(e.x - p.xi, e.y - p.eta)) / (penumbra + umbra);
}

/// (axis - site) . (relative motion) over the speed: zero at the maximum.
double approachAt(const BesselianElements& e, const PlanePoint& p) {
    const double a = e.xDot - p.xiDot, b = e.yDot - p.etaDot;
    return ((e.x - p.xi) * a + (e.y - p.eta) * b) / std::hypot(a, b);
}

/// The place of magnitude M whose maximum is at the instant of `e`, on the
/// side `side` (+1 left of the motion), on the part of the Earth facing the
/// Sun; nothing when the line across the motion leaves the Earth first.
std::optional<GeoPoint> placeOfMagnitude(const BesselianElements& e, double magnitude,
                                         double side) {
    const InstantFrame frame(e);
    double xi = e.x, eta = e.y;
    for (int i = 0; i < 40; ++i) {
        const double zeta = surfaceZeta(frame, xi, eta).value_or(0.0);
        const PlanePoint p = pointWithRates(frame, xi, eta, zeta);
        const double a = e.xDot - p.xiDot, b = e.yDot - p.etaDot;
        const double speed = std::hypot(a, b);
        const double penumbra = e.l1 - zeta * e.tanF1;
        const double umbra = e.l2 - zeta * e.tanF2;
        const double m = penumbra - magnitude * (penumbra + umbra);
        const double nextXi = e.x - side * m * b / speed;
        const double nextEta = e.y + side * m * a / speed;
        const double moved = std::hypot(nextXi - xi, nextEta - eta);
        xi = nextXi;
        eta = nextEta;
        if (moved < settledRadii) {
            const std::optional<double> z = surfaceZeta(frame, xi, eta);
            if (!z) {
                return std::nullopt;
            }
            return geographicOf(frame, xi, eta, *z);
        }
    }
    return std::nullopt;
}

/// The line beyond the Earth's edge as seen from the Sun, down to the
/// horizon's altitude: from the end at (t, place), the places of the same
/// magnitude with their maximum at the Sun's altitude h, for h from 0 down
/// to risingAltitude, each found by Newton's method in t and the direction
/// theta round the point under the Sun.
GeoLine beyondTheEdge(const BesselianPolynomials& elements, double magnitude, double t,
                      const GeoPoint& place) {
    GeoLine line;
    {
        const BesselianElements e = elements.at(t);
        // The direction of the end from the point under the Sun, on the plane.
        const double rad = std::numbers::pi / 180.0;
        const SiteRadius r = siteRadius(place.latitude * rad, 0.0);
        const PlanePoint p = sitePoint(e, r, place.longitude * rad);
        double theta = std::atan2(p.eta, p.xi);
        const auto equations = [&](double tt, double th, double h, double& f1, double& f2) {
            const BesselianElements ee = elements.at(tt);
            const PlanePoint pp = placeWithSunAt(ee, h, th).point;
            f1 = approachAt(ee, pp);
            f2 = magnitudeAt(ee, pp) - magnitude;
        };
        for (int step = 0; step <= horizonSteps; ++step) {
            const double h = risingAltitude * step / horizonSteps;
            bool settled = false;
            for (int i = 0; i < 12 && !settled; ++i) {
                constexpr double dt = 1e-5, dTheta = 1e-7;
                double f1, f2, f1t, f2t, f1q, f2q;
                equations(t, theta, h, f1, f2);
                equations(t + dt, theta, h, f1t, f2t);
                equations(t, theta + dTheta, h, f1q, f2q);
                const double j11 = (f1t - f1) / dt, j12 = (f1q - f1) / dTheta;
                const double j21 = (f2t - f2) / dt, j22 = (f2q - f2) / dTheta;
                const double det = j11 * j22 - j12 * j21;
                if (det == 0 || !std::isfinite(det)) {
                    return line;
                }
                const double stepT = (f1 * j22 - f2 * j12) / det;
                const double stepTheta = (j11 * f2 - j21 * f1) / det;
                t -= stepT;
                theta -= stepTheta;
                settled = std::fabs(stepT) < 1e-9 && std::fabs(stepTheta) < 1e-10;
            }
            if (!settled || std::fabs(t) > elements.halfSpanHours) {
                return line;
            }
            line.push_back(placeWithSunAt(elements.at(t), h, theta).place);
        }
    }
    return line;
}

std::vector<GeoLine> sideLines(const BesselianPolynomials& elements, double magnitude, double side,
                               const TracingSteps& steps) {
    const PlaceAt placeAt = [&](double t) {
        return placeOfMagnitude(elements.at(t), magnitude, side);
    };
    std::vector<GeoLine> lines;
    for (TracedStretch& s :
         tracePlace(placeAt, -elements.halfSpanHours, elements.halfSpanHours, steps)) {
        GeoLine line;
        if (s.beginsAtEdge) {
            GeoLine before = beyondTheEdge(elements, magnitude, s.hours.front(), s.places.front());
            line.assign(before.rbegin(), before.rend());
        }
        line.insert(line.end(), s.places.begin(), s.places.end());
        if (s.endsAtEdge) {
            GeoLine after = beyondTheEdge(elements, magnitude, s.hours.back(), s.places.back());
            line.insert(line.end(), after.begin(), after.end());
        }
        if (line.size() >= 2) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

} // namespace

MagnitudeLine magnitudeLine(const BesselianPolynomials& elements, double magnitude,
                            const TracingSteps& steps) {
    MagnitudeLine line;
    line.magnitude = magnitude;
    line.north = sideLines(elements, magnitude, 1.0, steps);
    line.south = sideLines(elements, magnitude, -1.0, steps);
    return line;
}

std::vector<MagnitudeLine> magnitudeLines(const BesselianPolynomials& elements,
                                          const TracingSteps& steps) {
    std::vector<MagnitudeLine> lines;
    for (double magnitude : mappedMagnitudes) {
        lines.push_back(magnitudeLine(elements, magnitude, steps));
    }
    return lines;
}

} // namespace vesk::eclipse
