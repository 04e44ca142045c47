// The site panel of MAPPA; see site_panel.hpp.
#include "outside/mappa/site_panel.hpp"

#include "common/field_editor.hpp"
#include "outside/mappa/local_panel.hpp"
#include "outside/mappa/map_text.hpp"
#include "platform/colour.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "platform/number_form.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vesk::outside {

// Heads the area with two rows, the site's name and its coordinates, then passes the same area on
// to drawLocalPanel. The height prompt below works apart from it: it changes only
// state.siteHeightMetres and writes over row 30.
void drawSitePanel(MappaState& state, const SitePanelArea& area) {
    platform::Machine& m = state.frame.machine;
    const common::SiteRecord& site = state.frame.site;
    const std::size_t end = site.placeName.find_last_not_of(' ');
    std::string line = "Site (+): ";
    // A blank name leaves the label alone. Otherwise end is the index of the last visible
    // character: "Oslo  " gives 3, so four characters are appended.
    if (end != std::string::npos) {
        line.append(site.placeName, 0, end + 1);
    }
    // Cuts a long name at the panel's edge; min keeps resize from lengthening a short one. Columns
    // 42-79 give 38 cells, 28 of them after the label.
    line.resize(std::min<std::size_t>(line.size(), area.right - area.left + 1));
    m.setColour(platform::Colour::lightMagenta, platform::Colour::black);
    m.locate(area.top, area.left);
    m.print(line);
    m.setColour(platform::Colour::lightGrey, platform::Colour::black);
    m.locate(area.top + 1, area.left);
    m.print(platform::cp437FromUtf8(latitudeText(site.latitude) + "  " +
                                    longitudeText(site.longitude)));
    drawLocalPanel(state, area);
}

void askSiteHeight(MappaState& state) {
    platform::Machine& m = state.frame.machine;
    const std::string prompt = " Height of the site above sea level, metres (0-12000):";
    m.setColour(platform::Colour::black, platform::Colour::lightGrey);
    m.locate(30, 1);
    m.print(prompt + std::string(80 - prompt.size(), ' '));
    char shown[16];
    // Left-aligned and padded to the field's five cells: 120 becomes "120" and two spaces.
    std::snprintf(shown, sizeof shown, "%-5.0f", state.siteHeightMetres);
    std::string text = shown;
    common::FieldEditorOptions options;
    options.lineBreakAfterWrites = false;
    const int column = static_cast<int>(prompt.size()) + 2;
    for (;;) {
        common::FieldResult result = common::FieldResult::Enter;
        common::editField(m, 30, column, 5, 1, text, result, options);
        if (result == common::FieldResult::Escape) {
            return;
        }
        const double height = platform::readNumber(text);
        // A rejected entry falls through to the beep and another round, with the state untouched.
        if (height >= 0 && height <= largestSiteHeight && std::isfinite(height)) {
            state.siteHeightMetres = std::round(height);
            return;
        }
        m.beep();
    }
}

} // namespace vesk::outside
