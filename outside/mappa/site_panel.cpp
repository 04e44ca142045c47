// The site panel of MAPPA; see site_panel.hpp.
#include "outside/mappa/site_panel.hpp"

#include "outside/mappa/local_panel.hpp"
#include "outside/mappa/map_text.hpp"
#include "platform/colour.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

#include <algorithm>

namespace vesk::outside {

void drawSitePanel(MappaState& state, const SitePanelArea& area) {
    platform::Machine& m = state.frame.machine;
    const common::SiteRecord& site = state.frame.site;
    const std::size_t end = site.placeName.find_last_not_of(' ');
    std::string line = "Site (+): ";
    if (end != std::string::npos) {
        line.append(site.placeName, 0, end + 1);
    }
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

} // namespace vesk::outside
