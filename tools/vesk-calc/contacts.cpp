// vesk-calc contacts: the local circumstances of one eclipse of a year's list
// at a site, from JPL's ephemeris and the observed ΔT (or the one given with
// --delta-t): one row per event in time order (for a solar eclipse sunrise
// and sunset among them when the Sun rises or sets during it), with the U.T.
// date and hour, the Sun's or the Moon's altitude and azimuth and whether the
// event is seen; as a table, or with --json as one object for scripts.
#include "tools/vesk-calc/subcommand.hpp"

#include "eclipse_geometry/civil_date.hpp"
#include "eclipse_geometry/from_ephemeris.hpp"
#include "eclipse_geometry/lunar_visibility.hpp"
#include "eclipse_geometry/solar_local.hpp"
#include "eclipse_geometry/solar_path.hpp"
#include "eclipse_geometry/solar_visibility.hpp"
#include "umbrix/core/eclipse_search.hpp"

#include <cmath>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace vesk::calc {

namespace {

/// The largest T.D.T. - U.T. accepted, seconds.
constexpr double largestDeltaTSeconds = 1e6;
/// Air of the refracted altitudes: millibar and degrees C.
constexpr double contactPressure = 1013.0;
constexpr double contactTemperature = 10.0;

/// The columns of a row, as the table's header and the JSON's keys name them.
const std::vector<std::string> columns = {
    "event",   "jde",       "year",        "month",     "day",           "hourUt", "altitude",
    "azimuth", "magnitude", "obscuration", "ephemeris", "deltaTSeconds", "visible"};

/// One row: the event, its instant (T.T. and the U.T. date and hour), the
/// altitude and azimuth, the magnitudes when given, what computed it, and
/// whether the event is seen ("1") or happens with the body below the horizon ("0").
using Rows = std::vector<std::vector<std::string>>;

void addEvent(Rows& rows, const char* name, double jdTt, double jdUt, double altitude,
              double azimuth, const std::string& magnitude, const std::string& obscuration,
              const char* ephemeris, double deltaT, bool visible) {
    const eclipse::CivilDate date = eclipse::civilDateOf(jdUt);
    rows.push_back({name, shortestNumber(jdTt), std::to_string(date.year),
                    std::to_string(date.month), std::to_string(date.day), shortestNumber(date.hour),
                    shortestNumber(altitude), shortestNumber(azimuth), magnitude, obscuration,
                    ephemeris, shortestNumber(deltaT), visible ? "1" : "0"});
}

/// What the JSON says of the whole answer besides its rows.
struct Answer {
    eclipse::ObservingSite site;
    bool found = false;      ///< the ephemeris found the eclipse
    eclipse::CivilDate date; ///< of greatest eclipse, U.T.
    std::string kind; ///< "total", "annular", "hybrid", "partial", ... ; "penumbral" for the Moon
    std::string ephemeris;
    double deltaTSeconds = 0;
};

/// "Total (non-central)" as a JSON word: "total non-central".
std::string kindWord(eclipse::PathKind kind) {
    switch (kind) {
    case eclipse::PathKind::total:
        return "total";
    case eclipse::PathKind::annular:
        return "annular";
    case eclipse::PathKind::hybrid:
        return "hybrid";
    case eclipse::PathKind::nonCentralTotal:
        return "total non-central";
    case eclipse::PathKind::nonCentralAnnular:
        return "annular non-central";
    case eclipse::PathKind::partial:
        break;
    }
    return "partial";
}

/// A text as a JSON string (the texts here hold no characters to escape
/// but the quote and the backslash).
std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

/// The answer as one JSON object: site, eclipse, ephemeris, deltaTSeconds
/// and the events, each with the table's columns as keys (numbers as
/// numbers, an empty field as null, visible as true or false).
void writeJson(const Answer& answer, const Rows& rows) {
    std::ostringstream out;
    out << "{\n  \"site\": {\"longitude\": " << shortestNumber(answer.site.longitude)
        << ", \"latitude\": " << shortestNumber(answer.site.latitude)
        << ", \"height\": " << shortestNumber(answer.site.heightMetres) << "},\n";
    if (answer.found) {
        out << "  \"eclipse\": {\"year\": " << answer.date.year
            << ", \"month\": " << answer.date.month << ", \"day\": " << answer.date.day
            << ", \"kind\": " << jsonString(answer.kind)
            << "},\n  \"ephemeris\": " << jsonString(answer.ephemeris)
            << ",\n  \"deltaTSeconds\": " << shortestNumber(answer.deltaTSeconds) << ",\n";
    } else {
        out << "  \"eclipse\": null,\n  \"ephemeris\": null,\n  \"deltaTSeconds\": null,\n";
    }
    out << "  \"events\": [";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out << (r == 0 ? "\n" : ",\n") << "    {";
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string& field = rows[r][c];
            out << (c == 0 ? "" : ", ") << jsonString(columns[c]) << ": ";
            if (columns[c] == "event" || columns[c] == "ephemeris") {
                out << jsonString(field);
            } else if (columns[c] == "visible") {
                out << (field == "1" ? "true" : "false");
            } else {
                out << (field.empty() ? "null" : field);
            }
        }
        out << "}";
    }
    out << (rows.empty() ? "]\n}\n" : "\n  ]\n}\n");
    std::cout << out.str();
}

int runContacts(const Arguments& all) {
    Arguments args;
    std::optional<double> deltaT;
    bool json = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == "--json") {
            json = true;
        } else if (all[i] == "--delta-t") {
            if (i + 1 >= all.size()) {
                throw UsageError{"--delta-t needs a number of seconds"};
            }
            deltaT =
                parseInRange(all[++i], "--delta-t", -largestDeltaTSeconds, largestDeltaTSeconds);
        } else {
            args.push_back(all[i]);
        }
    }
    if (args.size() != 6) {
        throw UsageError{"expected 6 arguments"};
    }
    const double year = parseInRange(args[0], "the year", -4713, 6500);
    if (args[1] != "sun" && args[1] != "moon") {
        throw UsageError{"the body must be 'sun' or 'moon', not '" + args[1] + "'"};
    }
    const bool lunar = args[1] == "moon";
    const long long n = parseInteger(args[2], "the eclipse number");
    eclipse::ObservingSite site;
    site.longitude = parseInRange(args[3], "longitude", -180, 180);
    site.latitude = parseInRange(args[4], "latitude", -89.999, 89.999);
    site.heightMetres = parseInRange(args[5], "heightMetres", 0, 12000);

    // The year's list as umbrix finds it names the eclipse; its instant is
    // where the ephemeris looks for it.
    umbrix::EclipseSearchState search;
    search.body = lunar ? umbrix::Body::moon : umbrix::Body::sun;
    umbrix::searchEclipses(static_cast<float>(year), search);
    if (n < 1 || n > search.eclipseCount) {
        throw UsageError{"the eclipse number must be from 1 to " +
                         std::to_string(search.eclipseCount) + " for that year, not '" + args[2] +
                         "'"};
    }
    const double listedJdTt = search.eclipseTable[static_cast<std::size_t>(n - 1)].jde;

    // Every row is computed before the first is written: a refusal leaves
    // no table behind.
    Rows rows;
    Answer answer;
    answer.site = site;
    try {
        ephemeris::Ephemeris ephemeris;
        if (lunar) {
            const std::optional<eclipse::LunarElements> l =
                eclipse::lunarElementsNear(ephemeris, listedJdTt, deltaT);
            // None: the Moon misses the shadow by the ephemeris.
            if (l) {
                const char* source = ephemeris::sourceName(l->source);
                const eclipse::LunarCircumstances circumstances =
                    eclipse::lunarCircumstances(l->shadow);
                for (const eclipse::LunarContact& c : circumstances.contacts) {
                    const eclipse::MoonInSky sky = eclipse::moonInSky(l->shadow, c.hours, site);
                    // Seen while the Moon's upper limb is above the sea-level
                    // horizon, 34' of refraction there (as for the Sun).
                    const double radius =
                        l->shadow.moonRadius.value(c.hours) * 180.0 / std::numbers::pi;
                    addEvent(rows, eclipse::lunarEventName(c.event), c.jdTt, c.jdUt, sky.altitude,
                             sky.azimuth, "", "", source, l->shadow.deltaTSeconds,
                             eclipse::moonIsUp(sky.trueAltitude, radius));
                }
                answer.found = true;
                answer.date =
                    eclipse::civilDateOf(l->greatestJdTt - l->shadow.deltaTSeconds / 86400);
                answer.kind = circumstances.umbralMagnitude >= 1  ? "total"
                              : circumstances.umbralMagnitude > 0 ? "partial"
                                                                  : "penumbral";
                answer.ephemeris = source;
                answer.deltaTSeconds = l->shadow.deltaTSeconds;
            }
        } else if (const std::optional<eclipse::SolarElements> s =
                       eclipse::solarElementsNear(ephemeris, listedJdTt, deltaT)) {
            const char* source = ephemeris::sourceName(s->source);
            const eclipse::SeenEclipse seen = eclipse::seenEclipse(s->elements, site);
            for (const eclipse::SeenEvent& e : seen.events) {
                // The figures of the maximum, and of sunrise and sunset: the
                // part of the Sun covered when it stands on the horizon.
                const bool figures = e.kind == eclipse::SeenEventKind::maximum ||
                                     e.kind == eclipse::SeenEventKind::sunrise ||
                                     e.kind == eclipse::SeenEventKind::sunset;
                addEvent(
                    rows, eclipse::seenEventName(e.kind), e.jdTt, e.jdUt,
                    eclipse::refractedAltitude(e.sunAltitude, contactPressure, contactTemperature),
                    e.sunAzimuth, figures ? shortestNumber(e.phase.magnitude) : "",
                    figures ? shortestNumber(e.phase.obscuration) : "", source,
                    s->elements.deltaTSeconds, e.visible);
            }
            const double greatestJdUt = s->greatestJdTt - s->elements.deltaTSeconds / 86400;
            answer.found = true;
            answer.date = eclipse::civilDateOf(greatestJdUt);
            answer.ephemeris = source;
            answer.deltaTSeconds = s->elements.deltaTSeconds;
            // The kind of the path, from the elements (the date and hour of
            // greatest eclipse as the path's request).
            eclipse::PathRequest request;
            request.year = answer.date.year;
            request.month = answer.date.month;
            request.day = answer.date.day;
            request.hourUt = answer.date.hour;
            request.deltaTSeconds = s->elements.deltaTSeconds;
            const std::optional<eclipse::EclipsePath> path =
                eclipse::solarPath(s->elements, request);
            answer.kind = path ? kindWord(path->kind) : "partial";
        }
    } catch (const ephemeris::EphemerisError& e) {
        throw UsageError{e.what()};
    }
    if (json) {
        writeJson(answer, rows);
        return 0;
    }
    writeRow(columns);
    for (const std::vector<std::string>& row : rows) {
        writeRow(row);
    }
    return 0;
}

const Registration registration{Subcommand{
    "contacts",
    "contacts <year> <sun|moon> <n> <longitude> <latitude> <heightMetres> [--delta-t SECONDS] "
    "[--json]",
    "contacts of the n-th eclipse of a year's list (as 'eclipses' lists them) seen from a site",
    &runContacts}};

} // namespace

} // namespace vesk::calc
