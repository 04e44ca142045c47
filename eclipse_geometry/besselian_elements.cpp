// Besselian elements; see besselian_elements.hpp.
#include "eclipse_geometry/besselian_elements.hpp"

#include "eclipse_geometry/earth_ellipsoid.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vesk::eclipse {

namespace {

constexpr double pi = std::numbers::pi;
/// One astronomical unit in Earth equatorial radii.
constexpr double auInEarthRadii = kmPerAu / earthRadiusKm;

struct Vector {
    double x = 0, y = 0, z = 0;
};

Vector direction(double ra, double dec, double length) {
    return {length * std::cos(dec) * std::cos(ra), length * std::cos(dec) * std::sin(ra),
            length * std::sin(dec)};
}

double dot(const Vector& a, const Vector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// The largest degree tried: well below the number of instants, so that
/// the fit stays a smoothing one.
constexpr int largestDegree = 12;
constexpr int firstDegree = 4;

} // namespace

// Explanatory Supplement (1992), 8.3.1: the axis G = Sun - Moon gives a, d;
// the Moon's place projected on the fundamental-plane axes gives x, y, z;
// sin f1 = (Rs + k1) / |G|, sin f2 = (Rs - k2) / |G|;
// l1 = z tan f1 + k1 / cos f1, l2 = z tan f2 - k2 / cos f2; mu = GAST - a.
BesselianElements elementsFromPlaces(const SunMoonPlaces& p) {
    const Vector sun =
        direction(p.sunRightAscension, p.sunDeclination, p.sunDistanceAu * auInEarthRadii);
    const Vector moon =
        direction(p.moonRightAscension, p.moonDeclination, p.moonDistanceAu * auInEarthRadii);
    const Vector g{sun.x - moon.x, sun.y - moon.y, sun.z - moon.z};
    const double gLength = std::sqrt(dot(g, g));
    const double a = std::atan2(g.y, g.x);
    BesselianElements e;
    e.d = std::asin(g.z / gLength);
    const double sd = std::sin(e.d), cd = std::cos(e.d);
    const double sa = std::sin(a), ca = std::cos(a);
    e.x = dot(moon, {-sa, ca, 0});
    e.y = dot(moon, {-sd * ca, -sd * sa, cd});
    e.z = dot(moon, {cd * ca, cd * sa, sd});
    const double sunRadius =
        auInEarthRadii * std::sin(sunSemidiameterAtOneAu / 3600.0 * pi / 180.0);
    const double sinF1 = (sunRadius + moonRadiusPenumbral) / gLength;
    const double sinF2 = (sunRadius - moonRadiusUmbral) / gLength;
    const double cosF1 = std::sqrt(1 - sinF1 * sinF1);
    const double cosF2 = std::sqrt(1 - sinF2 * sinF2);
    e.tanF1 = sinF1 / cosF1;
    e.tanF2 = sinF2 / cosF2;
    e.l1 = e.z * e.tanF1 + moonRadiusPenumbral / cosF1;
    e.l2 = e.z * e.tanF2 - moonRadiusUmbral / cosF2;
    e.mu = p.siderealTime - a;
    return e;
}

BesselianElements BesselianPolynomials::at(double t) const {
    BesselianElements e;
    e.x = x.value(t);
    e.y = y.value(t);
    e.z = z.value(t);
    e.d = d.value(t);
    e.mu = mu.value(t);
    e.l1 = l1.value(t);
    e.l2 = l2.value(t);
    e.tanF1 = tanF1.value(t);
    e.tanF2 = tanF2.value(t);
    e.xDot = x.rate(t);
    e.yDot = y.rate(t);
    e.dDot = d.rate(t);
    e.muDot = mu.rate(t);
    e.l1Dot = l1.rate(t);
    e.l2Dot = l2.rate(t);
    e.xDotDot = x.acceleration(t);
    e.yDotDot = y.acceleration(t);
    return e;
}

double BesselianPolynomials::hoursOfUt(double jdUt) const {
    return (jdUt + deltaTSeconds / 86400.0 - referenceJdTt) * 24.0;
}

double BesselianPolynomials::utOfHours(double t) const {
    return referenceJdTt + t / 24.0 - deltaTSeconds / 86400.0;
}

BesselianPolynomials fitBesselianElements(const PlacesAt& placesAt, double referenceJdTt,
                                          double halfSpanHours, double deltaTSeconds) {
    const std::vector<double> nodes = chebyshevNodes(fitInstants, halfSpanHours);
    std::vector<double> x, y, z, d, mu, l1, l2, tanF1, tanF2;
    for (double t : nodes) {
        const BesselianElements e = elementsFromPlaces(placesAt(referenceJdTt + t / 24.0));
        x.push_back(e.x);
        y.push_back(e.y);
        z.push_back(e.z);
        d.push_back(e.d);
        // mu unwrapped: each instant within half a turn of its neighbour.
        mu.push_back(mu.empty() ? e.mu : mu.back() + std::remainder(e.mu - mu.back(), 2 * pi));
        l1.push_back(e.l1);
        l2.push_back(e.l2);
        tanF1.push_back(e.tanF1);
        tanF2.push_back(e.tanF2);
    }
    BesselianPolynomials blank;
    blank.referenceJdTt = referenceJdTt;
    blank.halfSpanHours = halfSpanHours;
    blank.deltaTSeconds = deltaTSeconds;
    return fitRaisingDegree(x, y, halfSpanHours, firstDegree, largestDegree, largestFitResidual,
                            blank, [&](BesselianPolynomials& p) {
                                p.z = fitAtChebyshevNodes(z, halfSpanHours, p.degree);
                                p.d = fitAtChebyshevNodes(d, halfSpanHours, p.degree);
                                p.mu = fitAtChebyshevNodes(mu, halfSpanHours, p.degree);
                                p.l1 = fitAtChebyshevNodes(l1, halfSpanHours, p.degree);
                                p.l2 = fitAtChebyshevNodes(l2, halfSpanHours, p.degree);
                                p.tanF1 = fitAtChebyshevNodes(tanF1, halfSpanHours, p.degree);
                                p.tanF2 = fitAtChebyshevNodes(tanF2, halfSpanHours, p.degree);
                            });
}

} // namespace vesk::eclipse
