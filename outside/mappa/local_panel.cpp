// The local circumstances in MAPPA; see local_panel.hpp.
#include "outside/mappa/local_panel.hpp"

#include "outside/mappa/map_text.hpp"
#include "platform/colour.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "umbrix/core/sky_angles.hpp"

#include <cmath>
#include <cstdio>

namespace vesk::outside {

namespace {

using eclipse::LocalEvent;
using eclipse::SolarEvent;
using eclipse::SolarLocalCircumstances;

/// Width of the panel's lines, characters.
constexpr std::size_t panelWidth = 38;
/// Air of the refracted altitudes: millibar and degrees C.
constexpr double pressure = 1013.0;
constexpr double temperature = 10.0;

/// The event's short label in the panel: the contacts C1 to C4 and "Max".
const char* shortLabel(SolarEvent event) {
    switch (event) {
    case SolarEvent::partialBegin:
        return "C1 ";
    case SolarEvent::centralBegin:
        return "C2 ";
    case SolarEvent::maximum:
        return "Max";
    case SolarEvent::centralEnd:
        return "C3 ";
    case SolarEvent::partialEnd:
        break;
    }
    return "C4 ";
}

/// The event's name on the printout; `total` names the central phase.
std::string longLabel(SolarEvent event, bool total) {
    const std::string central = total ? "Totality" : "Annularity";
    switch (event) {
    case SolarEvent::partialBegin:
        return "Partial phase begins";
    case SolarEvent::centralBegin:
        return central + " begins";
    case SolarEvent::maximum:
        return "Maximum";
    case SolarEvent::centralEnd:
        return central + " ends";
    case SolarEvent::partialEnd:
        break;
    }
    return "Partial phase ends";
}

double refracted(const LocalEvent& e) {
    return eclipse::refractedAltitude(e.sunAltitude, pressure, temperature);
}

/// The local time of an event: its U.T. moved by the zone of the longitude.
double localHours(const MapPath& path, const LocalEvent& e, double longitude) {
    return eventHoursUt(path, e) + umbrix::timeZoneOf(longitude);
}

/// The number of characters of a UTF-8 text.
std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char ch : text) {
        n += (ch & 0xC0) != 0x80;
    }
    return n;
}

std::string numberText(const char* format, double value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

eclipse::ObservingSite mappaSite(const MappaState& state) {
    return {state.frame.site.latitude, state.frame.site.longitude, state.siteHeightMetres};
}

SolarLocalCircumstances siteCircumstances(const MapPath& path, const eclipse::ObservingSite& site) {
    if (!path.file.elements) {
        return {};
    }
    return eclipse::solarLocalCircumstances(*path.file.elements, site);
}

std::string zoneText(double longitude) {
    char text[24];
    std::snprintf(text, sizeof text, "L.T.=U.T.%+ldh", std::lround(umbrix::timeZoneOf(longitude)));
    return text;
}

std::string clockSecondsText(double hours) {
    // Rounded to the second first, so that 59.6 s carry into the next minute.
    long seconds = std::lround(hours * 3600.0) % 86400;
    if (seconds < 0) {
        seconds += 86400;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%2ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

std::string minutesSecondsText(double seconds) {
    const long whole = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ldm %02lds", whole / 60, whole % 60);
    return text;
}

double eventHoursUt(const MapPath& path, const LocalEvent& event) {
    return (event.jdUt - eclipse::requestMidnightJd(path.file.request)) * 24.0;
}

std::vector<std::string> localPanelLines(const MapPath& path, const SolarLocalCircumstances& local,
                                         double longitude, int rows) {
    if (!local.seen()) {
        return {"No eclipse seen from this site."};
    }
    // Room for a heading and a magnitude line: a partial eclipse here. A
    // central one puts its figures on the lines of C2, the maximum and C3.
    const bool roomy = static_cast<int>(local.events.size()) + 2 <= rows;
    std::vector<std::string> lines;
    if (roomy) {
        lines.push_back("        L.T.     U.T. Sun");
    }
    for (const LocalEvent& e : local.events) {
        std::string line = std::string(shortLabel(e.event)) + " " +
                           clockSecondsText(localHours(path, e, longitude)) + " " +
                           clockSecondsText(eventHoursUt(path, e)) + " ";
        const double altitude = refracted(e);
        const bool visible = altitude >= 0;
        line += visible ? numberText("%+.0f\u00b0", altitude) : "below horizon";
        if (!roomy && visible) {
            if (e.event == SolarEvent::centralBegin) {
                line += " for " + minutesSecondsText(local.centralDurationSeconds);
            } else if (e.event == SolarEvent::maximum) {
                line += numberText(" mag. %.3f", local.magnitude);
            } else if (e.event == SolarEvent::centralEnd) {
                line += numberText(" obs. %.3f", local.obscuration);
            }
        }
        lines.push_back(line);
    }
    if (roomy) {
        lines.push_back(numberText("Magnitude %.3f", local.magnitude) +
                        numberText("  obscuration %.3f", local.obscuration));
    }
    for (std::string& line : lines) {
        while (characters(line) > panelWidth) {
            line.pop_back();
        }
    }
    return lines;
}

std::vector<std::string> localPrintLines(const MapPath& path, const SolarLocalCircumstances& local,
                                         const std::string& placeName,
                                         const eclipse::ObservingSite& site) {
    const std::size_t end = placeName.find_last_not_of(' ');
    const std::string name = end == std::string::npos ? "" : placeName.substr(0, end + 1);
    const std::string height =
        site.heightMetres == 0 ? std::string("sea level") : numberText("%.0f m", site.heightMetres);
    std::vector<std::string> lines = {
        "Local circumstances at " + name + " (" + latitudeText(site.latitude) + " " +
            longitudeText(site.longitude) + ", " + height + ")",
        "Times: local (" + zoneText(site.longitude) + ") and U.T.; the Sun's altitude refracted",
        "for 1013 mb and 10 °C.",
    };
    if (!local.seen()) {
        lines.push_back("The Moon does not cover the Sun as seen from this site.");
        return lines;
    }
    std::string heading = "Event";
    heading.resize(22, ' ');
    lines.push_back(heading + "     L.T.      U.T.   Sun's altitude");
    for (const LocalEvent& e : local.events) {
        std::string label = longLabel(e.event, local.total);
        label.resize(22, ' ');
        const double altitude = refracted(e);
        lines.push_back(label + " " + clockSecondsText(localHours(path, e, site.longitude)) + "  " +
                        clockSecondsText(eventHoursUt(path, e)) + "   " +
                        (altitude >= 0 ? numberText("%+5.1f\u00b0", altitude)
                                       : std::string("below the horizon")));
    }
    if (local.central) {
        lines.push_back(std::string(local.total ? "Totality" : "Annularity") + " lasts " +
                        minutesSecondsText(local.centralDurationSeconds) + " here.");
    }
    lines.push_back(numberText("Magnitude %.3f (of the Sun's diameter), ", local.magnitude) +
                    numberText("obscuration %.3f (of its disc)", local.obscuration));
    return lines;
}

void drawLocalPanel(MappaState& state, const SitePanelArea& area) {
    if (!state.path) {
        return;
    }
    platform::Machine& m = state.frame.machine;
    const common::SiteRecord& site = state.frame.site;
    const int first = area.top + 2;
    const int rows = area.bottom - first + 1;
    const SolarLocalCircumstances local = siteCircumstances(*state.path, mappaSite(state));
    const std::vector<std::string> lines =
        localPanelLines(*state.path, local, site.longitude, rows);
    m.setColour(platform::Colour::lightCyan, platform::Colour::black);
    // The height and the zone, right of the site's place: the height the
    // contacts are for, and which of the two times is local.
    const std::string zone = zoneText(site.longitude);
    m.locate(area.top + 1, area.right - static_cast<int>(zone.size()) + 1);
    m.print(zone);
    const std::string height = numberText("%.0f m", state.siteHeightMetres);
    m.locate(area.top + 1, area.left + 18);
    m.print(height);
    for (int i = 0; i < rows && i < static_cast<int>(lines.size()); ++i) {
        m.locate(first + i, area.left);
        m.print(platform::cp437FromUtf8(lines[static_cast<std::size_t>(i)]));
    }
}

} // namespace vesk::outside
