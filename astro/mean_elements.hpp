// The mean elements of the Sun and the Moon of the series of Meeus,
// Astronomical Formulae for Calculators ("Solar coordinates", "The Moon's
// position"), for t Julian centuries from 1900 January 0.5
// (julianCenturiesSince1900): each polynomial in degrees, not reduced, as
// the series write it (every caller adds its own corrections to the
// degrees before it reduces them); the arguments of the Moon's additive
// terms; and the eclipse routines' set of elements in radians.
//
// Where the two chapters write an element differently, both forms are here,
// named apart: the Sun's mean anomaly (35999.04975 T in the solar
// coordinates, 35999.0498 T in the Moon's position) and the argument of the
// Moon's node term (summed in degrees, or turned to radians in two parts).
#pragma once

namespace vesk::astro {

/// The Sun's mean longitude L, degrees: 279.69668 + 36000.76892 t +
/// 0.0003025 t^2.
double sunMeanLongitudeDegrees(double t);

/// The Sun's mean anomaly M of the solar coordinates, degrees:
/// 358.475833 + 35999.04975 t - 0.000150 t^2 - 0.0000033 t^3.
double sunMeanAnomalyDegrees(double t);

/// The Sun's mean anomaly M as the Moon's position writes it, degrees:
/// 358.475833 + 35999.0498 t - 0.000150 t^2 - 0.0000033 t^3 (the rate
/// rounded to 35999.0498: 0.00005 t degree above sunMeanAnomalyDegrees).
double sunMeanAnomalyLunarDegrees(double t);

/// The Moon's mean longitude L', degrees: 270.434164 + 481267.8831 t -
/// 0.001133 t^2 + 0.0000019 t^3.
double moonMeanLongitudeDegrees(double t);

/// The Moon's mean anomaly M', degrees: 296.104608 + 477198.8491 t +
/// 0.009192 t^2 + 0.0000144 t^3.
double moonMeanAnomalyDegrees(double t);

/// The Moon's mean elongation from the Sun D, degrees: 350.737486 +
/// 445267.1142 t - 0.001436 t^2 + 0.0000019 t^3.
double moonMeanElongationDegrees(double t);

/// The Moon's mean distance from its ascending node F, degrees: 11.250889 +
/// 483202.0251 t - 0.003211 t^2 - 0.0000003 t^3.
double moonArgumentOfLatitudeDegrees(double t);

/// The longitude of the Moon's mean ascending node Omega, degrees:
/// 259.183275 - 1934.142 t + 0.002078 t^2 + 0.0000022 t^3.
double moonNodeLongitudeDegrees(double t);

/// The factor E of the terms in the Sun's mean anomaly (the decreasing
/// eccentricity of the Earth's orbit): 1 - 0.002495 t - 0.00000752 t^2.
double moonEccentricityFactor(double t);

/// The argument of the Moon's first additive term, degrees: 51.2 + 20.2 t.
double moonAdditiveArgument1Degrees(double t);

/// The argument of the Moon's second additive term (Venus), degrees:
/// 346.56 + 132.87 t - 0.0091731 t^2.
double moonAdditiveArgument2Degrees(double t);

/// The argument of the node term of F, degrees, summed in degrees:
/// (Omega + 275.05) - 2.30 t.
double moonNodeTermDegrees(double t);

/// The argument of the node term of F in radians, as two parts turned to
/// radians apart: degToRad(275.05 - 2.3 t) + degToRad(Omega). It differs
/// from degToRad(moonNodeTermDegrees(t)) in the last bits.
double moonNodeTermRadians(double t);

/// The eclipse routines' mean elements: radians reduced to one turn with
/// kShortPi (reducedRadiansShortPi).
struct MeanElements {
    double sunLongitude = 0;  ///< L
    double sunAnomaly = 0;    ///< M (sunMeanAnomalyDegrees)
    double moonLongitude = 0; ///< L'
    double moonAnomaly = 0;   ///< M'
    double node = 0;          ///< Omega, longitude of the Moon's ascending node
};

/// The mean elements of the instant t, radians in [0, kShortTwoPi).
MeanElements meanElements(double t);

} // namespace vesk::astro
