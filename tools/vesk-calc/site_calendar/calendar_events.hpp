// A year's calendar for one site: the solar and lunar eclipses as the site
// sees them (the contacts, the maximum, and the Sun or the Moon rising or
// setting during the eclipse; what happens below the horizon is left out)
// and the Moon's four main phases, each an item with its moments in U.T.
//
// Which eclipses a year has: umbrix's eclipse search. Their circumstances:
// the Besselian elements and the lunar shadow fitted on JPL's ephemeris with
// the observed ΔT (eclipse_geometry), with the horizon rules of
// solar_visibility and lunar_visibility. The phases: crescent's series, whose
// instants are dynamical time, moved to U.T. by the ephemeris's observed ΔT.
#pragma once

#include "eclipse_geometry/solar_local.hpp"
#include "ephemeris/ephemeris.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vesk::sitecalendar {

/// The years a calendar is made for: those crescent computes the phases of.
inline constexpr int firstYear = 1900;
inline constexpr int lastYear = 2200;

/// A U.T. date and time of day to the second.
struct UtcTime {
    int year = 0;  ///< astronomical numbering
    int month = 0; ///< 1-12
    int day = 0;   ///< 1-31
    int hour = 0;  ///< 0-23
    int minute = 0;
    int second = 0;
};

/// The U.T. date and time of the Julian day `jdUt` (from 0 on), rounded to
/// the nearest multiple of `stepSeconds` (1 or 60) of the day, so that 59.6 s
/// carry into the next minute and 23:59:59.6 into the next day.
UtcTime utcTimeOf(double jdUt, int stepSeconds = 1);

/// What an item of the calendar is.
enum class ItemKind { solarEclipse, lunarEclipse, moonPhase };

/// One moment of an item.
struct CalendarMoment {
    /// Its name as the table writes it: "partialBegin", "centralBegin",
    /// "maximum", "centralEnd", "partialEnd", "sunrise", "sunset" (solar);
    /// "penumbralBegin", "partialBegin", "totalBegin", "maximum", "totalEnd",
    /// "partialEnd", "penumbralEnd", "moonrise", "moonset" (lunar);
    /// "newMoon", "firstQuarter", "fullMoon", "lastQuarter" (phases).
    std::string event;
    std::string label; ///< the same in words: "Partial phase begins", "Sunset", "Full Moon"
    double jdUt = 0;   ///< Julian day, U.T.
    /// The Sun's (solar) or the Moon's (lunar) altitude, refracted for
    /// 1013 mb and 10 °C, and azimuth from north through east, degrees;
    /// none for a phase.
    std::optional<double> altitude, azimuth;
    /// Solar: the fraction of the Sun's diameter and of its disc covered,
    /// at the maximum and at sunrise and sunset. Lunar: the umbral magnitude
    /// (the penumbral one for a penumbral eclipse) at the maximum.
    std::optional<double> magnitude, obscuration;
};

/// One item: an eclipse as the site sees it, or a phase.
struct CalendarItem {
    ItemKind kind = ItemKind::moonPhase;
    /// Solar: "total", "annular" (the central phase seen with the Sun up) or
    /// "partial". Lunar: "total", "partial" or "penumbral". Empty for a phase.
    std::string type;
    /// In time order, each seen (a phase: its one moment); never empty.
    std::vector<CalendarMoment> moments;
    /// The largest magnitude seen (solar); the umbral magnitude at maximum,
    /// or the penumbral one for a penumbral eclipse (lunar); 0 for a phase.
    double magnitude = 0;
    /// Solar: how long the central phase lasts at the site, seconds, when it
    /// is seen (0 otherwise).
    double centralDurationSeconds = 0;
    bool beginsUnseen = false; ///< the eclipse begins before the body rises
    bool endsUnseen = false;   ///< the body sets before the eclipse ends
    /// "jpl" or "analytic", the ephemeris of an eclipse; empty for a phase.
    std::string ephemeris;
    double deltaTSeconds = 0; ///< T.D.T. - U.T. of the item's U.T. times
    int stepSeconds = 1;      ///< the times are given to the second, a phase's to the minute

    double firstJdUt() const { return moments.front().jdUt; }
    double lastJdUt() const { return moments.back().jdUt; }
};

/// The calendar of one year at one site.
struct YearCalendar {
    int year = 0;
    eclipse::ObservingSite site;
    std::vector<CalendarItem> items; ///< in the order of their first moments
};

/// The eclipses of `year` (firstYear to lastYear) that `site` sees, one item
/// each; those wholly below the horizon or missing the site are left out.
/// Throws ephemeris::EphemerisError when the ephemeris cannot answer.
std::vector<CalendarItem> seenEclipsesOf(ephemeris::Ephemeris& ephemeris, int year,
                                         const eclipse::ObservingSite& site);

/// The Moon's main phases whose U.T. instant, to the minute, falls in `year`
/// (firstYear to lastYear), one item each, in time order. Throws
/// ephemeris::EphemerisError as seenEclipsesOf.
std::vector<CalendarItem> phasesOf(ephemeris::Ephemeris& ephemeris, int year);

/// The whole calendar: seenEclipsesOf and phasesOf in the order of their
/// first moments. Throws std::out_of_range for a year outside firstYear to
/// lastYear, ephemeris::EphemerisError as seenEclipsesOf.
YearCalendar yearCalendar(ephemeris::Ephemeris& ephemeris, int year,
                          const eclipse::ObservingSite& site);

} // namespace vesk::sitecalendar
