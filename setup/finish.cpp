#include "setup/finish.hpp"

#include "common/site_file.hpp"
#include "common/text_windows.hpp"
#include "platform/machine.hpp"
#include "setup/failure_screens.hpp"
#include "setup/setup_state.hpp"

namespace vesk::setup {

using platform::Machine;

void showClosingLine(SetupState& state) {
    Machine& m = state.frame.machine;
    m.setColour(7, 0);
    m.clearScreen();
    m.setColour(0, 3);
    m.print("  La Vesk " + state.frame.site.versionText + common::kPublisherText, true);
    m.setColour(7, 0);
    m.print("", true);
}

void finishSetup(SetupState& state) {
    Machine& m = state.frame.machine;
    common::SiteRecord& site = state.frame.site;
    site.pathText = "NOPATH";
    common::calibrateRepeatTiming(m, site.mouseRepeatDelay, site.mouseRepeatInterval);
    rewriteWithRetry(m, [&m, &site] { common::writeSiteFile(m, site); });
    showClosingLine(state);
    m.startProgram("VESK");
    stopMissingPart(m);
}

} // namespace vesk::setup
