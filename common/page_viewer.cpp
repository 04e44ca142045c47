// The page viewer's entries: the layout chosen by the options, and the F1
// help trap.
#include "common/page_viewer.hpp"

#include "common/rounding.hpp"
#include "common/viewer_parts.hpp"
#include "platform/machine.hpp"

namespace vesk::common {

void viewRecords(ProgramFrame& frame, double endRecord, double firstRecord,
                 const std::string& fileName, const ViewerOptions& options) {
    // Record numbers arrive as doubles and are rounded once, here, so both layouts work on the
    // same whole-number range.
    const long end = nearestInt32(endRecord);
    const long first = nearestInt32(firstRecord);
    // Every layout other than Paged9 takes the scrolling path, which is handed the options as
    // well.
    if (options.layout == ViewerLayout::Paged9) {
        viewer::viewPaged(frame, end, first, fileName);
    } else {
        viewer::viewScrolling(frame, end, first, fileName, options);
    }
}

void viewRecords(ProgramFrame& frame, double endRecord, double firstRecord,
                 const std::string& fileName) {
    viewRecords(frame, endRecord, firstRecord, fileName, frame.options.helpViewer);
}

void installHelpTrap(ProgramFrame& frame, double endRecord, double firstRecord) {
    // The range is copied into the handler but the frame is held by reference, so the frame must
    // outlive the trap.
    frame.machine.setTrap(platform::TrapKey::F1, [&frame, endRecord, firstRecord] {
        frame.machine.enableTrap(platform::TrapKey::F1, false);
        viewRecords(frame, endRecord, firstRecord, kHelpFileName);
        frame.machine.enableTrap(platform::TrapKey::F1, true);
    });
}

} // namespace vesk::common
