// Points of the Earth on the fundamental plane of a solar eclipse: a site's
// coordinates xi, eta, zeta and their rates, the point of the ellipsoid
// under a point of the plane, and its geodetic latitude and longitude.
//
// Explanatory Supplement to the Astronomical Almanac (1992), 8.3.2; J.
// Meeus, Elements of Solar Eclipses 1951-2200 (1989), ch. 5 and 9.
#pragma once

#include "eclipse_geometry/besselian_elements.hpp"
#include "eclipse_geometry/earth_ellipsoid.hpp"

#include <optional>

namespace vesk::eclipse {

/// A place on the Earth, degrees (north and east positive).
struct GeoPoint {
    double latitude = 0;  ///< geodetic, -90 to 90
    double longitude = 0; ///< -180 to 180
};

/// A point of the Earth in the fundamental frame: (xi, eta) on the plane,
/// zeta toward the Sun, Earth radii; rates per hour of a point turning with
/// the Earth.
struct PlanePoint {
    double xi = 0, eta = 0, zeta = 0;
    double xiDot = 0, etaDot = 0, zetaDot = 0;
};

/// The elements of one instant with the sine and cosine of d worked out
/// once, for the functions below that the path calls many times at one
/// instant.
struct InstantFrame {
    explicit InstantFrame(const BesselianElements& elements);
    BesselianElements e;
    double sinD = 0, cosD = 1;
};

/// The site of `radius` at east longitude `longitude` (radians) at the
/// instant of `e`: its local hour angle of the axis is H = mu + longitude.
PlanePoint sitePoint(const BesselianElements& e, const SiteRadius& radius, double longitude);

/// The rates of a point fixed on the Earth at (xi, eta, zeta).
PlanePoint pointWithRates(const InstantFrame& f, double xi, double eta, double zeta);

/// zeta of the point of the ellipsoid facing the Sun at (xi, eta) of the
/// plane, or nothing when (xi, eta) lies outside the Earth's outline.
std::optional<double> surfaceZeta(const InstantFrame& f, double xi, double eta);

/// The geodetic place of the point of the ellipsoid at (xi, eta, zeta).
GeoPoint geographicOf(const InstantFrame& f, double xi, double eta, double zeta);

/// The direction of the Sun (the shadow axis) in a site's sky, degrees.
struct SunInSky {
    double altitude = 0; ///< above the ellipsoid's horizon, geometric (no refraction)
    double azimuth = 0;  ///< from north through east, [0, 360)
};

/// The Sun's altitude and azimuth at the instant of `e` from the place of
/// geodetic latitude and east longitude (radians): the axis's declination d
/// and hour angle mu + longitude (the Sun's own parallax, 9", is left out).
SunInSky sunInSky(const BesselianElements& e, double latitude, double longitude);

} // namespace vesk::eclipse
