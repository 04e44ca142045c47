// The Sun's and the Moon's mean elements; see mean_elements.hpp.
#include "astro/mean_elements.hpp"

#include "astro/angles.hpp"

namespace vesk::astro {

// Evaluates polynomials in t for the angles of the Sun and the Moon, for a factor that is 1 at t =
// 0 and for the arguments of small extra terms. The functions depend on t alone and share no
// state, so they can be called in any order. The angles come back in degrees that may span many
// turns or fall below zero; only meanElements reduces them, passing five through
// reducedRadiansShortPi. Both node-term functions build on moonNodeLongitudeDegrees, so a change
// to that series reaches them and meanElements alike.
double sunMeanLongitudeDegrees(double t) {
    const double t2 = t * t;
    return 279.69668 + 36000.76892 * t + 0.0003025 * t2;
}

double sunMeanAnomalyDegrees(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 358.475833 + 35999.04975 * t - 0.000150 * t2 - 0.0000033 * t3;
}

double sunMeanAnomalyLunarDegrees(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 358.475833 + 35999.0498 * t - 0.000150 * t2 - 0.0000033 * t3;
}

double moonMeanLongitudeDegrees(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 270.434164 + 481267.8831 * t - 0.001133 * t2 + 0.0000019 * t3;
}

double moonMeanAnomalyDegrees(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 296.104608 + 477198.8491 * t + 0.009192 * t2 + 0.0000144 * t3;
}

double moonMeanElongationDegrees(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 350.737486 + 445267.1142 * t - 0.001436 * t2 + 0.0000019 * t3;
}

double moonArgumentOfLatitudeDegrees(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 11.250889 + 483202.0251 * t - 0.003211 * t2 - 0.0000003 * t3;
}

double moonNodeLongitudeDegrees(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 259.183275 - 1934.142 * t + 0.002078 * t2 + 0.0000022 * t3;
}

double moonEccentricityFactor(double t) {
    const double t2 = t * t;
    return 1 - 0.002495 * t - 0.00000752 * t2;
}

double moonAdditiveArgument1Degrees(double t) {
    return 51.2 + 20.2 * t;
}

double moonAdditiveArgument2Degrees(double t) {
    const double t2 = t * t;
    return 346.56 + 132.87 * t - 0.0091731 * t2;
}

double moonNodeTermDegrees(double t) {
    // The sum stays unreduced: at t = 0 it is 259.183275 + 275.05 = 534.233275, more than one
    // turn.
    return moonNodeLongitudeDegrees(t) + 275.05 - 2.30 * t;
}

double moonNodeTermRadians(double t) {
    return degToRad(275.05 - 2.3 * t) + degToRad(moonNodeLongitudeDegrees(t));
}

MeanElements meanElements(double t) {
    MeanElements e;
    e.sunLongitude = reducedRadiansShortPi(sunMeanLongitudeDegrees(t));
    e.sunAnomaly = reducedRadiansShortPi(sunMeanAnomalyDegrees(t));
    e.moonLongitude = reducedRadiansShortPi(moonMeanLongitudeDegrees(t));
    e.moonAnomaly = reducedRadiansShortPi(moonMeanAnomalyDegrees(t));
    // The node moves backwards, so the reduction must also lift negative angles: at t = 1 the
    // polynomial gives -1674.9566448 degrees, five turns short of 125.0433552.
    e.node = reducedRadiansShortPi(moonNodeLongitudeDegrees(t));
    return e;
}

} // namespace vesk::astro
