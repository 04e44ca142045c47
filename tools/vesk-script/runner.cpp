// The headless run of vesk-script.
#include "tools/vesk-script/runner.hpp"

#include "common/launch_token.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "platform/picture_png.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>

#include <strings.h>
#include <unistd.h>

namespace vesk::script {

namespace fs = std::filesystem;
using platform::HeadlessBackend;
using platform::Machine;

namespace {

/// An output path made absolute before the run changes directory.
std::string absoluteOutput(const std::string& path) {
    // An empty path means the output was not asked for, and it has to stay empty for the later
    // checks to skip it.
    return path.empty() ? path : fs::absolute(path).string();
}

void writeOutput(const std::string& path, const std::string& bytes) {
    if (path.empty()) {
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes the buffer, so the test below also catches errors that appear only when the
    // last bytes are written, such as a full disk.
    out.close();
    if (!out) {
        throw RunFailure("cannot write " + path);
    }
}

/// A wrong launch token: the right one in other letter case.
std::string badLaunchToken() {
    std::string token = common::kLaunchToken;
    for (char& c : token) {
        // The casts keep bytes above 127 from reaching the character functions as negative values,
        // which is undefined. Characters without case stay unchanged.
        c = static_cast<char>(std::islower(static_cast<unsigned char>(c))
                                  ? std::toupper(static_cast<unsigned char>(c))
                                  : std::tolower(static_cast<unsigned char>(c)));
    }
    return token;
}

} // namespace

// The first match wins. The result points into `table`, so it holds only while the table lives and
// is not changed.
const ProgramTableEntry* findProgram(const std::vector<ProgramTableEntry>& table,
                                     const std::string& name) {
    for (const ProgramTableEntry& entry : table) {
        if (::strcasecmp(entry.name, name.c_str()) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

bool isSuiteName(const std::string& name) {
    static const char* const names[] = {"umbrix", "skycalc", "crescent", "features", "setup",
                                        "menu",   "VESK",    "ECLIPSE",  "MAPPA"};
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* n) { return ::strcasecmp(n, name.c_str()) == 0; });
}

std::string RunOutcome::statusLine() const {
    switch (kind) {
    case Kind::Started:
        return "started: " + startedName;
    case Kind::Waiting:
        return "waiting";
    case Kind::Failed:
        return "failed: exit status " + std::to_string(exitStatus);
    case Kind::Ended:
        break;
    }
    return "ended";
}

// Rows and columns count from 1. Each row gives 80 characters with trailing blanks kept, and code
// 0 becomes a space. The line break is added after the conversion, so it is not treated as a
// screen character.
std::string screenText(const Machine& machine) {
    std::string text;
    for (int row = 1; row <= machine.textRows(); ++row) {
        std::string line;
        for (int column = 1; column <= 80; ++column) {
            std::uint8_t code = machine.cellAt(row, column).code;
            line.push_back(static_cast<char>(code == 0 ? ' ' : code));
        }
        text += platform::utf8FromCp437(line);
        text += '\n';
    }
    return text;
}

std::string screenAttributes(const Machine& machine) {
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (int row = 1; row <= machine.textRows(); ++row) {
        for (int column = 1; column <= 80; ++column) {
            std::uint8_t attribute = machine.cellAt(row, column).attribute;
            // The foreground digit comes first, then the background: attribute 0x1e is written
            // "e1". A row is therefore 160 digits, with column 3 at offset 4.
            text.push_back(hex[attribute & 15]);
            text.push_back(hex[attribute >> 4]);
        }
        text += '\n';
    }
    return text;
}

// Checks the program, keys and directory first, then runs the program on one headless backend and
// writes the requested outputs from the last Machine. Changing directory affects the whole process
// and is not undone.
RunOutcome runScript(const ScriptOptions& options, const std::vector<ProgramTableEntry>& table) {
    const ProgramTableEntry* program = findProgram(table, options.program);
    if (program == nullptr) {
        throw UsageError("unknown program \"" + options.program + "\"");
    }
    std::vector<platform::ScriptItem> script;
    try {
        script = platform::parseKeyScript(options.keys);
    } catch (const platform::KeyScriptError& e) {
        // Turned into a UsageError so that a bad key script counts as a bad command line.
        throw UsageError(e.what());
    }
    // Relative output paths refer to the caller's directory, so they are resolved before chdir
    // changes their meaning.
    std::string textFile = absoluteOutput(options.textFile);
    std::string attrsFile = absoluteOutput(options.attrsFile);
    std::string pngFile = absoluteOutput(options.pngFile);
    std::string printerFile = absoluteOutput(options.printerFile);
    std::string eventsFile = absoluteOutput(options.eventsFile);
    if (!options.directory.empty()) {
        std::error_code ec;
        // Opening the directory also proves that it can be listed, which chdir alone does not
        // require.
        fs::directory_iterator probe(options.directory, ec);
        if (ec || ::chdir(options.directory.c_str()) != 0) {
            throw UsageError("cannot use directory " + options.directory);
        }
    }

    HeadlessBackend backend(options.clock, std::move(script));
    backend.setProgramFinder([&table](const std::string& name) {
        // Suite names count as found even when they are not in the table, so a program can still
        // ask for one that is not built; running it is decided separately.
        return isSuiteName(name) || findProgram(table, name);
    });

    if (options.follow) {
        // A command of the suite runs in turn on the same screen and clock.
        backend.setCommandRunner([&backend, &table](const std::string& name) {
            const ProgramTableEntry* command = findProgram(table, name);
            if (command == nullptr) {
                // 127 is the status shells customarily give for a command that was not found.
                return platform::CommandResult{127, "there is no program " + name};
            }
            // The command gets its own Machine with an empty block, while the shared backend
            // carries on the screen, clock and remaining keys.
            Machine commandMachine(backend, {});
            try {
                command->entry(commandMachine);
            } catch (const platform::ProgramExit& exit) {
                return platform::CommandResult{exit.status};
            } catch (const platform::ProgramTransfer&) {
                // A command that starts another program has ended all the same.
            }
            return platform::CommandResult{0};
        });
    }

    platform::SharedBlock block{
        options.badToken ? badLaunchToken() : common::kLaunchToken, options.choiceLetter, {}};
    RunOutcome outcome;
    std::unique_ptr<Machine> machine;
    std::string failure;
    // One turn runs one program. Only a followed transfer goes round again; the other outcomes
    // reach the break.
    for (;;) {
        // The Machine is held outside the loop because the outputs are read from it afterwards.
        // The backend is declared earlier and so outlives it.
        machine = std::make_unique<Machine>(backend, block);
        try {
            program->entry(*machine);
            outcome.kind = RunOutcome::Kind::Ended;
        } catch (const platform::ProgramTransfer& transfer) {
            // Told to the backend whether or not the transfer is then followed.
            backend.transferTo(transfer.name, transfer.block);
            const ProgramTableEntry* next = findProgram(table, transfer.name);
            if (options.follow && next != nullptr) {
                program = next;
                // Copied before `continue`, because the transfer object ends with this handler and
                // the next Machine needs its block.
                block = transfer.block;
                continue;
            }
            outcome.kind = RunOutcome::Kind::Started;
            outcome.startedName = transfer.name;
        } catch (const platform::ProgramExit& exit) {
            if (exit.status != 0) {
                outcome.kind = RunOutcome::Kind::Failed;
                outcome.exitStatus = exit.status;
            } else {
                // Exit status 0 has two meanings: with the key script used up the run counts as
                // waiting for more keys, otherwise the program ended by itself.
                outcome.kind =
                    backend.scriptUsedUp() ? RunOutcome::Kind::Waiting : RunOutcome::Kind::Ended;
            }
        } catch (const std::exception& e) {
            // Kept instead of thrown at once, so the screen, printer bytes and events up to the
            // failure are still written. A write that fails below is reported in its place.
            failure = program->name + std::string(": ") + e.what();
        }
        break;
    }

    outcome.mouseDriverCalls = machine->mouseDriverCalls();
    writeOutput(textFile, screenText(*machine));
    writeOutput(attrsFile, screenAttributes(*machine));
    if (!pngFile.empty()) {
        std::string error;
        if (!platform::writeScreenPng(pngFile, machine->composePicture(), &error)) {
            throw RunFailure("cannot write " + pngFile + ": " + error);
        }
    }
    writeOutput(printerFile, backend.printerBytes());
    std::string events;
    for (const std::string& line : backend.events()) {
        events += line + '\n';
    }
    writeOutput(eventsFile, events);
    if (!failure.empty()) {
        throw RunFailure(failure);
    }
    return outcome;
}

} // namespace vesk::script
