// Running one of the suite's command-line tools from a test.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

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

/// The fields of a tab-separated line, in order; an empty field (a trailing
/// one too) stays an empty field.
inline std::vector<std::string> tabFields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) {
        fields.push_back(field);
    }
    if (!line.empty() && line.back() == '\t') {
        fields.emplace_back();
    }
    return fields;
}

/// What a vesk-calc subcommand that writes a table left: its exit status,
/// the column-name line and the fields of every line after it.
struct TableRun {
    int status = -1;
    std::string header;
    std::vector<std::vector<std::string>> rows;
};

/// Runs vesk-calc with `arguments` (its standard error dropped) and reads
/// its table.
inline TableRun runVeskCalcTable(const std::string& arguments) {
    const CommandRun result = runCommand(veskCalcCommand(arguments) + " 2>/dev/null");
    TableRun run;
    run.status = result.status;
    std::istringstream lines(result.output);
    std::getline(lines, run.header);
    for (std::string line; std::getline(lines, line);) {
        run.rows.push_back(tabFields(line));
    }
    return run;
}

} // namespace vesk::commandline
