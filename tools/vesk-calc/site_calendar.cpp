// vesk-calc calendar: a year's eclipses as one site sees them and the Moon's
// main phases, as a table (one row per moment, the items in time order) and,
// with --ics FILE, as an iCalendar file to import into a calendar program.
#include "tools/vesk-calc/subcommand.hpp"

#include "platform/files.hpp"
#include "tools/vesk-calc/site_calendar/calendar_events.hpp"
#include "tools/vesk-calc/site_calendar/ics_writer.hpp"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace vesk::calc {

namespace {

using sitecalendar::CalendarItem;
using sitecalendar::CalendarMoment;

const std::vector<std::string> columns = {"item",        "type",      "event",        "utc",
                                          "jdUt",        "altitude",  "azimuth",      "magnitude",
                                          "obscuration", "ephemeris", "deltaTSeconds"};

const char* itemWord(sitecalendar::ItemKind kind) {
    switch (kind) {
    case sitecalendar::ItemKind::solarEclipse:
        return "solar";
    case sitecalendar::ItemKind::lunarEclipse:
        return "lunar";
    case sitecalendar::ItemKind::moonPhase:
        break;
    }
    return "phase";
}

/// "2026-08-12T17:36:47Z".
std::string isoText(const sitecalendar::UtcTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::string optionalNumber(const std::optional<double>& value) {
    return value ? shortestNumber(*value) : std::string();
}

void writeTable(const sitecalendar::YearCalendar& calendar) {
    writeRow(columns);
    for (const CalendarItem& item : calendar.items) {
        for (const CalendarMoment& m : item.moments) {
            writeRow({itemWord(item.kind), item.type, m.event,
                      isoText(sitecalendar::utcTimeOf(m.jdUt, item.stepSeconds)),
                      shortestNumber(m.jdUt), optionalNumber(m.altitude), optionalNumber(m.azimuth),
                      optionalNumber(m.magnitude), optionalNumber(m.obscuration), item.ephemeris,
                      shortestNumber(item.deltaTSeconds)});
        }
    }
}

/// The time now in U.T., for DTSTAMP.
sitecalendar::UtcTime now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm t{};
    gmtime_r(&seconds, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

int runCalendar(const Arguments& args) {
    Arguments values;
    std::string icsFile;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--ics") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                throw UsageError{"--ics needs a file name"};
            }
            icsFile = args[++i];
        } else {
            values.push_back(args[i]);
        }
    }
    if (values.size() != 4) {
        throw UsageError{"expected year, longitude, latitude and heightMetres"};
    }
    const int year = static_cast<int>(parseIntegerInRange(
        values[0], "the year", sitecalendar::firstYear, sitecalendar::lastYear));
    eclipse::ObservingSite site;
    site.longitude = parseInRange(values[1], "longitude", -180, 180);
    site.latitude = parseInRange(values[2], "latitude", -89.999, 89.999);
    site.heightMetres = parseInRange(values[3], "heightMetres", 0, 12000);

    // Everything is computed before anything is written: a refusal leaves
    // neither a table nor a file behind.
    sitecalendar::YearCalendar calendar;
    try {
        ephemeris::Ephemeris ephemeris;
        calendar = sitecalendar::yearCalendar(ephemeris, year, site);
    } catch (const ephemeris::EphemerisError& e) {
        throw UsageError{e.what()};
    }
    if (!icsFile.empty()) {
        // Through a file beside it renamed over it: a failure leaves any old
        // file as it was.
        try {
            platform::replaceFileAtomically(icsFile, sitecalendar::icsText(calendar, now()));
        } catch (const platform::FileError& e) {
            throw UsageError{e.what()};
        }
    }
    writeTable(calendar);
    return 0;
}

const Registration registration{Subcommand{
    "calendar", "calendar <year> <longitude> <latitude> <heightMetres> [--ics FILE]",
    "a year's (1900-2200) eclipses as a site sees them and the Moon's main phases, in U.T.; "
    "with --ics also as an iCalendar file",
    &runCalendar}};

} // namespace

} // namespace vesk::calc
