// The Earth-Moon distance from the Moon's parallax, and the smallest and
// largest distances of a month.
#pragma once

#include <cstdint>

namespace vesk::crescent {

/// Earth-Moon distance (km, centre to centre) at Julian day `jd`, from the
/// Moon's horizontal parallax of its mean elements (31 periodic terms).
/// Source: Meeus, Astronomical Formulae for Calculators, "The Moon's position" (the horizontal
/// parallax; distance = 6378.14 km / sin parallax).
double moonDistanceKm(double jd);

/// One extreme of the distance: the distance (km) and its instant (Julian day).
struct DistanceExtreme {
    double distanceKm = 0;
    double julianDay = 0;
};

/// The smallest and the largest distance of a month.
struct DistanceExtremes {
    DistanceExtreme minimum;
    DistanceExtreme maximum;
};

/// Bracket width (days) at which the search for an extreme stops.
constexpr double extremeTolerance = 0.0006;

/// The smallest and largest Earth-Moon distance from 0h of the 1st of the
/// month to the last minute of its last day (0h of the next month is not in
/// the month). Every local extreme of the daily samples, the month's two
/// ends included, is narrowed down to a bracket under 0.0006 day, and the
/// best distance evaluated wins.
DistanceExtremes findDistanceExtremes(int month, std::int32_t year);

} // namespace vesk::crescent
