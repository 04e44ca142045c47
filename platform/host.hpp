// The entry point of every program's executable.
#pragma once

namespace vesk::platform {

class Machine;

/// A program of the suite: runs on the Machine until it ends or transfers.
using ProgramEntry = void (*)(Machine&);

/// Runs `entry` in the window backend: reads the shared block from the
/// command line, creates the backend and the Machine, runs the program and,
/// when it starts another one, hands over to it. Returns the exit status.
int hostMain(int argc, char** argv, const char* programName, ProgramEntry entry);

} // namespace vesk::platform
