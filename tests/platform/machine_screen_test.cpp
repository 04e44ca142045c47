// The Machine's screen: text grid, colours, graphics mapping, palette at
// presentation, and saving and restoring the display.
#include "tests/platform/machine_fixture.hpp"

#include "platform/files.hpp"
#include "platform/picture_png.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace vesk::platform {
namespace {

using testing::HeadlessMachine;
using testing::pictureAt;
using testing::rgb6;

// Draws text and graphics on a Machine and reads them back at three levels: grid cells,
// framebuffer colour indexes and the composed picture. Text rows and columns count from 1 while
// pixels count from 0, so the tests turn a cell into pixels by subtracting one and multiplying by
// the cell size. Setting a screen form comes first, since it decides rows, pixel size and palette.
// The later tests send the display through captured blocks, picture files and snapshots and
// compare it with what was noted beforehand.
std::string rowText(const Machine& m, int row) {
    std::string text;
    for (int column = 1; column <= 80; ++column) {
        text.push_back(static_cast<char>(m.cellAt(row, column).code));
    }
    return text;
}

// The attribute packs both colours in one number: foreground 14 on background 1 gives 14 + 16 =
// 30. Each cell keeps the colours in force when it was printed, so the later setColour changes
// only "C".
TEST(MachineText, ColoursAreReadBackAsForegroundPlusSixteenTimesBackground) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.setColour(14, 1);
    m.locate(3, 5);
    m.print("AB");
    m.setColour(15, 13);
    m.print("C");
    EXPECT_EQ(m.cellAt(3, 5).code, 'A');
    EXPECT_EQ(m.cellAt(3, 5).attribute, 14 + 16 * 1);
    EXPECT_EQ(m.cellAt(3, 6).attribute, 14 + 16 * 1);
    EXPECT_EQ(m.cellAt(3, 7).attribute, 15 + 16 * 13);
    EXPECT_EQ(m.cursorRow(), 3);
    EXPECT_EQ(m.cursorColumn(), 8);
    // The picture shows the cell in its colours: the top-left pixel row of a
    // letter cell is background in these fonts.
    Picture p = m.composePicture();
    ASSERT_EQ(p.width, 640);
    ASSERT_EQ(p.height, 400);
    // The text picture has 640 / 80 = 8 by 400 / 25 = 16 pixels a cell, so row 3, column 5 starts
    // at x = 4 * 8 = 32, y = 2 * 16 = 32.
    EXPECT_EQ(pictureAt(p, 4 * 8, 2 * 16), rgb6(0, 0, 42));
    EXPECT_EQ(pictureAt(p, 6 * 8, 2 * 16), rgb6(63, 21, 63));
    // Where the strokes of the letter fall depends on the font, so the whole cell is searched for
    // at least one foreground pixel.
    bool foregroundSeen = false;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            foregroundSeen |= pictureAt(p, 4 * 8 + x, 2 * 16 + y) == rgb6(63, 63, 21);
        }
    }
    EXPECT_TRUE(foregroundSeen);
}

TEST(MachineText, ClearFillsWithTheBackgroundAndHomesTheCursor) {
    HeadlessMachine h;
    h.machine.setColour(0, 7);
    h.machine.clearScreen();
    EXPECT_EQ(h.machine.cellAt(25, 80).attribute, 0 + 16 * 7);
    EXPECT_EQ(h.machine.cellAt(25, 80).code, ' ');
    EXPECT_EQ(h.machine.cursorRow(), 1);
    EXPECT_EQ(h.machine.cursorColumn(), 1);
}

TEST(MachineText, TheScreenNeverScrolls) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.locate(1, 1);
    m.print("top");
    m.locate(25, 1);
    // The second argument asks for a line break after the text. On row 25 it only returns the
    // cursor to column 1, so the next print overwrites the "l" of "last".
    m.print("last", true);
    EXPECT_EQ(m.cursorRow(), 25);
    EXPECT_EQ(m.cursorColumn(), 1);
    m.print("X");
    EXPECT_EQ(rowText(m, 25).substr(0, 4), "Xast");
    EXPECT_EQ(rowText(m, 1).substr(0, 3), "top");
    EXPECT_EQ(rowText(m, 24), std::string(80, ' '));

    // Wrapping at column 80 of the last row stays on it too.
    m.locate(25, 79);
    // "1" and "2" fill columns 79 and 80, and "3" has to land in column 1 of the same row.
    m.print("12");
    m.print("3");
    EXPECT_EQ(m.cellAt(25, 79).code, '1');
    EXPECT_EQ(m.cellAt(25, 80).code, '2');
    EXPECT_EQ(m.cellAt(25, 1).code, '3');
    EXPECT_EQ(rowText(m, 1).substr(0, 3), "top");
}

TEST(MachineText, AFullLineWithLineBreakMovesOneRowOnly) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.locate(5, 1);
    // Eighty characters already reach the end of row 5. If the wrap and the line break each moved
    // the cursor, it would stand on row 7 and leave row 6 blank.
    m.print(std::string(80, '='), true);
    EXPECT_EQ(m.cursorRow(), 6);
    EXPECT_EQ(m.cursorColumn(), 1);
    m.print("next");
    EXPECT_EQ(rowText(m, 6).substr(0, 4), "next");
}

TEST(MachineText, GraphicsTextIsDrawnInForegroundOnColourZeroAndKeptInTheGrid) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.setScreenForm(ScreenForm::Vga16);
    EXPECT_EQ(m.textRows(), 30);
    // Filling the screen with colour 3 first makes pixels that text set to 0 differ from pixels it
    // never touched.
    m.box(0, 0, 639, 479, 3, true);
    m.setColour(14, 5);
    m.locate(30, 80);
    m.print("\xDB"); // full block: every pixel of the cell in the foreground
    m.locate(1, 1);
    m.print(" "); // blank: every pixel colour 0
    EXPECT_EQ(m.cellAt(30, 80).code, 0xDB);
    // Cells are 8 by 16 here, so row 30, column 80 covers x 632 to 639 and y 464 to 479. The pixel
    // at x = 631 belongs to the neighbouring cell and keeps the fill.
    EXPECT_EQ(m.pixelAt(639, 479), 14);
    EXPECT_EQ(m.pixelAt(632, 464), 14);
    EXPECT_EQ(m.pixelAt(631, 464), 3);
    EXPECT_EQ(m.pixelAt(0, 0), 0);
    EXPECT_EQ(m.pixelAt(7, 15), 0);
    EXPECT_EQ(m.pixelAt(8, 0), 3);

    m.setScreenForm(ScreenForm::TwoColour);
    EXPECT_EQ(m.textRows(), 25);
    m.locate(25, 1);
    m.print("\xDB");
    // With 200 pixel rows for 25 text rows a cell is 8 high, so row 25 covers y 192 to 199 and y =
    // 191 is still row 24.
    EXPECT_EQ(m.pixelAt(0, 199), 1);
    EXPECT_EQ(m.pixelAt(7, 192), 1);
    EXPECT_EQ(m.pixelAt(0, 191), 0);
}

// A text with a background of its own over graphics: its cells stand on the
// background colour, in the grid and in the pixels, and read back so when a
// saved block brings them back.
TEST(MachineText, GraphicsTextOnItsBackgroundStandsOnThatColour) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.setScreenForm(ScreenForm::Vga16);
    m.box(0, 0, 639, 479, 3, true);
    m.setColour(0, 7);
    // Column 21 starts at x = 20 * 8 = 160 and row 15 at y = 14 * 16 = 224, which the pixel checks
    // below rely on. The attribute is 0 + 16 * 7 = 0x70.
    m.locate(15, 21);
    m.printOnBackground("NOT FOUND", true);
    EXPECT_EQ(m.cursorRow(), 16);
    EXPECT_EQ(m.cellAt(15, 21).code, 'N');
    EXPECT_EQ(m.cellAt(15, 21).attribute, 0x70);
    EXPECT_EQ(m.pixelAt(160, 224), 7); // the top row of the "N" cell is blank
    EXPECT_EQ(m.pixelAt(159, 224), 3); // left of it the picture stays
    int black = 0;
    for (int y = 224; y < 240; ++y) {
        for (int x = 160; x < 168; ++x) {
            black += m.pixelAt(x, y) == 0 ? 1 : 0;
        }
    }
    EXPECT_GT(black, 10); // the glyph in black
    m.setColour(15, 0);
    m.locate(1, 1);
    m.print("X");
    EXPECT_EQ(m.pixelAt(0, 0), 0); // print still writes on colour 0
    // The captured band holds row 15 (y 224 to 239) completely. Filling the same band then blanks
    // the grid cell, so the text found after drawBlock can only have come from the block.
    const PixelBlock saved = m.capture(0, 200, 639, 279);
    m.box(0, 200, 639, 279, 1, true);
    EXPECT_EQ(m.cellAt(15, 21).code, ' ');
    m.drawBlock(0, 200, saved);
    EXPECT_EQ(rowText(m, 15).substr(20, 9), "NOT FOUND");
    EXPECT_EQ(m.cellAt(15, 22).attribute, 0x70);

    m.setScreenForm(ScreenForm::TwoColour);
    m.setColour(0, 7);
    m.locate(1, 1);
    m.printOnBackground(" ");
    EXPECT_EQ(m.pixelAt(0, 0), 1); // light grey is white in two colours
}

TEST(MachineText, GraphicsThatCoverACellWhollyTakeItsTextAway) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.setScreenForm(ScreenForm::Vga16);
    m.locate(2, 1);
    m.print("covered  half  kept");
    // Nine columns of 8 pixels end at x = 71, and row 2 covers y 16 to 31. Column 16 is the "k" of
    // "kept"; it loses only y 16 to 23, and a partly covered cell keeps its text.
    m.box(0, 16, 71, 31, 1, true);    // columns 1-9 of row 2, wholly
    m.box(120, 16, 127, 23, 1, true); // the upper half of column 16
    EXPECT_EQ(rowText(m, 2).substr(0, 19), std::string(9, ' ') + "half  kept");
    // Putting back a saved rectangle takes away the text written over it and
    // brings back the text it shows.
    m.setColour(12, 0);
    m.locate(4, 30);
    m.print("Menu \xB1 entry");
    // The block reaches y = 208 and so includes rows 4 and 5, at y 48 to 79. The menu text is
    // captured with it, while the window text is written only afterwards and must vanish.
    PixelBlock saved = m.capture(8, 8, 629, 208);
    m.box(8, 8, 629, 208, 7, true);
    m.locate(5, 10);
    m.print("a window over the picture");
    EXPECT_EQ(rowText(m, 4), std::string(80, ' '));
    m.drawBlock(8, 8, saved);
    EXPECT_EQ(rowText(m, 5), std::string(80, ' '));
    EXPECT_EQ(rowText(m, 2).substr(9, 4), "half");
    EXPECT_EQ(rowText(m, 4).substr(29, 12), "Menu \xB1 entry");
    EXPECT_EQ(m.cellAt(4, 30).attribute, 12);
}

TEST(MachineGraphics, WorldWindowHasYUpwardOverTheViewport) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.setScreenForm(ScreenForm::Vga16);
    m.setViewport(100, 50, 300, 150);
    // The viewport is 200 pixels wide for 20 units and 100 high for 5, so a unit is 10 pixels
    // across but 20 down. The centre (0, 2.5) maps to x = 100 + 10 * 10 = 200 and y = 150 - 2.5 *
    // 20 = 100.
    m.setWorldWindow(-10, 0, 10, 5);
    m.point(-10, 0, 1); // lower left
    m.point(10, 5, 2);  // upper right
    m.point(0, 2.5, 3); // centre
    m.point(-10, 5, 4); // upper left
    EXPECT_EQ(m.pixelAt(100, 150), 1);
    EXPECT_EQ(m.pixelAt(300, 50), 2);
    EXPECT_EQ(m.pixelAt(200, 100), 3);
    EXPECT_EQ(m.pixelAt(100, 50), 4);
    // The radius is in horizontal world units: 1 unit = 10 pixels here.
    m.circle(0, 2.5, 2, 5, 1.0);
    EXPECT_EQ(m.pixelAt(220, 100), 5);
    EXPECT_EQ(m.pixelAt(180, 100), 5);
    EXPECT_EQ(m.pixelAt(200, 80), 5);
    // Back to absolute pixels.
    m.resetWorldWindow();
    // The viewport is still set, yet the point lands at (120, 60) itself: coordinates are not
    // counted from the viewport's corner.
    m.point(120, 60, 6);
    EXPECT_EQ(m.pixelAt(120, 60), 6);
}

TEST(MachineGraphics, DrawingIsClippedToTheViewport) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.setScreenForm(ScreenForm::Vga16);
    m.setViewport(100, 100, 199, 199);
    m.line(0, 150, 639, 150, 7);
    // This fill reaches beyond the viewport on four sides and covers the line drawn before it, so
    // (100, 100) must read 9.
    m.box(50, 50, 250, 250, 9, true);
    // Only the part from x = 100 on is visible. The left side at x = 90 is cut off, not moved to
    // the viewport's edge.
    m.box(90, 120, 120, 130, 10, false);
    int outside = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            bool inside = x >= 100 && x <= 199 && y >= 100 && y <= 199;
            // Adding the condition counts offending pixels, so a single check covers the whole
            // area outside the viewport.
            outside += !inside && m.pixelAt(x, y) != 0;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(m.pixelAt(100, 100), 9);
    EXPECT_EQ(m.pixelAt(120, 125), 10); // right side of the outline box
    EXPECT_EQ(m.pixelAt(110, 125), 9);  // its inside is untouched
    m.clearScreen();
    // Without this the next point, at (0, 0), would be clipped away.
    m.resetViewport();
    m.point(0, 0, 12);
    EXPECT_EQ(m.pixelAt(150, 150), 0);
    EXPECT_EQ(m.pixelAt(0, 0), 12);
}

TEST(MachineGraphics, PaintInWorldUnitsStaysInsideItsBorder) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.setScreenForm(ScreenForm::Vga16);
    // One world unit is one pixel, but y is turned over: world y becomes pixel row 479 - y. The
    // centre at 240 is therefore row 239, and the point at 250 is row 229.
    m.setWorldWindow(0, 0, 639, 479); // the whole screen, y upward
    m.line(0, 240, 639, 240, 2);      // a line of another colour does not bound
    // Aspect 0.98 leaves 100 pixels across and shortens the vertical radius to 98, the divisors
    // used in the scan below.
    m.circle(320, 240, 100, 12, 0.98);
    m.point(330, 250, 3); // another colour inside is painted over
    m.paint(320, 240, 4, 12);
    EXPECT_EQ(m.pixelAt(320, 239), 4);
    EXPECT_EQ(m.pixelAt(330, 229), 4);
    EXPECT_EQ(m.pixelAt(320 + 100, 239), 12);
    int leaked = 0, inside = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            double dx = (x - 320) / 100.0, dy = (y - 239) / 98.0;
            // The squared distance is 1 on the ideal ellipse. Leaving out the ring from 0.9 to
            // 1.05 keeps the rounded border pixels from counting either as a leak or as a gap.
            bool outside = dx * dx + dy * dy > 1.05;
            leaked += outside && m.pixelAt(x, y) == 4;
            inside += !outside && dx * dx + dy * dy < 0.9 && m.pixelAt(x, y) != 4;
        }
    }
    EXPECT_EQ(leaked, 0);
    EXPECT_EQ(inside, 0);
    // The part of the line outside the circle keeps its colour, while the part inside was painted
    // over.
    EXPECT_EQ(m.pixelAt(10, 239), 2);
}

TEST(MachineGraphics, PaletteIsAppliedWhenThePictureIsShown) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.setScreenForm(ScreenForm::Vga16);
    m.box(10, 10, 20, 20, 4, true);
    m.idle(); // a poll presents the picture
    EXPECT_EQ(pictureAt(h.backend.shownPicture(), 15, 15), rgb6(42, 0, 0));
    // Levels run from 0 to 63 and are scaled to 0 to 255 by rgb6: 32 becomes (32 * 255 + 31) / 63
    // = 130.
    m.setPalette(4, 63, 32, 0);
    EXPECT_EQ(m.pixelAt(15, 15), 4); // the framebuffer keeps the index
    m.idle();
    EXPECT_EQ(pictureAt(h.backend.shownPicture(), 15, 15), rgb6(63, 32, 0));
    EXPECT_EQ(pictureAt(h.backend.shownPicture(), 30, 30), rgb6(0, 0, 0));
    // A new screen form brings the default palette back.
    m.setScreenForm(ScreenForm::Vga16);
    // Drawing the box again keeps this check on the palette alone, whether or not the earlier
    // pixels outlive the change of form.
    m.box(10, 10, 20, 20, 4, true);
    EXPECT_EQ(pictureAt(m.composePicture(), 15, 15), rgb6(42, 0, 0));
}

TEST(MachineGraphics, TwoColourFormShowsZeroBlackAndEveryOtherColourWhite) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.setScreenForm(ScreenForm::TwoColour);
    m.box(0, 0, 9, 9, 4, true);
    // This palette entry must have no effect: colour 4 is still shown white, not green.
    m.setPalette(4, 0, 63, 0);
    Picture p = m.composePicture();
    EXPECT_EQ(p.height, 200);
    EXPECT_EQ(pictureAt(p, 5, 5), 0xFFFFFFu);
    EXPECT_EQ(pictureAt(p, 50, 50), 0x000000u);
    // Paint bounded by any non-zero colour stops at white.
    m.circle(100, 100, 40, 15, 0.4348);
    // Fill colour 2 and border colour 9 both differ from the circle's 15, yet each counts as
    // white. The inside becomes 1, and (200, 100) stays 0 because nothing leaked out.
    m.paint(100, 100, 2, 9);
    EXPECT_EQ(m.pixelAt(100, 100), 1);
    EXPECT_EQ(m.pixelAt(200, 100), 0);
}

TEST(MachineGraphics, CapturedBlockDrawsBackExactly) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.setScreenForm(ScreenForm::Vga16);
    for (int i = 0; i < 16; ++i) {
        m.line(8 + i, 8, 40, 30 + i, i);
    }
    // Both corners are included, so the width is 629 - 8 + 1 = 622 and the height 208 - 8 + 1 =
    // 201.
    PixelBlock block = m.capture(8, 8, 629, 208);
    ASSERT_EQ(block.width, 622);
    ASSERT_EQ(block.height, 201);
    // The expected pixels are read through pixelAt before the fill destroys them, so the check
    // does not depend on how the block stores its data.
    std::vector<int> before;
    for (int y = 8; y <= 208; ++y) {
        for (int x = 8; x <= 629; ++x) {
            before.push_back(m.pixelAt(x, y));
        }
    }
    m.box(0, 0, 639, 479, 6, true);
    m.drawBlock(8, 8, block);
    std::size_t i = 0;
    for (int y = 8; y <= 208; ++y) {
        for (int x = 8; x <= 629; ++x) {
            ASSERT_EQ(m.pixelAt(x, y), before[i++]) << x << "," << y;
        }
    }
    // These pixels lie diagonally just outside two corners of the block and must keep the fill
    // colour.
    EXPECT_EQ(m.pixelAt(7, 7), 6);
    EXPECT_EQ(m.pixelAt(630, 209), 6);
}

TEST(MachineGraphics, BlocksLoadFromPictureFilesNamedWithoutCase) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.setScreenForm(ScreenForm::Vga16);
    m.box(0, 0, 3, 1, 12, true);
    m.point(0, 0, 9);
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vesk_block_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / "STRIP1.PNG";
    // An RGB picture: its pixels are matched to the current palette.
    ASSERT_TRUE(writePicturePng(file.string(), m.composePicture()));
    // The file was written as STRIP1.PNG, so a file system that tells case apart finds it only if
    // loadBlock matches the name without case.
    PixelBlock loaded = m.loadBlock((dir / "strip1.png").string());
    ASSERT_EQ(loaded.width, 640);
    ASSERT_EQ(loaded.height, 480);
    // The point replaced the box's first pixel with 9, the box covers x 0 to 3 in colour 12, and
    // index 4 is the first pixel beyond it.
    EXPECT_EQ(loaded.pixels[0], 9);
    EXPECT_EQ(loaded.pixels[1], 12);
    EXPECT_EQ(loaded.pixels[4], 0);
    // A file that does not exist gives an empty block instead of an exception, so callers have to
    // test the pixels.
    EXPECT_TRUE(m.loadBlock((dir / "none.png").string()).pixels.empty());
    std::filesystem::remove_all(dir);
}

TEST(MachineDisplay, SaveAndRestoreBringBackTheWholeDisplay) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("vesk_display_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "TEMP.TMP").string();
    for (ScreenForm form : {ScreenForm::Text, ScreenForm::Vga16, ScreenForm::TwoColour}) {
        HeadlessMachine h;
        Machine& m = h.machine;
        m.setScreenForm(form);
        m.setColour(11, 4);
        m.locate(7, 9);
        m.print("\xC9\xCD saved \xBB");
        m.circle(300, 100, 50, 13, 0.98);
        m.setPalette(13, 10, 20, 30);
        m.locate(12, 33);
        // The cursor is hidden before the reference picture is taken and switched on again after
        // saving, so the pictures are compared across a change of cursor state.
        m.showCursor(false);
        Picture before = m.composePicture();
        std::vector<TextCell> cells;
        for (int row = 1; row <= m.textRows(); ++row) {
            for (int column = 1; column <= 80; ++column) {
                cells.push_back(m.cellAt(row, column));
            }
        }
        // The display is saved under a lower-case name and restored as TEMP.TMP, so both names
        // must lead to the same file. Each form overwrites the snapshot of the one before.
        m.saveDisplay((dir / "temp.tmp").string());

        // Moving to a different form first means the restore has to bring back the row count,
        // picture size and palette too, not just the characters.
        m.setScreenForm(form == ScreenForm::Text ? ScreenForm::Vga16 : ScreenForm::Text);
        m.print("overwritten");
        m.showCursor(true);
        m.restoreDisplay(file);

        EXPECT_EQ(m.screenForm(), form);
        EXPECT_EQ(m.cursorRow(), 12);
        EXPECT_EQ(m.cursorColumn(), 33);
        EXPECT_EQ(m.foreground(), 11);
        EXPECT_EQ(m.background(), 4);
        std::size_t i = 0;
        for (int row = 1; row <= m.textRows(); ++row) {
            for (int column = 1; column <= 80; ++column, ++i) {
                ASSERT_EQ(m.cellAt(row, column).code, cells[i].code);
                ASSERT_EQ(m.cellAt(row, column).attribute, cells[i].attribute);
            }
        }
        EXPECT_TRUE(m.composePicture().pixels == before.pixels);
    }
    HeadlessMachine h;
    // Unlike loadBlock, restoring from a file that does not exist throws.
    EXPECT_THROW(h.machine.restoreDisplay((dir / "missing.tmp").string()), FileError);
    std::filesystem::remove_all(dir);
}

TEST(MachineDisplay, ASnapshotWhoseRowsDoNotFitItsFormIsDamaged) {
    HeadlessMachine h;
    Machine& m = h.machine;
    m.setScreenForm(ScreenForm::Vga16);
    m.locate(30, 80);
    m.showCursor(true);
    // The 30 rows of the 640x480 form, labelled as the text form.
    std::string thirtyRowsAsText = m.displaySnapshot();
    // Byte 8 of the snapshot holds the screen form. Changing it alone leaves 30 rows of data under
    // a form that has 25.
    thirtyRowsAsText[8] = static_cast<char>(ScreenForm::Text);
    m.setScreenForm(ScreenForm::Text);
    m.print("kept");
    // The mismatch must be found before anything is applied: the checks below expect the text
    // form, its "k" and its 640 by 400 picture to be untouched.
    EXPECT_THROW(m.restoreDisplaySnapshot(thirtyRowsAsText, "TEMP.TMP"), FileError);
    EXPECT_EQ(m.textRows(), 25);
    EXPECT_EQ(m.cellAt(1, 1).code, 'k');
    EXPECT_EQ(m.composePicture().pixels.size(), 640u * 400u);
}

} // namespace
} // namespace vesk::platform
