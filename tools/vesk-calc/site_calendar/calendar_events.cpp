// A year's calendar for one site; see calendar_events.hpp.
#include "tools/vesk-calc/site_calendar/calendar_events.hpp"

#include "crescent/core/phases.hpp"
#include "eclipse_geometry/civil_date.hpp"
#include "eclipse_geometry/from_ephemeris.hpp"
#include "eclipse_geometry/lunar_visibility.hpp"
#include "eclipse_geometry/solar_visibility.hpp"
#include "umbrix/core/eclipse_search.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vesk::sitecalendar {

namespace {

/// Air of the refracted altitudes of the Sun: millibar and degrees C (the
/// Moon's come refracted for the same air).
constexpr double pressure = 1013.0;
constexpr double temperature = 10.0;

// `central` is "Totality" or "Annularity", so the same cases serve both kinds of eclipse. With no
// default case, a compiler that warns about unhandled enumerators can point out a new one; it
// would otherwise be labelled "Sunset".
std::string solarLabel(eclipse::SeenEventKind kind, const std::string& central) {
    switch (kind) {
    case eclipse::SeenEventKind::partialBegin:
        return "Partial phase begins";
    case eclipse::SeenEventKind::centralBegin:
        return central + " begins";
    case eclipse::SeenEventKind::maximum:
        return "Maximum";
    case eclipse::SeenEventKind::centralEnd:
        return central + " ends";
    case eclipse::SeenEventKind::partialEnd:
        return "Partial phase ends";
    case eclipse::SeenEventKind::sunrise:
        return "Sunrise";
    case eclipse::SeenEventKind::sunset:
        break;
    }
    return "Sunset";
}

// Built like solarLabel: the last enumerator leaves the switch and takes the final return, which a
// value without a case would also reach.
std::string lunarLabel(eclipse::LunarEvent event) {
    switch (event) {
    case eclipse::LunarEvent::penumbralBegin:
        return "Penumbral eclipse begins";
    case eclipse::LunarEvent::partialBegin:
        return "Partial eclipse begins";
    case eclipse::LunarEvent::totalBegin:
        return "Total eclipse begins";
    case eclipse::LunarEvent::maximum:
        return "Maximum";
    case eclipse::LunarEvent::totalEnd:
        return "Total eclipse ends";
    case eclipse::LunarEvent::partialEnd:
        return "Partial eclipse ends";
    case eclipse::LunarEvent::penumbralEnd:
        break;
    }
    return "Penumbral eclipse ends";
}

/// The solar eclipse of `elements` as `site` sees it; none when no part of
/// it is seen.
std::optional<CalendarItem> seenSolarItem(const eclipse::SolarElements& elements,
                                          const eclipse::ObservingSite& site) {
    const eclipse::SeenEclipse seen = eclipse::seenEclipse(elements.elements, site);
    if (!seen.anyVisible()) {
        return std::nullopt;
    }
    CalendarItem item;
    item.kind = ItemKind::solarEclipse;
    item.ephemeris = ephemeris::sourceName(elements.source);
    item.deltaTSeconds = elements.elements.deltaTSeconds;
    // Used only in the labels of the central events; whether the site sees any of them is found
    // out in the loop.
    const std::string central = seen.local.total ? "Totality" : "Annularity";
    bool centralSeen = false;
    for (const eclipse::SeenEvent& e : seen.events) {
        // Unseen events give no moment, but they stay in seen.events, where beginsUnseen and
        // endsUnseen still look at them.
        if (!e.visible) {
            continue;
        }
        CalendarMoment m;
        m.event = eclipse::seenEventName(e.kind);
        m.label = solarLabel(e.kind, central);
        m.jdUt = e.jdUt;
        m.altitude = eclipse::refractedAltitude(e.sunAltitude, pressure, temperature);
        m.azimuth = e.sunAzimuth;
        // Only these three events carry magnitude and obscuration; the contacts leave them unset.
        // The item keeps the largest magnitude among the visible ones, so when the maximum falls
        // below the horizon, the value at sunrise or sunset stands in for it.
        if (e.kind == eclipse::SeenEventKind::maximum ||
            e.kind == eclipse::SeenEventKind::sunrise || e.kind == eclipse::SeenEventKind::sunset) {
            m.magnitude = e.phase.magnitude;
            m.obscuration = e.phase.obscuration;
            item.magnitude = std::max(item.magnitude, e.phase.magnitude);
        }
        // One visible end of the central phase is enough, for instance when the Sun sets during
        // totality.
        centralSeen = centralSeen || e.kind == eclipse::SeenEventKind::centralBegin ||
                      e.kind == eclipse::SeenEventKind::centralEnd;
        item.moments.push_back(m);
    }
    // The type is what the site sees: if neither end of the central phase is visible, the item is
    // "partial" with a central duration of 0, even where seen.local.total is set. If just one end
    // is visible, the duration is still the full one from seen.local.
    item.type = !centralSeen ? "partial" : seen.local.total ? "total" : "annular";
    item.centralDurationSeconds = centralSeen ? seen.local.centralDurationSeconds : 0;
    // Read from the first and last of all events, not from item.moments, which holds visible ones
    // only.
    item.beginsUnseen = !seen.events.front().visible;
    item.endsUnseen = !seen.events.back().visible;
    return item;
}

/// The lunar eclipse of `elements` as `site` sees it; none when the Moon is
/// down all through it (or misses the penumbra).
std::optional<CalendarItem> seenLunarItem(const eclipse::LunarElements& elements,
                                          const eclipse::ObservingSite& site) {
    const eclipse::SeenLunarEclipse seen = eclipse::seenLunarEclipse(elements.shadow, site);
    if (!seen.anyVisible()) {
        return std::nullopt;
    }
    const double umbral = seen.circumstances.umbralMagnitude;
    CalendarItem item;
    item.kind = ItemKind::lunarEclipse;
    // Unlike a solar item, this one is typed by the eclipse itself, not by the part the site sees:
    // an umbral magnitude of 1.2 gives "total", 0.4 "partial" and -0.1 "penumbral". In the last
    // case the penumbral magnitude is reported, as the umbral one would be zero or negative.
    item.type = umbral >= 1 ? "total" : umbral > 0 ? "partial" : "penumbral";
    item.magnitude = umbral > 0 ? umbral : seen.circumstances.penumbralMagnitude;
    item.ephemeris = ephemeris::sourceName(elements.source);
    item.deltaTSeconds = elements.shadow.deltaTSeconds;
    for (const eclipse::SeenLunarEvent& e : seen.events) {
        if (!e.visible) {
            continue;
        }
        CalendarMoment m;
        // Only a contact takes its name from e.contact; moonrise and moonset have fixed words.
        switch (e.kind) {
        case eclipse::SeenLunarKind::contact:
            m.event = eclipse::lunarEventName(e.contact);
            m.label = lunarLabel(e.contact);
            break;
        case eclipse::SeenLunarKind::moonrise:
            m.event = "moonrise";
            m.label = "Moonrise";
            break;
        case eclipse::SeenLunarKind::moonset:
            m.event = "moonset";
            m.label = "Moonset";
            break;
        }
        m.jdUt = e.jdUt;
        m.altitude = e.sky.altitude;
        m.azimuth = e.sky.azimuth;
        // The magnitude belongs to the maximum alone. The kind is tested first because e.contact
        // is used only for contacts.
        if (e.kind == eclipse::SeenLunarKind::contact &&
            e.contact == eclipse::LunarEvent::maximum) {
            m.magnitude = item.magnitude;
        }
        item.moments.push_back(m);
    }
    item.beginsUnseen = !seen.events.front().visible;
    item.endsUnseen = !seen.events.back().visible;
    return item;
}

/// The slots of umbrix's list of `year` for `body`, as the list holds them.
std::vector<umbrix::EclipseRecord> listedEclipses(int year, umbrix::Body body) {
    umbrix::EclipseSearchState search;
    search.body = body;
    umbrix::searchEclipses(static_cast<float>(year), search);
    // Copies just the filled slots, so the result outlives the local search state and is empty
    // when the count is 0.
    return {search.eclipseTable.begin(), search.eclipseTable.begin() + search.eclipseCount};
}

// Guards both public functions that take a year and build items. The calendar subcommand checks
// the same bounds on its argument, so there this exception is not expected.
void checkYear(int year) {
    if (year < firstYear || year > lastYear) {
        throw std::out_of_range("the calendar's years are " + std::to_string(firstYear) + " to " +
                                std::to_string(lastYear));
    }
}

// The word that the table prints in its event column, so changing one changes the output format.
const char* phaseEvent(crescent::Phase phase) {
    switch (phase) {
    case crescent::Phase::newMoon:
        return "newMoon";
    case crescent::Phase::firstQuarter:
        return "firstQuarter";
    case crescent::Phase::fullMoon:
        return "fullMoon";
    case crescent::Phase::lastQuarter:
        break;
    }
    return "lastQuarter";
}

// The readable counterpart of phaseEvent; the table does not print it.
const char* phaseLabel(crescent::Phase phase) {
    switch (phase) {
    case crescent::Phase::newMoon:
        return "New Moon";
    case crescent::Phase::firstQuarter:
        return "First Quarter";
    case crescent::Phase::fullMoon:
        return "Full Moon";
    case crescent::Phase::lastQuarter:
        break;
    }
    return "Last Quarter";
}

// Orders items by their first listed moment. For an eclipse that is the first one seen at the
// site, not the maximum.
bool byFirstMoment(const CalendarItem& a, const CalendarItem& b) {
    return a.firstJdUt() < b.firstJdUt();
}

} // namespace

UtcTime utcTimeOf(double jdUt, int stepSeconds) {
    // Julian days begin at noon, so midnight falls on .5: for 2461265.2345 the floor of
    // 2461264.7345 gives midnight at 2461264.5.
    const double midnight = std::floor(jdUt - 0.5) + 0.5;
    // Rounds to the nearest step since midnight. With steps of 60 s, 23:59:40 is 86380 s or
    // 1439.67 steps and becomes 1440.
    long long steps = std::llround((jdUt - midnight) * 86400.0 / stepSeconds);
    double day = midnight;
    // stepSeconds must be positive and divide 86400 evenly, as 1 and 60 do; otherwise the last
    // step of the day would not end at midnight.
    const long long stepsPerDay = 86400 / stepSeconds;
    // A full day of steps becomes 0:00 of the next day, so 24:00 is not returned and the date
    // moves along with the time.
    if (steps >= stepsPerDay) {
        steps -= stepsPerDay;
        day += 1;
    }
    const long long seconds = steps * stepSeconds;
    // A quarter of a day in, well clear of the day's ends, for the date.
    const eclipse::CivilDate date = eclipse::civilDateOf(day + 0.25);
    return {date.year,
            date.month,
            date.day,
            static_cast<int>(seconds / 3600),
            static_cast<int>(seconds / 60 % 60),
            static_cast<int>(seconds % 60)};
}

std::vector<CalendarItem> seenEclipsesOf(ephemeris::Ephemeris& ephemeris, int year,
                                         const eclipse::ObservingSite& site) {
    checkYear(year);
    std::vector<CalendarItem> items;
    for (const umbrix::EclipseRecord& r : listedEclipses(year, umbrix::Body::sun)) {
        // The listed jde only tells where to look; the elements come from the ephemeris. No ΔT is
        // imposed (std::nullopt). An eclipse for which no elements are found, or of which the site
        // sees nothing, is left out.
        if (const std::optional<eclipse::SolarElements> s =
                eclipse::solarElementsNear(ephemeris, r.jde, std::nullopt)) {
            if (std::optional<CalendarItem> item = seenSolarItem(*s, site)) {
                items.push_back(std::move(*item));
            }
        }
    }
    for (const umbrix::EclipseRecord& r : listedEclipses(year, umbrix::Body::moon)) {
        if (const std::optional<eclipse::LunarElements> l =
                eclipse::lunarElementsNear(ephemeris, r.jde, std::nullopt)) {
            if (std::optional<CalendarItem> item = seenLunarItem(*l, site)) {
                items.push_back(std::move(*item));
            }
        }
    }
    // The solar items were all added before the lunar ones, so the two groups are merged into time
    // order here.
    std::stable_sort(items.begin(), items.end(), byFirstMoment);
    return items;
}

std::vector<CalendarItem> phasesOf(ephemeris::Ephemeris& ephemeris, int year) {
    checkYear(year);
    // Each month's list reaches into the months beside it: the same phase
    // comes from the same lunation number, to the same bit.
    std::vector<crescent::PhaseEntry> entries;
    for (int month = 1; month <= 12; ++month) {
        for (const crescent::PhaseEntry& e : crescent::computeMonthPhases(month, year).entries) {
            // The exact comparison of doubles is intended: a tolerance is not needed for values
            // that repeat to the bit. Without this test, a phase near a month's end would be
            // listed twice.
            const bool known = std::any_of(entries.begin(), entries.end(), [&](const auto& k) {
                return k.julianDay == e.julianDay && k.fraction == e.fraction;
            });
            if (!known) {
                entries.push_back(e);
            }
        }
    }
    std::vector<CalendarItem> items;
    for (const crescent::PhaseEntry& e : entries) {
        CalendarItem item;
        item.kind = ItemKind::moonPhase;
        // Phases are given to the minute; the same step serves the year test below and the printed
        // time.
        item.stepSeconds = 60;
        item.deltaTSeconds = ephemeris.deltaTSecondsAtTt(e.julianDay);
        CalendarMoment m;
        m.event = phaseEvent(e.phase());
        m.label = phaseLabel(e.phase());
        // The phase instants are in T.D.T., so ΔT is taken off: 69 s, for example, is about 0.0008
        // day.
        m.jdUt = e.julianDay - item.deltaTSeconds / 86400.0;
        item.moments.push_back(m);
        // The year is tested on the rounded U.T., so it agrees with the printed date: a phase at
        // 23:59:40 on 31 December counts as 0:00 on 1 January and belongs to the next year. Phases
        // that the January and December lists bring in from neighbouring years are dropped here.
        if (utcTimeOf(m.jdUt, item.stepSeconds).year == year) {
            items.push_back(std::move(item));
        }
    }
    std::stable_sort(items.begin(), items.end(), byFirstMoment);
    return items;
}

// Joins both lists under one order. Either call may throw std::out_of_range for the year, and what
// the ephemeris throws passes through to the caller.
YearCalendar yearCalendar(ephemeris::Ephemeris& ephemeris, int year,
                          const eclipse::ObservingSite& site) {
    YearCalendar calendar;
    calendar.year = year;
    calendar.site = site;
    calendar.items = seenEclipsesOf(ephemeris, year, site);
    for (CalendarItem& phase : phasesOf(ephemeris, year)) {
        calendar.items.push_back(std::move(phase));
    }
    // Both lists are sorted already, but their items interleave. The sort is stable and eclipses
    // were added first, so an eclipse precedes a phase with the same first moment.
    std::stable_sort(calendar.items.begin(), calendar.items.end(), byFirstMoment);
    return calendar;
}

} // namespace vesk::sitecalendar
