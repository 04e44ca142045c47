// Apparent geocentric places of the Sun and the Moon; see
// sun_moon_geocentric.hpp.
#include "umbrix/core/sun_moon_geocentric.hpp"

#include "astro/angles.hpp"
#include "umbrix/core/lunar_series.hpp"
#include "umbrix/core/sky_angles.hpp"

#include <cmath>
#include <cstddef>

namespace vesk::umbrix {

namespace {

/// Degrees to radians reduced to one turn: the form of every mean element and
/// perturbation argument.
double elementRadians(double degrees) {
    return astro::reduceAngleShortPi(astro::degToRadShortPi(degrees));
}

/// Arcseconds to radians.
double arcsecondsToRadians(double arcseconds) {
    return astro::degToRadShortPi(arcseconds / 3600.0);
}

/// The mean elements of the instant, radians in [0, 2pi).
struct MeanElements {
    double sunLongitude;  ///< L
    double sunAnomaly;    ///< M
    double moonLongitude; ///< L'
    double moonAnomaly;   ///< M'
    double node;          ///< Omega, longitude of the Moon's ascending node
};

/// Longitude of the Moon's ascending node, degrees, not reduced: the mean
/// element Omega, and the base of the node argument of the Moon's corrections.
double nodeDegrees(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 259.183275 - 1934.142 * t + 0.002078 * t2 + 0.0000022 * t3;
}

MeanElements meanElements(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    MeanElements e{};
    e.sunLongitude = elementRadians(279.69668 + 36000.76892 * t + 0.0003025 * t2);
    e.sunAnomaly = elementRadians(358.475833 + 35999.04975 * t - 0.000150 * t2 - 0.0000033 * t3);
    e.moonLongitude = elementRadians(270.434164 + 481267.8831 * t - 0.001133 * t2 + 0.0000019 * t3);
    e.moonAnomaly = elementRadians(296.104608 + 477198.8491 * t + 0.009192 * t2 + 0.0000144 * t3);
    e.node = elementRadians(nodeDegrees(t));
    return e;
}

/// Nutation in longitude and in obliquity, radians.
void nutation(const MeanElements& e, double t, double& inLongitude, double& inObliquity) {
    const double l2 = 2.0 * e.sunLongitude;
    const double lp2 = 2.0 * e.moonLongitude;
    const double m = e.sunAnomaly;
    const double mp = e.moonAnomaly;
    const double om = e.node;
    const double psi = -(17.2327 + 0.01737 * t) * std::sin(om) -
                       (1.2729 + 0.00013 * t) * std::sin(l2) + 0.2088 * std::sin(2.0 * om) -
                       0.2037 * std::sin(lp2) + (0.1261 - 0.00031 * t) * std::sin(m) +
                       0.0675 * std::sin(mp) - (0.0497 - 0.00012 * t) * std::sin(l2 + m) -
                       0.0342 * std::sin(lp2 - om) - 0.0261 * std::sin(lp2 + mp) +
                       0.0214 * std::sin(l2 - m) - 0.0149 * std::sin(l2 - lp2 + mp) +
                       0.0124 * std::sin(l2 - om) + 0.0114 * std::sin(lp2 - mp);
    const double eps = (9.2100 + 0.00091 * t) * std::cos(om) +
                       (0.5522 - 0.00029 * t) * std::cos(l2) - 0.0904 * std::cos(2.0 * om) +
                       0.0884 * std::cos(lp2) + 0.0216 * std::cos(l2 + m) +
                       0.0183 * std::cos(lp2 - om) + 0.0113 * std::cos(lp2 + mp) -
                       0.0093 * std::cos(l2 - m) - 0.0066 * std::cos(l2 - om);
    inLongitude = arcsecondsToRadians(psi);
    inObliquity = arcsecondsToRadians(eps);
}

/// Sum of coefficient x E^ePower x sin (or cos) of each term's argument, degrees.
template <std::size_t N>
double sumSeries(const std::array<LunarSeriesTerm, N>& terms, double d, double m, double mp,
                 double f, double e, bool cosine) {
    const double ePowers[3] = {1.0, e, e * e};
    double sum = 0.0;
    for (const LunarSeriesTerm& term : terms) {
        const double argument = term.d * d + term.m * m + term.mPrime * mp + term.f * f;
        const double wave = cosine ? std::cos(argument) : std::sin(argument);
        sum += term.coefficient * ePowers[term.ePower] * wave;
    }
    return sum;
}

} // namespace

double solveKepler(double meanAnomaly, double eccentricity) {
    const double tolerance = astro::degToRadShortPi(1e-8);
    double k = meanAnomaly;
    double step = 0.0;
    do {
        step = (meanAnomaly + eccentricity * std::sin(k) - k) / (1.0 - eccentricity * std::cos(k));
        k = astro::reduceAngleShortPi(k + step);
    } while (std::fabs(step) > tolerance);
    return 2.0 *
           std::atan(std::tan(k / 2.0) * std::sqrt((1.0 + eccentricity) / (1.0 - eccentricity)));
}

EquatorialPlace apparentPlace(EquatorialPlace place, double obliquity, double nutationLongitude,
                              double nutationObliquity, double sunLongitude, bool aberration) {
    const double kappa = aberration ? astro::degToRadShortPi(-0.005691666666666666) : 0.0;
    const double sinA = std::sin(place.ra);
    const double cosA = std::cos(place.ra);
    const double sinD = std::sin(place.dec);
    const double cosD = std::cos(place.dec);
    const double tanD = sinD / cosD;
    const double sinE = std::sin(obliquity);
    const double cosE = std::cos(obliquity);
    const double tanE = sinE / cosE;
    const double sinSun = std::sin(sunLongitude);
    const double cosSun = std::cos(sunLongitude);

    const double dRa1 =
        (cosE + sinE * sinA * tanD) * nutationLongitude - cosA * tanD * nutationObliquity;
    const double dDec1 = sinE * cosA * nutationLongitude + sinA * nutationObliquity;
    const double dRa2 = kappa * (cosA * cosSun * cosE + sinA * sinSun) / cosD;
    const double dDec2 =
        kappa * ((tanE * cosD - sinA * sinD) * cosSun * cosE + cosA * sinD * sinSun);

    EquatorialPlace result;
    result.ra = astro::reduceAngleShortPi(place.ra + dRa1 + dRa2);
    result.dec = place.dec + dDec1 + dDec2;
    return result;
}

void computeGeocentric(SkyState& state, double jde, bool lunarMode) {
    const double t = (jde - 2415020.0) / 36525.0;
    const double t2 = t * t;
    const double t3 = t2 * t;
    state.centuries = t;

    const MeanElements mean = meanElements(t);
    nutation(mean, t, state.nutationLongitude, state.nutationObliquity);

    // The Sun: elliptic motion, then the planetary and lunar perturbations.
    const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t2;
    const double v = solveKepler(mean.sunAnomaly, e);
    double radius = 1.00000023 * (1.0 - e * e) / (1.0 + e * std::cos(v));
    const double a = elementRadians(153.23 + 22518.7541 * t);
    const double b = elementRadians(216.57 + 45037.5082 * t);
    const double c = elementRadians(312.69 + 32964.3577 * t);
    const double dp = elementRadians(350.74 + 445267.1142 * t - 0.00144 * t2);
    const double ep = elementRadians(231.19 + 20.20 * t);
    const double h = elementRadians(353.40 + 65928.7155 * t);
    const double longitudeCorrection = 0.00134 * std::cos(a) + 0.00154 * std::cos(b) +
                                       0.00200 * std::cos(c) + 0.00179 * std::sin(dp) +
                                       0.00178 * std::sin(ep);
    const double sunLongitude = astro::reduceAngleShortPi(
        mean.sunLongitude + v - mean.sunAnomaly + astro::degToRadShortPi(longitudeCorrection));
    radius += 0.00000543 * std::sin(a) + 0.00001575 * std::sin(b) + 0.00001627 * std::sin(c) +
              0.00003076 * std::cos(dp) + 0.00000927 * std::sin(h);
    state.sunLongitude = sunLongitude;
    state.sunDistance = radius;

    const double obliquity =
        elementRadians(23.4522944444444 - 0.0130125 * t - 0.00000164 * t2 + 0.000000503 * t3);
    state.obliquity = obliquity;
    const double sinE = std::sin(obliquity);
    const double cosE = std::cos(obliquity);

    EquatorialPlace sun;
    sun.dec = astro::arcSineShortPi(std::sin(sunLongitude) * sinE);
    sun.ra = astro::fullCircleAngle(std::sin(sunLongitude) * cosE, std::cos(sunLongitude));
    sun = apparentPlace(sun, obliquity, state.nutationLongitude, state.nutationObliquity,
                        sunLongitude, true);

    // The Moon: elements with their long-period corrections (degrees), then
    // the three series.
    const double s1 = std::sin(elementRadians(51.2 + 20.2 * t));
    const double s2 = 0.003964 * std::sin(elementRadians(346.56 + 132.87 * t - 0.0091731 * t2));
    const double sOmega = std::sin(mean.node);
    const double nodeTerm = elementRadians(nodeDegrees(t) + 275.05 - 2.30 * t);
    const double moonLongitude = astro::reduceAngleShortPi(
        mean.moonLongitude + astro::degToRadShortPi(0.000233 * s1 + s2 + 0.001964 * sOmega));
    const double m =
        astro::reduceAngleShortPi(mean.sunAnomaly - astro::degToRadShortPi(0.001778 * s1));
    const double mp = astro::reduceAngleShortPi(
        mean.moonAnomaly + astro::degToRadShortPi(0.000817 * s1 + s2 + 0.002541 * sOmega));
    const double d = astro::reduceAngleShortPi(
        elementRadians(350.737486 + 445267.1142 * t - 0.001436 * t2 + 0.0000019 * t3) +
        astro::degToRadShortPi(0.002011 * s1 + s2 + 0.001964 * sOmega));
    const double f = astro::reduceAngleShortPi(
        elementRadians(11.250889 + 483202.0251 * t - 0.003211 * t2 - 0.0000003 * t3) +
        astro::degToRadShortPi(s2 - 0.024691 * sOmega - 0.004328 * std::sin(nodeTerm)));
    const double eFactor = 1.0 - 0.002495 * t - 0.00000752 * t2;

    const double lambda =
        moonLongitude +
        astro::degToRadShortPi(sumSeries(lunarLongitudeTerms, d, m, mp, f, eFactor, false));
    const double latitudeFactor = sumSeries(lunarLatitudeTerms, d, m, mp, f, eFactor, false);
    const double omega1 = 0.0004664 * std::cos(mean.node);
    const double omega2 = 0.0000754 * std::cos(nodeTerm);
    const double beta = astro::degToRadShortPi(latitudeFactor * (1.0 - omega1 - omega2));
    const double parallax = astro::degToRadShortPi(
        0.950724 + sumSeries(lunarParallaxTerms, d, m, mp, f, eFactor, true));

    EquatorialPlace moon;
    moon.ra =
        astro::fullCircleAngle(std::sin(lambda) * cosE - std::tan(beta) * sinE, std::cos(lambda));
    moon.dec =
        astro::arcSineShortPi(std::sin(beta) * cosE + std::cos(beta) * sinE * std::sin(lambda));
    moon = apparentPlace(moon, obliquity, state.nutationLongitude, state.nutationObliquity,
                         sunLongitude, false);
    state.moonRa = moon.ra;
    state.moonDec = moon.dec;
    state.moonParallax = parallax;
    state.sinMoonParallax = std::sin(parallax);

    if (lunarMode) {
        // The shadow centre: opposite the Sun, at the Moon's distance, so its
        // parallax is the Moon's.
        const double moonDistance = 0.0000426346256684492 / std::sin(parallax);
        state.targetRa = astro::reduceAngleShortPi(sun.ra + astro::kPi);
        state.targetDec = -sun.dec;
        state.sinTargetParallax = std::sin(arcsecondsToRadians(8.794 / moonDistance));
    } else {
        state.targetRa = sun.ra;
        state.targetDec = sun.dec;
        state.sinTargetParallax = std::sin(arcsecondsToRadians(8.794 / radius));
    }
}

} // namespace vesk::umbrix
