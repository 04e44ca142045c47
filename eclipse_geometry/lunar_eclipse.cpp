// A lunar eclipse; see lunar_eclipse.hpp.
#include "eclipse_geometry/lunar_eclipse.hpp"

#include "astro/horizontal.hpp"

#include "eclipse_geometry/earth_ellipsoid.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace vesk::eclipse {

namespace {

constexpr double pi = std::numbers::pi;
// The tolerance handed to the fit of x and y. Near the shadow these sines are practically angles,
// so 1e-9 is about 0.0002 arcseconds.
constexpr double largestResidualRadians = 1e-9;
// A step of 1e-9 h is 3.6 microseconds. Working in hours from the reference keeps this attainable;
// a Julian day held in a double is spaced some 40 microseconds apart.
constexpr double settledHours = 1e-9;
constexpr int largestIterations = 40;
constexpr int firstDegree = 4;
constexpr int largestDegree = 12;

/// The Moon relative to the shadow at t: position, rates and the radius.
struct Relative {
    // u and v are the Moon's offset from the shadow's centre as sines, a and b their rates per
    // hour, n2 the squared speed.
    double u = 0, v = 0, a = 0, b = 0, n2 = 0;
};

Relative relativeAt(const LunarPolynomials& s, double t) {
    Relative r;
    r.u = s.x.value(t);
    r.v = s.y.value(t);
    r.a = s.x.rate(t);
    r.b = s.y.rate(t);
    r.n2 = r.a * r.a + r.b * r.b;
    return r;
}

} // namespace

// Newton's method on f = u a + v b, half the derivative of the squared separation, which is zero
// where the Moon is nearest the shadow's centre. It starts at the reference hour, so the elements
// must be referred to a time near greatest eclipse.
std::optional<double> lunarGreatestHours(const LunarPolynomials& s) {
    double t = 0;
    for (int i = 0; i < largestIterations; ++i) {
        const Relative r = relativeAt(s, t);
        const double f = r.u * r.a + r.v * r.b;
        const double slope = r.n2 + r.u * s.x.acceleration(t) + r.v * s.y.acceleration(t);
        // No step exceeds an hour, so a poor slope far from the root cannot throw t across the
        // whole span.
        const double step = std::clamp(-f / slope, -1.0, 1.0);
        t += step;
        // Outside the fitted span the polynomials mean nothing, so the search gives up instead of
        // extrapolating.
        if (std::fabs(t) > s.halfSpanHours) {
            return std::nullopt;
        }
        if (std::fabs(step) < settledHours) {
            return t;
        }
    }
    return std::nullopt;
}

namespace {

/// Where the separation equals radiusAt(t), before or after tMax.
template <typename Radius>
std::optional<double> contactHours(const LunarPolynomials& s, double tMax, bool begin,
                                   Radius radiusAt) {
    // Both contacts start from greatest eclipse; only the sign of the square root below sends the
    // search backward or forward.
    double t = tMax;
    for (int i = 0; i < largestIterations; ++i) {
        const Relative r = relativeAt(s, t);
        // The separation is compared as its sine, as x and y give it.
        const double radius = std::sin(radiusAt(t));
        // Treating the motion as straight, |P + V step| = radius is a quadratic in step, and
        // across is the cross product that remains in its discriminant. With u = 0, v = 0.01, a =
        // 0.01, b = 0 and radius 0.0125, the steps are -0.75 h and +0.75 h. Repeating at the new t
        // takes in the curvature and the changing radius.
        const double across = r.a * r.v - r.b * r.u;
        const double disc = r.n2 * radius * radius - across * across;
        // Negative disc means the straight line misses the circle. A radius of zero or less can
        // come from umbra minus Moon, when the Moon is too large to fit inside.
        if (disc < 0 || radius <= 0) {
            return std::nullopt;
        }
        const double step =
            (-(r.u * r.a + r.v * r.b) + (begin ? -1.0 : 1.0) * std::sqrt(disc)) / r.n2;
        t += step;
        if (std::fabs(t) > s.halfSpanHours) {
            return std::nullopt;
        }
        if (std::fabs(step) < settledHours) {
            return t;
        }
    }
    return std::nullopt;
}

LunarContact contactAt(const LunarPolynomials& s, LunarEvent event, double t) {
    return {event, t, s.referenceJdTt + t / 24.0, s.utOfHours(t)};
}

} // namespace

// The Moon against the point opposite the apparent Sun: the direction
// cosines of the Moon on the plane of the sky there; the parallaxes
// asin(a / distance), the Sun's semidiameter from its radius at one
// astronomical unit, the Moon's asin(k sin Pm).
LunarShadowInstant lunarShadowFromPlaces(const SunMoonPlaces& p, ShadowEnlargement rule) {
    // The sum may pass 2 pi without harm, since only the sine and cosine of dRa are used.
    const double shadowRa = p.sunRightAscension + pi;
    const double shadowDec = -p.sunDeclination;
    const double dRa = p.moonRightAscension - shadowRa;
    LunarShadowInstant s;
    // x is positive when the Moon is east of the shadow's centre, y when it is north.
    s.x = std::cos(p.moonDeclination) * std::sin(dRa);
    s.y = std::sin(p.moonDeclination) * std::cos(shadowDec) -
          std::cos(p.moonDeclination) * std::sin(shadowDec) * std::cos(dRa);
    const double earthRadiusAu = earthRadiusKm / kmPerAu;
    s.moonParallax = std::asin(earthRadiusAu / p.moonDistanceAu);
    const double sunParallax = std::asin(earthRadiusAu / p.sunDistanceAu);
    const double sunSemidiameter =
        std::asin(std::sin(sunSemidiameterAtOneAu / 3600.0 * pi / 180.0) / p.sunDistanceAu);
    // The Chauvenet rule enlarges the whole radius by 2%, the other only the Moon's parallax by
    // 1%. For a parallax of 57', a solar semidiameter of 16' and a solar parallax of 0.15', the
    // umbra is 41.88' by the first and 41.72' by the second.
    if (rule == ShadowEnlargement::chauvenet) {
        s.penumbra = 1.02 * (0.998340 * s.moonParallax + sunSemidiameter + sunParallax);
        s.umbra = 1.02 * (0.998340 * s.moonParallax - sunSemidiameter + sunParallax);
    } else {
        s.penumbra = 1.01 * s.moonParallax + sunSemidiameter + sunParallax;
        s.umbra = 1.01 * s.moonParallax - sunSemidiameter + sunParallax;
    }
    s.moonRadius = std::asin(moonRadiusPenumbral * std::sin(s.moonParallax));
    return s;
}

double LunarPolynomials::utOfHours(double t) const {
    // One ΔT serves the whole span.
    return referenceJdTt + t / 24.0 - deltaTSeconds / 86400.0;
}

LunarPolynomials fitLunarShadow(const PlacesAt& placesAt, double referenceJdTt,
                                double halfSpanHours, double deltaTSeconds,
                                ShadowEnlargement rule) {
    const std::vector<double> nodes = chebyshevNodes(fitInstants, halfSpanHours);
    std::vector<double> x, y, penumbra, umbra, moonRadius, parallax, ra, dec, sidereal;
    // Keeps an angle continuous from node to node, as a polynomial cannot follow a jump of 2 pi:
    // 6.28 followed by 0.01 is stored as about 6.293. Neighbouring nodes must differ by less than
    // half a turn, which for sidereal time is about 12 hours.
    const auto unwrapped = [](std::vector<double>& v, double angle) {
        v.push_back(v.empty() ? angle : v.back() + std::remainder(angle - v.back(), 2 * pi));
    };
    // Every list is filled in the order of the nodes, which the fits below rely on to pair values
    // with instants.
    for (double t : nodes) {
        const SunMoonPlaces p = placesAt(referenceJdTt + t / 24.0);
        const LunarShadowInstant s = lunarShadowFromPlaces(p, rule);
        x.push_back(s.x);
        y.push_back(s.y);
        penumbra.push_back(s.penumbra);
        umbra.push_back(s.umbra);
        moonRadius.push_back(s.moonRadius);
        parallax.push_back(s.moonParallax);
        unwrapped(ra, p.moonRightAscension);
        dec.push_back(p.moonDeclination);
        unwrapped(sidereal, p.siderealTime);
    }
    LunarPolynomials blank;
    blank.referenceJdTt = referenceJdTt;
    blank.halfSpanHours = halfSpanHours;
    blank.deltaTSeconds = deltaTSeconds;
    return fitRaisingDegree(
        x, y, halfSpanHours, firstDegree, largestDegree, largestResidualRadians, blank,
        [&](LunarPolynomials& f) {
            // These series take the degree f carries rather than seeking their own.
            f.penumbra = fitAtChebyshevNodes(penumbra, halfSpanHours, f.degree);
            f.umbra = fitAtChebyshevNodes(umbra, halfSpanHours, f.degree);
            f.moonRadius = fitAtChebyshevNodes(moonRadius, halfSpanHours, f.degree);
            f.moonParallax = fitAtChebyshevNodes(parallax, halfSpanHours, f.degree);
            f.moonRightAscension = fitAtChebyshevNodes(ra, halfSpanHours, f.degree);
            f.moonDeclination = fitAtChebyshevNodes(dec, halfSpanHours, f.degree);
            f.siderealTime = fitAtChebyshevNodes(sidereal, halfSpanHours, f.degree);
        });
}

LunarCircumstances lunarCircumstances(const LunarPolynomials& s) {
    LunarCircumstances c;
    const std::optional<double> tMax = lunarGreatestHours(s);
    if (!tMax) {
        return c;
    }
    const Relative r = relativeAt(s, *tMax);
    // The hypotenuse is the sine of the separation; the cap stops rounding above 1 from making
    // asin return NaN.
    const double distance = std::asin(std::min(1.0, std::hypot(r.u, r.v)));
    const double sm = s.moonRadius.value(*tMax);
    const double rp = s.penumbra.value(*tMax);
    const double ru = s.umbra.value(*tMax);
    // The share of the Moon's diameter inside the shadow. With an umbra of 42', a Moon of 16' and
    // a distance of 30' it is 28/32 = 0.875; at 20' it is 1.19, above 1 because the Moon lies
    // wholly inside.
    c.penumbralMagnitude = (rp + sm - distance) / (2 * sm);
    c.umbralMagnitude = (ru + sm - distance) / (2 * sm);
    // The least distance from the shadow's axis in equatorial Earth radii, negative when the Moon
    // passes south.
    c.gamma = std::copysign(std::sin(distance) / std::sin(s.moonParallax.value(*tMax)), r.v);
    // The magnitudes and gamma stay set on this return, while the contacts stay empty.
    if (c.penumbralMagnitude <= 0) {
        return c; // the Moon passes by the penumbra
    }
    const auto penumbraOuter = [&](double t) {
        return s.penumbra.value(t) + s.moonRadius.value(t);
    };
    const auto umbraOuter = [&](double t) { return s.umbra.value(t) + s.moonRadius.value(t); };
    const auto umbraInner = [&](double t) { return s.umbra.value(t) - s.moonRadius.value(t); };
    struct Pair {
        LunarEvent begin, end;
        // Points into c, so the pairs must not outlive it.
        double* semiDuration;
        bool present;
        std::function<double(double)> radius;
    };
    const Pair pairs[] = {
        {LunarEvent::penumbralBegin, LunarEvent::penumbralEnd, &c.penumbralSemiDurationMinutes,
         true, penumbraOuter},
        {LunarEvent::partialBegin, LunarEvent::partialEnd, &c.partialSemiDurationMinutes,
         c.umbralMagnitude > 0, umbraOuter},
        {LunarEvent::totalBegin, LunarEvent::totalEnd, &c.totalSemiDurationMinutes,
         c.umbralMagnitude > 1, umbraInner},
    };
    c.contacts.push_back(contactAt(s, LunarEvent::maximum, *tMax));
    for (const Pair& pair : pairs) {
        if (!pair.present) {
            continue;
        }
        const std::optional<double> begin = contactHours(s, *tMax, true, pair.radius);
        const std::optional<double> end = contactHours(s, *tMax, false, pair.radius);
        // Each contact is kept on its own, so one falling outside the span does not lose the
        // other; the semi-duration needs both.
        if (begin) {
            c.contacts.push_back(contactAt(s, pair.begin, *begin));
        }
        if (end) {
            c.contacts.push_back(contactAt(s, pair.end, *end));
        }
        // The contacts need not be symmetric about the maximum, so this is half the interval: -1.8
        // h and +1.7 h give 105 minutes.
        if (begin && end) {
            *pair.semiDuration = (*end - *begin) / 2 * 60.0;
        }
    }
    // The maximum was added first and the pairs from the outside in, so only sorting puts the
    // contacts in order of time.
    std::sort(c.contacts.begin(), c.contacts.end(),
              [](const LunarContact& a, const LunarContact& b) { return a.hours < b.hours; });
    return c;
}

// Topocentric place by the rigorous formulas of Meeus ch. 40, then the
// horizontal coordinates of ch. 13 with the geodetic latitude, refracted.
MoonInSky moonInSky(const LunarPolynomials& s, double hours, const ObservingSite& site) {
    const double latitude = site.latitude * pi / 180.0;
    const SiteRadius r = siteRadius(latitude, site.heightMetres);
    const double ra = s.moonRightAscension.value(hours);
    const double dec = s.moonDeclination.value(hours);
    const double sinParallax = std::sin(s.moonParallax.value(hours));
    const double hourAngle = s.siderealTime.value(hours) + site.longitude * pi / 180.0 - ra;
    // The shift in right ascension from the Earth's centre to the site. West of the meridian it is
    // negative, so subtracting it below increases the hour angle and moves the Moon toward the
    // horizon.
    const double dRa = std::atan2(-r.rhoCosPhi * sinParallax * std::sin(hourAngle),
                                  std::cos(dec) - r.rhoCosPhi * sinParallax * std::cos(hourAngle));
    const double topoDec =
        std::atan2((std::sin(dec) - r.rhoSinPhi * sinParallax) * std::cos(dRa),
                   std::cos(dec) - r.rhoCosPhi * sinParallax * std::cos(hourAngle));
    const astro::HorizontalPlace place =
        astro::horizontalFromHourAngle(hourAngle - dRa, topoDec, latitude);
    MoonInSky m;
    m.trueAltitude = place.altitude;
    // The same two constants serve every site, so the height affects the parallax but not the
    // refraction.
    m.altitude = refractedAltitude(m.trueAltitude, 1013.0, 10.0);
    m.azimuth = place.azimuth;
    return m;
}

} // namespace vesk::eclipse
