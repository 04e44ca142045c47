// umbrix's help ranges and hint; see help_hint.hpp.
#include "umbrix/screens/help_hint.hpp"

#include "common/page_viewer.hpp"
#include "platform/machine.hpp"

namespace vesk::umbrix {

void helpOnF1(common::ProgramFrame& frame, const common::RecordRange& records) {
    // The end record is passed ahead of the first. The trap then stays on until the calling screen
    // disables it.
    common::installHelpTrap(frame, records.endRecord, records.firstRecord);
    frame.machine.enableTrap(platform::TrapKey::F1, true);
}

void showHelpHint(platform::Machine& machine, int row, int column) {
    machine.locate(row, column);
    // Light red remains the current foreground, so text printed next needs its own colour.
    machine.setForeground(platform::Colour::lightRed);
    machine.print("For more information you must press <F1>");
}

} // namespace vesk::umbrix
