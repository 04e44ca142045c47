// The entry point of every program's executable, and the suite of programs
// an executable can run in turn in its one window.
#pragma once

#include <cstdint>
#include <span>

namespace vesk::platform {

class Machine;

/// A program of the suite: runs on the Machine until it ends or transfers.
using ProgramEntry = void (*)(Machine&);

/// A program an executable can run, by name.
struct HostedProgram {
    const char* name;
    ProgramEntry entry;
};

/// What an executable carries besides its own program: every program it
/// can run in the same window (its own among them) and the window's icon.
struct HostedSuite {
    std::span<const HostedProgram> programs;
    /// The icon, `iconSize` x `iconSize` pixels 0xAARRGGBB, row-major, top
    /// row first; empty for none.
    std::span<const std::uint32_t> iconPixels;
    int iconSize = 0;
};

/// Runs the program `programName` of `suite` in the window backend: reads
/// the shared block from the command line, opens the window, runs the
/// program. When it starts another program of the suite, that one runs
/// next in the same process and window (its place, size and full-screen
/// state stay); a command of the suite runs in the window too, and the
/// caller's screen comes back when it ends. A program the suite does not
/// hold replaces the process. Returns the exit status.
int hostMain(int argc, char** argv, const char* programName, const HostedSuite& suite);

/// A program on its own (test and measuring programs): the suite of one.
int hostMain(int argc, char** argv, const char* programName, ProgramEntry entry);

} // namespace vesk::platform
