// Small programs hosted like every program of the suite, for the tests of
// program starts and of closing: "hop-first" runs "hop-second" as a
// command, then starts it; "hop-second" writes the shared block it received
// to hops.txt (and, as a command, fails with a reason); "hop-waiter" writes a line and waits for a
// key.
#include "platform/host.hpp"
#include "platform/machine.hpp"

#include <fstream>

namespace {

void writeLine(const std::string& line) {
    std::ofstream("hops.txt", std::ios::app) << line << "\n";
}

void hopFirst(vesk::platform::Machine& machine) {
    const vesk::platform::CommandResult command = machine.runCommand("HOP-SECOND");
    writeLine("command status " + std::to_string(command.exitStatus) + " [" +
              command.lastErrorLine + "]");
    writeLine(machine.programExists("no-such-program") ? "missing found" : "missing absent");
    machine.startProgram("Hop-Second", "TOKEN 12345!", "C");
    writeLine("startProgram returned");
}

void hopSecond(vesk::platform::Machine& machine) {
    const vesk::platform::SharedBlock& b = machine.sharedBlock();
    const auto& w = b.window;
    writeLine("second [" + b.launchToken + "] [" + b.choiceLetter + "] " + std::to_string(w.x) +
              "," + std::to_string(w.y) + "," + std::to_string(w.width) + "," +
              std::to_string(w.height) + "," + (w.fullscreen ? "1" : "0"));
    if (b.launchToken.empty()) {
        // As a command: a status of its own, and its reason as the last of
        // two lines on standard error.
        machine.reportError("hop-second: a first line");
        machine.reportError("hop-second: started without a token");
        throw vesk::platform::ProgramExit{7};
    }
}

void hopWaiter(vesk::platform::Machine& machine) {
    std::ofstream open("waiter.txt");
    open << "waiting" << std::endl;
    machine.waitKey();
    open << "key" << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    const std::string name = HOP_NAME;
    return vesk::platform::hostMain(argc, argv, HOP_NAME,
                                    name == "hop-first"    ? &hopFirst
                                    : name == "hop-second" ? &hopSecond
                                                           : &hopWaiter);
}
