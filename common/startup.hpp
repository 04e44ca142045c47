// The start-up and leaving sequences every program of the suite shares.
//
// runProgram checks the launch token (a wrong one starts the start program
// instead), reads the site file, sets the screen form and the F2 trap, and
// runs the program's own part; returnToMenu closes down and starts the next
// program. Each program passes its own differences as data (ProgramOptions),
// the names of the programs it starts included.
#pragma once

#include "common/program_frame.hpp"

#include <functional>
#include <string>

namespace vesk::platform {
class Machine;
struct SharedBlock;
} // namespace vesk::platform

namespace vesk::common {

/// True when the shared block carries the valid launch token (exact,
/// letter case included).
bool launchTokenValid(const platform::SharedBlock& block);

/// Runs one program: token check (starting options.programOnWrongToken in
/// its place when the token is wrong), site file, mouse, F2 trap, cursor hidden, screen form (VGA
/// when screenMode is 12 and the program uses it, else the 80x25 text form), then `body`, then
/// returnToMenu. A missing or short site file stops the program before anything else is shown, with
/// one line on the screen and on standard error and a non-zero exit (ProgramExit).
void runProgram(platform::Machine& machine, const ProgramOptions& options,
                const std::function<void(ProgramFrame&)>& body);

/// The leaving sequence: traps off, the screen reset where the program asks
/// for it, scratch and temporary files deleted, then the next program
/// (options.nextProgram) started. Never returns; when that program is not installed the
/// program ends with a message and a non-zero exit.
[[noreturn]] void returnToMenu(ProgramFrame& frame);

/// Stops the program with `message` on the screen (row 1, in the text form)
/// and on standard error, then endAfterAKey.
[[noreturn]] void stopWithMessage(platform::Machine& machine, const std::string& message);

/// Waits for a key (or the end of input), so that what the screen says can
/// be read, and ends the program with exit status 1.
[[noreturn]] void endAfterAKey(platform::Machine& machine);

} // namespace vesk::common
