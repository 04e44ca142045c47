#include "tests/crescent/crescent_run.hpp"

#include "crescent/screens/crescent_program.hpp"
#include "platform/cp437.hpp"
#include "tools/vesk-script/runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vesk::crescent::testing {

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        result.push_back(l);
    }
    return result;
}

int hexDigit(char c) {
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

/// A fresh run directory with the site file and the delivered files of
/// this build (the help file, and the picture strips when they are built).
fs::path makeRunDirectory(const RunSetup& setup) {
    std::string pattern = (fs::temp_directory_path() / "crescent-run-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    const fs::path directory = pattern;
    std::ofstream(directory / "COORDGEO", std::ios::binary)
        << "12.5,41.9,\"ROMA                \",\"Vers.2.03\"," << setup.screenMode << ",10,1,"
        << (setup.mouse ? 1 : 0) << ",\"NOPATH\"\r\n";
    const fs::path delivered = fs::path(VESK_BINARY_DIR) / "delivered";
    for (const auto& entry : fs::directory_iterator(delivered)) {
        if (entry.is_regular_file()) {
            fs::copy_file(entry.path(), directory / entry.path().filename());
        }
    }
    return directory;
}

} // namespace

std::string CrescentRun::text(int row, int column, int count) const {
    return platform::utf8FromCp437(
        rows.at(static_cast<std::size_t>(row - 1))
            .substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(count)));
}

std::string CrescentRun::cellsFor(int row, int column, const std::string& expected) const {
    return text(row, column, static_cast<int>(platform::cp437FromUtf8(expected).size()));
}

std::string CrescentRun::line(int row) const {
    std::string l = text(row, 1, 80);
    l.erase(l.find_last_not_of(' ') + 1);
    return l;
}

int CrescentRun::foreground(int row, int column) const {
    return hexDigit(
        attrs.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(2 * (column - 1))));
}

int CrescentRun::background(int row, int column) const {
    return hexDigit(attrs.at(static_cast<std::size_t>(row - 1))
                        .at(static_cast<std::size_t>(2 * (column - 1) + 1)));
}

int CrescentRun::beeps() const {
    return countEvents("beep");
}

bool CrescentRun::hasEvent(const std::string& event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
}

int CrescentRun::countEvents(const std::string& prefix) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
        return e.compare(0, prefix.size(), prefix) == 0;
    }));
}

CrescentRun runCrescent(const RunSetup& setup) {
    const fs::path directory = makeRunDirectory(setup);
    script::ScriptOptions options;
    options.directory = directory.string();
    options.clock = script::parseClock(setup.clock);
    options.keys = setup.keys;
    options.program = "crescent";
    options.textFile = (directory / "screen.txt").string();
    options.attrsFile = (directory / "attrs.txt").string();
    options.printerFile = (directory / "printer.bin").string();
    options.eventsFile = (directory / "events.txt").string();
    options.pngFile = setup.pngFile;
    const std::vector<script::ProgramTableEntry> table = {{"crescent", &crescentMain}};

    CrescentRun run;
    run.status = script::runScript(options, table).statusLine();
    for (const std::string& row : lines(readFile(options.textFile))) {
        run.rows.push_back(platform::cp437FromUtf8(row));
    }
    run.attrs = lines(readFile(options.attrsFile));
    run.printer = readFile(options.printerFile);
    run.events = lines(readFile(options.eventsFile));
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(directory);
    return run;
}

std::string typed(const std::string& text) {
    return "{Del}{Del}{Del}{Del}{Del}{Del}" + text + "{Enter}";
}

std::string footerBytes() {
    return "\r\n\x1b"
           "ELa Vesk Vers. 2.03 - The Vesk project\x1b"
           "F\f";
}

} // namespace vesk::crescent::testing
