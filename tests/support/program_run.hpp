// Runs one program of the suite headless through the vesk-script runner in
// a fresh directory holding a site file, the help file and any other files a
// test puts there, and gives back what the run left: the outcome, the screen
// cells and colours, the printer bytes, the events and the files remaining.
#pragma once

#include "platform/host.hpp"

#include <map>
#include <string>
#include <vector>

namespace vesk::testsupport {

/// What a headless run left behind.
struct ProgramRun {
    std::string status;              ///< "started: menu", "waiting", ...
    std::vector<std::string> rows;   ///< screen rows as code page 437 bytes, 80 each
    std::vector<std::string> attrs;  ///< per row, two hex digits per cell (fg, bg)
    std::string printer;             ///< printer bytes
    std::vector<std::string> events; ///< "beep", "delete temp.tmp", ...
    std::vector<std::string> files;  ///< names left in the run directory, sorted
    long mouseDriverCalls = 0;       ///< driver calls of every function the program made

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
    bool hasFile(const std::string& name) const;
};

/// What a run starts from.
struct ProgramRunSetup {
    std::string program; ///< its name in vesk-script's table ("skycalc")
    platform::ProgramEntry entry = nullptr;
    std::string siteLine; ///< the line of COORDGEO, CR LF included
    std::string choiceLetter;
    std::string keys;
    std::string clock = "2000-01-01 12:00:00";
    bool badToken = false;
    std::map<std::string, std::string> extraFiles; ///< name -> content, put in the directory
    /// Files of this build's delivered folder (picture strips, ...) copied
    /// into the directory; the help file is always there.
    std::vector<std::string> deliveredFiles;
    std::string pngFile; ///< where to write the final picture, if set
};

/// The site line of the tests: 12.5 E, 41.9 N, "ROMA", version 2.03, the
/// given screenMode, the mouse enabled or not.
std::string siteLineWithScreenMode(int screenMode, bool mouse = false);

/// Keys that empty a field `width` characters wide, type `text` into it and
/// press Enter.
std::string typedIntoField(int width, const std::string& text);

/// The bytes of the printed footer that ends every report, for version 2.03.
std::string footerBytes();

/// A path in this build's pictures folder (made when missing), where tests
/// leave the PNGs of the screens they draw.
std::string picturePath(const std::string& name);

/// The delivered files of this build named in `names` (build/delivered/),
/// name -> content, for ProgramRunSetup::extraFiles; a file the build did
/// not make (the picture strips need a photograph) is left out.
std::map<std::string, std::string> deliveredFiles(const std::vector<std::string>& names);

/// Runs the program as `setup` says and removes its directory afterwards.
ProgramRun runHeadless(const ProgramRunSetup& setup);

} // namespace vesk::testsupport
