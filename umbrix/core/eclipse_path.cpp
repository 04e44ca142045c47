// The path of a solar eclipse on the Earth; see eclipse_path.hpp.
#include "umbrix/core/eclipse_path.hpp"

#include "astro/julian_day.hpp"
#include "astro/sidereal_time.hpp"
#include "umbrix/core/sky_state.hpp"
#include "umbrix/core/sun_moon_geocentric.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::umbrix {

namespace {

constexpr double pi = 3.14159265358979323846;
/// Kilometres of the Earth radius the positions core's parallaxes refer to.
constexpr double coreEarthRadiusKm = 6378.14;
/// One astronomical unit in the core's Earth radii (IAU 2012: 149597870.7 km).
constexpr double auInEarthRadii = 149597870.7 / coreEarthRadiusKm;
/// The Sun's radius in Earth radii: its semidiameter of 959.63" at 1 AU.
const double sunRadius = auInEarthRadii * std::tan(959.63 / 3600.0 * pi / 180.0);
/// The Moon's radius in Earth radii for the penumbra and for the umbra
/// (Espenak and Meeus, Five Millennium Canon of Solar Eclipses, 2006, sect. 1.4).
constexpr double moonRadiusPenumbra = 0.2725076;
constexpr double moonRadiusUmbra = 0.272281;
/// The polar radius of the ellipsoid in equatorial radii, and k with which a
/// point P of the fundamental frame is on it when |P|^2 + k (P.pole)^2 = 1.
constexpr double polarRadius = 1.0 - earthFlattening;
constexpr double ellipsoidK = 1.0 / (polarRadius * polarRadius) - 1.0;
/// The step of the rates of the elements, hours.
constexpr double rateStep = 1.0 / 60.0;
/// How far from the requested moment greatest eclipse may lie, hours.
constexpr double searchWindowHours = 6.0;

double degrees(double radians) {
    return radians * 180.0 / pi;
}

/// A longitude in radians brought to (-180, 180] degrees.
double longitudeDegrees(double lambda) {
    double d = std::fmod(degrees(lambda), 360.0);
    if (d > 180.0) {
        d -= 360.0;
    } else if (d <= -180.0) {
        d += 360.0;
    }
    return d;
}

struct Vector {
    double x = 0, y = 0, z = 0;
};

Vector unitVector(double ra, double dec, double length) {
    return {length * std::cos(dec) * std::cos(ra), length * std::cos(dec) * std::sin(ra),
            length * std::sin(dec)};
}

double dot(const Vector& a, const Vector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// The elements of one moment without their rates: the axis from the Moon
/// toward the Sun, the Moon projected on the plane perpendicular to it, and
/// the cones tangent to both bodies (Explanatory Supplement 1961, 9.2).
BesselianElements elementsAt(double midnightJd, double hourUt, double deltaTSeconds) {
    SkyState sky;
    computeGeocentric(sky, midnightJd + hourUt / 24.0 + deltaTSeconds / 86400.0, false);
    const Vector sun = unitVector(sky.targetRa, sky.targetDec, sky.sunDistance * auInEarthRadii);
    const Vector moon = unitVector(sky.moonRa, sky.moonDec, 1.0 / std::sin(sky.moonParallax));
    const Vector g{sun.x - moon.x, sun.y - moon.y, sun.z - moon.z};
    const double gLength = std::sqrt(dot(g, g));
    const double a = std::atan2(g.y, g.x);
    BesselianElements e;
    e.d = std::asin(g.z / gLength);
    e.x = dot(moon, {-std::sin(a), std::cos(a), 0});
    e.y = dot(moon, {-std::sin(e.d) * std::cos(a), -std::sin(e.d) * std::sin(a), std::cos(e.d)});
    e.z = dot(moon, g) / gLength;
    const double z = e.z;
    const double sinF1 = (sunRadius + moonRadiusPenumbra) / gLength;
    const double sinF2 = (sunRadius - moonRadiusUmbra) / gLength;
    const double cosF1 = std::sqrt(1 - sinF1 * sinF1);
    const double cosF2 = std::sqrt(1 - sinF2 * sinF2);
    e.tanF1 = sinF1 / cosF1;
    e.tanF2 = sinF2 / cosF2;
    e.l1 = z * e.tanF1 + moonRadiusPenumbra / cosF1;
    e.l2 = z * e.tanF2 - moonRadiusUmbra / cosF2;
    const double midnightT = astro::julianCenturiesSince1900(midnightJd);
    e.mu = astro::localApparentSiderealTime(midnightT, hourUt, 0.0, sky.nutationLongitude,
                                            sky.obliquity) -
           a;
    return e;
}

/// An angle difference brought to (-pi, pi].
double angleStep(double a) {
    return std::remainder(a, 2 * pi);
}

/// A point of the fundamental plane: (xi, eta) on the plane and zeta toward
/// the Sun, Earth radii; rates per hour of a point turning with the Earth.
struct PlanePoint {
    double xi = 0, eta = 0, zeta = 0;
    double xiDot = 0, etaDot = 0, zetaDot = 0;
};

/// The rates of a point fixed on the Earth at (xi, eta, zeta) (Meeus,
/// Elements of Solar Eclipses, ch. 5).
PlanePoint withRates(const BesselianElements& e, double xi, double eta, double zeta) {
    PlanePoint p{xi, eta, zeta, 0, 0, 0};
    p.xiDot = e.muDot * (zeta * std::cos(e.d) - eta * std::sin(e.d));
    p.etaDot = e.muDot * xi * std::sin(e.d) - zeta * e.dDot;
    p.zetaDot = -e.muDot * xi * std::cos(e.d) + eta * e.dDot;
    return p;
}

/// zeta of the point of the ellipsoid facing the Sun at (xi, eta) of the
/// plane, or nothing when (xi, eta) lies outside the Earth's outline.
std::optional<double> surfaceZeta(const BesselianElements& e, double xi, double eta) {
    const double sd = std::sin(e.d), cd = std::cos(e.d);
    const double qa = 1 + ellipsoidK * sd * sd;
    const double qb = 2 * ellipsoidK * eta * cd * sd;
    const double qc = xi * xi + eta * eta * (1 + ellipsoidK * cd * cd) - 1;
    const double disc = qb * qb - 4 * qa * qc;
    if (disc < 0) {
        return std::nullopt;
    }
    return (-qb + std::sqrt(disc)) / (2 * qa);
}

/// The geodetic place of a point of the ellipsoid given in the plane.
GeoPoint geographicOf(const BesselianElements& e, double xi, double eta, double zeta) {
    const double sd = std::sin(e.d), cd = std::cos(e.d);
    const double polar = eta * cd + zeta * sd;    // along the Earth's axis
    const double meridian = zeta * cd - eta * sd; // rho cos(phi') cos(H)
    const double equatorial = std::hypot(xi, meridian);
    const double hourAngle = std::atan2(xi, meridian);
    return {degrees(std::atan2(polar, polarRadius * polarRadius * equatorial)),
            longitudeDegrees(hourAngle - e.mu)};
}

/// The unit normal of the ellipsoid at a point of the plane frame (x, y on the
/// plane, z toward the Sun).
Vector surfaceNormal(const BesselianElements& e, const PlanePoint& p) {
    const Vector pole{0, std::cos(e.d), std::sin(e.d)};
    const double along = ellipsoidK * (p.eta * pole.y + p.zeta * pole.z);
    Vector n{p.xi, p.eta + along * pole.y, p.zeta + along * pole.z};
    const double length = std::sqrt(dot(n, n));
    return {n.x / length, n.y / length, n.z / length};
}

/// The radius of a shadow cone at the height zeta above the plane (negative
/// for the umbra beyond its vertex) and its rate for a point of the Earth.
struct ConeRadius {
    double radius = 0;
    double rate = 0;
};

ConeRadius coneAt(const BesselianElements& e, bool umbra, const PlanePoint& p) {
    if (umbra) {
        return {e.l2 - p.zeta * e.tanF2, e.l2Dot - p.zetaDot * e.tanF2};
    }
    return {e.l1 - p.zeta * e.tanF1, e.l1Dot - p.zetaDot * e.tanF1};
}

/// The limit of a shadow on the Earth at one moment: the point of the
/// shadow's outline where the outline touches its envelope, F = 0 and
/// dF/dt = 0 with F = |P - X|^2 - L^2 for a point P fixed on the Earth
/// (Explanatory Supplement 1961, 9.3). north picks the side left of the
/// shadow's motion. Nothing when the point lies off the Earth.
std::optional<GeoPoint> shadowLimit(const BesselianElements& e, bool umbra, bool north) {
    double xi = e.x, eta = e.y;
    for (int iteration = 0; iteration < 30; ++iteration) {
        // Off the Earth the limb (zeta = 0) stands in while iterating.
        const double zeta = surfaceZeta(e, xi, eta).value_or(0.0);
        const PlanePoint p = withRates(e, xi, eta, zeta);
        const ConeRadius cone = coneAt(e, umbra, p);
        const double mx = e.xDot - p.xiDot, my = e.yDot - p.etaDot;
        const double speed = std::hypot(mx, my);
        const double r = std::fabs(cone.radius);
        const double sign = cone.radius < 0 ? -1.0 : 1.0;
        const double c = std::clamp(-sign * cone.rate / speed, -1.0, 1.0);
        const double s = std::sqrt(1 - c * c) * (north ? 1.0 : -1.0);
        const double ux = (c * mx - s * my) / speed;
        const double uy = (c * my + s * mx) / speed;
        const double nextXi = e.x + r * ux, nextEta = e.y + r * uy;
        const double moved = std::hypot(nextXi - xi, nextEta - eta);
        xi = nextXi;
        eta = nextEta;
        if (moved < 1e-10) {
            break;
        }
    }
    const std::optional<double> z = surfaceZeta(e, xi, eta);
    if (!z) {
        return std::nullopt;
    }
    return geographicOf(e, xi, eta, *z);
}

/// What the central line gives at one moment.
struct CentralPoint {
    GeoPoint place;
    double umbraRadius = 0;     ///< L2' at the place, Earth radii (negative: total)
    double widthKm = 0;         ///< width of the path across its direction
    double durationSeconds = 0; ///< central duration
};

/// The central line at one moment: where the axis meets the Earth, with the
/// width of the umbral band across the path on the tangent plane there and the
/// central duration 2 |L2'| / n' (Meeus, Elements of Solar Eclipses, ch. 6).
std::optional<CentralPoint> centralPoint(const BesselianElements& e) {
    const std::optional<double> zeta = surfaceZeta(e, e.x, e.y);
    if (!zeta) {
        return std::nullopt;
    }
    const PlanePoint p = withRates(e, e.x, e.y, *zeta);
    CentralPoint c;
    c.place = geographicOf(e, e.x, e.y, *zeta);
    c.umbraRadius = coneAt(e, true, p).radius;
    const double mx = e.xDot - p.xiDot, my = e.yDot - p.etaDot;
    const double speed = std::hypot(mx, my);
    c.durationSeconds = 2 * std::fabs(c.umbraRadius) / speed * 3600.0;
    // The band swept by the shadow's ellipse on the tangent plane, measured
    // across the path's direction on that plane.
    const Vector n = surfaceNormal(e, p);
    Vector along{mx, my, -(n.x * mx + n.y * my) / n.z};
    const double alongLength = std::sqrt(dot(along, along));
    along = {along.x / alongLength, along.y / alongLength, along.z / alongLength};
    const Vector across{n.y * along.z - n.z * along.y, n.z * along.x - n.x * along.z,
                        n.x * along.y - n.y * along.x};
    const double ax = across.x - across.z * n.x / n.z;
    const double ay = across.y - across.z * n.y / n.z;
    c.widthKm = 2 * std::fabs(c.umbraRadius) * std::hypot(ax, ay) * earthRadiusKm;
    return c;
}

/// The point of the Earth's outline nearest the axis (for an axis that
/// misses the Earth): on the limb, in the direction of the axis.
GeoPoint limbPointNearestAxis(const BesselianElements& e) {
    // The outline of the ellipsoid on the plane is close to the ellipse with
    // semi-axes 1 and rho1; search its angle for the point nearest the axis.
    double best = 1e9, bestXi = 0, bestEta = 0;
    const double start = std::atan2(e.y, e.x);
    for (double step = 0.1, centre = start; step > 1e-9; step /= 10) {
        for (int k = -10; k <= 10; ++k) {
            const double angle = centre + k * step;
            // The outline in this direction: the largest scale that meets the Earth.
            double lo = 0.9, hi = 1.01;
            for (int i = 0; i < 50; ++i) {
                const double mid = (lo + hi) / 2;
                (surfaceZeta(e, mid * std::cos(angle), mid * std::sin(angle)) ? lo : hi) = mid;
            }
            const double xi = lo * std::cos(angle), eta = lo * std::sin(angle);
            const double distance = std::hypot(e.x - xi, e.y - eta);
            if (distance < best) {
                best = distance;
                bestXi = xi;
                bestEta = eta;
                centre = angle;
            }
        }
    }
    return geographicOf(e, bestXi, bestEta, surfaceZeta(e, bestXi, bestEta).value_or(0.0));
}

/// True while some part of the penumbra falls on the Earth.
bool penumbraOnEarth(const BesselianElements& e) {
    const double rho1 = std::sqrt(1 - (2 * earthFlattening - earthFlattening * earthFlattening) *
                                          std::cos(e.d) * std::cos(e.d));
    return std::hypot(e.x, e.y / rho1) < 1 + e.l1;
}

/// The table rows of one minute's limits of the penumbra.
void addPenumbraRows(EclipsePath& path, const BesselianElements& e, double hourUt) {
    for (bool north : {true, false}) {
        const std::optional<GeoPoint> limit = shadowLimit(e, false, north);
        if (limit) {
            PathRow row;
            row.kind = north ? PathRowKind::penumbraNorth : PathRowKind::penumbraSouth;
            row.hourUt = hourUt;
            row.point = limit;
            (north ? path.penumbraNorth : path.penumbraSouth).push_back(row);
        }
    }
}

PathRow centralRow(const BesselianElements& e, double hourUt, const CentralPoint& c) {
    PathRow row;
    row.kind = PathRowKind::central;
    row.hourUt = hourUt;
    row.point = c.place;
    row.north = shadowLimit(e, true, true);
    row.south = shadowLimit(e, true, false);
    row.widthKm = c.widthKm;
    row.durationSeconds = c.durationSeconds;
    return row;
}

} // namespace

double requestMidnightJd(const PathRequest& request) {
    astro::CalendarMoment date;
    date.year = astro::typedYear(request.year);
    date.month = request.month;
    date.day = request.day;
    return astro::julianDayAtMidnight(date);
}

BesselianElements besselianElements(double midnightJd, double hourUt, double deltaTSeconds) {
    BesselianElements e = elementsAt(midnightJd, hourUt, deltaTSeconds);
    const BesselianElements before = elementsAt(midnightJd, hourUt - rateStep, deltaTSeconds);
    const BesselianElements after = elementsAt(midnightJd, hourUt + rateStep, deltaTSeconds);
    const double span = 2 * rateStep;
    e.xDot = (after.x - before.x) / span;
    e.yDot = (after.y - before.y) / span;
    e.dDot = (after.d - before.d) / span;
    e.muDot = angleStep(after.mu - before.mu) / span;
    e.l1Dot = (after.l1 - before.l1) / span;
    e.l2Dot = (after.l2 - before.l2) / span;
    return e;
}

std::optional<EclipsePath> computeEclipsePath(const PathRequest& request) {
    const double midnight = requestMidnightJd(request);
    const double dT = request.deltaTSeconds;
    if (!std::isfinite(midnight) || !std::isfinite(request.hourUt) || !std::isfinite(dT)) {
        return std::nullopt;
    }
    // Greatest eclipse: the axis nearest the Earth's centre, x x' + y y' = 0.
    double t = request.hourUt;
    BesselianElements e = besselianElements(midnight, t, dT);
    for (int iteration = 0; iteration < 20; ++iteration) {
        const double step = -(e.x * e.xDot + e.y * e.yDot) / (e.xDot * e.xDot + e.yDot * e.yDot);
        t += std::clamp(step, -2.0, 2.0);
        e = besselianElements(midnight, t, dT);
        if (std::fabs(step) < 1e-7) {
            break;
        }
    }
    // At a full moon the Moon stands behind the Earth (z < 0): no solar eclipse.
    if (std::fabs(t - request.hourUt) > searchWindowHours || e.z <= 0 || !penumbraOnEarth(e)) {
        return std::nullopt;
    }
    EclipsePath path;
    path.request = request;
    path.gamma = std::copysign(std::hypot(e.x, e.y), e.y);
    path.greatest.kind = PathRowKind::greatest;
    path.greatest.hourUt = t;
    if (const std::optional<CentralPoint> c = centralPoint(e)) {
        path.greatest = centralRow(e, t, *c);
        path.greatest.kind = PathRowKind::greatest;
    } else {
        path.greatest.point = limbPointNearestAxis(e);
    }

    // Every whole minute while the axis meets the Earth, and while the
    // penumbra touches it, outward from greatest eclipse.
    const long firstMinute = static_cast<long>(std::floor(t * 60.0));
    bool sawTotal = false, sawAnnular = false;
    for (int direction : {-1, 1}) {
        bool centralGoesOn = true;
        for (long minute = direction < 0 ? firstMinute : firstMinute + 1;; minute += direction) {
            const double hour = minute / 60.0;
            const BesselianElements m = besselianElements(midnight, hour, dT);
            if (!penumbraOnEarth(m)) {
                break;
            }
            if (centralGoesOn) {
                const std::optional<CentralPoint> c = centralPoint(m);
                if (c) {
                    path.central.push_back(centralRow(m, hour, *c));
                    (c->umbraRadius < 0 ? sawTotal : sawAnnular) = true;
                } else if (minute * direction > t * 60.0 * direction) {
                    centralGoesOn = false; // past the end of the central line
                }
            }
            addPenumbraRows(path, m, hour);
        }
    }
    const auto byTime = [](const PathRow& a, const PathRow& b) { return a.hourUt < b.hourUt; };
    std::sort(path.central.begin(), path.central.end(), byTime);
    std::sort(path.penumbraNorth.begin(), path.penumbraNorth.end(), byTime);
    std::sort(path.penumbraSouth.begin(), path.penumbraSouth.end(), byTime);

    if (path.greatest.durationSeconds) {
        (coneAt(e, true, withRates(e, e.x, e.y, surfaceZeta(e, e.x, e.y).value_or(0))).radius < 0
             ? sawTotal
             : sawAnnular) = true;
    }
    if (sawTotal && sawAnnular) {
        path.kind = PathKind::hybrid;
    } else if (sawTotal) {
        path.kind = PathKind::total;
    } else if (sawAnnular) {
        path.kind = PathKind::annular;
    } else {
        // The axis misses the Earth: does the umbra or antumbra still touch it?
        const double reach = std::hypot(e.x, e.y) - std::fabs(e.l2);
        if (reach < 1.0) {
            path.kind = e.l2 < 0 ? PathKind::nonCentralTotal : PathKind::nonCentralAnnular;
        } else {
            path.kind = PathKind::partial;
        }
    }
    return path;
}

std::string pathRowKindName(PathRowKind kind) {
    switch (kind) {
    case PathRowKind::central:
        return "central";
    case PathRowKind::greatest:
        return "greatest";
    case PathRowKind::penumbraNorth:
        return "penumbraNorth";
    case PathRowKind::penumbraSouth:
        break;
    }
    return "penumbraSouth";
}

std::string pathKindText(PathKind kind) {
    switch (kind) {
    case PathKind::total:
        return "Total";
    case PathKind::annular:
        return "Annular";
    case PathKind::hybrid:
        return "Hybrid";
    case PathKind::nonCentralTotal:
        return "Total (non-central)";
    case PathKind::nonCentralAnnular:
        return "Annular (non-central)";
    case PathKind::partial:
        break;
    }
    return "Partial";
}

} // namespace vesk::umbrix
