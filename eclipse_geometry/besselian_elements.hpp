// Besselian elements of a solar eclipse: the shadow axis and the two shadow
// cones on the fundamental plane, from the geocentric places of the Sun and
// the Moon at one instant, and the same fitted as polynomials in time over
// the eclipse, as the canons publish them.
//
// Explanatory Supplement to the Astronomical Almanac (1992), ch. 8
// "Eclipses of the Sun and Moon"; J. Meeus, Elements of Solar Eclipses
// 1951-2200 (1989), ch. 2-3; F. Espenak and J. Meeus, Five Millennium
// Canon of Solar Eclipses (NASA TP-2006-214141), sect. 1.4 for the radii.
#pragma once

#include "eclipse_geometry/time_polynomial.hpp"

#include <functional>

namespace vesk::eclipse {

/// The Moon's radius in Earth equatorial radii: for the penumbra (the
/// mean radius of its limb) and for the umbra, the width of the path and
/// the central duration (the radius of the valleys of its limb), as the
/// Five Millennium Canon takes them.
inline constexpr double moonRadiusPenumbral = 0.2725076;
inline constexpr double moonRadiusUmbral = 0.272281;
/// The Sun's semidiameter at one astronomical unit, arcseconds (the
/// canon's 15'59.63").
inline constexpr double sunSemidiameterAtOneAu = 959.63;

/// What the elements are made from at one instant: the apparent geocentric
/// places of date of the Sun and the Moon and the Greenwich apparent
/// sidereal time.
struct SunMoonPlaces {
    double sunRightAscension = 0;  ///< radians, true equator and equinox of date
    double sunDeclination = 0;     ///< radians
    double sunDistanceAu = 0;      ///< astronomical units
    double moonRightAscension = 0; ///< radians
    double moonDeclination = 0;    ///< radians
    double moonDistanceAu = 0;     ///< astronomical units
    double siderealTime = 0; ///< Greenwich apparent sidereal time at the instant's U.T., radians
};

/// Besselian elements of one instant. Lengths in Earth equatorial radii,
/// angles in radians; the rates, when filled, per hour.
struct BesselianElements {
    double x = 0, y = 0; ///< the axis on the fundamental plane (x toward the east, y north)
    double z = 0;        ///< the Moon's height above the plane, toward the Sun
    double d = 0;        ///< declination of the axis, toward the Sun
    double mu = 0;       ///< Greenwich hour angle of the axis (not reduced: it grows with time)
    double l1 = 0;       ///< radius of the penumbra on the plane
    double l2 = 0;       ///< radius of the umbra on the plane (negative: the umbra is total)
    double tanF1 = 0, tanF2 = 0; ///< tangents of the half-angles of the two cones
    double xDot = 0, yDot = 0, dDot = 0, muDot = 0, l1Dot = 0, l2Dot = 0;
    double xDotDot = 0, yDotDot = 0; ///< second derivatives of x and y, per hour squared
};

/// The elements of the instant of `places` (no rates): the axis from the
/// Moon toward the Sun, the Moon on the plane through the Earth's centre
/// perpendicular to it, the cones tangent to both bodies.
BesselianElements elementsFromPlaces(const SunMoonPlaces& places);

/// The largest residual of x and y that a fit may leave, Earth radii.
inline constexpr double largestFitResidual = 1e-6;

/// Besselian elements as polynomials in t, hours of Terrestrial Time from
/// the reference instant.
struct BesselianPolynomials {
    double referenceJdTt = 0; ///< t = 0, Julian day (T.T.), a whole hour
    double halfSpanHours = 0; ///< the fit holds for |t| up to this
    double deltaTSeconds = 0; ///< T.T. - U.T. under mu, seconds
    int degree = 0;           ///< degree of every polynomial
    double residualXY = 0;    ///< largest residual of x and y at the fit's instants, Earth radii
    TimePolynomial x, y, z, d, mu, l1, l2, tanF1, tanF2;

    /// The elements and their rates at t hours (T.T.) from the reference.
    BesselianElements at(double t) const;
    /// t of an instant of U.T. (Julian day).
    double hoursOfUt(double jdUt) const;
    /// The Julian day (U.T.) of t.
    double utOfHours(double t) const;
};

/// The places at an instant given as a Julian day (T.T.); throws when the
/// ephemeris behind it cannot answer.
using PlacesAt = std::function<SunMoonPlaces(double jdTt)>;

/// The number of instants the elements are computed at for a fit.
inline constexpr int fitInstants = 25;

/// Fits the elements over referenceJdTt +- halfSpanHours from the places at
/// fitInstants Chebyshev nodes of the span (fitted with mu unwrapped). The
/// degree starts at 4 and is raised until x and y are within
/// largestFitResidual at every instant; a span where no degree reaches it
/// (below fitInstants) keeps the best and says so in residualXY.
BesselianPolynomials fitBesselianElements(const PlacesAt& placesAt, double referenceJdTt,
                                          double halfSpanHours, double deltaTSeconds);

} // namespace vesk::eclipse
