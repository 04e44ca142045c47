// The path of a solar eclipse on the Earth; see solar_path.hpp.
#include "eclipse_geometry/solar_path.hpp"

#include "astro/julian_day.hpp"
#include "eclipse_geometry/solar_local.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::eclipse {

namespace {

/// Where an iteration in time stops, hours (4 microseconds).
constexpr double settledHours = 1e-9;
/// Where an iteration on the plane stops, Earth radii (6 cm).
constexpr double settledRadii = 1e-8;
/// Steps of the limit's iteration: it settles in a few; one still going
/// after these has left the Earth for good (beyond the limb, where the
/// limit line ends at sunrise or sunset).
constexpr int limitIterations = 16;

struct Vector {
    double x = 0, y = 0, z = 0;
};

double dot(const Vector& a, const Vector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// The unit normal of the ellipsoid at a point of the plane frame.
Vector surfaceNormal(const InstantFrame& f, const PlanePoint& p) {
    constexpr double polarRadius = 1.0 - earthFlattening;
    constexpr double k = 1.0 / (polarRadius * polarRadius) - 1.0;
    const Vector pole{0, f.cosD, f.sinD};
    const double along = k * (p.eta * pole.y + p.zeta * pole.z);
    const Vector n{p.xi, p.eta + along * pole.y, p.zeta + along * pole.z};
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

/// The limit of a shadow on the Earth at one instant: the point of the
/// shadow's outline where the outline touches its envelope, F = 0 and
/// dF/dt = 0 with F = |P - X|^2 - L^2 for a point P fixed on the Earth
/// (Explanatory Supplement 1961, 9.3), by fixed-point iteration on the
/// outline. `north` picks the side left of the shadow's motion; (xi, eta)
/// is where the iteration begins (the last instant's point: the limit moves
/// little in a minute) and where it ends. Nothing when the point lies off
/// the Earth.
std::optional<GeoPoint> shadowLimit(const InstantFrame& f, bool umbra, bool north, double& xi,
                                    double& eta) {
    const BesselianElements& e = f.e;
    bool settled = false;
    for (int iteration = 0; iteration < limitIterations && !settled; ++iteration) {
        // Off the Earth the limb (zeta = 0) stands in while iterating.
        const double zeta = surfaceZeta(f, xi, eta).value_or(0.0);
        const PlanePoint p = pointWithRates(f, xi, eta, zeta);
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
        settled = moved < settledRadii;
    }
    const std::optional<double> z = surfaceZeta(f, xi, eta);
    if (!z) {
        return std::nullopt;
    }
    return geographicOf(f, xi, eta, *z);
}

/// What the central line gives at one instant.
struct CentralPoint {
    GeoPoint place;
    PlanePoint plane;
    double umbraRadius = 0;     ///< L2' at the place, Earth radii (negative: total)
    double widthKm = 0;         ///< width of the path across its direction
    double durationSeconds = 0; ///< central duration, 2 |L2'| / n'
};

/// The central line at one instant: where the axis meets the Earth, with the
/// width of the band the shadow sweeps across the path on the tangent plane
/// there and the central duration 2 |L2'| / n' (Meeus, Elements of Solar
/// Eclipses, ch. 6).
std::optional<CentralPoint> centralPoint(const InstantFrame& f) {
    const BesselianElements& e = f.e;
    const std::optional<double> zeta = surfaceZeta(f, e.x, e.y);
    if (!zeta) {
        return std::nullopt;
    }
    CentralPoint c;
    c.plane = pointWithRates(f, e.x, e.y, *zeta);
    const PlanePoint& p = c.plane;
    c.place = geographicOf(f, e.x, e.y, *zeta);
    c.umbraRadius = coneAt(e, true, p).radius;
    const double mx = e.xDot - p.xiDot, my = e.yDot - p.etaDot;
    const double speed = std::hypot(mx, my);
    c.durationSeconds = 2 * std::fabs(c.umbraRadius) / speed * 3600.0;
    // The band swept by the shadow's ellipse on the tangent plane, measured
    // across the path's direction on that plane.
    const Vector n = surfaceNormal(f, p);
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
GeoPoint limbPointNearestAxis(const InstantFrame& f) {
    const BesselianElements& e = f.e;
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
                (surfaceZeta(f, mid * std::cos(angle), mid * std::sin(angle)) ? lo : hi) = mid;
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
    return geographicOf(f, bestXi, bestEta, surfaceZeta(f, bestXi, bestEta).value_or(0.0));
}

/// True while some part of the penumbra falls on the Earth.
bool penumbraOnEarth(const InstantFrame& f) {
    const BesselianElements& e = f.e;
    const double rho1 = std::sqrt(1 - earthEccentricitySquared * f.cosD * f.cosD);
    return std::hypot(e.x, e.y / rho1) < 1 + e.l1;
}

/// The iteration's starting points of the four limits, carried from one
/// minute to the next.
struct LimitStarts {
    double xi[4] = {0, 0, 0, 0};
    double eta[4] = {0, 0, 0, 0};
    bool set = false;
};

std::optional<GeoPoint> limitOf(const InstantFrame& f, LimitStarts& starts, int which) {
    const BesselianElements& e = f.e;
    if (!starts.set) {
        for (int i = 0; i < 4; ++i) {
            starts.xi[i] = e.x;
            starts.eta[i] = e.y;
        }
        starts.set = true;
    }
    const bool umbra = which < 2;
    const bool north = which % 2 == 0;
    double& xi = starts.xi[which];
    double& eta = starts.eta[which];
    const std::optional<GeoPoint> limit = shadowLimit(f, umbra, north, xi, eta);
    if (!std::isfinite(xi) || !std::isfinite(eta)) {
        xi = e.x;
        eta = e.y;
    }
    return limit;
}

PathRow centralRow(const InstantFrame& f, double hourUt, const CentralPoint& c,
                   LimitStarts& starts) {
    PathRow row;
    row.kind = PathRowKind::central;
    row.hourUt = hourUt;
    row.point = c.place;
    row.north = limitOf(f, starts, 0);
    row.south = limitOf(f, starts, 1);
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

double requestJdTt(const PathRequest& request) {
    return requestMidnightJd(request) + (request.hourUt + request.deltaTSeconds / 3600.0) / 24.0;
}

// Newton's method on f = x x' + y y', f' = x'^2 + y'^2 + x x'' + y y''.
std::optional<double> greatestEclipseHours(const BesselianPolynomials& elements) {
    double t = 0;
    for (int i = 0; i < 40; ++i) {
        const BesselianElements e = elements.at(t);
        const double f = e.x * e.xDot + e.y * e.yDot;
        const double slope = e.xDot * e.xDot + e.yDot * e.yDot + e.x * e.xDotDot + e.y * e.yDotDot;
        const double step = std::clamp(-f / slope, -1.0, 1.0);
        t += step;
        if (std::fabs(t) > elements.halfSpanHours) {
            return std::nullopt;
        }
        if (std::fabs(step) < settledHours) {
            return t;
        }
    }
    return std::nullopt;
}

std::optional<EclipsePath> solarPath(const BesselianPolynomials& elements,
                                     const PathRequest& request) {
    const std::optional<double> tGreatest = greatestEclipseHours(elements);
    if (!tGreatest) {
        return std::nullopt;
    }
    const double t = *tGreatest;
    const InstantFrame greatest(elements.at(t));
    const BesselianElements& e = greatest.e;
    // At a full moon the Moon stands behind the Earth (z < 0): no solar eclipse.
    if (e.z <= 0 || !penumbraOnEarth(greatest)) {
        return std::nullopt;
    }
    const double midnightUt = requestMidnightJd(request);
    const auto hourUtOf = [&](double hours) {
        return (elements.utOfHours(hours) - midnightUt) * 24.0;
    };
    EclipsePath path;
    path.request = request;
    path.deltaTSeconds = elements.deltaTSeconds;
    path.greatestJdTt = elements.referenceJdTt + t / 24.0;
    path.gamma = std::copysign(std::hypot(e.x, e.y), e.y);
    path.greatest.kind = PathRowKind::greatest;
    path.greatest.hourUt = hourUtOf(t);
    LimitStarts greatestStarts;
    if (const std::optional<CentralPoint> c = centralPoint(greatest)) {
        path.greatest = centralRow(greatest, path.greatest.hourUt, *c, greatestStarts);
        path.greatest.kind = PathRowKind::greatest;
        // The duration at the point of greatest eclipse as the site there
        // sees it, from its own contacts.
        const SolarLocalCircumstances local =
            solarLocalCircumstances(elements, {c->place.latitude, c->place.longitude, 0.0});
        if (local.central) {
            path.greatest.durationSeconds = local.centralDurationSeconds;
        }
    } else {
        path.greatest.point = limbPointNearestAxis(greatest);
    }
    constexpr double radiansPerDegree = 3.14159265358979323846 / 180.0;
    const SunInSky sky = sunInSky(e, path.greatest.point->latitude * radiansPerDegree,
                                  path.greatest.point->longitude * radiansPerDegree);
    path.sunAltitude = sky.altitude;
    path.sunAzimuth = sky.azimuth;

    // Every whole minute of U.T. while the axis meets the Earth, and while
    // the penumbra touches it, outward from greatest eclipse, within the
    // span of the elements.
    const double greatestMinutes = path.greatest.hourUt * 60.0;
    const long firstMinute = static_cast<long>(std::floor(greatestMinutes));
    bool sawTotal = false, sawAnnular = false;
    for (int direction : {-1, 1}) {
        bool centralGoesOn = true;
        LimitStarts starts;
        LimitStarts penumbraStarts;
        for (long minute = direction < 0 ? firstMinute : firstMinute + 1;; minute += direction) {
            const double hourUt = minute / 60.0;
            const double hours = elements.hoursOfUt(midnightUt + hourUt / 24.0);
            if (std::fabs(hours) > elements.halfSpanHours) {
                break;
            }
            const InstantFrame m(elements.at(hours));
            if (!penumbraOnEarth(m)) {
                break;
            }
            if (centralGoesOn) {
                const std::optional<CentralPoint> c = centralPoint(m);
                if (c) {
                    path.central.push_back(centralRow(m, hourUt, *c, starts));
                    (c->umbraRadius < 0 ? sawTotal : sawAnnular) = true;
                } else if (minute * direction > greatestMinutes * direction) {
                    centralGoesOn = false; // past the end of the central line
                }
            }
            for (int which : {2, 3}) {
                const std::optional<GeoPoint> limit = limitOf(m, penumbraStarts, which);
                if (limit) {
                    PathRow row;
                    row.kind = which == 2 ? PathRowKind::penumbraNorth : PathRowKind::penumbraSouth;
                    row.hourUt = hourUt;
                    row.point = limit;
                    (which == 2 ? path.penumbraNorth : path.penumbraSouth).push_back(row);
                }
            }
        }
    }
    const auto byTime = [](const PathRow& a, const PathRow& b) { return a.hourUt < b.hourUt; };
    std::sort(path.central.begin(), path.central.end(), byTime);
    std::sort(path.penumbraNorth.begin(), path.penumbraNorth.end(), byTime);
    std::sort(path.penumbraSouth.begin(), path.penumbraSouth.end(), byTime);

    if (path.greatest.durationSeconds) {
        const PlanePoint p =
            pointWithRates(greatest, e.x, e.y, surfaceZeta(greatest, e.x, e.y).value_or(0.0));
        (coneAt(e, true, p).radius < 0 ? sawTotal : sawAnnular) = true;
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

} // namespace vesk::eclipse
