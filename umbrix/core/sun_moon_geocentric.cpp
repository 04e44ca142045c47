// Apparent geocentric places of the Sun and the Moon; see
// sun_moon_geocentric.hpp.
#include "umbrix/core/sun_moon_geocentric.hpp"

#include "astro/angles.hpp"
#include "astro/apparent_place.hpp"
#include "astro/julian_day.hpp"
#include "astro/mean_elements.hpp"
#include "umbrix/core/lunar_series.hpp"

#include <cmath>
#include <cstddef>

namespace vesk::umbrix {

namespace {

/// Sum of coefficient x E^ePower x sin (or cos) of each term's argument, degrees.
template <std::size_t N>
double sumSeries(const std::array<LunarSeriesTerm, N>& terms, double d, double m, double mp,
                 double f, double e, bool cosine) {
    // A term's ePower indexes this table directly, so it has to be 0, 1 or 2.
    const double ePowers[3] = {1.0, e, e * e};
    double sum = 0.0;
    for (const LunarSeriesTerm& term : terms) {
        const double argument = term.d * d + term.m * m + term.mPrime * mp + term.f * f;
        // The longitude and latitude series are summed with sines, the parallax series with
        // cosines; the arguments are in radians although the sum is in degrees.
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
        // Newton's correction for k - e sin k = M; the denominator stays positive as long as the
        // eccentricity is below 1.
        step = (meanAnomaly + eccentricity * std::sin(k) - k) / (1.0 - eccentricity * std::cos(k));
        // k is held within one turn, so the mean anomaly must come in the same range: from a value
        // a turn away the step would not shrink to the tolerance.
        k = astro::reduceAngleShortPi(k + step);
    } while (std::fabs(step) > tolerance);
    // The half-angle form yields -pi to pi, so for k beyond pi the result is negative: k = 270
    // degrees gives roughly -90, not 270. Callers must allow for the missing turn.
    return 2.0 *
           std::atan(std::tan(k / 2.0) * std::sqrt((1.0 + eccentricity) / (1.0 - eccentricity)));
}

// The Sun comes first because its longitude enters both apparentPlace calls and its finished place
// gives the shadow centre. The site-dependent fields of the state are left as they were.
void computeGeocentric(SkyState& state, double jde, bool lunarMode) {
    const double t = astro::julianCenturiesSince1900(jde);
    const double t2 = t * t;
    state.centuries = t;

    const astro::MeanElements mean = astro::meanElements(t);
    const astro::Nutation nutation = astro::nutation(mean, t);
    state.nutationLongitude = nutation.longitude;
    state.nutationObliquity = nutation.obliquity;

    // The Sun: elliptic motion, then the planetary and lunar perturbations.
    const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t2;
    const double v = solveKepler(mean.sunAnomaly, e);
    // Polar equation of the ellipse, in astronomical units: at t = 0 and v = 0 it gives about
    // 0.98325, the nearest distance.
    double radius = 1.00000023 * (1.0 - e * e) / (1.0 + e * std::cos(v));
    // These arguments are degrees growing with t, brought into one turn as radians. For t = 1 this
    // one is 22671.9841 degrees, which is 351.9841 after 62 turns.
    const double a = astro::reducedRadiansShortPi(153.23 + 22518.7541 * t);
    const double b = astro::reducedRadiansShortPi(216.57 + 45037.5082 * t);
    const double c = astro::reducedRadiansShortPi(312.69 + 32964.3577 * t);
    const double dp = astro::reducedRadiansShortPi(350.74 + 445267.1142 * t - 0.00144 * t2);
    const double ep = astro::reducedRadiansShortPi(231.19 + 20.20 * t);
    const double h = astro::reducedRadiansShortPi(353.40 + 65928.7155 * t);
    const double longitudeCorrection = 0.00134 * std::cos(a) + 0.00154 * std::cos(b) +
                                       0.00200 * std::cos(c) + 0.00179 * std::sin(dp) +
                                       0.00178 * std::sin(ep);
    // v minus the mean anomaly is the equation of the centre. The reduction also removes the whole
    // turn by which v falls short in the second half of the orbit.
    const double sunLongitude = astro::reduceAngleShortPi(
        mean.sunLongitude + v - mean.sunAnomaly + astro::degToRadShortPi(longitudeCorrection));
    radius += 0.00000543 * std::sin(a) + 0.00001575 * std::sin(b) + 0.00001627 * std::sin(c) +
              0.00003076 * std::cos(dp) + 0.00000927 * std::sin(h);
    state.sunLongitude = sunLongitude;
    state.sunDistance = radius;

    const double obliquity = astro::meanObliquity(t);
    state.obliquity = obliquity;
    const double sinE = std::sin(obliquity);
    const double cosE = std::cos(obliquity);

    astro::EquatorialPlaceRadians sun;
    sun.dec = astro::arcSineShortPi(std::sin(sunLongitude) * sinE);
    // The sine part goes first and the cosine part second, so the quadrant is kept; a plain
    // arctangent of the ratio would confuse opposite right ascensions.
    sun.ra = astro::fullCircleAngle(std::sin(sunLongitude) * cosE, std::cos(sunLongitude));
    sun = astro::apparentPlace(sun, obliquity, state.nutationLongitude, state.nutationObliquity,
                               sunLongitude, true);

    // The Moon: elements with their long-period corrections (degrees), then
    // the three series.
    const double s1 =
        std::sin(astro::reducedRadiansShortPi(astro::moonAdditiveArgument1Degrees(t)));
    // s2 already carries its coefficient in degrees and is added unscaled below, whereas s1 is a
    // bare sine that each element multiplies by its own factor.
    const double s2 =
        0.003964 * std::sin(astro::reducedRadiansShortPi(astro::moonAdditiveArgument2Degrees(t)));
    const double sOmega = std::sin(mean.node);
    const double nodeTerm = astro::reducedRadiansShortPi(astro::moonNodeTermDegrees(t));
    const double moonLongitude = astro::reduceAngleShortPi(
        mean.moonLongitude + astro::degToRadShortPi(0.000233 * s1 + s2 + 0.001964 * sOmega));
    // Only the Moon's series use this corrected solar anomaly; the Sun's own orbit above was
    // solved with the uncorrected one.
    const double m =
        astro::reduceAngleShortPi(mean.sunAnomaly - astro::degToRadShortPi(0.001778 * s1));
    const double mp = astro::reduceAngleShortPi(
        mean.moonAnomaly + astro::degToRadShortPi(0.000817 * s1 + s2 + 0.002541 * sOmega));
    const double d = astro::reduceAngleShortPi(
        astro::reducedRadiansShortPi(astro::moonMeanElongationDegrees(t)) +
        astro::degToRadShortPi(0.002011 * s1 + s2 + 0.001964 * sOmega));
    const double f = astro::reduceAngleShortPi(
        astro::reducedRadiansShortPi(astro::moonArgumentOfLatitudeDegrees(t)) +
        astro::degToRadShortPi(s2 - 0.024691 * sOmega - 0.004328 * std::sin(nodeTerm)));
    // The E of the Moon's series, raised to each term's ePower; it is not the orbital eccentricity
    // e used for the Sun.
    const double eFactor = astro::moonEccentricityFactor(t);

    // Left unreduced, since lambda is used only inside sines and cosines.
    const double lambda =
        moonLongitude +
        astro::degToRadShortPi(sumSeries(lunarLongitudeTerms, d, m, mp, f, eFactor, false));
    const double latitudeFactor = sumSeries(lunarLatitudeTerms, d, m, mp, f, eFactor, false);
    const double omega1 = 0.0004664 * std::cos(mean.node);
    const double omega2 = 0.0000754 * std::cos(nodeTerm);
    // The two node terms scale the whole latitude sum, by at most about 0.00054 of its size.
    const double beta = astro::degToRadShortPi(latitudeFactor * (1.0 - omega1 - omega2));
    const double parallax = astro::degToRadShortPi(
        0.950724 + sumSeries(lunarParallaxTerms, d, m, mp, f, eFactor, true));

    astro::EquatorialPlaceRadians moon;
    // Both parts of the usual ecliptic conversion are divided by cos(beta), which is positive for
    // the Moon's small latitudes, so the quadrant does not change.
    moon.ra =
        astro::fullCircleAngle(std::sin(lambda) * cosE - std::tan(beta) * sinE, std::cos(lambda));
    moon.dec =
        astro::arcSineShortPi(std::sin(beta) * cosE + std::cos(beta) * sinE * std::sin(lambda));
    moon = astro::apparentPlace(moon, obliquity, state.nutationLongitude, state.nutationObliquity,
                                sunLongitude, false);
    state.moonRa = moon.ra;
    state.moonDec = moon.dec;
    state.moonParallax = parallax;
    state.sinMoonParallax = std::sin(parallax);

    if (lunarMode) {
        // The shadow centre: opposite the Sun, at the Moon's distance, so its
        // parallax is the Moon's.
        const double moonDistance = 0.0000426346256684492 / std::sin(parallax);
        // Half a turn can carry the right ascension past 2pi, hence the reduction. sunLongitude
        // and sunDistance keep describing the Sun itself, even in lunar mode.
        state.targetRa = astro::reduceAngleShortPi(sun.ra + astro::kPi);
        state.targetDec = -sun.dec;
        state.sinTargetParallax = std::sin(astro::arcsecondsToRadiansShortPi(8.794 / moonDistance));
    } else {
        state.targetRa = sun.ra;
        state.targetDec = sun.dec;
        state.sinTargetParallax = std::sin(astro::arcsecondsToRadiansShortPi(8.794 / radius));
    }
}

} // namespace vesk::umbrix
