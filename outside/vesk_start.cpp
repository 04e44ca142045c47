// VESK: the start program of the suite.
#include "outside/menu.hpp"

#include "common/key_pause.hpp"
#include "common/site_file.hpp"
#include "common/startup.hpp"
#include "common/text_windows.hpp"
#include "platform/machine.hpp"

namespace vesk::outside {

namespace {

/// How long the credits screen stands before the menu comes (seconds).
constexpr double kCreditsSeconds = 3.0;

/// Shows the credits screen until kCreditsSeconds have passed or a key is pressed.
void showCreditsForAMoment(platform::Machine& m, const std::string& versionNumber) {
    m.setScreenForm(platform::ScreenForm::Text);
    m.showCursor(false);
    common::showCreditsScreen(m, versionNumber);
    common::pauseUnlessKey(m, kCreditsSeconds);
}

} // namespace

void veskMain(platform::Machine& machine) {
    machine.setProgramName("VESK");
    common::SiteRecord site;
    try {
        site = common::readSiteFile(machine, {});
    } catch (const common::SiteFileError&) {
        // No usable site file: the configuration makes one and starts VESK again.
        machine.startProgram("setup");
        common::stopWithMessage(machine, "The configuration program setup is not installed.");
    }
    showCreditsForAMoment(machine, common::versionNumberOf(site.versionText));
    machine.startProgram("menu");
    common::stopWithMessage(machine, "The main menu program menu is not installed.");
}

} // namespace vesk::outside
