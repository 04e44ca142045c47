// The path of a solar eclipse on the Earth: the shadow axis and cones at a
// moment (Besselian elements computed from the suite's own Sun and Moon
// positions), the central line with its umbral or antumbral limits and the
// central duration at every whole minute of U.T., the limits of the
// penumbra, and the greatest eclipse.
//
// Geometry: the fundamental plane through the Earth's centre, perpendicular
// to the shadow axis (Explanatory Supplement to the Astronomical Almanac,
// 1961, ch. 9; J. Meeus, Elements of Solar Eclipses 1951-2200, 1989). The
// Earth is the WGS84 ellipsoid.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vesk::umbrix {

/// The five values handed to the path computation (the line of DATI.DAT).
struct PathRequest {
    int year = 2000;          ///< astronomical year of the date
    int month = 1;            ///< 1-12
    int day = 1;              ///< day of the month
    double hourUt = 0;        ///< U.T. of greatest eclipse, hours from 0h of the date (about)
    double deltaTSeconds = 0; ///< T.D.T. - U.T., seconds
};

/// Besselian elements of one moment: the shadow axis in the fundamental
/// plane, its direction and the two cones. Lengths in Earth equatorial
/// radii, angles in radians, rates per hour.
struct BesselianElements {
    double x = 0, y = 0;         ///< the axis in the fundamental plane (x east, y north)
    double z = 0;                ///< the Moon's distance from the plane, toward the Sun
    double d = 0;                ///< declination of the axis direction (toward the Sun)
    double mu = 0;               ///< Greenwich hour angle of the axis direction
    double l1 = 0, l2 = 0;       ///< radii of the penumbra and umbra on the plane (l2 < 0: total)
    double tanF1 = 0, tanF2 = 0; ///< tangents of the half-angles of the two cones
    double xDot = 0, yDot = 0, dDot = 0, muDot = 0, l1Dot = 0, l2Dot = 0; ///< rates per hour
};

/// A place on the Earth, degrees (north and east positive).
struct GeoPoint {
    double latitude = 0;
    double longitude = 0; ///< -180 to 180
};

/// The kinds of rows of the path table.
enum class PathRowKind { central, greatest, penumbraNorth, penumbraSouth };

/// One row of the path table; a column without a value is empty.
struct PathRow {
    PathRowKind kind = PathRowKind::central;
    double hourUt = 0; ///< hours from 0h U.T. of the requested date
    std::optional<GeoPoint> point;
    std::optional<GeoPoint> north; ///< northern limit of the umbra or antumbra
    std::optional<GeoPoint> south; ///< southern limit
    std::optional<double> widthKm;
    std::optional<double> durationSeconds;
};

/// What kind of eclipse the path is.
enum class PathKind {
    total,
    annular,
    hybrid,            ///< total along part of the path, annular elsewhere
    nonCentralTotal,   ///< the umbra touches the Earth, the axis misses it
    nonCentralAnnular, ///< the antumbra touches the Earth, the axis misses it
    partial
};

/// The whole path of one eclipse.
struct EclipsePath {
    PathRequest request;
    PathKind kind = PathKind::partial;
    double gamma = 0; ///< least distance of the axis from the Earth's centre, Earth radii, signed
    std::vector<PathRow> central;
    PathRow greatest;
    std::vector<PathRow> penumbraNorth;
    std::vector<PathRow> penumbraSouth;
};

/// Earth's flattening, WGS84 (NIMA TR8350.2, 2000): 1/298.257223563.
inline constexpr double earthFlattening = 1.0 / 298.257223563;
/// Earth's equatorial radius, WGS84, kilometres.
inline constexpr double earthRadiusKm = 6378.137;

/// Julian day of 0h U.T. of the request's date (Julian calendar before
/// 1582 October 15, Gregorian from then on).
double requestMidnightJd(const PathRequest& request);

/// Besselian elements at `hourUt` hours after 0h U.T. of the date whose Julian
/// day is midnightJd, with T.D.T. - U.T. of deltaTSeconds; rates by central
/// differences over one minute.
BesselianElements besselianElements(double midnightJd, double hourUt, double deltaTSeconds);

/// The path of the eclipse nearest to the request's moment, or nothing when no
/// solar eclipse (the penumbra touching the Earth) lies within six hours of it.
std::optional<EclipsePath> computeEclipsePath(const PathRequest& request);

/// The name of a row kind as the path table writes it ("central", ...).
std::string pathRowKindName(PathRowKind kind);

/// "Total", "Annular", "Hybrid", "Total (non-central)", "Annular (non-central)", "Partial".
std::string pathKindText(PathKind kind);

} // namespace vesk::umbrix
