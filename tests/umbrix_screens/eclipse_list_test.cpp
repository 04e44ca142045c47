// The eclipse list: its rows as the screen shows them in both forms, the
// year shown for the years before 1 AD, the highlight and its keys, the
// menu line with and without "Trace", and the keys that leave the list.
#include "tests/umbrix_screens/umbrix_run.hpp"

#include "common/startup.hpp"
#include "tests/common/headless_fixture.hpp"
#include "umbrix/screens/eclipse_list.hpp"
#include "umbrix/screens/trace.hpp"
#include "umbrix/screens/umbrix_options.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace vesk::umbrix::testing {
namespace {

/// The keys that search `year` for the body `body` ("s" or "l") from the
/// start of the program in the screen mode given.
std::string searchKeys(int screenMode, const std::string& body, const std::string& year) {
    return (screenMode == kVga ? "e" : "") + body + year + "{Enter}";
}

/// The frame of the list, rows 1-4 and 7-14, with `title` on row 2.
std::vector<std::string> frameRows(const std::string& title, const std::string& menuLine) {
    const std::string blank = "║" + std::string(78, ' ') + "║";
    return {
        "╔" + std::string() +
            "══════════════════════════════════════════════════════════════════════════════╗",
        "║                             " + title + "                                   ║",
        "║            TYPE                MAGNITUDE  VISIBILITY   DATE           T.D.T. ║",
        blank,
        "║                        Choose with ↓ ↑ and press <F10>                       ║",
        menuLine,
        "║                     For more information you must press <F1>                 ║",
        "╚══════════════════════════════════════════════════════════════════════════════╝",
    };
}

const std::string kMenuWithTrace =
    "║                         <ESC> Menu   Date    Trace                           ║";
const std::string kMenuWithoutTrace =
    "║                                <ESC> Menu   Date                             ║";

/// Checks rows 1-14 of `run`: the frame, and `lines` from row 5 on.
void expectList(const UmbrixRun& run, const std::string& title, const std::string& menuLine,
                const std::vector<std::string>& lines) {
    const std::vector<std::string> frame = frameRows(title, menuLine);
    for (int row : {1, 2, 3, 4}) {
        EXPECT_EQ(run.text(row, 1, 80), frame[static_cast<std::size_t>(row - 1)]) << row;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        const int row = 5 + static_cast<int>(i);
        const std::string expected =
            i < lines.size() ? "║ " + lines[i] + " ║" : "║" + std::string(78, ' ') + "║";
        EXPECT_EQ(run.text(row, 1, 80), expected) << row;
    }
    EXPECT_EQ(run.text(10, 1, 80), frame[3]);
    for (int row : {11, 12, 13, 14}) {
        EXPECT_EQ(run.text(row, 1, 80), frame[static_cast<std::size_t>(row - 7)]) << row;
    }
}

TEST(UmbrixList, SolarEclipsesOf1991InBothForms) {
    for (int screenMode : {kMcga, kVga}) {
        SCOPED_TRACE(screenMode);
        const UmbrixRun run =
            runUmbrix(searchKeys(screenMode, "s", "1991"), screenMode, {},
                      screenMode == kVga ? picturePath("umbrix_vga_list.png") : std::string());
        expectList(
            run, "SOLAR ECLIPSES", kMenuWithTrace,
            {"--> ANNULAR CENTRAL              1.000       SOUTH  1/15/1991     23h 51.65m",
             "    TOTAL CENTRAL                1.000       SOUTH  7/11/1991     19h  7.77m"});
        EXPECT_EQ(run.foreground(2, 31), 4);  // title in red
        EXPECT_EQ(run.foreground(3, 14), 14); // header in yellow
        EXPECT_EQ(run.foreground(11, 26), 4);
        EXPECT_EQ(run.foreground(13, 23), 12);
        // The menu line: "<" "ESC" "> Menu   " "D" "ate    " "T" "race  ".
        const int colours[] = {2,  14, 14, 14, 2, 2, 2, 2, 2,  2, 2, 2, 2,
                               14, 2,  2,  2,  2, 2, 2, 2, 14, 2, 2, 2, 2};
        for (int i = 0; i < 26; ++i) {
            EXPECT_EQ(run.foreground(12, 27 + i), colours[i]) << 27 + i;
        }
        if (screenMode == kMcga) {
            // The list stands over the credits screen, with its shadow on row 15.
            EXPECT_EQ(run.cellsFor(25, 4, "F2 = Main menu"), "F2 = Main menu");
            EXPECT_EQ(run.background(15, 3), 0);
        } else {
            EXPECT_EQ(run.line(15), "");
        }
    }
}

TEST(UmbrixList, LunarEclipsesOf1991InBothForms) {
    for (int screenMode : {kMcga, kVga}) {
        SCOPED_TRACE(screenMode);
        const UmbrixRun run = runUmbrix(searchKeys(screenMode, "l", "1991"), screenMode);
        expectList(
            run, "LUNAR ECLIPSES", kMenuWithoutTrace,
            {"--> PARTIAL ECLIPSE OF PENUMBRA  0.876        S,N   1/30/1991      5h 59.41m",
             "    PARTIAL ECLIPSE OF PENUMBRA  0.302        S,N   6/27/1991      3h 13.70m",
             "    PARTIAL ECLIPSE OF PENUMBRA  0.252        S,N   7/26/1991     18h  9.72m",
             "    PARTIAL ECLIPSE OF UMBRA     0.078        S,N  12/21/1991     10h 35.09m"});
    }
}

// Years up to 1 BC: typed -1 and 0 (and an empty year) both search year 0
// of the search's count, shown as 1 BC; -4713 is 4713 BC.
TEST(UmbrixList, YearsBeforeOneAdAreShownWithBC) {
    const std::vector<std::string> oneBc = {
        "--> TOTAL ECLIPSE                1.804        S,N   1/10/   1 BC   1h 42.85m",
        "    TOTAL ECLIPSE                1.437        S,N   7/ 5/   1 BC  11h 10.26m",
        "    PARTIAL ECLIPSE OF UMBRA     0.584        S,N  12/29/   1 BC  17h  2.76m"};
    for (const char* year : {"-1", "0", ""}) {
        SCOPED_TRACE(year);
        expectList(runUmbrix(searchKeys(kMcga, "l", year), kMcga), "LUNAR ECLIPSES",
                   kMenuWithoutTrace, oneBc);
    }
    const UmbrixRun first = runUmbrix(searchKeys(kMcga, "s", "-4713"), kMcga);
    EXPECT_EQ(first.text(5, 54, 15), " 4/ 8/4713 BC  ");
    EXPECT_EQ(first.text(6, 54, 15), "10/ 3/4713 BC  ");
    // A central eclipse before 1000: no "Trace".
    EXPECT_EQ(first.text(12, 1, 80), kMenuWithoutTrace);
    const UmbrixRun last = runUmbrix(searchKeys(kMcga, "s", "6500"), kMcga);
    EXPECT_EQ(last.text(5, 7, 72),
              "ANNULAR CENTRAL              1.000       SOUTH  4/26/6500     14h 45.99m");
    EXPECT_EQ(last.text(6, 54, 15), "10/21/6500     ");
}

/// The slot the list highlights: the one row of 5-9 with "-->".
int highlightedSlot(const UmbrixRun& run) {
    int found = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const int row = 4 + slot;
        if (run.text(row, 3, 3) == "-->") {
            EXPECT_EQ(found, 0) << "two highlights";
            found = slot;
            EXPECT_EQ(run.foreground(row, 7), 12);
        } else if (run.text(row, 7, 1) != " ") {
            EXPECT_EQ(run.foreground(row, 7), 7) << row;
        }
    }
    return found;
}

// The four lunar eclipses of 1991: the arrows, "2" and "8", shifted "P"
// and "H" move the highlight and wrap round; lower-case "p" and "h" and
// other keys only draw the lines again.
TEST(UmbrixList, TheHighlightMovesAndWrapsRound) {
    const struct {
        const char* keys;
        int slot;
    } cases[] = {
        {"", 1},
        {"{Down}", 2},
        {"2", 2},
        {"{Down}2", 3},
        {"{Up}", 4},
        {"8", 4},
        {"8{Up}", 3},
        {"P", 2},
        {"H", 4},
        {"p", 1},
        {"h", 1},
        {"{Down}{Down}{Down}{Down}", 1},
        {"{Left}x{Right}", 1},
        {"{Down}{PgDn}9", 2},
    };
    for (int screenMode : {kMcga, kVga}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << screenMode << " " << c.keys);
            const UmbrixRun run =
                runUmbrix(searchKeys(screenMode, "l", "1991") + c.keys, screenMode);
            EXPECT_EQ(highlightedSlot(run), c.slot);
        }
    }
}

// The menu line offers "Trace" for a central solar eclipse of the years
// 1000 to 3000 only; "T" does nothing but draw the lines again elsewhere.
TEST(UmbrixList, TraceIsOfferedForCentralSolarEclipsesFrom1000To3000) {
    const struct {
        const char* body;
        const char* year;
        const char* moves;
        bool trace;
    } cases[] = {
        {"s", "999", "", false},  {"s", "1000", "", true},        {"s", "3000", "{Down}", true},
        {"s", "3001", "", false}, {"s", "6500", "{Down}", false}, // partial
        {"s", "1935", "", false}, {"s", "1935", "{Up}", true},    // partial, then central
        {"l", "2000", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.body << c.year << c.moves);
        const std::string keys = searchKeys(kMcga, c.body, c.year) + c.moves;
        const UmbrixRun run = runUmbrix(keys, kMcga);
        EXPECT_EQ(run.text(12, 1, 80), c.trace ? kMenuWithTrace : kMenuWithoutTrace);
        if (!c.trace) {
            for (const char* t : {"T", "t"}) {
                const UmbrixRun pressed = runUmbrix(keys + t, kMcga);
                EXPECT_EQ(pressed.status, "waiting");
                EXPECT_EQ(pressed.rows, run.rows);
                EXPECT_EQ(pressed.attrs, run.attrs);
            }
        }
    }
}

// "T" (either case) on a central solar eclipse of 1000-3000 hands the
// highlighted eclipse to the map program.
TEST(UmbrixList, TraceHandsTheHighlightedEclipseToTheMap) {
    for (const char* keys : {"t", "{Down}T"}) {
        for (int screenMode : {kMcga, kVga}) {
            SCOPED_TRACE(::testing::Message() << keys << " " << screenMode);
            const UmbrixRun run = runUmbrix(searchKeys(screenMode, "s", "1991") + keys, screenMode);
            EXPECT_EQ(run.status, "started: MAPPA");
            EXPECT_TRUE(run.hasEvent("command ECLIPSE"));
        }
    }
}

TEST(UmbrixList, DOpensANewSearchAndEscTheStartScreen) {
    for (const char* d : {"D", "d"}) {
        for (int screenMode : {kMcga, kVga}) {
            SCOPED_TRACE(::testing::Message() << d << " " << screenMode);
            const UmbrixRun run =
                runUmbrix(searchKeys(screenMode, "s", "1991") + d + "l", screenMode);
            EXPECT_EQ(run.cellsFor(3, 19, "Solar or Lunar Eclipses (S/L) ?   MOON"),
                      "Solar or Lunar Eclipses (S/L) ?   MOON");
        }
    }
    const UmbrixRun vga = runUmbrix(searchKeys(kVga, "s", "1991") + "{Esc}", kVga);
    EXPECT_EQ(vga.cellsFor(2, 63, "ECLIPSES MENU"), "ECLIPSES MENU");
    // The text form has no start menu: the credits screen, then the search.
    const UmbrixRun text = runUmbrix(searchKeys(kMcga, "s", "1991") + "{Esc}", kMcga);
    EXPECT_EQ(text.cellsFor(3, 19, "Solar or Lunar Eclipses (S/L) ?   ▓"),
              "Solar or Lunar Eclipses (S/L) ?   ▓");
    EXPECT_EQ(text.cellsFor(17, 29, "LA VESK - Version 2.03"), "LA VESK - Version 2.03");
    EXPECT_EQ(text.text(1, 1, 3), "░░░");
}

// F10 hands the highlighted eclipse to the circumstances form.
TEST(UmbrixList, F10OpensTheCircumstancesFormOfTheHighlightedEclipse) {
    vesk::testing::ScratchDirectory directory;
    vesk::testing::HeadlessRun headless("{Down}{Down}{F10}");
    common::ProgramFrame frame(headless.machine, umbrixProgramOptions());
    frame.site.screenMode = kMcga;
    UmbrixState state(frame);
    state.search.body = Body::moon;
    ASSERT_TRUE(searchEclipses(1991, state.search));
    state.formOpening = FormOpening::plusKey;
    UmbrixScreen next = UmbrixScreen::eclipseList;
    const vesk::testing::Outcome outcome = headless.run([&] { next = runEclipseList(state); });
    ASSERT_TRUE(outcome.returned);
    EXPECT_EQ(next, UmbrixScreen::circumstancesForm);
    EXPECT_EQ(state.search.selectedEclipse, 3);
    EXPECT_EQ(state.formOpening, FormOpening::fromList);
}

TEST(UmbrixList, TraceGate) {
    vesk::testing::HeadlessRun headless;
    common::ProgramFrame frame(headless.machine, umbrixProgramOptions());
    UmbrixState state(frame);
    EclipseSearchState& s = state.search;
    s.eclipseCount = 1;
    s.selectedEclipse = 1;
    EclipseRecord& r = s.eclipseTable[0];
    const struct {
        double magnitude;
        int year;
        PhaseClass list;
        bool open;
    } cases[] = {
        {1, 1991, PhaseClass::solar, true},  {1, 1000, PhaseClass::solar, true},
        {1, 3000, PhaseClass::solar, true},  {1, 999, PhaseClass::solar, false},
        {1, 3001, PhaseClass::solar, false}, {0.9999, 1991, PhaseClass::solar, false},
        {1, 1991, PhaseClass::total, false}, {1, 1991, PhaseClass::partial, false},
    };
    for (const auto& c : cases) {
        r.magnitude = c.magnitude;
        r.year = static_cast<std::int16_t>(c.year);
        s.lastPhaseClass = c.list;
        EXPECT_EQ(traceAvailable(state), c.open) << c.magnitude << " " << c.year;
    }
    s.selectedEclipse = 2; // beyond the filled slots
    r.magnitude = 1;
    r.year = 1991;
    s.lastPhaseClass = PhaseClass::solar;
    EXPECT_FALSE(traceAvailable(state));
}

} // namespace
} // namespace vesk::umbrix::testing
