// Two programs hosted as a suite, as the suite's executables are, for the
// test of programs following each other in one process: "suite-first" runs
// "suite-second" as a command, starts it, and "suite-second" then starts
// "hop-second", which is not of the suite. Each writes its process id and
// the shared block it received to hops.txt.
#include "platform/host.hpp"
#include "platform/machine.hpp"

#include <unistd.h>

#include <fstream>

namespace {

void writeLine(const std::string& line) {
    std::ofstream("hops.txt", std::ios::app) << line << "\n";
}

std::string pid() {
    return std::to_string(::getpid());
}

void suiteFirst(vesk::platform::Machine& machine) {
    writeLine("first " + pid());
    const int status = machine.runCommand("SUITE-SECOND").exitStatus;
    writeLine("command status " + std::to_string(status));
    machine.startProgram("Suite-Second", "TOKEN 12345!", "C");
}

void suiteSecond(vesk::platform::Machine& machine) {
    const vesk::platform::SharedBlock& b = machine.sharedBlock();
    writeLine("second " + pid() + " [" + b.launchToken + "] [" + b.choiceLetter + "]");
    if (b.launchToken.empty()) {
        throw vesk::platform::ProgramExit{7}; // as a command: a status of its own
    }
    machine.startProgram("hop-second", "OTHER", "D");
}

const vesk::platform::HostedProgram programs[] = {{"suite-first", &suiteFirst},
                                                  {"suite-second", &suiteSecond}};

} // namespace

int main(int argc, char** argv) {
    return vesk::platform::hostMain(argc, argv, HOP_NAME,
                                    vesk::platform::HostedSuite{programs, {}, 0});
}
