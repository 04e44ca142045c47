// A lunar eclipse from the places of the Sun and the Moon: the Moon's
// centre relative to the axis of the Earth's shadow and the radii of the
// penumbra, the umbra and the Moon, fitted as polynomials in time; the
// contacts, the greatest eclipse and the magnitudes; the Moon's place in a
// site's sky at each.
//
// The Earth's atmosphere enlarges its shadow; the canons take it in one of
// two ways, with P the Moon's and Ps the Sun's equatorial horizontal
// parallax and Ss the Sun's semidiameter (F. Espenak and J. Meeus, Five
// Millennium Canon of Lunar Eclipses, NASA TP-2009-214172, sect. 1.4):
//  - Chauvenet's rule (1891), the radii enlarged by 1/50, with the Earth's
//    mean radius at latitude 45° (0.998340 of the equatorial):
//      Rp = 1.02 (0.998340 P + Ss + Ps),   Ru = 1.02 (0.998340 P - Ss + Ps);
//    the Astronomical Almanac's rule, and the one of NASA's catalogue of
//    lunar eclipses 1701-2200 that the suite is checked against (its
//    magnitudes and semi-durations agree with it, not with Danjon's).
//  - Danjon's rule (1951), the Earth's radius enlarged by 1/85:
//      Rp = 1.01 P + Ss + Ps,   Ru = 1.01 P - Ss + Ps;
//    the Connaissance des Temps' rule and the Five Millennium Canon's; its
//    magnitudes are about 0.005 (umbral) and 0.026 (penumbral) smaller.
#pragma once

#include "eclipse_geometry/besselian_elements.hpp"
#include "eclipse_geometry/solar_local.hpp"

#include <optional>
#include <vector>

namespace vesk::eclipse {

/// The Moon and the shadow at one instant. Angles in radians, as seen from
/// the Earth's centre; x, y are the direction cosines of the Moon's centre
/// on the plane of the sky through the shadow's centre (x toward the east,
/// y north), so that sqrt(x^2 + y^2) is the sine of their separation.
struct LunarShadowInstant {
    double x = 0, y = 0;
    double penumbra = 0;     ///< radius of the penumbra, Rp
    double umbra = 0;        ///< radius of the umbra, Ru
    double moonRadius = 0;   ///< the Moon's semidiameter (k = 0.2725076)
    double moonParallax = 0; ///< the Moon's equatorial horizontal parallax, Pm
};

/// How the shadow is enlarged (see above).
enum class ShadowEnlargement { chauvenet, danjon };

/// The rule of the suite's lunar eclipses: the rule of the catalogue it is
/// checked against.
inline constexpr ShadowEnlargement suiteShadowRule = ShadowEnlargement::chauvenet;

/// The instant's quantities from the apparent places (the shadow's centre is
/// the point opposite the apparent Sun).
LunarShadowInstant lunarShadowFromPlaces(const SunMoonPlaces& places,
                                         ShadowEnlargement rule = suiteShadowRule);

/// The same as polynomials in t, hours (T.T.) from the reference instant,
/// with the Moon's place and the sidereal time for the sites' skies.
struct LunarPolynomials {
    double referenceJdTt = 0;
    double halfSpanHours = 0;
    double deltaTSeconds = 0;
    int degree = 0;
    double residualXY = 0; ///< largest residual of x and y at the fit's instants, radians
    TimePolynomial x, y, penumbra, umbra, moonRadius, moonParallax;
    TimePolynomial moonRightAscension, moonDeclination, siderealTime; ///< radians, unwrapped

    double utOfHours(double t) const;
};

/// Fits the lunar quantities over referenceJdTt +- halfSpanHours from the
/// places at fitInstants Chebyshev nodes, the degree raised from 4 until x
/// and y are within 1e-9 radians (0.2") at every instant.
LunarPolynomials fitLunarShadow(const PlacesAt& placesAt, double referenceJdTt,
                                double halfSpanHours, double deltaTSeconds,
                                ShadowEnlargement rule = suiteShadowRule);

/// The events of a lunar eclipse, in the order they follow.
enum class LunarEvent {
    penumbralBegin, ///< P1: the Moon's disc enters the penumbra
    partialBegin,   ///< U1: it enters the umbra
    totalBegin,     ///< U2: the whole Moon is inside the umbra
    maximum,        ///< the Moon's centre nearest the axis
    totalEnd,       ///< U3
    partialEnd,     ///< U4
    penumbralEnd    ///< P4
};

/// One event, the same instant everywhere on the Earth.
struct LunarContact {
    LunarEvent event = LunarEvent::maximum;
    double hours = 0; ///< hours (T.T.) from the reference
    double jdTt = 0;
    double jdUt = 0;
};

/// The eclipse as the whole Earth sees it.
struct LunarCircumstances {
    std::vector<LunarContact> contacts; ///< in time order; none when the Moon misses the penumbra
    double penumbralMagnitude = 0;      ///< at maximum: (Rp + Sm - D) / (2 Sm)
    double umbralMagnitude = 0; ///< at maximum: (Ru + Sm - D) / (2 Sm), negative when penumbral
    double gamma =
        0; ///< the Moon's least distance from the axis, Earth equatorial radii, north positive
    double partialSemiDurationMinutes = 0;   ///< (U4 - U1) / 2; 0 without a partial phase
    double totalSemiDurationMinutes = 0;     ///< (U3 - U2) / 2; 0 without totality
    double penumbralSemiDurationMinutes = 0; ///< (P4 - P1) / 2
};

/// The instant of greatest eclipse, hours from the reference: the least
/// x^2 + y^2, by Newton's method from t = 0; nothing when it lies beyond
/// the span.
std::optional<double> lunarGreatestHours(const LunarPolynomials& shadow);

/// The maximum (least x^2 + y^2, by Newton's method) and the contacts, each
/// where the separation equals the sum or difference of the radii, within
/// the span of the polynomials.
LunarCircumstances lunarCircumstances(const LunarPolynomials& shadow);

/// The Moon in a site's sky at an instant.
struct MoonInSky {
    double altitude = 0;     ///< topocentric, refracted for 1013 mb and 10 °C, degrees
    double trueAltitude = 0; ///< topocentric, geometric (without refraction), degrees
    double azimuth = 0;      ///< degrees from north through east, [0, 360)
};

/// The Moon's topocentric altitude and azimuth at `hours` from the
/// reference, seen from `site` (Meeus, Astronomical Algorithms, 2nd ed.,
/// ch. 13 and 40).
MoonInSky moonInSky(const LunarPolynomials& shadow, double hours, const ObservingSite& site);

} // namespace vesk::eclipse
