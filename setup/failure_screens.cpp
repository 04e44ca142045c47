// setup's screens for a file it cannot write or a missing part; see
// failure_screens.hpp.
#include "setup/failure_screens.hpp"

#include "common/startup.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"

#include <cctype>
#include <iostream>
#include <string>

namespace vesk::setup {

using platform::Colour;

using platform::Machine;

namespace {

constexpr double kErrorToneHz = 140;
constexpr double kErrorToneTicks = 2;

// The colour is set first because the clearing is meant to be in light grey on black; both screens
// start from here and then change only the foreground.
void clearGreyOnBlack(Machine& m) {
    m.setColour(Colour::lightGrey, Colour::black);
    m.clearScreen();
}

} // namespace

void soundErrorTone(Machine& machine) {
    machine.tone(kErrorToneHz, kErrorToneTicks);
}

void showWriteProtected(Machine& machine) {
    clearGreyOnBlack(machine);
    machine.locate(23, 2);
    machine.showCursor(true);
    machine.setForeground(Colour::white);
    soundErrorTone(machine);
    machine.print(kWriteProtectText);
    machine.waitKey();
    machine.showCursor(false);
}

void stopMissingPart(Machine& machine, const std::string& detail) {
    // Written before the screen work, since the closing call does not come back and nothing after
    // it would run.
    std::cerr << kMissingPartText << " (" << detail << ")\n";
    clearGreyOnBlack(machine);
    machine.locate(23, 7);
    machine.setForeground(Colour::white);
    soundErrorTone(machine);
    machine.print(kMissingPartText);
    machine.setForeground(Colour::lightGrey);
    common::endAfterAKey(machine);
}

void rewriteWithRetry(Machine& machine, const std::function<void()>& rewrite) {
    // Left by a rewrite that succeeds, or by an exception other than FileError, which passes
    // through to the caller.
    for (;;) {
        try {
            rewrite();
            return;
        } catch (const platform::FileError& e) {
            if (!e.writeNotPermitted) {
                std::string message = std::string(e.what()) + "; the old file is unchanged.";
                // The appended text keeps the string non-empty even if what() is empty, so index 0
                // exists; the cast is needed because toupper is undefined for negative char
                // values.
                message[0] =
                    static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
                common::stopWithMessage(machine, message);
            }
            std::cerr << e.what() << "\n";
        }
        // Reached only after a refused write, outside the handler, so the caught exception is
        // already gone while the key is awaited.
        showWriteProtected(machine);
    }
}

} // namespace vesk::setup
