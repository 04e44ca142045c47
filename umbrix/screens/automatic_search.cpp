// The automatic latitude search of a solar eclipse: the site walks north
// (gamma > 0) or south in steps of 0.33333 degree until the Moon touches the
// Sun, the steps are used up (two beeps) or a key is pressed.
#include "common/number_templates.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "umbrix/screens/sky_screens.hpp"

#include <cmath>

namespace vesk::umbrix {

namespace {

constexpr double kSearchStep = 0.33333;     ///< degrees of latitude a step
constexpr double kLatitudeLimit = 89.99999; ///< beyond it the walk goes on from the equator

/// The step, the limit and the count of a search from the current latitude:
/// toward the side where the shadow axis passes, over 90 degrees, or over
/// 90 plus the latitude when the site starts on the other side.
void startAutomaticSearch(UmbrixState& state) {
    SkySession& s = state.sky;
    const double gamma = selectedRecord(state).gamma;
    const double latitude = s.input.latitude;
    s.searchStep = gamma > 0 ? kSearchStep : -kSearchStep;
    const bool otherSide = (gamma >= 0 && latitude < 0) || (gamma < 0 && latitude > 0);
    const double span = otherSide ? 90 + std::fabs(latitude) : 90;
    s.searchLimit = static_cast<std::int16_t>(std::floor(span / kSearchStep) + 1);
    s.searchCount = 0;
    s.searchActive = true;
}

} // namespace

bool automaticSearchStep(UmbrixState& state) {
    SkySession& s = state.sky;
    s.searchCount += 1;
    s.input.latitude += s.searchStep;
    if (s.input.latitude > kLatitudeLimit || s.input.latitude < -kLatitudeLimit) {
        s.input.latitude = 0;
    }
    computeSkyCircumstances(state, false);
    if (!(s.view.separation > s.sky.sunSemidiameter + s.sky.moonSemidiameter)) {
        return false;
    }
    if (s.searchCount >= s.searchLimit) {
        state.frame.machine.beep();
        state.frame.machine.beep();
        s.searchCount = 0;
        return false;
    }
    return true;
}

void runAutomaticSearch(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    SkySession& s = state.sky;
    startAutomaticSearch(state);
    const int row = bottomRow(state);
    m.locate(row, 17);
    m.print(std::string(60, ' '));
    m.locate(row, 50);
    m.print("Attendi ...., <Esc>=esce");
    // Every key stops the search, F1 as well.
    m.enableTrap(platform::TrapKey::F1, false);
    const std::string siteTemplate = platform::cp437FromUtf8("+###.## φ:+##.##");
    for (;;) {
        if (!m.inkey().empty()) {
            break;
        }
        const bool goOn = automaticSearchStep(state);
        // In the colour then current: the key line's light red in VGA.
        m.locate(1, 65);
        m.print(common::formatWithTemplate(siteTemplate, {s.input.longitude, s.input.latitude}));
        if (!goOn) {
            break;
        }
    }
    drawSkyView(state);
    m.tone(140, 4);
    s.searchActive = false;
}

} // namespace vesk::umbrix
