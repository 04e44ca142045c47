// Local circumstances of a solar eclipse at one site, from its Besselian
// elements: the contacts C1 to C4 and the maximum, the magnitude and the
// obscuration, the Sun's altitude and azimuth at each, the duration of the
// central phase, on the WGS84 ellipsoid at the site's height.
//
// Chauvenet's iteration: Explanatory Supplement to the Astronomical
// Ephemeris (1961), 9.4; Explanatory Supplement to the Astronomical Almanac
// (1992), 8.3.4; J. Meeus, Elements of Solar Eclipses 1951-2200 (1989),
// ch. 11.
#pragma once

#include "eclipse_geometry/besselian_elements.hpp"

#include <vector>

namespace vesk::eclipse {

/// An observing site.
struct ObservingSite {
    double latitude = 0;     ///< geodetic, degrees, north positive, -90 to 90
    double longitude = 0;    ///< degrees, east positive, -180 to 180
    double heightMetres = 0; ///< above the ellipsoid (about sea level), metres
};

/// The events of a solar eclipse at a site, in the order they follow.
enum class SolarEvent {
    partialBegin, ///< C1: the discs first touch
    centralBegin, ///< C2: totality or annularity begins
    maximum,      ///< the centres nearest
    centralEnd,   ///< C3
    partialEnd    ///< C4
};

/// One event at the site.
struct LocalEvent {
    SolarEvent event = SolarEvent::maximum;
    double hours = 0;       ///< hours (T.T.) from the elements' reference
    double jdTt = 0;        ///< Julian day, Terrestrial Time
    double jdUt = 0;        ///< Julian day, Universal Time (with the elements' ΔT)
    double sunAltitude = 0; ///< geometric, degrees (negative: below the horizon)
    double sunAzimuth = 0;  ///< degrees from north through east
};

/// What the site sees.
struct SolarLocalCircumstances {
    /// The events in time order: none when the penumbra misses the site;
    /// C1, maximum, C4 for a partial eclipse; the five for a central one.
    /// An event beyond the span of the elements is left out.
    std::vector<LocalEvent> events;
    double magnitude = 0;              ///< at maximum: fraction of the Sun's diameter covered
    double obscuration = 0;            ///< at maximum: fraction of the Sun's disc covered
    double moonSunRatio = 0;           ///< ratio of the apparent diameters at maximum
    bool central = false;              ///< the central phase is seen (C2 and C3)
    bool total = false;                ///< the central phase is total (else annular)
    double centralDurationSeconds = 0; ///< C3 - C2, seconds (0 when not central)

    bool seen() const { return !events.empty(); }
};

/// The local circumstances of the eclipse of `elements` at `site`.
SolarLocalCircumstances solarLocalCircumstances(const BesselianPolynomials& elements,
                                                const ObservingSite& site);

/// Fraction of the Sun's disc of radius sunRadius covered by the Moon's of
/// radius moonRadius at centre distance `distance` (any one unit): the area
/// of the lens of the two discs over the Sun's.
double solarObscuration(double sunRadius, double moonRadius, double distance);

/// The altitude raised by the refraction of air at `pressure` millibar and
/// `temperature` °C (Sæmundsson's formula, Meeus, Astronomical Algorithms,
/// 2nd ed., ch. 16); below -2° (far under the horizon) it is left as it is.
double refractedAltitude(double trueAltitude, double pressure, double temperature);

} // namespace vesk::eclipse
