// Running one of the suite's command-line tools from a test.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace vesk::commandline {

/// What a command left: its exit status and what it wrote to its standard
/// output.
struct CommandRun {
    int status = -1; ///< exit status; -1 when it could not start or did not exit
    std::string output;
};

/// Runs `command` through the shell (redirections included) and reads its
/// standard output to the end.
inline CommandRun runCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, n);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// The command line of vesk-calc with `arguments`, as built for the tests.
inline std::string veskCalcCommand(const std::string& arguments) {
    return std::string(VESK_BINARY_DIR) + "/bin/vesk-calc " + arguments;
}

} // namespace vesk::commandline
