// Greenwich sidereal time: the Earth's rotation angle and the mean and
// apparent sidereal time of an instant of Universal Time.
#pragma once

namespace vesk::eclipse {

/// Greenwich mean sidereal time, radians [0, 2 pi), at jdUt (Julian day,
/// U.T.1) with jdTt the same instant in Terrestrial Time: the Earth rotation
/// angle and the IAU 2006 polynomial (Capitaine, Wallace and Chapront, A&A
/// 412, 2003, eq. 42; Explanatory Supplement to the Astronomical Almanac,
/// 3rd ed., 2013, sect. 6.6).
double greenwichMeanSiderealTime(double jdUt, double jdTt);

/// Greenwich apparent sidereal time, radians [0, 2 pi): the mean sidereal
/// time plus the equation of the equinoxes, nutationLongitude (delta psi)
/// times the cosine of meanObliquity, both radians (the complementary
/// terms, below 0.003", are left out).
double greenwichApparentSiderealTime(double jdUt, double jdTt, double nutationLongitude,
                                     double meanObliquity);

} // namespace vesk::eclipse
