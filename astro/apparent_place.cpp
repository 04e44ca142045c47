// Obliquity, nutation and aberration: the apparent place; see apparent_place.hpp.
#include "astro/apparent_place.hpp"

#include "astro/angles.hpp"

#include <cmath>

namespace vesk::astro {

// Computes the tilt of the ecliptic and the nutation for a time in Julian centuries, and shifts a
// right ascension and declination by nutation and aberration. apparentPlace takes obliquity and
// nutation as plain radian arguments, so they have to be evaluated first, for the same instant as
// the place. No state is kept between calls.
double meanObliquity(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return reducedRadiansShortPi(23.4522944444444 - 0.0130125 * t - 0.00000164 * t2 +
                                 0.000000503 * t3);
}

Nutation nutation(const MeanElements& e, double t) {
    const double l2 = 2.0 * e.sunLongitude;
    const double lp2 = 2.0 * e.moonLongitude;
    const double m = e.sunAnomaly;
    const double mp = e.moonAnomaly;
    const double om = e.node;
    // Amplitudes are in arcseconds. Longitude sums sines and obliquity cosines: with om = kPi / 2
    // and t = 0 the leading term gives -17.2327 here and about 0 in eps.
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
    Nutation n;
    n.longitude = arcsecondsToRadiansShortPi(psi);
    n.obliquity = arcsecondsToRadiansShortPi(eps);
    return n;
}

EquatorialPlaceRadians apparentPlace(EquatorialPlaceRadians place, double obliquity,
                                     double nutationLongitude, double nutationObliquity,
                                     double sunLongitude, bool aberration) {
    // This is 20.49 / 3600 degrees with the minus sign of the aberration formulas folded in. A
    // kappa of 0 makes dRa2 and dDec2 vanish, leaving nutation alone.
    const double kappa = aberration ? degToRadShortPi(-0.005691666666666666) : 0.0;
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

    // All four corrections are computed from the uncorrected place and then added, so neither
    // effect feeds into the other.
    const double dRa1 =
        (cosE + sinE * sinA * tanD) * nutationLongitude - cosA * tanD * nutationObliquity;
    const double dDec1 = sinE * cosA * nutationLongitude + sinA * nutationObliquity;
    const double dRa2 = kappa * (cosA * cosSun * cosE + sinA * sinSun) / cosD;
    const double dDec2 =
        kappa * ((tanE * cosD - sinA * sinD) * cosSun * cosE + cosA * sinD * sinSun);

    EquatorialPlaceRadians result;
    // A correction can carry a right ascension near 0 below it, hence the new reduction.
    // Declination is signed and must not be folded into a turn.
    result.ra = reduceAngleShortPi(place.ra + dRa1 + dRa2);
    result.dec = place.dec + dDec1 + dDec2;
    return result;
}

} // namespace vesk::astro
