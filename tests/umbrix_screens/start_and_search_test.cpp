// umbrix from its start to the search: the VGA start screen, the text form's
// credits screen, the Sun/Moon question, the year entry, the "not found"
// message, help on F1, and every way out of the program.
#include "tests/umbrix_screens/umbrix_run.hpp"

#include "platform/cp437.hpp"
#include "platform/picture_png.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vesk::umbrix::testing {
namespace {

/// Record `number` of the help file of this build, as UTF-8.
std::string helpRecord(int number) {
    std::ifstream in(std::filesystem::path(VESK_BINARY_DIR) / "delivered" / "VESK.HLP",
                     std::ios::binary);
    in.seekg((number - 1) * 72);
    std::string record(72, ' ');
    in.read(record.data(), 72);
    return record;
}

TEST(UmbrixStart, VgaStartScreenIsThePictureMenuWithTheEclipsesMenu) {
    const UmbrixRun run =
        runUmbrix("", kVga, deliveredStrips(), picturePath("umbrix_vga_start.png"));
    EXPECT_EQ(run.status, "waiting");
    ASSERT_EQ(run.rows.size(), 30u);
    EXPECT_EQ(run.cellsFor(2, 63, "ECLIPSES MENU"), "ECLIPSES MENU");
    EXPECT_EQ(run.foreground(2, 63), 15);
    const struct {
        int row, column;
        const char* text;
        int colour;
    } texts[] = {
        {4, 62, "E", 12},
        {4, 63, "clipse", 3},
        {5, 62, "To view the", 3},
        {6, 62, "eclipses of", 3},
        {7, 62, "Sun and Moon", 3},
        {17, 62, "F1", 12},
        {17, 64, " - Help", 3},
        {18, 62, "Help on line", 3},
        {21, 62, "F2", 12},
        {21, 64, " - Main menu", 3},
        {25, 62, "<", 3},
        {25, 63, "ESC", 12},
        {25, 66, ">", 3},
        {26, 62, "Previous menu", 3},
        {29, 62, "VESK - Vers.2.03", 15},
    };
    for (const auto& t : texts) {
        EXPECT_EQ(run.cellsFor(t.row, t.column, t.text), t.text) << t.row;
        EXPECT_EQ(run.foreground(t.row, t.column), t.colour) << t.text;
    }
    EXPECT_EQ(run.cellsFor(1, 60, "╔"), "╔");
    EXPECT_EQ(run.cellsFor(30, 60, "╚"), "╚");
}

TEST(UmbrixStart, TextFormShowsTheCreditsAndGoesStraightToTheSearchScreen) {
    for (int screenMode : {kMcga, 0, 1}) {
        SCOPED_TRACE(screenMode);
        const UmbrixRun run = runUmbrix("", screenMode);
        EXPECT_EQ(run.status, "waiting");
        ASSERT_EQ(run.rows.size(), 25u);
        EXPECT_EQ(run.cellsFor(17, 29, "LA VESK - Version 2.03"), "LA VESK - Version 2.03");
        EXPECT_EQ(run.cellsFor(25, 4, "F2 = Main menu"), "F2 = Main menu");
        EXPECT_EQ(run.foreground(25, 4), 0);
        EXPECT_EQ(run.background(25, 4), 13);
        EXPECT_EQ(run.line(2).substr(13), "╔═════════════╡ SEARCH OF ECLIPSES ╞═════════════╗");
        EXPECT_EQ(run.cellsFor(3, 19, "Solar or Lunar Eclipses (S/L) ?   ▓"),
                  "Solar or Lunar Eclipses (S/L) ?   ▓");
        EXPECT_EQ(run.foreground(3, 19), 14);
        EXPECT_EQ(run.cellsFor(7, 20, "For more information you must press <F1>"),
                  "For more information you must press <F1>");
        EXPECT_EQ(run.foreground(7, 20), 12);
    }
}

TEST(UmbrixSearch, VgaSearchBoxStandsOverTheStartScreen) {
    const UmbrixRun run = runUmbrix("e", kVga);
    EXPECT_EQ(run.cellsFor(2, 14, "╔═"), "╔═");
    EXPECT_EQ(run.cellsFor(8, 14, "╚═"), "╚═");
    EXPECT_EQ(run.cellsFor(2, 62, "╗"), "╗"); // over the left edge of the menu box
    EXPECT_EQ(run.cellsFor(3, 53, "▓"), "▓");
    EXPECT_EQ(run.cellsFor(2, 63, "ECLIPSES MENU"), "ECLIPSES MENU");
}

// Every way out of the program starts menu and leaves no "scr.tmp" behind
// (one is put there first, as the sky view leaves it).
TEST(UmbrixExit, EveryWayOutStartsTheMenuAndRemovesTheScratchFile) {
    const struct {
        int screenMode;
        const char* keys;
    } ways[] = {
        {kVga, "{Esc}"},
        {kVga, "{F2}"},
        {kVga, "e{F2}"},
        {kVga, "es{F2}"},
        {kVga, "es19{F2}"},
        {kVga, "es1991{Enter}{F2}"},
        {kVga, "{F1}{F2}"},
        {kVga, "es1991{Enter}{F1}{F2}"},
        {kMcga, "{Esc}"},
        {0, "{Esc}"},
        {kMcga, "{F2}"},
        {kMcga, "s{F2}"},
        {kMcga, "s1991{Enter}{F2}"},
        {kMcga, "s1{Enter}{Esc}{Esc}"},
        {kMcga, "l{Esc}{Esc}"},
        {kMcga, "{F1}{F2}"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(::testing::Message() << way.screenMode << " " << way.keys);
        const UmbrixRun run = runUmbrix(way.keys, way.screenMode, {{"scr.tmp", "saved screen"}});
        EXPECT_EQ(run.status, "started: menu");
        EXPECT_TRUE(run.hasEvent("delete scr.tmp"));
        EXPECT_FALSE(run.hasFile("scr.tmp"));
        EXPECT_FALSE(run.hasFile("TMP.TMP"));
        if (way.screenMode == kVga) {
            EXPECT_EQ(run.rows.size(), 30u); // the VGA form stays
        } else {
            ASSERT_EQ(run.rows.size(), 25u);
            for (int row = 1; row <= 25; ++row) {
                EXPECT_EQ(run.line(row), "") << row; // text form, cleared
            }
        }
    }
}

TEST(UmbrixSearch, EscAtTheQuestionGoesBackToTheStartScreenInTheVgaForm) {
    const UmbrixRun run = runUmbrix("e{Esc}", kVga);
    EXPECT_EQ(run.status, "waiting");
    EXPECT_EQ(run.cellsFor(2, 63, "ECLIPSES MENU"), "ECLIPSES MENU");
    EXPECT_EQ(run.text(3, 19, 20), std::string(20, ' ')); // drawn anew, the search box gone
}

TEST(UmbrixSearch, EscInTheYearEntryAsksTheQuestionAgainAndKeepsTheYearLine) {
    for (int screenMode : {kVga, kMcga}) {
        SCOPED_TRACE(screenMode);
        const UmbrixRun run = runUmbrix(screenMode == kVga ? "es19{Esc}" : "s19{Esc}", screenMode);
        EXPECT_EQ(run.status, "waiting");
        EXPECT_EQ(run.cellsFor(3, 19, "Solar or Lunar Eclipses (S/L) ?   ▓    "),
                  "Solar or Lunar Eclipses (S/L) ?   ▓    ");
        EXPECT_EQ(run.cellsFor(5, 19, "Input a year between -4713 and 6500 "),
                  "Input a year between -4713 and 6500 ");
        // The field as Esc left it: light red, with its fill characters.
        EXPECT_EQ(run.cellsFor(5, 55, "19▒▒▒"), "19▒▒▒");
        EXPECT_EQ(run.foreground(5, 55), 12);
    }
}

TEST(UmbrixSearch, TheQuestionTakesSAndLInEitherCaseAndIgnoresOtherKeys) {
    const struct {
        const char* keys;
        const char* answer;
    } cases[] = {{"s", "SUN "},
                 {"S", "SUN "},
                 {"l", "MOON"},
                 {"L", "MOON"},
                 {"x1{Enter}{F10}s", "SUN "},
                 {"{Down}q ", "▓   "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const UmbrixRun run = runUmbrix(c.keys, kMcga);
        EXPECT_EQ(run.cellsFor(3, 53, c.answer), c.answer);
        EXPECT_EQ(run.foreground(3, 53), c.answer[0] == 'S' || c.answer[0] == 'M' ? 15 : 14);
    }
    const UmbrixRun vga = runUmbrix("E", kVga);
    EXPECT_EQ(vga.cellsFor(3, 53, "▓"), "▓"); // capital E opens the search too
}

// The years at and beyond the ends of the range: the ends are searched,
// the years beyond beep and leave the field empty for a new year.
TEST(UmbrixSearch, YearsBeyondTheRangeBeepAndAreAskedAgain) {
    for (const char* year : {"6501", "-4714", "99999"}) {
        SCOPED_TRACE(year);
        const UmbrixRun run = runUmbrix(std::string("s") + year + "{Enter}", kMcga);
        EXPECT_EQ(run.beeps(), 1);
        EXPECT_EQ(run.cellsFor(5, 55, "▒▒▒▒▒"), "▒▒▒▒▒");
        EXPECT_EQ(run.foreground(5, 55), 3); // the cursor cell, waiting for the year
    }
}

TEST(UmbrixSearch, NotFoundMessageForAYearWithAFraction) {
    const UmbrixRun run = runUmbrix("s991.5{Enter}", kMcga);
    EXPECT_EQ(run.beeps(), 1);
    EXPECT_EQ(run.cellsFor(15, 21, "ECLIPSES NOT FOUND FOR THE YEAR  991.5 "),
              "ECLIPSES NOT FOUND FOR THE YEAR  991.5 ");
    EXPECT_EQ(run.foreground(15, 21), 0);
    EXPECT_EQ(run.background(15, 21), 7);
    // Over the VGA form's picture the message stands on light grey as well.
    const std::string png = picturePath("umbrix-not-found-vga.png");
    const UmbrixRun bc = runUmbrix("es-9.5{Enter}", kVga, {}, png);
    EXPECT_EQ(bc.cellsFor(15, 21, "ECLIPSES NOT FOUND FOR THE YEAR -9.5 "),
              "ECLIPSES NOT FOUND FOR THE YEAR -9.5 ");
    EXPECT_EQ(bc.foreground(15, 21), 0);
    EXPECT_EQ(bc.background(15, 21), 7);
    const platform::Picture picture = platform::loadPngPicture(png);
    ASSERT_EQ(picture.width, 640);
    const auto rgbAt = [&](int x, int y) {
        return picture.pixels[static_cast<std::size_t>(y) * 640 + x];
    };
    EXPECT_EQ(rgbAt(160, 224), 0xAAAAAAu); // the top row of the "E" cell: light grey
    EXPECT_EQ(rgbAt(161, 226), 0x000000u); // the "E" itself: black
}

// The message stands five seconds; a key in that time ends it and is
// dropped, so that it does not answer the question that follows.
TEST(UmbrixSearch, AKeyEndsTheNotFoundPauseAndIsDropped) {
    const UmbrixRun early = runUmbrix("s991.5{Enter}{Wait 2}l", kMcga);
    EXPECT_EQ(early.cellsFor(3, 53, "▓   "), "▓   ");
    const UmbrixRun late = runUmbrix("s991.5{Enter}{Wait 6}l", kMcga);
    EXPECT_EQ(late.cellsFor(3, 53, "MOON"), "MOON");
}

// F1 shows the help records of the screen it is pressed on; Esc puts the
// screen back; P in the help prints the topic.
TEST(UmbrixHelp, EachScreenShowsItsOwnRecords) {
    const struct {
        int screenMode;
        const char* keysBefore; ///< the keys that lead to the screen
        int firstRecord;
    } cases[] = {
        {kVga, "", 431},
        {kVga, "e", 161},
        {kVga, "es", 191},
        {kVga, "es1991{Enter}", 211},
        {kMcga, "", 161},
        {kMcga, "l", 191},
        {kMcga, "l1991{Enter}", 211},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screenMode << " " << c.keysBefore);
        const std::string keys = c.keysBefore;
        const UmbrixRun help = runUmbrix(keys + "{F1}", c.screenMode);
        EXPECT_EQ(help.text(3, 4, 72), platform::utf8FromCp437(helpRecord(c.firstRecord)));
        const UmbrixRun back = runUmbrix(keys + "{F1}{Esc}", c.screenMode);
        const UmbrixRun before = runUmbrix(keys, c.screenMode);
        EXPECT_EQ(back.rows, before.rows);
        EXPECT_EQ(back.attrs, before.attrs);
        EXPECT_FALSE(back.hasFile("TMP.TMP"));
    }
    const UmbrixRun printed = runUmbrix("s1991{Enter}{F1}P", kMcga);
    EXPECT_EQ(printed.printer.substr(0, 74), helpRecord(211) + "\r\n");
}

} // namespace
} // namespace vesk::umbrix::testing
