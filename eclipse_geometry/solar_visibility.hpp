// What a site sees of a solar eclipse when the Sun rises or sets during it:
// sunrise and sunset as almanacs give them (the Sun's upper limb on the
// sea-level horizon, 34' of refraction, no dip for the site's height), the
// magnitude and the obscuration at any instant, and the eclipse's events in
// time order with sunrise and sunset among them, each marked seen or not.
//
// The rising and setting rule: U.S. Naval Observatory, "Rise, Set, and
// Twilight Definitions"; Explanatory Supplement to the Astronomical Almanac
// (1992), 9.33: the centre 50' (34' + a semidiameter of 16') below the
// horizon. The instantaneous magnitude and obscuration: J. Meeus, Elements
// of Solar Eclipses 1951-2200 (1989), ch. 11.
#pragma once

#include "eclipse_geometry/besselian_elements.hpp"
#include "eclipse_geometry/solar_local.hpp"

#include <optional>
#include <vector>

namespace vesk::eclipse {

/// The geometric altitude of the Sun's centre at sunrise and sunset,
/// degrees: -(34' + 16').
inline constexpr double risingAltitude = -50.0 / 60.0;

/// The Sun's geometric altitude (degrees, above the ellipsoid's horizon) at
/// `hours` (T.T. from the elements' reference) seen from `site`.
double sunAltitudeAt(const BesselianPolynomials& elements, const ObservingSite& site, double hours);

/// True when the Sun's upper limb stands above the sea-level horizon (its
/// geometric altitude `altitude`, degrees, at or above risingAltitude).
inline bool sunIsUp(double altitude) {
    return altitude >= risingAltitude;
}

/// How much of the Sun the Moon covers at one instant.
struct EclipsePhase {
    double magnitude = 0;   ///< fraction of the Sun's diameter covered (0 when the discs part)
    double obscuration = 0; ///< fraction of the Sun's disc covered, 0 to 1
};

/// The phase at `hours` seen from `site`: the distance m of the axis from
/// the site on the plane and the radii L1', L2' there give the magnitude
/// (L1' - m) / (L1' + L2') and, with the Sun's and the Moon's radii
/// (L1' +- L2') / 2, the obscuration. 0 and 0 outside the penumbra.
EclipsePhase phaseAt(const BesselianPolynomials& elements, const ObservingSite& site, double hours);

/// The kinds of events a site sees, in the order of a day.
enum class SeenEventKind {
    partialBegin, ///< C1
    centralBegin, ///< C2
    maximum,
    centralEnd, ///< C3
    partialEnd, ///< C4
    sunrise,    ///< the upper limb rises during the eclipse
    sunset      ///< the upper limb sets during the eclipse
};

/// The event's name as vesk-calc writes it: "partialBegin", ..., "sunrise", "sunset".
const char* seenEventName(SeenEventKind kind);

/// One event of the eclipse at the site.
struct SeenEvent {
    SeenEventKind kind = SeenEventKind::maximum;
    double hours = 0;       ///< T.T. from the elements' reference
    double jdTt = 0;        ///< Julian day, Terrestrial Time
    double jdUt = 0;        ///< Julian day, Universal Time (the elements' ΔT)
    double sunAltitude = 0; ///< geometric, degrees
    double sunAzimuth = 0;  ///< degrees from north through east
    bool visible = false;   ///< the Sun is up (sunrise and sunset count as seen)
    EclipsePhase phase;     ///< at the instant
};

/// The eclipse as the site sees it.
struct SeenEclipse {
    SolarLocalCircumstances local; ///< the contacts whatever the horizon
    /// local's events with sunrise and sunset between C1 and C4 among them,
    /// in time order; empty when the penumbra misses the site.
    std::vector<SeenEvent> events;

    /// Some part of the eclipse happens with the Sun up.
    bool anyVisible() const;
    /// The event of `kind`, if the eclipse has it.
    std::optional<SeenEvent> event(SeenEventKind kind) const;
    /// The maximum is seen (the Sun is up then).
    bool maximumVisible() const;
};

/// Sunrise and sunset (the upper limb crossing the horizon) between the
/// instants `fromHours` and `toHours` (T.T. from the elements' reference),
/// in time order, each to about a millisecond; a Sun that stays up or down
/// gives none.
std::vector<SeenEvent> horizonCrossings(const BesselianPolynomials& elements,
                                        const ObservingSite& site, double fromHours,
                                        double toHours);

/// The local circumstances at `site` with the horizon taken into account.
SeenEclipse seenEclipse(const BesselianPolynomials& elements, const ObservingSite& site);

} // namespace vesk::eclipse
