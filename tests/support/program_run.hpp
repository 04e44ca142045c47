// Running one program of the suite headless through the vesk-script runner
// in a fresh directory that holds a site file and the delivered files of
// this build, and reading back what the run left: the outcome, the screen
// cells and colours, the printer bytes and the events.
#pragma once

#include "platform/host.hpp"

#include <string>
#include <vector>

namespace vesk::testsupport {

struct ProgramRun {
    std::string status;              ///< "started: menu", "waiting", ...
    std::vector<std::string> rows;   ///< screen rows as code page 437 bytes, 80 each
    std::vector<std::string> attrs;  ///< per row, two hex digits per cell (fg, bg)
    std::string printer;             ///< printer bytes
    std::vector<std::string> events; ///< "beep", "delete temp.tmp", ...

    /// `count` cells from (row, column), 1-based, as UTF-8.
    std::string text(int row, int column, int count) const;
    /// The cells from (row, column) that `expected` (UTF-8) would cover, so
    /// that EXPECT_EQ(run.cellsFor(r, c, "+1.00°"), "+1.00°") reads well.
    std::string cellsFor(int row, int column, const std::string& expected) const;
    /// The whole row as UTF-8 with trailing blanks removed.
    std::string line(int row) const;
    int foreground(int row, int column) const;
    int background(int row, int column) const;
    int beeps() const;
    bool hasEvent(const std::string& event) const;
};

/// What a run starts from.
struct ProgramRunSetup {
    std::string program;            ///< its name for vesk-script ("crescent")
    platform::ProgramEntry entry{}; ///< its entry
    std::string siteLine;           ///< the line of COORDGEO, without CR LF
    std::string choiceLetter;
    std::string keys; ///< the key script
    std::string clock = "2000-01-01 12:00:00";
    bool badToken = false;
    std::string pngFile; ///< when set, the final screen as a PNG
};

/// Runs the program; the run directory is removed afterwards.
ProgramRun runProgram(const ProgramRunSetup& setup);

/// The bytes of the printed footer that ends every report (version 2.03).
std::string footerBytes();

} // namespace vesk::testsupport
