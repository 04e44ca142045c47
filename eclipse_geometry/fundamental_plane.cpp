// Points of the Earth on the fundamental plane; see fundamental_plane.hpp.
#include "eclipse_geometry/fundamental_plane.hpp"

#include "astro/horizontal.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vesk::eclipse {

namespace {

constexpr double pi = std::numbers::pi;
/// The polar radius in equatorial radii, and k with which a point P of the
/// fundamental frame lies on the ellipsoid when |P|^2 + k (P.pole)^2 = 1.
constexpr double polarRadius = 1.0 - earthFlattening;
constexpr double ellipsoidK = 1.0 / (polarRadius * polarRadius) - 1.0;

double degrees(double radians) {
    return radians * 180.0 / pi;
}

/// A longitude in radians as degrees in (-180, 180].
double longitudeDegrees(double lambda) {
    double d = std::fmod(degrees(lambda), 360.0);
    if (d > 180.0) {
        d -= 360.0;
    } else if (d <= -180.0) {
        d += 360.0;
    }
    return d;
}

} // namespace

// xi = rho cos phi' sin H, eta = rho sin phi' cos d - rho cos phi' cos H sin d,
// zeta = rho sin phi' sin d + rho cos phi' cos H cos d (Meeus, ch. 9).
PlanePoint sitePoint(const BesselianElements& e, const SiteRadius& r, double longitude) {
    const double h = e.mu + longitude;
    const double sh = std::sin(h), ch = std::cos(h);
    const double sd = std::sin(e.d), cd = std::cos(e.d);
    PlanePoint p;
    p.xi = r.rhoCosPhi * sh;
    p.eta = r.rhoSinPhi * cd - r.rhoCosPhi * ch * sd;
    p.zeta = r.rhoSinPhi * sd + r.rhoCosPhi * ch * cd;
    p.xiDot = e.muDot * r.rhoCosPhi * ch;
    p.etaDot = e.muDot * p.xi * sd - e.dDot * p.zeta;
    p.zetaDot = -e.muDot * p.xi * cd + e.dDot * p.eta;
    return p;
}

InstantFrame::InstantFrame(const BesselianElements& elements)
    : e(elements), sinD(std::sin(elements.d)), cosD(std::cos(elements.d)) {}

PlanePoint pointWithRates(const InstantFrame& f, double xi, double eta, double zeta) {
    const BesselianElements& e = f.e;
    const double sd = f.sinD, cd = f.cosD;
    PlanePoint p{xi, eta, zeta, 0, 0, 0};
    p.xiDot = e.muDot * (zeta * cd - eta * sd);
    p.etaDot = e.muDot * xi * sd - zeta * e.dDot;
    p.zetaDot = -e.muDot * xi * cd + eta * e.dDot;
    return p;
}

// The ellipsoid in the fundamental frame: the pole is (0, cos d, sin d), so
// |P|^2 + k (eta cos d + zeta sin d)^2 = 1, a quadratic in zeta.
std::optional<double> surfaceZeta(const InstantFrame& f, double xi, double eta) {
    const double sd = f.sinD, cd = f.cosD;
    const double qa = 1 + ellipsoidK * sd * sd;
    const double qb = 2 * ellipsoidK * eta * cd * sd;
    const double qc = xi * xi + eta * eta * (1 + ellipsoidK * cd * cd) - 1;
    const double disc = qb * qb - 4 * qa * qc;
    if (disc < 0) {
        return std::nullopt;
    }
    return (-qb + std::sqrt(disc)) / (2 * qa);
}

GeoPoint geographicOf(const InstantFrame& f, double xi, double eta, double zeta) {
    const BesselianElements& e = f.e;
    const double sd = f.sinD, cd = f.cosD;
    const double polar = eta * cd + zeta * sd;    // along the Earth's axis
    const double meridian = zeta * cd - eta * sd; // rho cos phi' cos H
    const double equatorial = std::hypot(xi, meridian);
    const double hourAngle = std::atan2(xi, meridian);
    return {degrees(std::atan2(polar, polarRadius * polarRadius * equatorial)),
            longitudeDegrees(hourAngle - e.mu)};
}

// The Sun's place in the sky of a site: the hour angle mu + longitude.
SunInSky sunInSky(const BesselianElements& e, double latitude, double longitude) {
    const astro::HorizontalPlace place =
        astro::horizontalFromHourAngle(e.mu + longitude, e.d, latitude);
    SunInSky s;
    s.altitude = place.altitude;
    s.azimuth = place.azimuth;
    return s;
}

} // namespace vesk::eclipse
