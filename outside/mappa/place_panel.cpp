// The place panel of MAPPA; see place_panel.hpp.
#include "outside/mappa/place_panel.hpp"

#include "outside/mappa/map_text.hpp"
#include "platform/colour.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

#include <cstdio>

namespace vesk::outside {

namespace {

using eclipse::SeenEvent;
using eclipse::SeenEventKind;
using platform::Colour;

constexpr int eventColour = 11, unseenColour = 8, horizonColour = 14, numberColour = 15,
              reasonColour = 12, siteColour = 13, pointColour = 15, placeColour = 7;

/// Width of the event's label on its line ("Sunrise" is the longest).
constexpr std::size_t labelWidth = 7;

// There is no default case, so compilers that check switches can point out a kind added later.
// Sunset leaves the switch for the final return, which also gives the function a value on every
// way out. A label must not be longer than labelWidth, or eventLine cuts it.
const char* shortLabel(SeenEventKind kind) {
    switch (kind) {
    case SeenEventKind::partialBegin:
        return "C1";
    case SeenEventKind::centralBegin:
        return "C2";
    case SeenEventKind::maximum:
        return "Max";
    case SeenEventKind::centralEnd:
        return "C3";
    case SeenEventKind::partialEnd:
        return "C4";
    case SeenEventKind::sunrise:
        return "Sunrise";
    case SeenEventKind::sunset:
        break;
    }
    return "Sunset";
}

// Sunrise and sunset are moments of the Sun's day, not phases of the eclipse, so their lines carry
// no altitude and have a colour of their own.
bool onHorizon(const SeenEvent& e) {
    return e.kind == SeenEventKind::sunrise || e.kind == SeenEventKind::sunset;
}

std::string magnitudeText(double magnitude) {
    char text[32];
    std::snprintf(text, sizeof text, "magnitude %.3f", magnitude);
    return text;
}

/// The event's line: label, local time, U.T., and the Sun's altitude or
/// "below the horizon"; `inline` adds the magnitude then.
PanelLine eventLine(const MapPath& path, const PlaceCircumstances& place, const SeenEvent& e,
                    bool withMagnitude) {
    std::string label = shortLabel(e.kind);
    // Pads the label to seven characters, so the times after "C1" and after "Sunrise" start in the
    // same column.
    label.resize(labelWidth, ' ');
    std::string text = label + " " + clockSecondsText(localHoursOf(path, e, place.site.longitude)) +
                       " " + clockSecondsText(eventHoursUt(path, e));
    std::string field;
    // At sunrise and sunset the field stays empty, and the line ends after the U.T. unless the
    // magnitude is asked for.
    if (!onHorizon(e)) {
        char altitude[16];
        // The plus sign is forced and the altitude rounded to a whole degree, as in +34°.
        std::snprintf(altitude, sizeof altitude, "%+.0f\u00b0", shownAltitude(e));
        field = e.visible ? altitude : "below the horizon";
    }
    if (withMagnitude) {
        if (!field.empty()) {
            field += ' ';
        }
        field += magnitudeText(e.phase.magnitude);
    }
    if (!field.empty()) {
        text += " " + field;
    }
    // The horizon is tested first, so sunrise and sunset keep their colour whatever `visible`
    // says.
    return {text, onHorizon(e) ? horizonColour : e.visible ? eventColour : unseenColour};
}

/// The number of characters of a UTF-8 text.
std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char ch : text) {
        // Bytes of the form 10xxxxxx continue a character and are not counted: "+34°" is five
        // bytes but four characters, which is what the screen's columns need.
        n += (ch & 0xC0) != 0x80;
    }
    return n;
}

/// The text cut to `width` characters and padded with blanks to it.
std::string fitted(std::string text, int width) {
    while (characters(text) > static_cast<std::size_t>(width)) {
        text.pop_back();
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
            text.pop_back();
        }
    }
    // The padding also erases: drawPlacePanel does not clear the panel first, so these blanks
    // cover what a longer line left there.
    return text + std::string(static_cast<std::size_t>(width) - characters(text), ' ');
}

} // namespace

// Chooses between three contents: no eclipse at the place, an eclipse wholly below the horizon, or
// its events with their figures. At most `rows` lines come back, often fewer, and drawPlacePanel
// fills the rest with blanks.
std::vector<PanelLine> placePanelLines(const MapPath& path, const PlaceCircumstances& place,
                                       int rows, int width) {
    const eclipse::SeenEclipse& seen = place.seen;
    std::vector<PanelLine> lines;
    if (!seen.local.seen()) {
        lines.push_back({"No eclipse here: the Moon passes the Sun by.", reasonColour});
    } else if (!seen.anyVisible()) {
        lines.push_back({"Not visible from here:", reasonColour});
        lines.push_back({"the Sun is below the horizon.", reasonColour});
        for (const SeenEvent& e : seen.events) {
            const bool partial = e.kind == SeenEventKind::partialBegin ||
                                 e.kind == SeenEventKind::maximum ||
                                 e.kind == SeenEventKind::partialEnd;
            // With nothing visible only C1, the maximum and C4 are listed; the central phase,
            // sunrise and sunset are left out.
            if (partial) {
                lines.push_back(eventLine(path, place, e, false));
            }
        }
    } else {
        // The figures of sunrise, sunset and the maximum seen, each on a
        // line of its own while there is room, else on its event's line.
        std::vector<const SeenEvent*> figures;
        // The pointers refer to the events inside `place`, which does not change here. They stay
        // valid to the end of the function, and an event can be recognised by its address.
        for (const SeenEvent& e : seen.events) {
            if (onHorizon(e) || (e.kind == SeenEventKind::maximum && e.visible)) {
                figures.push_back(&e);
            }
        }
        // The rows left once each event has its line. With 8 rows and 7 events one is left, so of
        // three figures the first gets its own line and the other two go on their events' lines.
        // The number is signed because it can fall below zero, and then every figure goes on its
        // event's line.
        const int room = rows - static_cast<int>(seen.events.size());
        std::vector<const SeenEvent*> ownLine, onEventLine;
        for (std::size_t i = 0; i < figures.size(); ++i) {
            (static_cast<int>(i) < room ? ownLine : onEventLine).push_back(figures[i]);
        }
        for (const SeenEvent& e : seen.events) {
            // Compared by address, not by kind or time: the line takes the magnitude only if this
            // very event found no row of its own.
            const bool withMagnitude =
                std::find(onEventLine.begin(), onEventLine.end(), &e) != onEventLine.end();
            lines.push_back(eventLine(path, place, e, withMagnitude));
        }
        // These lines follow all the events. There are never more of them than the room worked out
        // above, so they cannot push the list past `rows`.
        for (const SeenEvent* e : ownLine) {
            const std::string when = e->kind == SeenEventKind::sunrise  ? "At sunrise: "
                                     : e->kind == SeenEventKind::sunset ? "At sunset: "
                                                                        : "Maximum: ";
            lines.push_back({when + phaseText(*e), numberColour});
        }
    }
    // Needed when the events alone, or the fixed lines with the events below the horizon,
    // outnumber the rows; the last lines are dropped.
    if (static_cast<int>(lines.size()) > rows) {
        lines.resize(static_cast<std::size_t>(rows));
    }
    for (PanelLine& line : lines) {
        line.text = fitted(line.text, width);
    }
    return lines;
}

// Builds the two rows above the events: the title with the zone at its right, then the second text
// with the central duration at its right. drawPlacePanel counts on exactly two lines and paints
// over the right-hand texts.
std::vector<PanelLine> placeHeadingLines(const PlaceCircumstances& place, bool underCross,
                                         int width) {
    const eclipse::ObservingSite& site = place.site;
    const std::string coordinates =
        latitudeText(site.latitude) + " " + longitudeText(site.longitude);
    const std::string zone = zoneText(site.longitude);
    std::string title;
    std::string second;
    int titleColour = pointColour;
    // The site's name takes the first row, so its coordinates move to the second with the height.
    // A point has no name: its coordinates are the title.
    if (place.isSite) {
        title = "Site (+): " + place.name;
        titleColour = siteColour;
        char height[24];
        std::snprintf(height, sizeof height, "  %.0f m", site.heightMetres);
        second = coordinates + height;
    } else {
        title = underCross ? "Cross: " : "Point: ";
        title += coordinates;
        second = "at sea level";
    }
    // Stays empty where there is no central phase, and the left text then gets the whole width.
    std::string duration;
    if (place.seen.local.central) {
        duration = centralPhaseName(place.seen) + " " +
                   minutesSecondsText(place.seen.local.centralDurationSeconds);
    }
    // The right-hand texts take their room; the left ones are cut to what is left.
    const auto joined = [width](const std::string& left, const std::string& right) {
        // One column is kept as a gap, but only when there is a right-hand text: of 40 columns a
        // 6-character zone leaves 33 for the title, an empty duration all 40.
        const int leftWidth = width - static_cast<int>(characters(right)) - (right.empty() ? 0 : 1);
        return fitted(left, leftWidth) + (right.empty() ? "" : " " + right);
    };
    return {{joined(title, zone), titleColour}, {joined(second, duration), placeColour}};
}

void drawPlacePanel(MappaState& state, const PlacePanelArea& area) {
    // Everything below needs the path, which is missing when loadMapInputs failed.
    if (!state.path) {
        return;
    }
    platform::Machine& m = state.frame.machine;
    const ChosenPlace shown = placeShown(state.cross, state.view, state.chosen,
                                         state.frame.site.latitude, state.frame.site.longitude);
    const PlaceCircumstances place = placeCircumstances(state, shown);
    std::vector<PanelLine> lines = placeHeadingLines(place, state.cross.active, area.width());
    // Both edges belong to the panel, so it has bottom - top + 1 rows, two of them for the
    // heading: rows 22 to 29 are eight and leave six for the body.
    const int bodyRows = area.bottom - area.top - 1;
    for (PanelLine& line : placePanelLines(*state.path, place, bodyRows, area.width())) {
        lines.push_back(std::move(line));
    }
    // Every row is printed, with blanks where there is no line, so nothing of the previous place
    // remains on the screen.
    for (int row = area.top; row <= area.bottom; ++row) {
        const std::size_t i = static_cast<std::size_t>(row - area.top);
        const PanelLine line =
            i < lines.size() ? lines[i] : PanelLine{std::string(area.width(), ' '), eventColour};
        m.setColour(line.colour, static_cast<int>(Colour::black));
        m.locate(row, area.left);
        // The lines are cut and padded as UTF-8 and converted only here; each "°" becomes one
        // byte, so a line takes as many columns as it has characters.
        m.print(platform::cp437FromUtf8(line.text));
    }
    // The duration in white on the place's row, the zone in light cyan.
    if (place.seen.local.central && lines.size() > 1) {
        // Must be the same text that placeHeadingLines put on this row, because it is printed over
        // it in another colour; a different length would leave parts of the first one showing.
        const std::string duration = centralPhaseName(place.seen) + " " +
                                     minutesSecondsText(place.seen.local.centralDurationSeconds);
        m.setColour(numberColour, static_cast<int>(Colour::black));
        // The right edge is a column of the panel, hence the + 1: a 14-character text ending at
        // column 80 starts at 67. The length is counted in bytes, which holds for plain ASCII
        // text.
        m.locate(area.top + 1, area.right - static_cast<int>(duration.size()) + 1);
        m.print(duration);
    }
    // Printed last, over the same zone text that the heading already shows in the title's colour.
    const std::string zone = zoneText(place.site.longitude);
    m.setColour(eventColour, static_cast<int>(Colour::black));
    m.locate(area.top, area.right - static_cast<int>(zone.size()) + 1);
    m.print(zone);
}

} // namespace vesk::outside
