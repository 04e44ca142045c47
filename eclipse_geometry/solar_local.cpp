// Local circumstances of a solar eclipse; see solar_local.hpp.
#include "eclipse_geometry/solar_local.hpp"

#include "eclipse_geometry/fundamental_plane.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace vesk::eclipse {

namespace {

constexpr double pi = std::numbers::pi;
/// Where an iteration stops: a step below 1e-9 h (4 microseconds).
constexpr double settledHours = 1e-9;
constexpr int largestIterations = 30;

/// The site relative to the shadow at one instant.
struct Relative {
    BesselianElements e;
    PlanePoint p;
    double u = 0, v = 0; ///< the axis from the site on the plane
    double a = 0, b = 0; ///< their rates
    double n2 = 0;       ///< a^2 + b^2
    double penumbra = 0; ///< L1' at the site
    double umbra = 0;    ///< L2' at the site (negative: total)
};

struct Site {
    SiteRadius radius;
    double latitude = 0, longitude = 0; ///< radians
};

Relative relativeAt(const BesselianPolynomials& elements, const Site& site, double t) {
    Relative r;
    r.e = elements.at(t);
    r.p = sitePoint(r.e, site.radius, site.longitude);
    r.u = r.e.x - r.p.xi;
    r.v = r.e.y - r.p.eta;
    r.a = r.e.xDot - r.p.xiDot;
    r.b = r.e.yDot - r.p.etaDot;
    r.n2 = r.a * r.a + r.b * r.b;
    r.penumbra = r.e.l1 - r.p.zeta * r.e.tanF1;
    r.umbra = r.e.l2 - r.p.zeta * r.e.tanF2;
    return r;
}

/// The maximum: the axis nearest the site, u a + v b = 0.
std::optional<double> maximumHours(const BesselianPolynomials& elements, const Site& site) {
    double t = 0;
    for (int i = 0; i < largestIterations; ++i) {
        const Relative r = relativeAt(elements, site, t);
        const double step = -(r.u * r.a + r.v * r.b) / r.n2;
        t = std::clamp(t + step, -elements.halfSpanHours, elements.halfSpanHours);
        if (std::fabs(step) < settledHours) {
            return t;
        }
    }
    return std::nullopt;
}

/// A contact: where the distance of the axis from the site equals the
/// shadow's radius there (umbra: its size), before (begin) or after the
/// maximum, from the linear motion at each step.
std::optional<double> contactHours(const BesselianPolynomials& elements, const Site& site,
                                   double tMax, bool umbra, bool begin) {
    double t = tMax;
    for (int i = 0; i < largestIterations; ++i) {
        const Relative r = relativeAt(elements, site, t);
        const double radius = std::fabs(umbra ? r.umbra : r.penumbra);
        const double across = r.a * r.v - r.b * r.u;
        const double disc = r.n2 * radius * radius - across * across;
        if (disc < 0) {
            return std::nullopt;
        }
        const double step =
            (-(r.u * r.a + r.v * r.b) + (begin ? -1.0 : 1.0) * std::sqrt(disc)) / r.n2;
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

LocalEvent eventAt(const BesselianPolynomials& elements, const Site& site, SolarEvent kind,
                   double t) {
    LocalEvent event;
    event.event = kind;
    event.hours = t;
    event.jdTt = elements.referenceJdTt + t / 24.0;
    event.jdUt = elements.utOfHours(t);
    const SunInSky sky = sunInSky(elements.at(t), site.latitude, site.longitude);
    event.sunAltitude = sky.altitude;
    event.sunAzimuth = sky.azimuth;
    return event;
}

} // namespace

// Area of the lens of two overlapping circles (E. W. Weisstein, "Circle-Circle
// Intersection", MathWorld).
double solarObscuration(double sunRadius, double moonRadius, double distance) {
    const double s = sunRadius, m = moonRadius, d = distance;
    if (d >= s + m) {
        return 0.0;
    }
    if (d <= m - s) {
        return 1.0; // the Moon covers the whole Sun
    }
    if (d <= s - m) {
        return (m * m) / (s * s); // the whole Moon on the Sun
    }
    const double cosSun = std::clamp((d * d + s * s - m * m) / (2 * d * s), -1.0, 1.0);
    const double cosMoon = std::clamp((d * d + m * m - s * s) / (2 * d * m), -1.0, 1.0);
    const double k =
        std::sqrt(std::max(0.0, (-d + s + m) * (d + s - m) * (d - s + m) * (d + s + m)));
    const double lens = s * s * std::acos(cosSun) + m * m * std::acos(cosMoon) - k / 2;
    return std::clamp(lens / (pi * s * s), 0.0, 1.0);
}

// R = 1.02 / tan(h + 10.3 / (h + 5.11)) arcminutes for the true altitude h
// in degrees, times P / 1010 and 283 / (273 + T).
double refractedAltitude(double trueAltitude, double pressure, double temperature) {
    if (trueAltitude < -2.0) {
        return trueAltitude;
    }
    const double h = trueAltitude;
    const double arcminutes = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * pi / 180.0);
    return h + arcminutes / 60.0 * (pressure / 1010.0) * (283.0 / (273.0 + temperature));
}

// The maximum by t <- t - (u a + v b) / n^2; the contacts by
// t <- t + (-(u a + v b) -+ sqrt(n^2 L^2 - (a v - b u)^2)) / n^2, each from
// the elements at the last t; the magnitude (L1' - m) / (L1' + L2') with m
// the distance at maximum, the ratio (L1' - L2') / (L1' + L2').
SolarLocalCircumstances solarLocalCircumstances(const BesselianPolynomials& elements,
                                                const ObservingSite& observer) {
    Site site;
    site.latitude = observer.latitude * pi / 180.0;
    site.longitude = observer.longitude * pi / 180.0;
    site.radius = siteRadius(site.latitude, observer.heightMetres);
    SolarLocalCircumstances c;
    const std::optional<double> tMax = maximumHours(elements, site);
    if (!tMax) {
        return c;
    }
    const Relative r = relativeAt(elements, site, *tMax);
    const double distance = std::hypot(r.u, r.v);
    if (distance >= r.penumbra) {
        return c; // the penumbra passes by
    }
    c.magnitude = (r.penumbra - distance) / (r.penumbra + r.umbra);
    c.moonSunRatio = (r.penumbra - r.umbra) / (r.penumbra + r.umbra);
    const double sunRadius = (r.penumbra + r.umbra) / 2;
    const double moonRadius = (r.penumbra - r.umbra) / 2;
    c.obscuration = solarObscuration(sunRadius, moonRadius, distance);
    c.total = r.umbra < 0;

    const std::optional<double> c1 = contactHours(elements, site, *tMax, false, true);
    const std::optional<double> c4 = contactHours(elements, site, *tMax, false, false);
    std::optional<double> c2, c3;
    if (distance < std::fabs(r.umbra)) {
        c2 = contactHours(elements, site, *tMax, true, true);
        c3 = contactHours(elements, site, *tMax, true, false);
    }
    if (c1) {
        c.events.push_back(eventAt(elements, site, SolarEvent::partialBegin, *c1));
    }
    if (c2 && c3) {
        c.central = true;
        c.centralDurationSeconds = (*c3 - *c2) * 3600.0;
        c.events.push_back(eventAt(elements, site, SolarEvent::centralBegin, *c2));
    }
    c.events.push_back(eventAt(elements, site, SolarEvent::maximum, *tMax));
    if (c.central) {
        c.events.push_back(eventAt(elements, site, SolarEvent::centralEnd, *c3));
    }
    if (c4) {
        c.events.push_back(eventAt(elements, site, SolarEvent::partialEnd, *c4));
    }
    return c;
}

} // namespace vesk::eclipse
