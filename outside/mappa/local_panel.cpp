// The local circumstances in MAPPA; see local_panel.hpp.
#include "outside/mappa/local_panel.hpp"

#include "astro/time_zone.hpp"
#include "outside/mappa/map_text.hpp"
#include "platform/colour.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "umbrix/core/eclipse_path.hpp"

#include <cmath>
#include <cstdio>

namespace vesk::outside {

namespace {

using umbrix::ContactEvent;
using umbrix::LocalContact;

/// Width of the panel's lines, characters.
constexpr std::size_t panelWidth = 38;

/// The event's short label in the panel: the contacts C1 to C4 and "Max".
const char* shortLabel(ContactEvent event) {
    switch (event) {
    case ContactEvent::partialBegin:
        return "C1 ";
    case ContactEvent::centralBegin:
        return "C2 ";
    case ContactEvent::maximum:
        return "Max";
    case ContactEvent::centralEnd:
        return "C3 ";
    case ContactEvent::partialEnd:
        return "C4 ";
    default:
        return "   "; // no lunar events on the map of a solar eclipse
    }
}

/// The event's name on the printout; `total` names the central phase.
std::string longLabel(ContactEvent event, bool total) {
    const std::string central = total ? "Totality" : "Annularity";
    switch (event) {
    case ContactEvent::partialBegin:
        return "Partial phase begins";
    case ContactEvent::centralBegin:
        return central + " begins";
    case ContactEvent::maximum:
        return "Maximum";
    case ContactEvent::centralEnd:
        return central + " ends";
    case ContactEvent::partialEnd:
        return "Partial phase ends";
    default:
        return "";
    }
}

/// The local time of a contact: its U.T. hour moved by the zone of the
/// longitude (whole hours), reduced into 0-24.
double localHours(const LocalContact& c, double longitude) {
    return umbrix::universalDateOf(c.universalJd).hour + astro::timeZoneHours(longitude);
}

/// The Sun's altitude as "+42.4°", or "below the horizon" when its centre is
/// below it.
std::string altitudeText(double altitude) {
    if (altitude < 0) {
        return "below the horizon";
    }
    char text[16];
    std::snprintf(text, sizeof text, "%+5.1f°", altitude);
    return text;
}

/// "1.013 1.000": the magnitude and the obscuration at maximum.
std::string magnitudeText(const LocalContact& c) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f %.3f", c.magnitude, c.obscuration);
    return text;
}

const LocalContact* maximumOf(const std::vector<LocalContact>& contacts) {
    for (const LocalContact& c : contacts) {
        if (c.event == ContactEvent::maximum) {
            return &c;
        }
    }
    return nullptr;
}

/// The number of characters of a UTF-8 text.
std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char ch : text) {
        n += (ch & 0xC0) != 0x80;
    }
    return n;
}

} // namespace

std::string zoneText(double longitude) {
    char text[24];
    std::snprintf(text, sizeof text, "L.T.=U.T.%+ldh",
                  std::lround(astro::timeZoneHours(longitude)));
    return text;
}

std::vector<LocalContact> siteContacts(const MapPath& path, double longitude, double latitude) {
    const umbrix::PathRequest& r = path.file.request;
    const double deltaTDays = r.deltaTSeconds / 86400.0;
    const double jde = umbrix::requestMidnightJd(r) + r.hourUt / 24.0 + deltaTDays;
    return umbrix::solarContacts(jde, deltaTDays, {longitude, latitude, 0.0});
}

std::string hourMinutesText(double hours) {
    // Rounded to the tenth of a minute first, so that 59.96 minutes carry
    // into the next hour.
    long tenths = std::lround(hours * 600.0) % (24 * 600);
    if (tenths < 0) {
        tenths += 24 * 600;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%2ldh%04.1f", tenths / 600, (tenths % 600) / 10.0);
    return text;
}

std::vector<std::string> localPanelLines(const std::vector<LocalContact>& contacts,
                                         double longitude, int rows) {
    if (contacts.empty()) {
        return {"No eclipse seen from this site."};
    }
    const LocalContact* maximum = maximumOf(contacts);
    // Room for a heading and a magnitude line: a partial eclipse here. A
    // central one puts the magnitude on its maximum's line.
    const bool roomy = static_cast<int>(contacts.size()) + 2 <= rows;
    std::vector<std::string> lines;
    if (roomy) {
        lines.push_back("       L.T.    U.T. Sun");
    }
    for (const LocalContact& c : contacts) {
        std::string line = std::string(shortLabel(c.event)) + " " +
                           hourMinutesText(localHours(c, longitude)) + " " +
                           hourMinutesText(umbrix::universalDateOf(c.universalJd).hour) + " " +
                           altitudeText(c.altitude);
        if (!roomy && &c == maximum && c.altitude >= 0) {
            line.append(" ").append(magnitudeText(c));
        }
        lines.push_back(line);
    }
    if (roomy && maximum) {
        char text[48];
        std::snprintf(text, sizeof text, "Magnitude %.3f  obscuration %.3f", maximum->magnitude,
                      maximum->obscuration);
        lines.push_back(text);
    }
    for (std::string& line : lines) {
        while (characters(line) > panelWidth) {
            line.pop_back();
        }
    }
    return lines;
}

std::vector<std::string> localPrintLines(const std::vector<LocalContact>& contacts,
                                         const std::string& placeName, double longitude,
                                         double latitude) {
    const std::size_t end = placeName.find_last_not_of(' ');
    const std::string name = end == std::string::npos ? "" : placeName.substr(0, end + 1);
    std::vector<std::string> lines = {
        "Local circumstances at " + name + " (" + latitudeText(latitude) + " " +
            longitudeText(longitude) + ", sea level)",
        "Times: local (" + zoneText(longitude) + ") and U.T.; the Sun's altitude refracted",
        "for 1013 mb and 10 °C.",
    };
    if (contacts.empty()) {
        lines.push_back("The Moon does not cover the Sun as seen from this site.");
        return lines;
    }
    const LocalContact* maximum = maximumOf(contacts);
    const bool total = maximum && maximum->obscuration >= 1.0;
    std::string heading = "Event";
    heading.resize(22, ' ');
    lines.push_back(heading + "    L.T.     U.T.   Sun's altitude");
    for (const LocalContact& c : contacts) {
        std::string label = longLabel(c.event, total);
        label.resize(22, ' ');
        lines.push_back(label + " " + hourMinutesText(localHours(c, longitude)) + "  " +
                        hourMinutesText(umbrix::universalDateOf(c.universalJd).hour) + "   " +
                        altitudeText(c.altitude));
    }
    if (maximum) {
        char text[96];
        std::snprintf(text, sizeof text,
                      "Magnitude %.3f (of the Sun's diameter), obscuration %.3f (of its disc)",
                      maximum->magnitude, maximum->obscuration);
        lines.push_back(text);
    }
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
    const std::vector<std::string> lines = localPanelLines(
        siteContacts(*state.path, site.longitude, site.latitude), site.longitude, rows);
    m.setColour(platform::Colour::lightCyan, platform::Colour::black);
    // The zone, right of the site's place: which of the two times is local.
    const std::string zone = zoneText(site.longitude);
    m.locate(area.top + 1, area.right - static_cast<int>(zone.size()) + 1);
    m.print(zone);
    for (int i = 0; i < rows && i < static_cast<int>(lines.size()); ++i) {
        m.locate(first + i, area.left);
        m.print(platform::cp437FromUtf8(lines[static_cast<std::size_t>(i)]));
    }
}

} // namespace vesk::outside
