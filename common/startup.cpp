// The start-up and leaving sequences every program shares; see startup.hpp.
#include "common/startup.hpp"

#include "common/launch_token.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"

#include <iostream>

namespace vesk::common {

using platform::Colour;

using platform::Machine;
using platform::ScreenForm;
using platform::TrapKey;

bool launchTokenValid(const platform::SharedBlock& block) {
    return block.launchToken == common::kLaunchToken;
}

// The message goes to standard error first and in full, so it is already out if a later screen
// call throws. On the screen it is cut to 80 characters, the width of row 1.
void stopWithMessage(Machine& machine, const std::string& message) {
    std::cerr << message << "\n";
    machine.setScreenForm(ScreenForm::Text);
    machine.setColour(Colour::lightGrey, Colour::black);
    machine.clearScreen();
    machine.locate(1, 1);
    machine.print(message.substr(0, 80));
    endAfterAKey(machine);
}

// A ProgramExit thrown by waitKey is swallowed so that its own status is replaced by 1. Other
// exceptions pass through unchanged.
void endAfterAKey(Machine& machine) {
    try {
        machine.waitKey();
    } catch (const platform::ProgramExit&) {
        // no more input: end all the same, with the failure status
    }
    throw platform::ProgramExit{1};
}

namespace {

/// Removes the F1 and F2 handlers when runProgram ends in any way: they hold
/// a reference to its frame, which ends with it.
struct TrapsRemovedOnLeaving {
    Machine& machine;
    // Runs on a normal end and during unwinding alike. Each trap is disabled before its handler is
    // taken away, so no enabled trap is left without one. F1 is included although runProgram sets
    // only F2, since the body may set it through the frame's machine.
    ~TrapsRemovedOnLeaving() {
        for (const TrapKey key : {TrapKey::F1, TrapKey::F2}) {
            machine.enableTrap(key, false);
            machine.setTrap(key, nullptr);
        }
    }
};

} // namespace

void runProgram(Machine& machine, const ProgramOptions& options,
                const std::function<void(ProgramFrame&)>& body) {
    machine.setProgramName(options.name);
    // A rewrite of the site file cut short leaves its temporary file behind.
    platform::removeStaleRewrites(kSiteFileName);
    if (options.checkLaunchToken && !launchTokenValid(machine.sharedBlock())) {
        // A false result is taken to mean that the start program is not installed.
        if (!machine.startProgram(options.programOnWrongToken)) {
            stopWithMessage(machine, "The start program " + options.programOnWrongToken +
                                         " is not installed.");
        }
    }
    ProgramFrame frame{machine, options};
    // Must be declared after frame: locals are destroyed in reverse order, so the handlers go
    // while the frame they refer to still exists.
    const TrapsRemovedOnLeaving trapsRemoved{machine};
    frame.choiceLetter = machine.sharedBlock().choiceLetter;
    try {
        frame.site = readSiteFile(machine, options.siteReading);
    } catch (const SiteFileError& e) {
        stopWithMessage(machine, e.what());
    }
    frame.mouse.enabled = frame.site.mouseEnabled != 0;
    if (frame.mouse.enabled) {
        locateMouseDriver(frame.mouse);
    }
    if (options.functionKeyTraps) {
        // The handler holds frame by reference and leaves through the same sequence as a body that
        // returns.
        machine.setTrap(TrapKey::F2, [&frame] { returnToMenu(frame); });
        machine.enableTrap(TrapKey::F2, true);
    }
    const bool vga = frame.site.screenMode == 12 && !options.textFormOnly;
    machine.setScreenForm(vga ? ScreenForm::Vga16 : ScreenForm::Text);
    machine.setColour(Colour::lightGrey, Colour::black);
    machine.clearScreen();
    machine.locate(1, 1);
    machine.showCursor(false);
    body(frame);
    returnToMenu(frame);
}

void returnToMenu(ProgramFrame& frame) {
    Machine& m = frame.machine;
    // Traps go off first, because the F2 handler calls this function and a key pressed during the
    // clean-up would start it again.
    m.enableTrap(TrapKey::F1, false);
    m.enableTrap(TrapKey::F2, false);
    if (frame.options.resetScreenOnLeaving) {
        // In the VGA form only the coordinate settings are reset and the picture is not cleared
        // here; otherwise the text screen is set and cleared.
        if (m.screenForm() == ScreenForm::Vga16) {
            m.resetViewport();
            m.resetWorldWindow();
        } else {
            m.setScreenForm(ScreenForm::Text);
            m.clearScreen();
        }
    }
    for (const std::string& name : frame.options.scratchFiles) {
        m.deleteFile(name);
    }
    for (const std::string& name : frame.temporaryFiles) {
        m.deleteFile(name);
    }
    // The emptied list tells a SavedScreen unwound later that its file is already dealt with, so
    // its destructor does not delete it a second time.
    frame.temporaryFiles.clear();
    const std::string next = frame.options.nextProgram;
    m.startProgram(next);
    // Reached only when startProgram comes back instead of leaving this program.
    stopWithMessage(m, "The program " + next + " is not installed.");
}

} // namespace vesk::common
