// The headless run of one program (and, with --follow, of the programs it
// starts), and the files written afterwards.
#pragma once

#include "tools/vesk-script/options.hpp"
#include "tools/vesk-script/program_table.hpp"

#include <string>

namespace vesk::script {

/// How a run ended.
struct RunOutcome {
    /// Failed: the program stopped with a failure status (a missing or
    /// damaged file, a missing program), after its message.
    enum class Kind { Started, Waiting, Ended, Failed } kind = Kind::Ended;
    std::string startedName; ///< Started: the program it started
    /// The mouse driver calls the (last) program made, of every function.
    long mouseDriverCalls = 0;
    int exitStatus = 0; ///< Failed: the program's exit status
    /// The line printed on standard output: "started: NAME", "waiting",
    /// "ended" or "failed: exit status N".
    std::string statusLine() const;
};

/// A failure of the run itself (a program threw, an output cannot be
/// written); `what()` is the message.
struct RunFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs `options.program` from `table` and writes the requested files.
/// Throws UsageError for an unknown program, an unreadable directory or a
/// malformed script; RunFailure for a failure during the run.
RunOutcome runScript(const ScriptOptions& options, const std::vector<ProgramTableEntry>& table);

/// The screen as text: one line per row of 80 characters, UTF-8.
std::string screenText(const platform::Machine& machine);
/// Per row, two hex digits per cell: foreground then background.
std::string screenAttributes(const platform::Machine& machine);

} // namespace vesk::script
