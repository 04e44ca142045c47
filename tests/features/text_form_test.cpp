// features' text form end to end: the text menu with keys and mouse, the
// three pages it opens and the way back, and the ways out.
#include "tests/features/features_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace vesk::features::testing {
namespace {

FeaturesRun runText(const std::string& keys, bool mouse = false) {
    RunSetup setup;
    setup.keys = keys;
    setup.mouse = mouse;
    return runFeatures(setup);
}

/// The entry the menu shows highlighted (1-3), 0 for none, -1 when the
/// colours are of neither kind.
int highlightedEntry(const FeaturesRun& run) {
    int highlighted = 0;
    for (int entry = 1; entry <= 3; ++entry) {
        const int row = 3 + entry;
        const bool current = run.foreground(row, 2) == 15 && run.background(row, 3) == 0 &&
                             run.foreground(row, 4) == 7 && run.background(row, 33) == 0;
        const bool other = run.foreground(row, 3) == 15 && run.background(row, 3) == 7 &&
                           run.foreground(row, 4) == 0 && run.background(row, 33) == 7;
        if (current == other) {
            return -1;
        }
        if (current) {
            highlighted = highlighted == 0 ? entry : -1;
        }
    }
    return highlighted;
}

TEST(TextForm, StartsOnTheMenuOverTheCredits) {
    const FeaturesRun run = runText("");
    EXPECT_EQ(run.status, "waiting");
    EXPECT_EQ(run.rows.size(), 25u);
    EXPECT_EQ(run.text(17, 29, 22), "LA VESK - Version 2.03");
    EXPECT_EQ(run.text(25, 4, 14), "F2 = Main menu");
    EXPECT_EQ(run.foreground(25, 4), 0);
    EXPECT_EQ(run.background(25, 4), 13);
    EXPECT_EQ(run.background(25, 30), 13);
    // "P" white on black, "henomena" light magenta on black.
    EXPECT_EQ(run.text(2, 6, 9), "Phenomena");
    EXPECT_EQ(run.foreground(2, 6), 15);
    EXPECT_EQ(run.background(2, 6), 0);
    EXPECT_EQ(run.foreground(2, 7), 13);
    EXPECT_EQ(run.background(2, 14), 0);
    EXPECT_EQ(run.background(2, 15), 13);
    // The grey window of rows 3-7, columns 1-34, with its shadow.
    EXPECT_EQ(run.cellsFor(3, 1, "╔═"), "╔═");
    EXPECT_EQ(run.cellsFor(7, 34, "╝"), "╝");
    EXPECT_EQ(run.foreground(3, 1), 0);
    EXPECT_EQ(run.background(3, 1), 7);
    EXPECT_EQ(run.foreground(4, 35), 1); // shadowed shade: blue on cyan becomes blue on black
    EXPECT_EQ(run.background(4, 35), 0);
    EXPECT_EQ(run.background(8, 36), 0);
    // The three entries, Drawing the Moon highlighted.
    EXPECT_EQ(run.text(4, 2, 32), " Drawing the Moon               ");
    EXPECT_EQ(run.text(5, 2, 32), " Appareances and disappareances ");
    EXPECT_EQ(run.text(6, 2, 32), " Help on line                   ");
    EXPECT_EQ(highlightedEntry(run), 1);
    EXPECT_EQ(run.mouseDriverCalls, 0);
}

TEST(TextForm, EachEntryByKey) {
    const struct {
        const char* keys;
        const char* page;
    } cases[] = {
        {"D", "drawing"},
        {"d", "drawing"},
        {"{Enter}", "drawing"},
        {"A", "apparitions"},
        {"a", "apparitions"},
        {"{Down}{Enter}", "apparitions"},
        {"H", "help"},
        {"{Up}{Enter}", "help"},                  // 1 up to 3
        {"{Down}{Down}{Down}{Enter}", "drawing"}, // 3 down to 1
        {"{Down}{Down}{Up}{Enter}", "apparitions"},
    };
    for (const auto& c : cases) {
        const FeaturesRun run = runText(c.keys);
        EXPECT_EQ(run.status, "waiting") << c.keys;
        EXPECT_EQ(shownScreen(run), c.page) << c.keys;
    }
}

TEST(TextForm, ArrowsMoveTheHighlight) {
    EXPECT_EQ(highlightedEntry(runText("{Down}")), 2);
    EXPECT_EQ(highlightedEntry(runText("{Up}")), 3);
    EXPECT_EQ(highlightedEntry(runText("{Down}{Down}{Down}")), 1);
}

// Esc is no way out of the text menu: F2 and the right button are.
TEST(TextForm, EscDoesNothingF2Leaves) {
    const FeaturesRun esc = runText("{Esc}{Esc}x{F1}");
    EXPECT_EQ(esc.status, "waiting");
    EXPECT_EQ(shownScreen(esc), "text menu");
    EXPECT_EQ(highlightedEntry(esc), 1);
    EXPECT_EQ(runText("{Esc}{F2}").status, "started: menu");
    EXPECT_EQ(runText("D{F2}").status, "started: menu");
    EXPECT_EQ(runText("{Mouse 300 100 0}{Mouse 300 100 2}", true).status, "started: menu");
}

// After a page the menu comes back with the chosen entry highlighted, and
// the arrows move on from there.
TEST(TextForm, TheChosenEntryStaysHighlightedAfterItsPage) {
    const struct {
        const char* keys;
        int highlighted;
    } cases[] = {
        {"D{Esc}", 1}, {"A{Esc}", 2}, {"H{Esc}", 3}, {"H{Esc}{Down}", 1}, {"A{Esc}{Up}", 1},
    };
    for (const auto& c : cases) {
        const FeaturesRun run = runText(c.keys);
        EXPECT_EQ(shownScreen(run), "text menu") << c.keys;
        EXPECT_EQ(highlightedEntry(run), c.highlighted) << c.keys;
        EXPECT_FALSE(run.hasFile("temp.tmp")) << c.keys;
    }
    EXPECT_EQ(shownScreen(runText("H{Esc}{Enter}")), "help");
}

// With the mouse in use the page's entry stays highlighted while the
// pointer keeps off the entries, and a click there chooses nothing; the
// pointer onto an entry takes the highlight over.
TEST(TextForm, TheChosenEntryStaysHighlightedWhileThePointerIsOffTheEntries) {
    const struct {
        const char* keys;
        int highlighted;
    } cases[] = {
        {"H{Esc}", 3},
        {"A{Esc}{Mouse 400 150 0}", 2},
        {"H{Esc}{Mouse 400 150 1}{Mouse 400 150 0}", 3},
        {"H{Esc}{Down}", 1},
        {"H{Esc}{Mouse 100 32 0}", 2},
        {"H{Esc}{Wait 0.1}{Mouse 100 32 0}{Mouse 400 150 0}", 0},
        {"{Mouse 100 40 0}{Mouse 100 40 1}{Mouse 100 40 0}{Esc}{Mouse 100 40 0}", 3},
    };
    for (const auto& c : cases) {
        const FeaturesRun run = runText(c.keys, true);
        EXPECT_EQ(shownScreen(run), "text menu") << c.keys;
        EXPECT_EQ(highlightedEntry(run), c.highlighted) << c.keys;
    }
}

TEST(TextForm, NoDriverCallWithTheMouseDisabled) {
    const FeaturesRun run = runText("D{PgDn}{Esc}A{Down}{Esc}H{Esc}{Down}{Enter}{Esc}");
    EXPECT_EQ(shownScreen(run), "text menu");
    EXPECT_EQ(run.mouseDriverCalls, 0);
    const FeaturesRun withMouse = runText("D{Esc}", true);
    EXPECT_GT(withMouse.mouseDriverCalls, 0);
}

// Driver positions of the text form are multiples of 8: rows 4, 5 and 6
// are y 24, 32 and 40; the entries take x 8-256.
TEST(TextForm, MouseHighlightsAndChooses) {
    const struct {
        int y;
        const char* page;
    } entries[] = {{24, "drawing"}, {32, "apparitions"}, {40, "help"}};
    for (int i = 0; i < 3; ++i) {
        const std::string y = std::to_string(entries[i].y);
        const FeaturesRun over = runText("{Mouse 100 " + y + " 0}", true);
        EXPECT_EQ(highlightedEntry(over), i + 1);
        const FeaturesRun click =
            runText("{Mouse 100 " + y + " 0}{Mouse 100 " + y + " 1}{Mouse 100 " + y + " 0}", true);
        EXPECT_EQ(shownScreen(click), entries[i].page);
    }
    // Off the entries: nothing highlighted, and a click chooses nothing.
    EXPECT_EQ(highlightedEntry(runText("{Mouse 100 32 0}{Mouse 264 24 0}", true)), 0);
    EXPECT_EQ(highlightedEntry(runText("{Mouse 100 32 0}{Mouse 100 56 0}", true)), 0);
    EXPECT_EQ(shownScreen(runText("{Mouse 264 24 1}{Mouse 264 24 0}", true)), "text menu");
    EXPECT_EQ(shownScreen(runText("{Mouse 100 16 1}{Mouse 100 16 0}", true)), "text menu");
}

// A key hands the menu to the keyboard until the mouse moves; the key that
// arrived in the mouse part is the one the keyboard part handles.
TEST(TextForm, KeysWhileTheMouseIsInUse) {
    EXPECT_EQ(highlightedEntry(runText("{Mouse 100 40 0}{Up}", true)), 2);
    EXPECT_EQ(shownScreen(runText("{Mouse 100 32 0}{Enter}", true)), "apparitions");
    EXPECT_EQ(shownScreen(runText("{Mouse 100 32 0}h", true)), "help");
    // Off the entries Enter takes the first one.
    EXPECT_EQ(shownScreen(runText("{Mouse 400 150 0}{Enter}", true)), "drawing");
    // The mouse moved: back to the mouse part, which follows it again.
    EXPECT_EQ(highlightedEntry(runText("{Mouse 100 40 0}{Up}{Mouse 100 24 0}", true)), 1);
}

// The right button closes a page; held on, it does not leave the program.
TEST(TextForm, RightButtonHeldAfterAPageIsNotALeave) {
    const FeaturesRun held = runText("D{Wait 0.1}{Mouse 100 24 2}", true);
    EXPECT_EQ(held.status, "waiting");
    EXPECT_EQ(shownScreen(held), "text menu");
    const FeaturesRun released =
        runText("D{Wait 0.1}{Mouse 100 24 2}{Wait 0.5}{Mouse 100 24 0}", true);
    EXPECT_EQ(released.status, "waiting");
    EXPECT_EQ(shownScreen(released), "text menu");
    EXPECT_EQ(highlightedEntry(released), 1);
    EXPECT_EQ(
        runText("D{Wait 0.1}{Mouse 100 100 2}{Mouse 100 100 0}{Mouse 100 100 2}", true).status,
        "started: menu");
}

TEST(TextForm, PagesScrollAndPrintTheirWholeRange) {
    // PgDn three times: the last 13 of the 49 lines, records 188-200.
    const FeaturesRun end = runText("D{PgDn}{PgDn}{PgDn}{PgDn}");
    EXPECT_EQ(end.text(3, 4, 32), "WHAT TO RECORD on every drawing:");
    EXPECT_EQ(end.text(15, 4, 28), "and mark uncertain detail wi");
    EXPECT_EQ(end.foreground(15, 77), 12); // the thumb at the bottom of the track
    const FeaturesRun printed = runText("AP");
    const std::size_t lines = std::count(printed.printer.begin(), printed.printer.end(), '\n');
    EXPECT_EQ(lines, 24u + 1u); // 24 records, then the footer's empty line
    EXPECT_EQ(printed.printer.substr(0, 72).find("APPARITIONS AND DISAPPEARANCES"), 19u);
}

} // namespace
} // namespace vesk::features::testing
