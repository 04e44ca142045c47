// The local circumstances in MAPPA; see local_panel.hpp.
#include "outside/mappa/local_panel.hpp"

#include "astro/time_zone.hpp"
#include "outside/mappa/map_text.hpp"
#include "platform/colour.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

#include <cmath>
#include <cstdio>

namespace vesk::outside {

namespace {

using eclipse::SeenEvent;
using eclipse::SeenEventKind;

/// Air of the refracted altitudes: millibar and degrees C.
constexpr double pressure = 1013.0;
// The printed heading in localPrintLines spells out 1013 mb and 10 °C as fixed text, so a change
// to either constant needs the same change there.
constexpr double temperature = 10.0;

/// The event's name on the printout.
std::string longLabel(SeenEventKind kind, const std::string& central) {
    switch (kind) {
    case SeenEventKind::partialBegin:
        return "Partial phase begins";
    case SeenEventKind::centralBegin:
        return central + " begins";
    case SeenEventKind::maximum:
        return "Maximum";
    case SeenEventKind::centralEnd:
        return central + " ends";
    case SeenEventKind::partialEnd:
        return "Partial phase ends";
    case SeenEventKind::sunrise:
        return "Sunrise";
    // Sunset leaves the switch for the return after it, which also answers for a value that no
    // case names.
    case SeenEventKind::sunset:
        break;
    }
    return "Sunset";
}

// The format must hold exactly one conversion for a double; text beyond 95 characters is cut.
std::string numberText(const char* format, double value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

PlaceCircumstances placeCircumstances(const MappaState& state, const ChosenPlace& place) {
    PlaceCircumstances c;
    c.isSite = place.isSite;
    if (place.isSite) {
        const common::SiteRecord& site = state.frame.site;
        // Only the blanks after the name are dropped. A name of nothing but blanks has no last
        // non-blank, so find_last_not_of gives npos and the name becomes empty.
        const std::size_t end = site.placeName.find_last_not_of(' ');
        c.name = end == std::string::npos ? "" : site.placeName.substr(0, end + 1);
        c.site = {site.latitude, site.longitude, state.siteHeightMetres};
    } else {
        c.site = {place.latitude, place.longitude, 0.0};
    }
    if (state.path && state.path->file.elements) {
        c.seen = eclipse::seenEclipse(*state.path->file.elements, c.site);
    }
    return c;
}

std::string zoneText(double longitude) {
    char text[24];
    // The plus flag prints a sign even for zero, so a place at Greenwich reads "L.T.=U.T.+0h".
    std::snprintf(text, sizeof text, "L.T.=U.T.%+ldh",
                  std::lround(astro::timeZoneHours(longitude)));
    return text;
}

std::string clockSecondsText(double hours) {
    // Rounded to the second first, so that 59.6 s carry into the next minute.
    long seconds = std::lround(hours * 3600.0) % 86400;
    // The remainder keeps the sign of the hours, so an instant of the day before has to be lifted
    // by one day: -1.5 h is -5400 s, which becomes 81000 s and prints as 22:30:00. The text does
    // not tell that the date has changed.
    if (seconds < 0) {
        seconds += 86400;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%2ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

std::string minutesSecondsText(double seconds) {
    // Rounding the whole duration before splitting it keeps the seconds below 60: 119.7 s becomes
    // 120 and prints as "2m 00s", not "1m 60s".
    const long whole = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ldm %02lds", whole / 60, whole % 60);
    return text;
}

// The difference of the two Julian dates is in days, so 0.75 gives 18.0 h. An event on a
// neighbouring date gives a negative figure or one of 24 and more, which clockSecondsText folds
// back into the day.
double eventHoursUt(const MapPath& path, const SeenEvent& event) {
    return (event.jdUt - eclipse::requestMidnightJd(path.file.request)) * 24.0;
}

// The sum is not reduced either: 2.0 h U.T. in a zone of -7 h gives -5.0, shown later as 19:00:00.
double localHoursOf(const MapPath& path, const SeenEvent& event, double longitude) {
    return eventHoursUt(path, event) + astro::timeZoneHours(longitude);
}

double shownAltitude(const SeenEvent& event) {
    return eclipse::refractedAltitude(event.sunAltitude, pressure, temperature);
}

// Anything not total is called "Annularity", even where the place sees no central phase, so the
// name means something only beside a central event or when local.central is set.
std::string centralPhaseName(const eclipse::SeenEclipse& seen) {
    return seen.local.total ? "Totality" : "Annularity";
}

std::string phaseText(const SeenEvent& event) {
    return numberText("magnitude %.3f, ", event.phase.magnitude) +
           numberText("obscuration %.3f", event.phase.obscuration);
}

std::vector<std::string> localPrintLines(const MapPath& path, const PlaceCircumstances& place) {
    const eclipse::ObservingSite& site = place.site;
    const std::string height =
        site.heightMetres == 0 ? std::string("sea level") : numberText("%.0f m", site.heightMetres);
    const std::string where = place.isSite ? "Local circumstances at " + place.name + " ("
                                           : "Local circumstances at the point (";
    std::vector<std::string> lines = {
        where + latitudeText(site.latitude) + " " + longitudeText(site.longitude) + ", " + height +
            ")",
        "Times: local (" + zoneText(site.longitude) + ") and U.T.; the Sun's altitude refracted",
        "for 1013 mb and 10 °C. Sunrise and sunset: the Sun's upper limb on the",
        "sea-level horizon.",
    };
    const eclipse::SeenEclipse& seen = place.seen;
    // With no contact at all there are no events to tabulate, and the heading and this one line
    // are the whole text.
    if (!seen.local.seen()) {
        lines.push_back("No eclipse here: the Moon passes the Sun by.");
        return lines;
    }
    // An eclipse wholly below the horizon still gets its table of times; only the magnitudes after
    // it are left out, by the second test of anyVisible.
    if (!seen.anyVisible()) {
        lines.push_back("Not visible from here: the Sun is below the horizon.");
    }
    std::string heading = "Event";
    // Labels fill 22 columns. A row then has 1 blank and 8 characters of local time, ending at
    // column 31 under "L.T.", and 2 blanks and 8 characters of U.T., ending at column 41 under
    // "U.T.". The blanks here and in the rows must change together.
    heading.resize(22, ' ');
    lines.push_back(heading + "     L.T.      U.T.   Sun's altitude");
    const std::string central = centralPhaseName(seen);
    for (const SeenEvent& e : seen.events) {
        std::string label = longLabel(e.kind, central);
        label.resize(22, ' ');
        // The table defines sunrise and sunset by the Sun's upper limb, so these rows say "on the
        // horizon" in place of an altitude, whatever the visible flag holds.
        const bool horizon = e.kind == SeenEventKind::sunrise || e.kind == SeenEventKind::sunset;
        lines.push_back(label + " " + clockSecondsText(localHoursOf(path, e, site.longitude)) +
                        "  " + clockSecondsText(eventHoursUt(path, e)) + "   " +
                        (horizon     ? std::string("on the horizon")
                         : e.visible ? numberText("%+5.1f\u00b0", shownAltitude(e))
                                     : std::string("below the horizon")));
    }
    if (seen.local.central) {
        lines.push_back(central + " lasts " +
                        minutesSecondsText(seen.local.centralDurationSeconds) + " here.");
    }
    if (!seen.anyVisible()) {
        return lines;
    }
    // When the Sun rises or sets during the eclipse, the phase at that moment is given as well,
    // since the maximum may fall on the hidden side of it.
    for (const SeenEvent& e : seen.events) {
        if (e.kind == SeenEventKind::sunrise || e.kind == SeenEventKind::sunset) {
            lines.push_back(
                std::string(e.kind == SeenEventKind::sunrise ? "At sunrise: " : "At sunset: ") +
                phaseText(e) + ".");
        }
    }
    if (seen.maximumVisible()) {
        lines.push_back(
            numberText("Maximum: magnitude %.3f (of the Sun's diameter),", seen.local.magnitude));
        lines.push_back(
            numberText("         obscuration %.3f (of its disc).", seen.local.obscuration));
    } else {
        lines.push_back("The maximum happens with the Sun below the horizon.");
    }
    return lines;
}

} // namespace vesk::outside
