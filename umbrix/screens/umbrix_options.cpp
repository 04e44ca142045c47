// umbrix's start-up and leaving differences; see umbrix_options.hpp.
#include "umbrix/screens/umbrix_options.hpp"

#include "umbrix/screens/help_ranges.hpp"

namespace vesk::umbrix {

// Starts from the default options and sets only where umbrix differs; umbrixMain passes the result
// to runProgram.
common::ProgramOptions umbrixProgramOptions() {
    common::ProgramOptions o;
    o.name = "umbrix";
    o.programOnWrongToken = "VESK";
    o.nextProgram = "menu";
    o.siteReading.fieldCount = 5;
    o.resetScreenOnLeaving = true;
    // The same file name as choiceLineSave in trace.cpp; change both together.
    o.scratchFiles = {"scr.tmp"};
    o.helpViewer.layout = kUmbrixHelp.layout;
    o.fieldLineBreaks = false;
    return o;
}

} // namespace vesk::umbrix
