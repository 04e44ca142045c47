// The state every program of the suite carries from start to exit, and the
// per-program differences of the start-up and leaving sequences as data.
#pragma once

#include "common/help_ranges.hpp"
#include "common/mouse.hpp"
#include "common/site_file.hpp"

#include <string>
#include <utility>
#include <vector>

namespace vesk::platform {
class Machine;
}

namespace vesk::common {

/// How a program's page viewer differs.
struct ViewerOptions {
    ViewerLayout layout = ViewerLayout::Scroll8;
    bool shortPrintHint = false;            ///< "<P>rint " (skycalc) for "<P> Print "
    bool setPointerRangeAfterSave = false;  ///< crescent: pointer range and pointer after saving
    bool waitForRightButtonRelease = false; ///< crescent: on leaving, until the right button is up
};

/// What differs between the programs at start-up and when they leave.
struct ProgramOptions {
    std::string name;             ///< the program's own name ("skycalc")
    bool checkLaunchToken = true; ///< setup alone starts without a token
    /// The program started in this one's place when the launch token is
    /// wrong (given by every program that checks the token).
    std::string programOnWrongToken;
    bool functionKeyTraps = true; ///< setup has no F1 and F2 traps
    SiteFileReading siteReading;  ///< fields, precision, tolerance
    /// The program shows only the text form whatever screenMode says
    /// (skycalc, setup).
    bool textFormOnly = false;
    /// On leaving, reset the graphics viewport and world window in VGA or go
    /// back to the text form otherwise (umbrix).
    bool resetScreenOnLeaving = false;
    /// Scratch files that must not remain after the program (umbrix: "scr.tmp").
    std::vector<std::string> scratchFiles;
    /// The program started when this one leaves (given by every program).
    std::string nextProgram;
    ViewerOptions helpViewer; ///< the layout of its help pages
    /// Fields end their writes with a line break (all but umbrix).
    bool fieldLineBreaks = true;
};

/// The program-wide state shared by the common frame and the program.
struct ProgramFrame {
    ProgramFrame(platform::Machine& machineToUse, ProgramOptions programOptions)
        : machine(machineToUse), options(std::move(programOptions)) {}

    platform::Machine& machine;
    ProgramOptions options;
    SiteRecord site;
    std::string choiceLetter; ///< from the shared block (read by skycalc)
    MouseDriver mouse;
    /// Temporary files that exist right now (screen saves); deleted before
    /// the program starts another one, however it leaves.
    std::vector<std::string> temporaryFiles;

    /// The last four characters of site.versionText ("2.03"), shown in
    /// titles and printed footers.
    std::string versionNumber() const { return versionNumberOf(site.versionText); }
};

} // namespace vesk::common
