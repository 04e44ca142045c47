// umbrix's help ranges and hint; see help_hint.hpp.
#include "umbrix/screens/help_hint.hpp"

#include "common/page_viewer.hpp"
#include "platform/machine.hpp"

namespace vesk::umbrix {

void helpOnF1(common::ProgramFrame& frame, HelpRecords records) {
    common::installHelpTrap(frame, records.end, records.first);
    frame.machine.enableTrap(platform::TrapKey::F1, true);
}

void showHelpHint(platform::Machine& machine, int row, int column) {
    machine.locate(row, column);
    machine.setForeground(platform::Colour::lightRed);
    machine.print("For more information you must press <F1>");
}

} // namespace vesk::umbrix
