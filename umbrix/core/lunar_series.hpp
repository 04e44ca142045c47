// The three periodic series of the Moon's place: longitude (50 terms),
// latitude (45 terms) and horizontal parallax (30 terms). The terms are data
// (lunar_series.cpp); sun_moon_geocentric.cpp sums them.
#pragma once

#include <array>
#include <cstdint>

namespace vesk::umbrix {

/// One periodic term: coefficient x E^ePower x sin or cos of the argument
/// d D + m M + mPrime M' + f F (D, M, M', F the Moon's corrected elements).
struct LunarSeriesTerm {
    std::int8_t d;      ///< multiple of D, the Moon's mean elongation
    std::int8_t m;      ///< multiple of M, the Sun's mean anomaly
    std::int8_t mPrime; ///< multiple of M', the Moon's mean anomaly
    std::int8_t f;      ///< multiple of F, the Moon's argument of latitude
    std::int8_t ePower; ///< power of the eccentricity factor E (0, 1 or 2)
    double coefficient; ///< degrees
};

/// Longitude terms (sines), degrees, added to the mean longitude L'.
extern const std::array<LunarSeriesTerm, 50> lunarLongitudeTerms;
/// Latitude terms (sines), degrees, summed into the latitude factor B.
extern const std::array<LunarSeriesTerm, 45> lunarLatitudeTerms;
/// Parallax terms (cosines), degrees, added to 0.950724.
extern const std::array<LunarSeriesTerm, 30> lunarParallaxTerms;

} // namespace vesk::umbrix
