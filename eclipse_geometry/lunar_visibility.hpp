// What a site sees of a lunar eclipse: the Moon counts as up while its upper
// limb stands above the sea-level horizon (34' of refraction, no dip for the
// site's height: the Sun's rule of solar_visibility.hpp with the Moon's own
// semidiameter), and moonrise and moonset during the eclipse take their
// places among the contacts, each event marked seen or not.
//
// The rising and setting rule: U.S. Naval Observatory, "Rise, Set, and
// Twilight Definitions"; Explanatory Supplement to the Astronomical Almanac
// (1992), 9.33 (the Moon's topocentric upper limb, refraction 34').
#pragma once

#include "eclipse_geometry/lunar_eclipse.hpp"
#include "eclipse_geometry/solar_local.hpp"

#include <vector>

namespace vesk::eclipse {

/// The refraction at the horizon of the rising and setting rule, degrees (34').
inline constexpr double horizonRefraction = 34.0 / 60.0;

/// True when the Moon's upper limb stands above the sea-level horizon: its
/// centre's topocentric geometric altitude `trueAltitude` plus its
/// semidiameter `semidiameter` (both degrees) at or above -34'.
inline bool moonIsUp(double trueAltitude, double semidiameter) {
    return trueAltitude + semidiameter >= -horizonRefraction;
}

/// The Moon's upper limb above (positive) or below the rising altitude at
/// `hours` (T.T. from the shadow's reference) seen from `site`, degrees:
/// trueAltitude + semidiameter + 34'.
double moonLimbAboveHorizon(const LunarPolynomials& shadow, const ObservingSite& site,
                            double hours);

/// The event's name as vesk-calc writes it: "penumbralBegin", ..., "penumbralEnd".
const char* lunarEventName(LunarEvent event);

/// What an event of a lunar eclipse at a site is.
enum class SeenLunarKind {
    contact,  ///< one of the eclipse's contacts or its maximum
    moonrise, ///< the upper limb rises during the eclipse
    moonset   ///< the upper limb sets during the eclipse
};

/// One event of a lunar eclipse at a site.
struct SeenLunarEvent {
    SeenLunarKind kind = SeenLunarKind::contact;
    LunarEvent contact = LunarEvent::maximum; ///< which contact, for SeenLunarKind::contact
    double hours = 0;                         ///< T.T. from the shadow's reference
    double jdTt = 0;                          ///< Julian day, Terrestrial Time
    double jdUt = 0;                          ///< Julian day, Universal Time (the shadow's ΔT)
    MoonInSky sky;                            ///< the Moon's place in the site's sky then
    bool visible = false; ///< the Moon is up (moonrise and moonset count as seen)
};

/// A lunar eclipse as one site sees it.
struct SeenLunarEclipse {
    LunarCircumstances circumstances; ///< the contacts and magnitudes, the same everywhere
    /// The contacts with moonrise and moonset between the first and the last
    /// among them, in time order; empty when the Moon misses the penumbra.
    std::vector<SeenLunarEvent> events;

    /// Some part of the eclipse happens with the Moon up.
    bool anyVisible() const;
};

/// Moonrise and moonset (the upper limb crossing the horizon) between
/// `fromHours` and `toHours` (T.T. from the shadow's reference), in time
/// order, each to about a millisecond; a Moon that stays up or down gives
/// none.
std::vector<SeenLunarEvent> moonHorizonCrossings(const LunarPolynomials& shadow,
                                                 const ObservingSite& site, double fromHours,
                                                 double toHours);

/// The lunar eclipse of `shadow` seen from `site`.
SeenLunarEclipse seenLunarEclipse(const LunarPolynomials& shadow, const ObservingSite& site);

} // namespace vesk::eclipse
