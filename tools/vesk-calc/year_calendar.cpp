// vesk-calc calendar: a year of the sky to keep, seen from one site: the
// year's eclipses as the site sees them (solar: the contacts, sunrise and
// sunset with the Sun's upper limb above the sea-level horizon, and the
// magnitude; lunar: the contacts while the Moon's upper limb stands above
// that horizon, refraction 34') and the four main phases of the Moon, from
// JPL's ephemeris and the observed ΔT; as a table, and with --ics as an
// iCalendar file (one event per eclipse from its first contact seen to its
// last, one per phase).
#include "tools/vesk-calc/icalendar.hpp"
#include "tools/vesk-calc/subcommand.hpp"

#include "eclipse_geometry/civil_date.hpp"
#include "eclipse_geometry/from_ephemeris.hpp"
#include "eclipse_geometry/moon_phases.hpp"
#include "eclipse_geometry/solar_visibility.hpp"
#include "umbrix/core/eclipse_search.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>
#include <string>
#include <vector>

namespace vesk::calc {

namespace {

using eclipse::SeenEventKind;

/// The years of the calendar: those of the suite's phases.
constexpr int firstYear = 1900, lastYear = 2200;
/// The refraction at the horizon of the Moon's rising and setting, degrees.
constexpr double horizonRefraction = 34.0 / 60.0;
/// Air of the refracted altitudes shown: millibar and degrees C.
constexpr double pressure = 1013.0, temperature = 10.0;

/// One row of the table: an event of an eclipse seen, or a phase.
struct Row {
    std::string kind;  ///< "solarEclipse", "lunarEclipse", "phase"
    std::string event; ///< "partialBegin", ..., "sunset"; "fullMoon", ...
    double jdUt = 0;
    std::string altitude; ///< the Sun's or the Moon's, refracted, degrees; empty for a phase
    std::string magnitude, obscuration;
};

std::string wholeDegrees(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.0f", value);
    return text;
}

/// "17:37:12" of a Julian day (U.T.), rounded to the second.
std::string clockOf(double jdUt) {
    const long s = std::lround(eclipse::civilDateOf(std::round(jdUt * 86400) / 86400).hour * 3600);
    char text[64];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

/// "20260812" of a Julian day (U.T.).
std::string dateCode(double jdUt) {
    const eclipse::CivilDate d = eclipse::civilDateOf(jdUt);
    char text[48];
    std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
    return text;
}

/// The site in a UID: "3.7000W40.4200N650m".
std::string siteCode(const eclipse::ObservingSite& site) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f%c%.4f%c%.0fm", std::fabs(site.longitude),
                  site.longitude < 0 ? 'W' : 'E', std::fabs(site.latitude),
                  site.latitude < 0 ? 'S' : 'N', site.heightMetres);
    return text;
}

std::string uidOf(const std::string& kind, double jdUt, const eclipse::ObservingSite& site) {
    return kind + "-" + dateCode(jdUt) + "-" + siteCode(site) + "@vesk";
}

const char* solarEventWords(SeenEventKind kind) {
    switch (kind) {
    case SeenEventKind::partialBegin:
        return "Partial phase begins";
    case SeenEventKind::centralBegin:
        return "Central phase begins";
    case SeenEventKind::maximum:
        return "Maximum";
    case SeenEventKind::centralEnd:
        return "Central phase ends";
    case SeenEventKind::partialEnd:
        return "Partial phase ends";
    case SeenEventKind::sunrise:
        return "Sunrise";
    case SeenEventKind::sunset:
        break;
    }
    return "Sunset";
}

const char* lunarEventWords(eclipse::LunarEvent event) {
    switch (event) {
    case eclipse::LunarEvent::penumbralBegin:
        return "Penumbral phase begins";
    case eclipse::LunarEvent::partialBegin:
        return "Partial phase begins";
    case eclipse::LunarEvent::totalBegin:
        return "Totality begins";
    case eclipse::LunarEvent::maximum:
        return "Maximum";
    case eclipse::LunarEvent::totalEnd:
        return "Totality ends";
    case eclipse::LunarEvent::partialEnd:
        return "Partial phase ends";
    case eclipse::LunarEvent::penumbralEnd:
        break;
    }
    return "Penumbral phase ends";
}

const char* phaseWords(eclipse::MoonPhase phase) {
    switch (phase) {
    case eclipse::MoonPhase::newMoon:
        return "New moon";
    case eclipse::MoonPhase::firstQuarter:
        return "First quarter";
    case eclipse::MoonPhase::fullMoon:
        return "Full moon";
    case eclipse::MoonPhase::lastQuarter:
        break;
    }
    return "Last quarter";
}

/// A solar eclipse as the site sees it: its rows and its calendar event;
/// nothing when none of it is seen.
void addSolarEclipse(const eclipse::BesselianPolynomials& elements,
                     const eclipse::ObservingSite& site, std::vector<Row>& rows,
                     std::vector<CalendarEvent>& events) {
    const eclipse::SeenEclipse seen = eclipse::seenEclipse(elements, site);
    std::vector<eclipse::SeenEvent> visible;
    for (const eclipse::SeenEvent& e : seen.events) {
        if (e.visible) {
            visible.push_back(e);
        }
    }
    if (visible.empty()) {
        return;
    }
    // The most of the Sun seen covered: at the maximum when it is seen,
    // else at sunrise or sunset.
    double magnitude = 0;
    for (const eclipse::SeenEvent& e : visible) {
        magnitude = std::max(magnitude, e.phase.magnitude);
    }
    const bool centralSeen = std::any_of(visible.begin(), visible.end(), [](const auto& e) {
        return e.kind == SeenEventKind::centralBegin || e.kind == SeenEventKind::centralEnd;
    });
    const std::string kind = !centralSeen ? "Partial" : seen.local.total ? "Total" : "Annular";
    char summary[96];
    std::snprintf(summary, sizeof summary, "%s solar eclipse, magnitude %.3f", kind.c_str(),
                  magnitude);
    std::string description;
    for (const eclipse::SeenEvent& e : visible) {
        const double altitude = eclipse::refractedAltitude(e.sunAltitude, pressure, temperature);
        const bool figures = e.kind == SeenEventKind::maximum || e.kind == SeenEventKind::sunrise ||
                             e.kind == SeenEventKind::sunset;
        const bool horizon = e.kind == SeenEventKind::sunrise || e.kind == SeenEventKind::sunset;
        char line[160];
        if (horizon) {
            std::snprintf(line, sizeof line, "%s %s U.T., magnitude %.3f, obscuration %.3f\n",
                          solarEventWords(e.kind), clockOf(e.jdUt).c_str(), e.phase.magnitude,
                          e.phase.obscuration);
        } else if (figures) {
            std::snprintf(line, sizeof line,
                          "%s %s U.T., Sun %s\u00b0, magnitude %.3f, obscuration %.3f\n",
                          solarEventWords(e.kind), clockOf(e.jdUt).c_str(),
                          wholeDegrees(altitude).c_str(), e.phase.magnitude, e.phase.obscuration);
        } else {
            std::snprintf(line, sizeof line, "%s %s U.T., Sun %s\u00b0\n", solarEventWords(e.kind),
                          clockOf(e.jdUt).c_str(), wholeDegrees(altitude).c_str());
        }
        description += line;
        rows.push_back({"solarEclipse", eclipse::seenEventName(e.kind), e.jdUt,
                        shortestNumber(altitude), figures ? shortestNumber(e.phase.magnitude) : "",
                        figures ? shortestNumber(e.phase.obscuration) : ""});
    }
    if (seen.local.central && centralSeen) {
        char line[64];
        std::snprintf(line, sizeof line, "%s lasts %ldm %02lds here\n",
                      seen.local.total ? "Totality" : "Annularity",
                      std::lround(seen.local.centralDurationSeconds) / 60,
                      std::lround(seen.local.centralDurationSeconds) % 60);
        description += line;
    }
    description.pop_back();
    events.push_back({uidOf("solar-eclipse", visible.front().jdUt, site), visible.front().jdUt,
                      visible.back().jdUt, summary, description});
}

/// A lunar eclipse as the site sees it: the contacts with the Moon's upper
/// limb above the sea-level horizon.
void addLunarEclipse(const eclipse::LunarElements& l, const eclipse::ObservingSite& site,
                     std::vector<Row>& rows, std::vector<CalendarEvent>& events) {
    const eclipse::LunarCircumstances c = eclipse::lunarCircumstances(l.shadow);
    std::string description;
    double first = 0, last = 0;
    for (const eclipse::LunarContact& contact : c.contacts) {
        const eclipse::MoonInSky sky = eclipse::moonInSky(l.shadow, contact.hours, site);
        const double semidiameter =
            l.shadow.moonRadius.value(contact.hours) * 180.0 / std::numbers::pi;
        if (sky.trueAltitude + semidiameter + horizonRefraction < 0) {
            continue;
        }
        if (description.empty()) {
            first = contact.jdUt;
        }
        last = contact.jdUt;
        description += std::string(lunarEventWords(contact.event)) + " " + clockOf(contact.jdUt) +
                       " U.T., Moon " + wholeDegrees(sky.altitude) + "\u00b0\n";
        rows.push_back(
            {"lunarEclipse", eclipse::lunarEventName(contact.event), contact.jdUt,
             shortestNumber(sky.altitude),
             contact.event == eclipse::LunarEvent::maximum
                 ? shortestNumber(c.umbralMagnitude > 0 ? c.umbralMagnitude : c.penumbralMagnitude)
                 : "",
             ""});
    }
    if (description.empty()) {
        return;
    }
    description.pop_back();
    const bool penumbral = c.umbralMagnitude <= 0;
    const std::string kind = c.umbralMagnitude >= 1 ? "Total" : penumbral ? "Penumbral" : "Partial";
    char summary[96];
    std::snprintf(summary, sizeof summary, "%s lunar eclipse, %smagnitude %.3f", kind.c_str(),
                  penumbral ? "penumbral " : "",
                  penumbral ? c.penumbralMagnitude : c.umbralMagnitude);
    events.push_back({uidOf("lunar-eclipse", first, site), first, last, summary, description});
}

int runCalendar(const Arguments& all) {
    Arguments args;
    std::string icsFile;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == "--ics") {
            if (i + 1 >= all.size() || all[i + 1].empty()) {
                throw UsageError{"--ics needs a file name"};
            }
            icsFile = all[++i];
        } else {
            args.push_back(all[i]);
        }
    }
    if (args.size() != 4) {
        throw UsageError{"expected a year, a longitude, a latitude and a height"};
    }
    const int year =
        static_cast<int>(parseIntegerInRange(args[0], "the year", firstYear, lastYear));
    eclipse::ObservingSite site;
    site.longitude = parseInRange(args[1], "longitude", -180, 180);
    site.latitude = parseInRange(args[2], "latitude", -89.999, 89.999);
    site.heightMetres = parseInRange(args[3], "heightMetres", 0, 12000);

    std::vector<Row> rows;
    std::vector<CalendarEvent> events;
    try {
        ephemeris::Ephemeris ephemeris;
        for (const bool lunar : {false, true}) {
            // The year's list as umbrix finds it names the eclipses; the
            // ephemeris computes each from there.
            umbrix::EclipseSearchState search;
            search.body = lunar ? umbrix::Body::moon : umbrix::Body::sun;
            umbrix::searchEclipses(static_cast<float>(year), search);
            for (int n = 0; n < search.eclipseCount; ++n) {
                const double jdTt = search.eclipseTable[static_cast<std::size_t>(n)].jde;
                if (lunar) {
                    if (const auto l = eclipse::lunarElementsNear(ephemeris, jdTt, std::nullopt)) {
                        addLunarEclipse(*l, site, rows, events);
                    }
                } else if (const auto s =
                               eclipse::solarElementsNear(ephemeris, jdTt, std::nullopt)) {
                    addSolarEclipse(s->elements, site, rows, events);
                }
            }
        }
        for (const eclipse::MoonPhaseInstant& p : eclipse::moonPhasesOfYear(ephemeris, year)) {
            rows.push_back({"phase", eclipse::moonPhaseName(p.phase), p.jdUt, "", "", ""});
            std::string kind = eclipse::moonPhaseName(p.phase);
            events.push_back({uidOf(kind, p.jdUt, site), p.jdUt, p.jdUt, phaseWords(p.phase),
                              std::string(phaseWords(p.phase)) + " " + clockOf(p.jdUt) + " U.T."});
        }
    } catch (const ephemeris::EphemerisError& e) {
        throw UsageError{e.what()};
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.jdUt < b.jdUt; });
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.startJdUt < b.startJdUt; });
    if (!icsFile.empty()) {
        const double now = static_cast<double>(std::time(nullptr)) / 86400.0 + 2440587.5;
        writeOutputFile(icsFile, icalendarText(events, now));
    }
    writeRow({"kind", "event", "year", "month", "day", "hourUt", "altitude", "magnitude",
              "obscuration"});
    for (const Row& r : rows) {
        const eclipse::CivilDate d = eclipse::civilDateOf(r.jdUt);
        writeRow({r.kind, r.event, std::to_string(d.year), std::to_string(d.month),
                  std::to_string(d.day), shortestNumber(d.hour), r.altitude, r.magnitude,
                  r.obscuration});
    }
    return 0;
}

const Registration registration{Subcommand{
    "calendar", "calendar <year> <longitude> <latitude> <heightMetres> [--ics FILE]",
    "a year's eclipses as a site sees them and the Moon's phases (1900-2200), as a table and "
    "as iCalendar",
    &runCalendar}};

} // namespace

} // namespace vesk::calc
