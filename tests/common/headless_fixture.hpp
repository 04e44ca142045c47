// Helpers for screen tests: a scratch working directory, a headless Machine
// with a key script, and the outcome of running a piece of a program.
#pragma once

#include "common/launch_token.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/key_script.hpp"
#include "platform/machine.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace vesk::testing {

/// A fresh directory made current for the life of the object.
class ScratchDirectory {
  public:
    ScratchDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vesk-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~ScratchDirectory() {
        std::filesystem::current_path(previous_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

inline void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool fileThere(const std::string& name) {
    return std::filesystem::exists(name);
}

/// A complete site file line (text form unless `screenMode` says 12).
inline std::string siteLine(int screenMode = 13, int mouseEnabled = 0, double delay = 777.2,
                            double interval = 25.9) {
    std::ostringstream line;
    line << "12.5,41.9,\"Roma      \",\"Vers.2.03\"," << screenMode << "," << delay << ","
         << interval << "," << mouseEnabled << ",\"NOPATH\"\r\n";
    return line.str();
}

/// How a piece of a program ended.
struct Outcome {
    std::optional<platform::ProgramTransfer> transfer; ///< it started another program
    std::optional<int> exitStatus;                     ///< it ended (ProgramExit)
    bool returned = false;                             ///< it returned normally
};

/// A headless Machine with a key script; every sibling program exists
/// unless `installed` says otherwise.
struct HeadlessRun {
    explicit HeadlessRun(const std::string& keys = "",
                         platform::SharedBlock block = {common::kLaunchToken, "", {}})
        : backend({}, platform::parseKeyScript(keys)), machine(backend, std::move(block)) {
        backend.setProgramFinder([this](const std::string& name) { return installed(name); });
    }

    /// Runs `piece`, catching the ways a program ends.
    Outcome run(const std::function<void()>& piece) {
        Outcome outcome;
        try {
            piece();
            outcome.returned = true;
        } catch (const platform::ProgramTransfer& transfer) {
            outcome.transfer = transfer;
        } catch (const platform::ProgramExit& exit) {
            outcome.exitStatus = exit.status;
        }
        return outcome;
    }

    /// The cp437 bytes of row `row`, columns `column` to `column + length - 1`.
    std::string text(int row, int column = 1, int length = 80) const {
        std::string s;
        for (int c = column; c < column + length && c <= 80; ++c) {
            s.push_back(static_cast<char>(machine.cellAt(row, c).code));
        }
        return s;
    }
    int foreground(int row, int column) const { return machine.cellAt(row, column).attribute & 15; }
    int background(int row, int column) const { return machine.cellAt(row, column).attribute >> 4; }

    /// The number of events equal to `event`.
    int countEvents(const std::string& event) const {
        int n = 0;
        for (const std::string& e : backend.events()) {
            n += e == event ? 1 : 0;
        }
        return n;
    }

    std::function<bool(const std::string&)> installed = [](const std::string&) { return true; };
    platform::HeadlessBackend backend;
    platform::Machine machine;
};

} // namespace vesk::testing
