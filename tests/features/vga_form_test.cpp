// features' VGA form end to end: the picture menu and the phenomena menu
// with keys and mouse, the pages they open, and the ways back.
#include "tests/features/features_run.hpp"

#include "platform/picture_png.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vesk::features::testing {
namespace {

FeaturesRun runVga(const std::string& keys, bool mouse = false, const std::string& png = {}) {
    RunSetup setup;
    setup.keys = keys;
    setup.screenMode = 12;
    setup.mouse = mouse;
    setup.pngFile = png;
    return runFeatures(setup);
}

/// Keys typed one after the other with a pause between them. With the
/// mouse in use the menus read the next key before they act on a key, and
/// drop it: a user typing that fast loses the second key.
std::string typedSlowly(const std::string& keys) {
    std::string slow;
    for (char c : keys) {
        slow += std::string(1, c) + "{Wait 0.1}";
    }
    return slow;
}

/// "P" from the keyboard, and time for the menu to take it before the
/// mouse moves on.
const std::string kPhenomena = "P{Wait 0.1}";

/// A left click at (x, y): pointer there, button down, button up.
std::string click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "{Mouse " + at + " 0}{Mouse " + at + " 1}{Mouse " + at + " 0}";
}

void expectPictureMenu(const FeaturesRun& run) {
    ASSERT_EQ(run.rows.size(), 30u);
    EXPECT_EQ(run.text(2, 62, 16), "INFORMATION MENU");
    EXPECT_EQ(run.foreground(2, 62), 15);
    EXPECT_EQ(run.text(4, 62, 9), "Phenomena");
    EXPECT_EQ(run.foreground(4, 62), 12);
    EXPECT_EQ(run.foreground(4, 63), 3);
    EXPECT_EQ(run.text(5, 62, 12), "Phenomena on");
    EXPECT_EQ(run.text(6, 62, 17), "the lunar surface");
    EXPECT_EQ(run.foreground(6, 78), 3);
    EXPECT_EQ(run.text(18, 62, 9), "F1 - Help");
    EXPECT_EQ(run.foreground(18, 63), 12);
    EXPECT_EQ(run.foreground(18, 64), 3);
    EXPECT_EQ(run.text(21, 62, 14), "F2 - Main menu");
    EXPECT_EQ(run.foreground(21, 62), 12);
    EXPECT_EQ(run.foreground(21, 65), 3);
    EXPECT_EQ(run.text(24, 62, 5), "<ESC>");
    EXPECT_EQ(run.foreground(24, 62), 3);
    EXPECT_EQ(run.foreground(24, 63), 12);
    EXPECT_EQ(run.foreground(24, 66), 3);
    EXPECT_EQ(run.text(25, 62, 13), "Previous menu");
    EXPECT_EQ(run.text(29, 62, 16), "VESK - Vers.2.03");
}

/// The phenomena menu with entry `highlighted` (0: none) in white.
void expectPhenomenaMenu(const FeaturesRun& run, int highlighted) {
    EXPECT_EQ(run.text(2, 24, 20), "MAIN LUNAR PHENOMENA");
    EXPECT_EQ(run.foreground(2, 24), 15);
    EXPECT_EQ(run.cellsFor(1, 1, "╔══"), "╔══");
    EXPECT_EQ(run.cellsFor(3, 1, "╠══"), "╠══");
    EXPECT_EQ(run.cellsFor(19, 79, "╝"), "╝");
    EXPECT_EQ(run.text(4, 3, 20), "A - Drawing the Moon");
    EXPECT_EQ(run.text(5, 3, 34), "B - Apparitions and disappearances");
    EXPECT_EQ(run.text(18, 3, 31), "<ESC> Back to the previous menu");
    const int keyColour[] = {highlighted == 1 ? 15 : 12, highlighted == 2 ? 15 : 12};
    const int restColour[] = {highlighted == 1 ? 15 : 3, highlighted == 2 ? 15 : 3};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(run.foreground(4 + i, 3), keyColour[i]) << "entry " << i + 1;
        EXPECT_EQ(run.foreground(4 + i, 8), restColour[i]) << "entry " << i + 1;
    }
    EXPECT_EQ(run.foreground(18, 3), 3);
    EXPECT_EQ(run.foreground(18, 4), highlighted == 3 ? 15 : 12);
    EXPECT_EQ(run.foreground(18, 7), 3);
    EXPECT_EQ(run.foreground(18, 10), 3);
    // Below the box the picture menu stays as it was.
    EXPECT_EQ(run.text(21, 62, 2), "F2");
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(VgaForm, StartsOnThePictureMenu) {
    const FeaturesRun run = runVga("", true, picturePath("features_vga_menu.png"));
    EXPECT_EQ(run.status, "waiting");
    expectPictureMenu(run);
}

TEST(VgaForm, PhenomenaByKeyOrClick) {
    for (const std::string& keys : {std::string("P"), std::string("p"), click(500, 55)}) {
        const FeaturesRun run = runVga(keys, true);
        EXPECT_EQ(run.status, "waiting") << keys;
        EXPECT_EQ(shownScreen(run), "phenomena") << keys;
    }
    const FeaturesRun run = runVga("P", false, picturePath("features_vga_phenomena.png"));
    expectPhenomenaMenu(run, 0);
}

TEST(VgaForm, EachPhenomenaEntryByKeyOrClick) {
    const struct {
        std::string keys;
        const char* screen;
    } cases[] = {
        {typedSlowly("PA"), "drawing"},
        {typedSlowly("Pa"), "drawing"},
        {typedSlowly("PB"), "apparitions"},
        {typedSlowly("Pb"), "apparitions"},
        {"P{Wait 0.1}{Esc}", "picture menu"},
        {kPhenomena + click(100, 56), "drawing"},
        {kPhenomena + click(200, 72), "apparitions"},
        {kPhenomena + click(30, 280), "picture menu"},
        {kPhenomena + click(30, 280) + kPhenomena, "phenomena"},
        {typedSlowly("Px") + "{F1}", "phenomena"}, // other keys do nothing here
    };
    for (const auto& c : cases) {
        const FeaturesRun run = runVga(c.keys, true);
        EXPECT_EQ(run.status, "waiting") << c.keys;
        EXPECT_EQ(shownScreen(run), c.screen) << c.keys;
    }
    const FeaturesRun page = runVga("PA", false, picturePath("features_vga_drawing_page.png"));
    EXPECT_EQ(page.foreground(3, 40), 15);
    EXPECT_EQ(page.text(16, 3, 5), "<ESC>");
}

// Pointer heights: entry 1 is y 52-60, entry 2 y 68-76, entry 3 y 276-284.
TEST(VgaForm, MouseHighlightsThePhenomenaEntries) {
    const struct {
        int x, y, entry;
    } cases[] = {
        {100, 56, 1}, {16, 52, 1},  {174, 60, 1}, {175, 56, 0}, {100, 51, 0}, {100, 61, 0},
        {200, 72, 2}, {287, 68, 2}, {16, 76, 2},  {288, 72, 0}, {100, 77, 0}, {30, 280, 3},
        {24, 276, 3}, {47, 284, 3}, {48, 280, 0}, {30, 285, 0}, {23, 280, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
        const FeaturesRun run = runVga(kPhenomena + "{Mouse " + at + " 0}", true);
        expectPhenomenaMenu(run, c.entry);
    }
    // Moving on from one entry to another puts the first back to normal.
    expectPhenomenaMenu(runVga(kPhenomena + "{Mouse 100 56 0}{Mouse 200 72 0}", true), 2);
    expectPhenomenaMenu(runVga(kPhenomena + "{Mouse 100 56 0}{Mouse 300 200 0}", true), 0);
}

TEST(VgaForm, RightButtonDoesNothingInThePhenomenaMenu) {
    const FeaturesRun run =
        runVga(kPhenomena + "{Mouse 100 56 2}{Mouse 300 200 2}{Mouse 30 280 2}", true);
    EXPECT_EQ(run.status, "waiting");
    EXPECT_EQ(shownScreen(run), "phenomena");
    // On the picture menu the right button leaves the program.
    EXPECT_EQ(runVga("{Mouse 300 200 2}", true).status, "started: menu");
}

// After a page the phenomena menu is drawn again, the page's rows cleared.
TEST(VgaForm, BackFromAPageToThePhenomenaMenu) {
    for (const char* keys : {"PA{Esc}", "PB{PgDn}{Esc}", "PA{Down}{Esc}"}) {
        const FeaturesRun run = runVga(keys);
        EXPECT_EQ(run.status, "waiting") << keys;
        expectPhenomenaMenu(run, 0);
        EXPECT_EQ(run.line(16), "║" + std::string(77, ' ') + "║") << keys;
        EXPECT_FALSE(run.hasFile("temp.tmp")) << keys;
    }
    EXPECT_EQ(shownScreen(runVga("PA{Esc}B")), "apparitions");
    // The right button closes the page as Esc does.
    const FeaturesRun right =
        runVga(typedSlowly("PA") + "{Mouse 300 200 2}{Mouse 300 200 0}", true);
    EXPECT_EQ(shownScreen(right), "phenomena");
}

// Leaving the phenomena menu draws the picture menu screen again from the
// picture files: the picture is the start screen's to the pixel, though the
// menu box covered the strips' upper part.
TEST(VgaForm, LeavingThePhenomenaMenuDrawsThePicturesAgain) {
    const std::string startPng = picturePath("features_vga_start_nomouse.png");
    const std::string backPng = picturePath("features_vga_back.png");
    const FeaturesRun start = runVga("", false, startPng);
    for (const char* keys : {"P{Esc}", "PA{Esc}{Esc}", "{F1}{Esc}", "{F1}{PgDn}{Esc}P{Esc}"}) {
        SCOPED_TRACE(keys);
        const FeaturesRun run = runVga(keys, false, backPng);
        EXPECT_EQ(run.status, "waiting");
        expectPictureMenu(run);
        const std::string back = fileBytes(backPng);
        EXPECT_FALSE(back.empty());
        EXPECT_TRUE(back == fileBytes(startPng));
    }
    if (std::filesystem::exists(std::filesystem::path(VESK_BINARY_DIR) / "delivered" /
                                "veskvga1.qim")) {
        // Where the strips are built, the box's place shows the picture.
        const platform::Picture picture = platform::loadPngPicture(startPng);
        int lit = 0;
        for (int y = 20; y < 300; y += 10) {
            for (int x = 20; x < 450; x += 10) {
                lit += picture.pixels[static_cast<std::size_t>(y) * picture.width + x] != 0;
            }
        }
        EXPECT_GT(lit, 100);
    }
}

TEST(VgaForm, HelpByKeyOrClick) {
    for (const std::string& keys : {std::string("{F1}"), click(500, 280)}) {
        const FeaturesRun run = runVga(keys, true);
        EXPECT_EQ(shownScreen(run), "help") << keys;
        EXPECT_EQ(run.text(12, 56, 6), "<Pgdn>") << keys; // ten lines in an 8-line window
    }
    const FeaturesRun scrolled = runVga("{F1}{PgDn}");
    EXPECT_EQ(scrolled.text(10, 4, 40), " scroll bar); P prints all of it; Esc or");
    expectPictureMenu(runVga("{F1}{Esc}"));
}

// The right button that closes the help does not go on to leave the
// program from the picture menu while it is held; a new right click does.
TEST(VgaForm, RightButtonClosingTheHelpDoesNotLeave) {
    const FeaturesRun held = runVga("{F1}{Wait 0.1}{Mouse 300 200 2}{Wait 0.5}", true);
    EXPECT_EQ(held.status, "waiting");
    EXPECT_EQ(shownScreen(held), "picture menu");
    const FeaturesRun released = runVga(
        "{F1}{Wait 0.1}{Mouse 300 200 2}{Wait 0.2}{Mouse 300 200 0}{Wait 0.2}{Mouse 300 200 2}",
        true);
    EXPECT_EQ(released.status, "started: menu");
}

TEST(VgaForm, EscRightClickOrF2Leave) {
    EXPECT_EQ(runVga("{Esc}").status, "started: menu");
    EXPECT_EQ(runVga("{F2}").status, "started: menu");
    EXPECT_EQ(runVga("P{F2}").status, "started: menu");
    EXPECT_EQ(runVga("PA{F2}").status, "started: menu");
    EXPECT_EQ(runVga("P{Esc}{Esc}").status, "started: menu");
}

TEST(VgaForm, NoDriverCallWithTheMouseDisabled) {
    const FeaturesRun run = runVga("PA{PgDn}{Esc}B{Esc}x{Esc}{F1}{Down}{Esc}P");
    EXPECT_EQ(shownScreen(run), "phenomena");
    EXPECT_EQ(run.mouseDriverCalls, 0);
    EXPECT_GT(runVga("P", true).mouseDriverCalls, 0);
}

} // namespace
} // namespace vesk::features::testing
