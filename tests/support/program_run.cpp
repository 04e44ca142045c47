// Runs one program headless in a fresh directory; see program_run.hpp.
#include "tests/support/program_run.hpp"

#include "platform/cp437.hpp"
#include "tools/vesk-script/runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vesk::testsupport {

namespace fs = std::filesystem;

namespace {

// Slurps the file as raw bytes. A file that cannot be opened gives an empty string and no error,
// so an output the run never wrote shows up later as empty bytes or, through lines(), as no rows.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Splits at LF only: a CR would stay on its line, and the newline that ends the text adds no empty
// last element.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        result.push_back(l);
    }
    return result;
}

// Takes only 0-9 and lower-case a-f, the digits of the attribute file: '7' gives 7 and 'c' gives
// 12.
int hexDigit(char c) {
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

/// A fresh run directory with the site file, the help file of this build
/// and the test's own files.
fs::path makeRunDirectory(const ProgramRunSetup& setup) {
    // mkdtemp overwrites the X's in this very string, so after the call `pattern` holds the name
    // of the new directory.
    std::string pattern = (fs::temp_directory_path() / "vesk-run-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    const fs::path directory = pattern;
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // program starts; binary mode keeps its CR LF as given.
    std::ofstream(directory / "COORDGEO", std::ios::binary) << setup.siteLine;
    fs::copy_file(fs::path(VESK_BINARY_DIR) / "delivered" / "VESK.HLP", directory / "VESK.HLP");
    for (const std::string& name : setup.deliveredFiles) {
        const fs::path delivered = fs::path(VESK_BINARY_DIR) / "delivered" / name;
        // A strip that was not built is passed over, whereas the help file above must exist, since
        // copy_file throws without its source.
        if (fs::exists(delivered)) {
            fs::copy_file(delivered, directory / name);
        }
    }
    // Written last and truncating, so an extra file named like one already placed here, such as
    // VESK.HLP, replaces it.
    for (const auto& [name, content] : setup.extraFiles) {
        std::ofstream(directory / name, std::ios::binary) << content;
    }
    return directory;
}

} // namespace

// Cuts the row while it is still one byte per cell and converts afterwards, so no multi-byte
// character is split. A row outside the screen makes at() throw; a count running past the row's
// end is cut short.
std::string ProgramRun::text(int row, int column, int count) const {
    return platform::utf8FromCp437(
        rows.at(static_cast<std::size_t>(row - 1))
            .substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(count)));
}

// Measures `expected` in code page 437, where a byte is a cell: "+1.00°" is 7 bytes of UTF-8 but
// covers 6 cells.
std::string ProgramRun::cellsFor(int row, int column, const std::string& expected) const {
    return text(row, column, static_cast<int>(platform::cp437FromUtf8(expected).size()));
}

std::string ProgramRun::line(int row) const {
    std::string l = text(row, 1, 80);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // erased.
    l.erase(l.find_last_not_of(' ') + 1);
    return l;
}

int ProgramRun::foreground(int row, int column) const {
    return hexDigit(
        attrs.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(2 * (column - 1))));
}

// Each cell has two digits, the background second: column 3 has its foreground at index 4 and its
// background at index 5.
int ProgramRun::background(int row, int column) const {
    return hexDigit(attrs.at(static_cast<std::size_t>(row - 1))
                        .at(static_cast<std::size_t>(2 * (column - 1) + 1)));
}

int ProgramRun::beeps() const {
    return static_cast<int>(std::count(events.begin(), events.end(), "beep"));
}

bool ProgramRun::hasEvent(const std::string& event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
}

bool ProgramRun::hasFile(const std::string& name) const {
    return std::find(files.begin(), files.end(), name) != files.end();
}

std::string siteLineWithScreenMode(int screenMode, bool mouse) {
    return "12.5,41.9,\"ROMA                \",\"Vers.2.03\"," + std::to_string(screenMode) +
           ",10,1," + (mouse ? "1" : "0") + ",\"NOPATH\"\r\n";
}

// The number of deletions follows the width and not the field's content: width 3 and "12" give
// {Del}{Del}{Del}12{Enter}.
std::string typedIntoField(int width, const std::string& text) {
    std::string keys;
    for (int i = 0; i < width; ++i) {
        keys += "{Del}";
    }
    return keys + text + "{Enter}";
}

std::string footerBytes() {
    // The literal is broken after each \x1b because a hex escape takes in every hex digit that
    // follows; joined up, the E and the F would become part of the escape.
    return "\r\n\x1b"
           "ELa Vesk Vers. 2.03 - The Vesk project\x1b"
           "F\f";
}

std::string picturePath(const std::string& name) {
    const fs::path folder = fs::path(VESK_BINARY_DIR) / "pictures";
    fs::create_directories(folder);
    return (folder / name).string();
}

std::map<std::string, std::string> deliveredFiles(const std::vector<std::string>& names) {
    std::map<std::string, std::string> files;
    for (const std::string& name : names) {
        const fs::path path = fs::path(VESK_BINARY_DIR) / "delivered" / name;
        if (fs::exists(path)) {
            files[name] = readFile(path);
        }
    }
    return files;
}

ProgramRun runHeadless(const ProgramRunSetup& setup) {
    const fs::path directory = makeRunDirectory(setup);
    // The captures go into a subdirectory of their own, so that they do not mix with the files the
    // program leaves, which are listed below.
    const fs::path outputs = directory / ".outputs";
    fs::create_directory(outputs);
    script::ScriptOptions options;
    options.directory = directory.string();
    options.clock = script::parseClock(setup.clock);
    options.badToken = setup.badToken;
    options.choiceLetter = setup.choiceLetter;
    options.keys = setup.keys;
    options.program = setup.program;
    options.textFile = (outputs / "screen.txt").string();
    options.attrsFile = (outputs / "attrs.txt").string();
    options.printerFile = (outputs / "printer.bin").string();
    options.eventsFile = (outputs / "events.txt").string();
    options.pngFile = setup.pngFile;
    // A table of one entry, under the same name that options.program asks for.
    const std::vector<script::ProgramTableEntry> table = {{setup.program.c_str(), setup.entry}};

    ProgramRun run;
    const script::RunOutcome outcome = script::runScript(options, table);
    run.status = outcome.statusLine();
    run.mouseDriverCalls = outcome.mouseDriverCalls;
    // The screen file is UTF-8; each row is turned back into code page 437 so that text() can
    // index it by column.
    for (const std::string& row : lines(readFile(options.textFile))) {
        run.rows.push_back(platform::cp437FromUtf8(row));
    }
    run.attrs = lines(readFile(options.attrsFile));
    run.printer = readFile(options.printerFile);
    run.events = lines(readFile(options.eventsFile));
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name != ".outputs") {
            run.files.push_back(name);
        }
    }
    // Directory iteration has no set order; sorting makes the list comparable between runs.
    std::sort(run.files.begin(), run.files.end());
    // Leaves the run directory before it is deleted, so the process is not left with a working
    // directory that is gone. The change is process-wide and outlasts this call.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(directory);
    return run;
}

} // namespace vesk::testsupport
