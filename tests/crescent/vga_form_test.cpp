// crescent's VGA form end to end: the picture menu with keys and mouse, the
// month entry over the saved screen, the wait notice, the result screen and
// the way back to the menu.
#include "crescent/screens/crescent_program.hpp"
#include "platform/picture_png.hpp"
#include "tests/support/program_run.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vesk::crescent::testing {
namespace {

using CrescentRun = testsupport::ProgramRun;
using testsupport::footerBytes;
using testsupport::picturePath;

/// crescent in the VGA form (screenMode 12) with this build's picture strips,
/// on 21 December 2026; `png`, when given, receives the final picture.
CrescentRun runVga(const std::string& keys, bool mouse = false, const std::string& png = {}) {
    testsupport::ProgramRunSetup setup;
    setup.program = "crescent";
    setup.entry = &crescentMain;
    setup.siteLine = testsupport::siteLineWithScreenMode(12, mouse);
    setup.clock = "2026-12-21 02:00:00";
    setup.deliveredFiles = {"veskvga1.qim", "Veskvga2.qim", "Veskvga3.qim"};
    setup.keys = keys;
    setup.pngFile = png;
    return testsupport::runHeadless(setup);
}

/// Keys that empty the month field, type `text` and press Enter.
std::string typed(const std::string& text) {
    return testsupport::typedIntoField(6, text);
}

/// "P" on the menu, then `month` typed into the entry.
std::string phases(const std::string& month) {
    std::string keys = "P"; // (GCC 12 warns wrongly on "P" + a string)
    keys += typed(month);
    return keys;
}

void expectMenu(const CrescentRun& run) {
    EXPECT_EQ(run.text(2, 62, 16), "  LUNAR PHASES  ");
    EXPECT_EQ(run.foreground(2, 64), 15);
    EXPECT_EQ(run.text(4, 62, 6), "Phases");
    EXPECT_EQ(run.foreground(4, 62), 12);
    EXPECT_EQ(run.foreground(4, 63), 3);
    const char* lines[] = {"To calculate", "the lunar phases", "and the minimum", "and maximum",
                           "distance"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(run.cellsFor(5 + i, 62, lines[i]), lines[i]);
        EXPECT_EQ(run.foreground(5 + i, 62), 3);
    }
    EXPECT_EQ(run.text(18, 62, 9), "F1 - Help");
    EXPECT_EQ(run.foreground(18, 62), 12);
    EXPECT_EQ(run.foreground(18, 63), 12);
    EXPECT_EQ(run.foreground(18, 64), 3);
    EXPECT_EQ(run.text(19, 62, 12), "Help on line");
    EXPECT_EQ(run.text(21, 62, 2), "F2");
    EXPECT_EQ(run.foreground(21, 62), 12);
    EXPECT_EQ(run.text(22, 62, 9), "Main menu");
    EXPECT_EQ(run.text(25, 62, 5), "<ESC>");
    EXPECT_EQ(run.foreground(25, 62), 3);
    EXPECT_EQ(run.foreground(25, 63), 12);
    EXPECT_EQ(run.foreground(25, 66), 3);
    EXPECT_EQ(run.text(26, 62, 13), "Previous menu");
    EXPECT_EQ(run.text(29, 62, 16), "VESK - Vers.2.03");
}

TEST(VgaForm, StartsOnThePictureMenu) {
    const CrescentRun run = runVga("", true, picturePath("crescent_vga_start.png"));
    EXPECT_EQ(run.status, "waiting");
    EXPECT_EQ(run.rows.size(), 30u);
    expectMenu(run);
}

TEST(VgaForm, PhasesOpensTheEntryOverThePicture) {
    for (const char* key : {"P", "p"}) {
        const CrescentRun run = runVga(key);
        EXPECT_EQ(run.status, "waiting");
        EXPECT_EQ(run.text(3, 23, 27), "Input the date ( MMYYYY ) >");
        EXPECT_EQ(run.foreground(3, 23), 14);
        // "F1 for information" stands on the box's bottom line.
        EXPECT_EQ(run.text(5, 29, 20), "═F1 for information═");
        EXPECT_EQ(run.foreground(5, 30), 12);
        EXPECT_EQ(run.text(3, 51, 6), "122026");
        EXPECT_EQ(run.text(3, 80, 1), " "); // the box covers columns 1-79
        EXPECT_EQ(run.text(3, 79, 1), "║");
    }
}

// May 1916 lists five phases: rows 5 to 12, inside the box of rows 2-13.
TEST(VgaForm, ResultScreenOverThePicture) {
    const CrescentRun run = runVga(phases("051916"), false, picturePath("crescent_vga_result.png"));
    EXPECT_EQ(run.status, "waiting");
    EXPECT_EQ(run.text(3, 29, 27), "TIMES ARE EXPRESSED IN U.T.");
    EXPECT_EQ(run.foreground(3, 29), 3);
    EXPECT_EQ(run.cellsFor(4, 2, "╠══"), "╠══");
    EXPECT_EQ(run.text(5, 6, 56), "Minimum distance = Km. 361306  on  5/19/1916  at   7h45m");
    EXPECT_EQ(run.text(6, 6, 56), "Maximum distance = Km. 405000  on  5/ 7/1916  at   7h31m");
    EXPECT_EQ(run.text(8, 6, 38), "New Moon      =  5/ 2/1916  at   5h30m");
    EXPECT_EQ(run.text(12, 6, 38), "New Moon      =  5/31/1916  at  19h37m");
    EXPECT_EQ(run.foreground(12, 6), 12);
    EXPECT_EQ(run.cellsFor(13, 2, "╚══"), "╚══");
    // The lower half of the menu is the saved picture drawn back.
    EXPECT_EQ(run.text(18, 62, 9), "F1 - Help");
}

/// The bytes of a file.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Leaving the entry or the results puts the saved screen back: the picture
// is the start screen's to the pixel.
TEST(VgaForm, LeavingTheEntryOrTheResultsRestoresTheMenu) {
    const std::string startPng = picturePath("crescent_vga_start_nomouse.png");
    const std::string backPng = picturePath("crescent_vga_back.png");
    runVga("", false, startPng);
    for (const std::string& keys : {std::string("P{Esc}"), phases("021992") + "x"}) {
        SCOPED_TRACE(keys);
        const CrescentRun run = runVga(keys, false, backPng);
        EXPECT_EQ(run.status, "waiting");
        expectMenu(run);
        const std::string back = fileBytes(backPng);
        EXPECT_FALSE(back.empty());
        EXPECT_TRUE(back == fileBytes(startPng));
    }
    // And the menu works again: a second month.
    const CrescentRun again = runVga(phases("021992") + "xP" + typed("051916"));
    EXPECT_EQ(again.text(12, 6, 38), "New Moon      =  5/31/1916  at  19h37m");
}

TEST(VgaForm, PrintoutAsInTheTextForm) {
    const CrescentRun run = runVga(phases("021992") + "p");
    EXPECT_EQ(run.printer.substr(0, 53),
              "                      TIMES ARE EXPRESSED IN U.T.\r\n\r\n");
    EXPECT_NE(run.printer.find("Last quarter  =  2/25/1992  at   7h57m\r\n" + footerBytes()),
              std::string::npos);
}

TEST(VgaForm, EscOrF2OnTheMenuLeaves) {
    EXPECT_EQ(runVga("{Esc}").status, "started: menu");
    EXPECT_EQ(runVga("{F2}").status, "started: menu");
    EXPECT_EQ(runVga(phases("021992") + "{F2}").status, "started: menu");
}

TEST(VgaForm, HelpEntryShowsTheMenuHelp) {
    const CrescentRun help = runVga("{F1}");
    EXPECT_EQ(help.status, "waiting");
    EXPECT_EQ(help.text(3, 4, 30), " For a month of 1900-2200: the");
    EXPECT_EQ(help.text(9, 4, 20), " P (or a click on Ph");
    EXPECT_EQ(help.text(10, 4, 72), std::string(72, ' ')); // the topic ends with record 417
    const CrescentRun back = runVga("{F1}{Esc}");
    expectMenu(back);
}

// F1 while the wait notice stands: the help over rows 2-13, the notice at
// rows 15-17 below it; Esc lets the computation finish.
TEST(VgaForm, F1DuringTheComputationShowsTheHelp) {
    const CrescentRun during = runVga(phases("021992") + "{F1}");
    EXPECT_EQ(during.text(3, 4, 20), " Type month and year");
    EXPECT_EQ(during.text(16, 19, 22), "WAIT ... I'm computing");
    EXPECT_EQ(during.foreground(16, 19), 15);
    EXPECT_EQ(during.cellsFor(15, 17, "╔═════"), "╔═════");
    const CrescentRun after = runVga(phases("021992") + "{F1}{Esc}");
    EXPECT_EQ(after.text(8, 6, 38), "New Moon      =  2/ 3/1992  at  19h 1m");
}

TEST(VgaForm, MouseHighlightsAndChooses) {
    // On the Phases entry: highlighted in white.
    const CrescentRun over = runVga("{Mouse 500 55 0}", true);
    EXPECT_EQ(over.foreground(4, 62), 15);
    EXPECT_EQ(over.foreground(4, 63), 15);
    EXPECT_EQ(over.foreground(18, 62), 12);
    // On to the help entry: Phases back to normal, help highlighted.
    const CrescentRun help = runVga("{Mouse 500 55 0}{Mouse 500 280 0}", true);
    EXPECT_EQ(help.foreground(4, 62), 12);
    EXPECT_EQ(help.foreground(18, 64), 15);
    // A left click on Phases opens the entry.
    const CrescentRun click = runVga("{Mouse 500 55 0}{Mouse 500 55 1}{Mouse 500 55 0}", true);
    EXPECT_EQ(click.text(3, 23, 27), "Input the date ( MMYYYY ) >");
}

TEST(VgaForm, RightClickLeavesTheProgram) {
    EXPECT_EQ(runVga("{Mouse 200 300 0}{Mouse 200 300 2}", true).status, "started: menu");
    EXPECT_EQ(runVga("{Mouse 500 55 2}", true).status, "started: menu");
}

// After the menu's help the pointer stands at (600, 200).
TEST(VgaForm, PointerResetAfterTheHelp) {
    const std::string png = picturePath("crescent_vga_after_help.png");
    runVga("{Mouse 300 150 0}{F1}{Wait 0.1}{Esc}", true, png);
    const platform::Picture picture = platform::loadPngPicture(png);
    ASSERT_EQ(picture.width, 640);
    const auto at = [&picture](int x, int y) {
        return picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
    };
    EXPECT_EQ(at(602, 205), 0xFFFFFFu); // inside the arrow
    EXPECT_NE(at(302, 155), 0xFFFFFFu); // where it stood before
}

// The help viewer waits for the right button's release, so a right click
// that closes the help does not reach the menu and leave the program.
TEST(VgaForm, RightClickInTheHelpClosesOnlyTheHelp) {
    const CrescentRun run =
        runVga("{Mouse 500 280 0}{Mouse 500 280 1}{Mouse 500 280 0}{Mouse 300 100 2}"
               "{Mouse 300 100 0}{Wait 1}",
               true);
    EXPECT_EQ(run.status, "waiting");
    expectMenu(run);
}

} // namespace
} // namespace vesk::crescent::testing
