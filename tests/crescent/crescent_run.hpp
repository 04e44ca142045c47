// Runs crescent headless through the vesk-script runner in a fresh directory
// with a site file, the help file and the picture strips of this build, and
// gives back what the run left: the outcome, the screen cells and colours,
// the printer bytes and the events.
#pragma once

#include <string>
#include <vector>

namespace vesk::crescent::testing {

struct CrescentRun {
    std::string status;              ///< "started: menu", "waiting", ...
    std::vector<std::string> rows;   ///< screen rows as code page 437 bytes, 80 each
    std::vector<std::string> attrs;  ///< per row, two hex digits per cell (fg, bg)
    std::string printer;             ///< printer bytes
    std::vector<std::string> events; ///< "beep", "delete temp.tmp", ...

    /// `count` cells from (row, column), 1-based, as UTF-8.
    std::string text(int row, int column, int count) const;
    /// The cells from (row, column) that `expected` (UTF-8) would cover.
    std::string cellsFor(int row, int column, const std::string& expected) const;
    /// The whole row as UTF-8 with trailing blanks removed.
    std::string line(int row) const;
    int foreground(int row, int column) const;
    int background(int row, int column) const;
    int beeps() const;
    bool hasEvent(const std::string& event) const;
    /// How many events begin with `prefix`.
    int countEvents(const std::string& prefix) const;
};

/// What a run starts from.
struct RunSetup {
    std::string keys;
    int screenMode = 13; ///< 12 the VGA form, else the text form
    bool mouse = false;
    std::string clock = "2026-12-21 02:00:00";
    /// When set, the final screen is also written there as a PNG.
    std::string pngFile;
};

CrescentRun runCrescent(const RunSetup& setup);

/// Keys that empty the month field and type `text` into it, then Enter.
std::string typed(const std::string& text);

/// The bytes of the printed footer that ends every report.
std::string footerBytes();

} // namespace vesk::crescent::testing
