// Tests of the text-window kit and the credits screen.
#include "common/text_windows.hpp"
#include "tests/common/headless_fixture.hpp"

#include <gtest/gtest.h>

using vesk::platform::Colour;
using namespace vesk::common;
using vesk::testing::HeadlessRun;

namespace {

TextWindowSpec window(int top, int left, int bottom, int right, int shadow,
                      const std::string& title = "") {
    TextWindowSpec s;
    s.top = top;
    s.left = left;
    s.bottom = bottom;
    s.right = right;
    s.style = 2;
    s.borderFg = Colour::yellow;
    s.borderBg = Colour::blue;
    s.fillFg = Colour::white;
    s.fillBg = Colour::blue;
    s.fillChar = 32;
    s.shadow = shadow;
    s.title = title;
    return s;
}

/// Fills the screen with "X" in colour `fg` on `bg`.
void paintScreen(HeadlessRun& r, int fg, int bg) {
    r.machine.setColour(fg, bg);
    for (int row = 1; row <= 25; ++row) {
        r.machine.locate(row, 1);
        r.machine.print(std::string(80, 'X'));
    }
}

} // namespace

TEST(TextWindows, BordersFillAndColoursLeft) {
    HeadlessRun r;
    paintScreen(r, 7, 0);
    drawTextWindow(r.machine, window(3, 5, 6, 12, 0));
    EXPECT_EQ(r.text(3, 5, 8), "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(r.text(4, 5, 8), "\xBA      \xBA");
    EXPECT_EQ(r.text(6, 5, 8), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
    EXPECT_EQ(r.foreground(4, 5), 14);
    EXPECT_EQ(r.foreground(4, 6), 15);
    EXPECT_EQ(r.text(4, 13, 2), "XX");     // no shadow asked
    EXPECT_EQ(r.machine.foreground(), 15); // fill colours stay set
    EXPECT_EQ(r.machine.background(), 1);

    TextWindowSpec unfilled = window(10, 5, 12, 9, 0);
    unfilled.fillFg = unfilled.fillBg = Colour::black;
    unfilled.style = 1;
    drawTextWindow(r.machine, unfilled);
    EXPECT_EQ(r.text(11, 5, 5), "\xB3XXX\xB3"); // interior untouched
    EXPECT_EQ(r.machine.foreground(), 14);      // border colours stay set
}

TEST(TextWindows, TitleParityGivesTheExtraCharacterOnTheRight) {
    HeadlessRun r;
    // w = 10; framed title "╡ AB ╞" is 6: d = 4 even, pads 2 and 2.
    drawTextWindow(r.machine, window(1, 1, 3, 12, 0, "AB"));
    EXPECT_EQ(r.text(1, 1, 12), "\xC9\xCD\xCD\xB5 AB \xC6\xCD\xCD\xBB");
    // "ABC": d = 3 odd, pads 1 left and 2 right.
    drawTextWindow(r.machine, window(5, 1, 7, 12, 0, "ABC"));
    EXPECT_EQ(r.text(5, 1, 12), "\xC9\xCD\xB5 ABC \xC6\xCD\xCD\xBB");
    // A title too long is cut so the border keeps its width.
    drawTextWindow(r.machine, window(9, 1, 11, 12, 0, "A VERY LONG TITLE"));
    EXPECT_EQ(r.text(9, 1, 12), "\xC9\xB5 A VERY \xC6\xBB");
}

TEST(TextWindows, ShadowsDarkenColoursAndStopAtTheScreenEdge) {
    HeadlessRun r;
    paintScreen(r, 15, 4);
    r.machine.setColour(8, 4);
    r.machine.locate(4, 11);
    r.machine.print("YY"); // dark grey keeps its colour in the shadow
    drawTextWindow(r.machine, window(2, 3, 5, 10, 1));
    EXPECT_EQ(r.text(3, 11, 3), "XXX");
    EXPECT_EQ(r.foreground(3, 11), 7); // 15 becomes 7
    EXPECT_EQ(r.background(3, 11), 0);
    EXPECT_EQ(r.foreground(3, 13), 15); // only two cells to the right
    EXPECT_EQ(r.foreground(4, 11), 8);
    EXPECT_EQ(r.text(4, 11, 1), "Y");
    EXPECT_EQ(r.foreground(6, 4), 15); // bottom shadow starts at left + 2
    EXPECT_EQ(r.foreground(6, 5), 7);
    EXPECT_EQ(r.foreground(6, 12), 7); // ... and ends at right + 2
    EXPECT_EQ(r.foreground(6, 13), 15);
    EXPECT_EQ(r.foreground(2, 11), 15); // the top row has none

    drawTextWindow(r.machine, window(10, 60, 14, 80, 2)); // right border on column 80
    EXPECT_EQ(r.foreground(11, 1), 15);                   // nothing wrapped to the next row
    EXPECT_EQ(r.background(11, 1), 4);
    EXPECT_EQ(r.foreground(15, 80), 7); // bottom shadow cut at column 80
    EXPECT_EQ(r.background(15, 80), 7); // shadow type 2: light grey
    EXPECT_EQ(r.foreground(15, 61), 15);

    drawTextWindow(r.machine, window(20, 2, 25, 20, 1)); // bottom on row 25
    EXPECT_EQ(r.foreground(21, 21), 7);                  // right shadow yes
    EXPECT_EQ(r.foreground(1, 5), 15);                   // no bottom shadow anywhere
}

TEST(TextWindows, MenuBoxSeparatorsAndCentring) {
    HeadlessRun r;
    r.machine.setColour(7, 2);
    drawMenuBox(r.machine, 1, 10, 5, 15, 1, 1);
    EXPECT_EQ(r.text(1, 5, 10), std::string("\xC9") + std::string(8, '\xCD') + "\xBB");
    EXPECT_EQ(r.text(3, 5, 10),
              std::string("\xCC") + std::string(8, '\xCD') + "\xB9"); // top + 1 + 1
    EXPECT_EQ(r.text(5, 5, 10),
              std::string("\xCC") + std::string(8, '\xCD') + "\xB9"); // top + 1 + 3
    EXPECT_EQ(r.text(4, 5, 10), "\xBA        \xBA");
    EXPECT_EQ(r.text(10, 5, 10), std::string("\xC8") + std::string(8, '\xCD') + "\xBC");
    EXPECT_EQ(r.foreground(1, 5), 14);
    EXPECT_EQ(r.background(1, 5), 2);

    HeadlessRun s;
    drawMenuBox(s.machine, 1, 8, 1, 10, 5, 0); // 5 is not below bottom - top - 3
    for (int row = 2; row < 8; ++row) {
        EXPECT_EQ(s.text(row, 1, 1), "\xBA") << row;
    }
    EXPECT_EQ(centreColumn(std::string(17, 'a')), 32);
    EXPECT_EQ(centreColumn(std::string(18, 'a')), 31);
}

TEST(TextWindows, CreditsScreen) {
    HeadlessRun r;
    showCreditsScreen(r.machine, "2.03");
    EXPECT_EQ(r.text(1), std::string(80, '\xB0'));
    EXPECT_EQ(r.foreground(1, 1), 1);
    EXPECT_EQ(r.background(1, 1), 3);
    EXPECT_EQ(r.text(2), std::string(80, ' '));
    EXPECT_EQ(r.background(25, 80), 13);
    EXPECT_EQ(r.text(10, 11, 1), "\xC9");
    EXPECT_EQ(r.text(16, 36, 9), "- - - - -");
    EXPECT_EQ(r.foreground(16, 36), 12);
    const std::string title = "LA VESK - Version 2.03";
    EXPECT_EQ(r.text(17, centreColumn(title), 22), title);
    EXPECT_EQ(r.foreground(17, centreColumn(title)), 11);
    EXPECT_EQ(r.text(12, centreColumn(kPublisherLines[0]), 7), "LA VESK");
    EXPECT_EQ(r.foreground(20, 71), 1 - 8 + 8); // shadow keeps the blue of the pattern
    EXPECT_EQ(r.machine.foreground(), 14);
}
