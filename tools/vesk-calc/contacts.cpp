// vesk-calc contacts: the local circumstances of one eclipse of a year's list
// at a site, from JPL's ephemeris and the observed ΔT (or the one given with
// --delta-t): one row per event in time order, with the U.T. date and hour
// and the Sun's or the Moon's altitude and azimuth.
#include "tools/vesk-calc/subcommand.hpp"

#include "eclipse_geometry/civil_date.hpp"
#include "eclipse_geometry/from_ephemeris.hpp"
#include "eclipse_geometry/solar_local.hpp"
#include "umbrix/core/eclipse_search.hpp"

#include <string>
#include <vector>

namespace vesk::calc {

namespace {

/// The largest T.D.T. - U.T. accepted, seconds.
constexpr double largestDeltaTSeconds = 1e6;
/// Air of the refracted altitudes: millibar and degrees C.
constexpr double contactPressure = 1013.0;
constexpr double contactTemperature = 10.0;

const char* solarEventName(eclipse::SolarEvent event) {
    switch (event) {
    case eclipse::SolarEvent::partialBegin:
        return "partialBegin";
    case eclipse::SolarEvent::centralBegin:
        return "centralBegin";
    case eclipse::SolarEvent::maximum:
        return "maximum";
    case eclipse::SolarEvent::centralEnd:
        return "centralEnd";
    case eclipse::SolarEvent::partialEnd:
        break;
    }
    return "partialEnd";
}

const char* lunarEventName(eclipse::LunarEvent event) {
    switch (event) {
    case eclipse::LunarEvent::penumbralBegin:
        return "penumbralBegin";
    case eclipse::LunarEvent::partialBegin:
        return "partialBegin";
    case eclipse::LunarEvent::totalBegin:
        return "totalBegin";
    case eclipse::LunarEvent::maximum:
        return "maximum";
    case eclipse::LunarEvent::totalEnd:
        return "totalEnd";
    case eclipse::LunarEvent::partialEnd:
        return "partialEnd";
    case eclipse::LunarEvent::penumbralEnd:
        break;
    }
    return "penumbralEnd";
}

/// One row: the event, its instant (T.T. and the U.T. date and hour), the
/// altitude and azimuth, the magnitudes when given, what computed it.
using Rows = std::vector<std::vector<std::string>>;

void addEvent(Rows& rows, const char* name, double jdTt, double jdUt, double altitude,
              double azimuth, const std::string& magnitude, const std::string& obscuration,
              const char* ephemeris, double deltaT) {
    const eclipse::CivilDate date = eclipse::civilDateOf(jdUt);
    rows.push_back({name, shortest(jdTt), std::to_string(date.year), std::to_string(date.month),
                    std::to_string(date.day), shortest(date.hour), shortest(altitude),
                    shortest(azimuth), magnitude, obscuration, ephemeris, shortest(deltaT)});
}

int runContacts(const Arguments& all) {
    Arguments args;
    std::optional<double> deltaT;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == "--delta-t") {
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
    try {
        ephemeris::Ephemeris ephemeris;
        if (lunar) {
            const std::optional<eclipse::LunarElements> l =
                eclipse::lunarElementsNear(ephemeris, listedJdTt, deltaT);
            // None: the Moon misses the shadow by the ephemeris.
            if (l) {
                const char* source = ephemeris::sourceName(l->source);
                for (const eclipse::LunarContact& c :
                     eclipse::lunarCircumstances(l->shadow).contacts) {
                    const eclipse::MoonInSky sky = eclipse::moonInSky(l->shadow, c.hours, site);
                    addEvent(rows, lunarEventName(c.event), c.jdTt, c.jdUt, sky.altitude,
                             sky.azimuth, "", "", source, l->shadow.deltaTSeconds);
                }
            }
        } else if (const std::optional<eclipse::SolarElements> s =
                       eclipse::solarElementsNear(ephemeris, listedJdTt, deltaT)) {
            const char* source = ephemeris::sourceName(s->source);
            const eclipse::SolarLocalCircumstances local =
                eclipse::solarLocalCircumstances(s->elements, site);
            for (const eclipse::LocalEvent& e : local.events) {
                const bool maximum = e.event == eclipse::SolarEvent::maximum;
                addEvent(
                    rows, solarEventName(e.event), e.jdTt, e.jdUt,
                    eclipse::refractedAltitude(e.sunAltitude, contactPressure, contactTemperature),
                    e.sunAzimuth, maximum ? shortest(local.magnitude) : "",
                    maximum ? shortest(local.obscuration) : "", source, s->elements.deltaTSeconds);
            }
        }
    } catch (const ephemeris::EphemerisError& e) {
        throw UsageError{e.what()};
    }
    writeRow({"event", "jde", "year", "month", "day", "hourUt", "altitude", "azimuth", "magnitude",
              "obscuration", "ephemeris", "deltaTSeconds"});
    for (const std::vector<std::string>& row : rows) {
        writeRow(row);
    }
    return 0;
}

const Registration registration{Subcommand{
    "contacts",
    "contacts <year> <sun|moon> <n> <longitude> <latitude> <heightMetres> [--delta-t SECONDS]",
    "contacts of the n-th eclipse of a year's list (as 'eclipses' lists them) seen from a site",
    &runContacts}};

} // namespace

} // namespace vesk::calc
