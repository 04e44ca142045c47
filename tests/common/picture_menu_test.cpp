// Tests of the picture menu screen, its selection loop and its saving.
#include "common/mouse.hpp"
#include "common/picture_menu.hpp"
#include "common/startup.hpp"
#include "crescent/screens/crescent_menu.hpp"
#include "features/screens/picture_menu_form.hpp"
#include "platform/cp437.hpp"
#include "platform/palette.hpp"
#include "platform/picture_png.hpp"
#include "tests/common/headless_fixture.hpp"
#include "tests/common/program_options_data.hpp"
#include "umbrix/screens/start_screen.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace vesk::common;
using vesk::platform::PixelBlock;
using vesk::testing::HeadlessRun;
using vesk::testing::ScratchDirectory;

namespace {

/// Returned by MenuRun::pick when the script ran out before a choice.
constexpr int kNoChoice = -100;

/// One run of the picture menu of the lunar phases program: the screen
/// drawn, then the selection loop, with every call of the menu routine that
/// changes something recorded. The script ends with a short wait, as a
/// user's keys do: the loop chooses after reading on past the last key.
struct MenuRun {
    explicit MenuRun(const std::string& keys, bool mouse = true,
                     PictureMenu data = vesk::crescent::crescentPictureMenu())
        : r(keys + "{Wait 0.05}"), frame(r.machine, vesk::crescent::crescentOptions()) {
        frame.site.versionText = "Vers.2.03";
        frame.site.screenMode = 12;
        frame.site.mouseEnabled = mouse ? -1 : 0;
        frame.mouse.enabled = mouse;
        menu = data;
        menu.menuRoutine = [this, data](ProgramFrame& f, int previous, int current) {
            if (previous != current) {
                calls.emplace_back(previous, current);
            }
            drawMenuTexts(f, data, previous, current);
        };
    }

    /// Draws the screen and runs the loop; the chosen code, or kNoChoice.
    int pick() {
        int code = kNoChoice;
        r.run([&] {
            drawPictureMenuScreen(frame, menu, state);
            calls.clear();
            code = pickFromPictureMenu(frame, menu, state);
        });
        return code;
    }

    /// True when entry `code` of the phases menu shows in its highlight colours.
    bool highlighted(int code) const {
        const int row = code == menuCode::mainEntry ? 4 : 18;
        return r.foreground(row, 62) == 15 && r.foreground(row, 64) == 15;
    }
    bool normal(int code) const {
        const int row = code == menuCode::mainEntry ? 4 : 18;
        return r.foreground(row, 62) == 12 && r.foreground(row, 64) == 3;
    }

    HeadlessRun r;
    ProgramFrame frame;
    PictureMenu menu;
    PictureMenuState state;
    std::vector<std::pair<int, int>> calls;
};

/// A pointer position held for a few poll ticks, so the loop reads it.
std::string at(int x, int y, int buttons = 0) {
    return "{Mouse " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(buttons) +
           "}{Wait 0.01}";
}

} // namespace

TEST(PictureMenu, KeyboardAloneWithTheMouseDisabled) {
    ScratchDirectory dir;
    const struct {
        std::string keys;
        int code;
    } cases[] = {
        {"p", 26},
        {"P", 26},
        {"{F1}", 27},
        {"{Esc}", 28},
        {"xq{F1}", 27},
        {"{Enter}p", 26},
        {"{F3}", kNoChoice},
        // The pointer is not read: neither moves nor clicks choose.
        {at(500, 50, 1) + at(300, 100, 2), kNoChoice},
    };
    for (const auto& c : cases) {
        MenuRun run(c.keys, false);
        EXPECT_EQ(run.pick(), c.code) << c.keys;
        EXPECT_EQ(run.r.machine.mouseDriverCalls(), 0) << c.keys;
        EXPECT_TRUE(run.calls.empty()) << c.keys;
    }
}

TEST(PictureMenu, PointerMovesRedrawExactlyTheEntriesConcerned) {
    ScratchDirectory dir;
    {
        MenuRun run(at(500, 50));
        EXPECT_EQ(run.pick(), kNoChoice);
        EXPECT_TRUE(run.highlighted(26));
        EXPECT_TRUE(run.normal(27));
    }
    {
        // From the "P" entry to the F1 entry: one call redrawing those two.
        MenuRun run(at(500, 50) + at(500, 280));
        EXPECT_EQ(run.pick(), kNoChoice);
        EXPECT_EQ(run.calls, (std::vector<std::pair<int, int>>{{0, 26}, {26, 27}}));
        EXPECT_TRUE(run.normal(26));
        EXPECT_TRUE(run.highlighted(27));
    }
    {
        // Off the strip, over the pictures: the highlight goes.
        MenuRun run(at(500, 280) + at(200, 280));
        EXPECT_EQ(run.pick(), kNoChoice);
        EXPECT_EQ(run.calls, (std::vector<std::pair<int, int>>{{0, 27}, {27, 0}}));
        EXPECT_TRUE(run.normal(27));
        EXPECT_EQ(run.state.selection.code, pictureMenuGridNumber(200, 280));
    }
    {
        // Between the entries on the strip: code 0, nothing highlighted.
        MenuRun run(at(500, 50) + at(500, 150));
        EXPECT_EQ(run.pick(), kNoChoice);
        EXPECT_TRUE(run.normal(26));
        EXPECT_EQ(run.state.selection.code, 0);
    }
}

TEST(PictureMenu, ButtonsChoose) {
    ScratchDirectory dir;
    const struct {
        std::string keys;
        int code;
    } cases[] = {
        {at(500, 50, 1), 26},
        {at(500, 280, 1), 27},
        {at(500, 150, 1), kNoChoice}, // on the strip between the entries: nothing
        // A right click anywhere leaves.
        {at(100, 100, 2), 28},
        {at(500, 50, 2), 28},
        {at(470, 200, 2), 28},
        {at(639, 475, 2), 28},
        // A left click over the pictures gives their grid number.
        {at(100, 100, 1), 7},
        {at(0, 1, 1), 1},
        {at(459, 475, 1), 25},
        // Beside the pictures in the lowest band: the main entry and help.
        {at(470, 400, 1), 26},
        {at(630, 400, 1), 27},
        // Beside them higher up: grid numbers that choose nothing in a program.
        {at(470, 300, 1), 21},
    };
    for (const auto& c : cases) {
        MenuRun run(c.keys);
        EXPECT_EQ(run.pick(), c.code) << c.keys;
    }
}

TEST(PictureMenu, TheStripEdgesChangeNothing) {
    ScratchDirectory dir;
    for (const int x : {482, 620}) {
        // The highlight of the "P" entry stays, and a click there chooses it.
        MenuRun run(at(500, 50) + at(x, 280) + at(x, 280, 1));
        EXPECT_EQ(run.pick(), 26) << x;
        EXPECT_EQ(run.calls, (std::vector<std::pair<int, int>>{{0, 26}})) << x;
        EXPECT_TRUE(run.highlighted(26)) << x;
        // Fresh on the edge: code 0, so a left click chooses nothing.
        MenuRun fresh(at(x, 50) + at(x, 50, 1));
        EXPECT_EQ(fresh.pick(), kNoChoice) << x;
    }
    // One pixel inside the strip is on it; one outside is off it.
    EXPECT_EQ(MenuRun(at(483, 50, 1)).pick(), 26);
    EXPECT_EQ(MenuRun(at(619, 280, 1)).pick(), 27);
    EXPECT_EQ(MenuRun(at(481, 50, 1)).pick(), pictureMenuGridNumber(481, 50));
    EXPECT_EQ(MenuRun(at(621, 50, 1)).pick(), pictureMenuGridNumber(621, 50));
}

TEST(PictureMenu, AKeySwitchesToTheKeyboardUntilTheMouseChanges) {
    ScratchDirectory dir;
    using vesk::common::mouseFunction::showPointer;
    {
        // The pointer rests over the pictures; no key: the limits alone show it.
        MenuRun run(at(300, 100) + at(310, 100));
        EXPECT_EQ(run.pick(), kNoChoice);
        EXPECT_EQ(run.r.machine.mouseDriverCalls(showPointer), 1);
    }
    {
        // A key: the keyboard part reads on; the mouse moving brings the
        // mouse part back, which shows the pointer again.
        MenuRun run(at(300, 100) + "x" + at(310, 100));
        EXPECT_EQ(run.pick(), kNoChoice);
        EXPECT_EQ(run.r.machine.mouseDriverCalls(showPointer), 2);
        EXPECT_TRUE(run.r.machine.pointerShown());
    }
    {
        // Without a change of the mouse the keyboard part keeps reading keys.
        MenuRun run(at(300, 100) + "xyz{F1}");
        EXPECT_EQ(run.pick(), 27);
        EXPECT_EQ(run.r.machine.mouseDriverCalls(showPointer), 1);
    }
    // The keys of the keyboard part, with the mouse enabled.
    EXPECT_EQ(MenuRun(at(300, 100) + "p").pick(), 26);
    EXPECT_EQ(MenuRun(at(300, 100) + "{Esc}").pick(), 28);
    // A button pressed while the keyboard part reads goes back to the mouse.
    EXPECT_EQ(MenuRun(at(300, 100) + "x" + at(300, 100, 2)).pick(), 28);
    // Any key chooses the entry the pointer highlights (the code it left).
    EXPECT_EQ(MenuRun(at(500, 280) + "x").pick(), 27);
}

namespace {

/// A headless backend that counts the polls allowed to wait for input (more
/// than a poll tick, with no key in the buffer) once the script's first key
/// has been delivered.
class WaitCountingBackend : public vesk::platform::HeadlessBackend {
  public:
    using HeadlessBackend::HeadlessBackend;
    void pumpInput(vesk::platform::InputSink& sink, double maxWaitSeconds) override {
        if (keyDelivered && maxWaitSeconds > kPollTickSeconds && sink.pendingKeys() == 0) {
            ++waitsAfterKey;
        }
        const std::size_t keysBefore = sink.pendingKeys();
        HeadlessBackend::pumpInput(sink, maxWaitSeconds);
        keyDelivered = keyDelivered || sink.pendingKeys() > keysBefore;
    }
    bool keyDelivered = false;
    int waitsAfterKey = 0;
};

} // namespace

// A key that chooses is acted on at once: the read of the key after it does
// not wait for further input, which a person would feel as a lag of up to
// a second after "P", F1 or Esc.
TEST(PictureMenu, AChoosingKeyIsActedOnAtOnce) {
    ScratchDirectory dir;
    const struct {
        std::string keys;
        bool mouse;
        int code;
    } cases[] = {
        {"P{Wait 0.5}", false, 26},
        {"{F1}{Wait 0.5}", false, 27},
        {"{Esc}{Wait 0.5}", false, 28},
        {"P{Wait 0.5}", true, 26},
        {"{Mouse 500 280 0}{Wait 0.1}x{Wait 0.5}", true, 27},
    };
    for (const auto& c : cases) {
        WaitCountingBackend backend({}, vesk::platform::parseKeyScript(c.keys));
        vesk::platform::Machine machine(backend, {vesk::common::kLaunchToken, "", {}});
        ProgramFrame frame(machine, vesk::crescent::crescentOptions());
        frame.site.screenMode = 12;
        frame.site.mouseEnabled = c.mouse ? -1 : 0;
        frame.mouse.enabled = c.mouse;
        const PictureMenu menu = vesk::crescent::crescentPictureMenu();
        PictureMenuState state;
        drawPictureMenuScreen(frame, menu, state);
        EXPECT_EQ(pickFromPictureMenu(frame, menu, state), c.code) << c.keys;
        EXPECT_EQ(backend.waitsAfterKey, 0) << c.keys;
    }
}

TEST(PictureMenu, MouseLimitsFollowScreenMode) {
    const struct {
        int screenMode, maxX, minY, maxY;
    } cases[] = {{12, 642, 1, 475}, {13, 638, 4, 198}, {0, 638, 4, 475}};
    for (const auto& c : cases) {
        HeadlessRun r("{Wait 1}");
        r.machine.setScreenForm(vesk::platform::ScreenForm::Vga16);
        ProgramFrame frame(r.machine, vesk::crescent::crescentOptions());
        frame.site.screenMode = c.screenMode;
        frame.mouse.enabled = true;
        setPictureMenuMouseLimits(frame);
        EXPECT_TRUE(r.machine.pointerShown());
        // The driver keeps the pointer inside: push it past every edge.
        int f = 4, b = 0, x = 1000, y = 1000;
        r.machine.mouseDriver(f, b, x, y);
        f = 3;
        r.machine.mouseDriver(f, b, x, y);
        EXPECT_EQ(x, std::min(c.maxX, 639)) << c.screenMode;
        EXPECT_EQ(y, c.maxY) << c.screenMode;
        f = 4, x = -5, y = -5;
        r.machine.mouseDriver(f, b, x, y);
        f = 3;
        r.machine.mouseDriver(f, b, x, y);
        EXPECT_EQ(x, 0) << c.screenMode;
        EXPECT_EQ(y, c.minY) << c.screenMode;
    }
}

TEST(PictureMenu, GridNumbers) {
    const struct {
        int x, y, number;
    } cases[] = {
        {0, 1, 1},      {91, 95, 1},    {92, 95, 2},    {459, 1, 5},    {0, 96, 6},
        {459, 475, 25}, {368, 286, 20}, {460, 380, 21}, {460, 381, 26}, {481, 475, 26},
        {621, 381, 27}, {642, 475, 27}, {621, 380, 22}, {0, 0, -4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pictureMenuGridNumber(c.x, c.y), c.number) << c.x << "," << c.y;
    }
    const struct {
        int y, code;
    } heights[] = {{47, 0}, {48, 26}, {63, 26}, {64, 0}, {271, 0}, {272, 27}, {287, 27}, {288, 0}};
    for (const auto& h : heights) {
        EXPECT_EQ(menuStripCode(h.y), h.code) << h.y;
    }
}

namespace {

/// The colour the screen shows for palette index `index` (0x00RRGGBB).
std::uint32_t shownColour(vesk::platform::Machine& m, int index) {
    m.point(10, 470, index);
    const vesk::platform::Picture picture = m.composePicture();
    return picture.pixels[470 * 640 + 10];
}

std::uint32_t grey(int level6) {
    const std::uint32_t v = vesk::platform::level8FromLevel6(level6);
    return v << 16 | v << 8 | v;
}

} // namespace

TEST(PictureMenu, Palettes) {
    ScratchDirectory dir;
    const vesk::platform::Palette standard = vesk::platform::defaultPalette();
    {
        MenuRun run("");
        run.pick();
        const int levels[16] = {0, 4, 8, -1, 11, 13, 16, 20, 25, 30, 36, 41, -1, 63, -1, -1};
        for (int i = 0; i < 16; ++i) {
            const std::uint32_t expected =
                levels[i] >= 0 ? grey(levels[i]) : vesk::platform::rgbFromEntry(standard[i]);
            EXPECT_EQ(shownColour(run.r.machine, i), expected) << i;
        }
    }
    {
        MenuRun run("", false, vesk::umbrix::umbrixPictureMenu());
        run.pick();
        for (int i = 0; i < 16; ++i) {
            const std::uint32_t expected =
                i == 8 ? grey(1) : vesk::platform::rgbFromEntry(standard[i]);
            EXPECT_EQ(shownColour(run.r.machine, i), expected) << i;
        }
    }
}

namespace {

/// A strip picture whose pixels tell strip, x and y apart.
PixelBlock patternBlock(int strip, int width, int height) {
    PixelBlock block{width, height, {}};
    block.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            block.pixels[static_cast<std::size_t>(y) * width + x] =
                static_cast<std::uint8_t>(1 + (strip * 5 + x / 7 + y / 3) % 15);
        }
    }
    return block;
}

void writeStrip(const std::string& name, const PixelBlock& block) {
    const vesk::platform::Palette palette = menuPaletteOf(MenuPalette::ElevenGreys);
    const std::array<std::uint32_t, 16> rgb = vesk::platform::rgbFromPalette(palette);
    ASSERT_TRUE(vesk::platform::writeIndexedPng(name, block, rgb));
}

/// Writes the pattern strips of their exact sizes under the menu's names.
void writePatternStrips(const PictureMenu& menu) {
    for (int i = 0; i < 3; ++i) {
        const auto& rect = kStripRects[i];
        writeStrip(menu.stripFiles[i],
                   patternBlock(i, rect.x2 - rect.x1 + 1, rect.y2 - rect.y1 + 1));
    }
}

/// The pixel the pattern of `strip` has at screen (x, y).
int expectedPixel(int strip, int x, int y) {
    const int top = kStripRects[strip].y1;
    return 1 + (strip * 5 + x / 7 + (y - top) / 3) % 15;
}

} // namespace

TEST(PictureMenu, StripsAreDrawnFromTheirFiles) {
    ScratchDirectory dir;
    const PictureMenu menu = vesk::crescent::crescentPictureMenu();
    writePatternStrips(menu);
    // The names are found whatever their letter case on disk.
    std::filesystem::rename("Veskvga2.qim", "VESKVGA2.QIM");
    MenuRun run("");
    run.pick();
    vesk::platform::Machine& m = run.r.machine;
    // Each strip where it belongs; rows 160 and 319 are the next strip's.
    for (const int y : {0, 1, 159, 160, 161, 318, 319, 320, 479}) {
        const int strip = y < 160 ? 0 : y < 319 ? 1 : 2;
        for (const int x : {0, 13, 200, 459}) {
            EXPECT_EQ(m.pixelAt(x, y), expectedPixel(strip, x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(m.pixelAt(460, 100), 0);
    // The third buffer is released after the drawing; the first two hold
    // their strips.
    EXPECT_TRUE(run.state.buffers[2].pixels.empty());
    EXPECT_EQ(run.state.buffers[0].height, 161);
    EXPECT_EQ(run.state.buffers[1].height, 160);
    // A menu that keeps its buffers keeps the third.
    PictureMenu keeping = menu;
    keeping.releaseThirdBuffer = false;
    MenuRun kept("", false, keeping);
    kept.pick();
    EXPECT_EQ(kept.state.buffers[2].width, 460);
    EXPECT_EQ(kept.state.buffers[2].height, 161);
}

TEST(PictureMenu, AMissingOrDamagedStripStaysBlack) {
    const PictureMenu menu = vesk::crescent::crescentPictureMenu();
    const std::string badFiles[] = {
        "",                                  // missing
        "not a picture at all",              // not a PNG
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", // cut short
        "wrong size",                        // a picture of another size (below)
    };
    for (const std::string& bad : badFiles) {
        ScratchDirectory dir;
        writeStrip(menu.stripFiles[0], patternBlock(0, 460, 161));
        writeStrip(menu.stripFiles[2], patternBlock(2, 460, 161));
        if (bad == "wrong size") {
            writeStrip(menu.stripFiles[1], patternBlock(1, 640, 200));
        } else if (!bad.empty()) {
            vesk::testing::writeFile(menu.stripFiles[1], bad);
        }
        MenuRun run("{F1}");
        EXPECT_EQ(run.pick(), 27) << bad; // the menu works
        vesk::platform::Machine& m = run.r.machine;
        for (int y = 161; y <= 318; ++y) {
            for (int x = 0; x <= 459; x += 3) {
                ASSERT_EQ(m.pixelAt(x, y), 0) << bad << " " << x << "," << y;
            }
        }
        EXPECT_EQ(m.pixelAt(100, 100), expectedPixel(0, 100, 100)) << bad;
        EXPECT_EQ(m.pixelAt(100, 400), expectedPixel(2, 100, 400)) << bad;
        EXPECT_TRUE(run.normal(26)) << bad;
    }
}

TEST(PictureMenu, TheScreenLayout) {
    ScratchDirectory dir;
    MenuRun run("");
    run.pick();
    const HeadlessRun& r = run.r;
    using vesk::platform::cp437FromUtf8;
    EXPECT_EQ(r.text(1, 60, 20), cp437FromUtf8("╔══════════════════╗"));
    EXPECT_EQ(r.text(3, 60, 20), cp437FromUtf8("╠══════════════════╣"));
    EXPECT_EQ(r.text(28, 60, 20), cp437FromUtf8("╠══════════════════╣"));
    EXPECT_EQ(r.text(29, 60, 20), cp437FromUtf8("║ VESK - Vers.2.03 ║"));
    EXPECT_EQ(r.text(30, 60, 20), cp437FromUtf8("╚══════════════════╝"));
    EXPECT_EQ(r.foreground(28, 60), 14);
    EXPECT_EQ(r.foreground(30, 70), 14);
    EXPECT_EQ(r.foreground(29, 62), 15);
    EXPECT_EQ(r.text(2, 62, 16), "  LUNAR PHASES  ");
    EXPECT_EQ(r.foreground(2, 64), 15);
    EXPECT_EQ(r.text(4, 62, 6), "Phases");
    EXPECT_TRUE(run.normal(26));
    EXPECT_EQ(r.text(18, 62, 9), "F1 - Help");
    EXPECT_EQ(r.text(9, 62, 8), "distance");
    EXPECT_EQ(r.foreground(9, 62), 3);
    EXPECT_EQ(r.text(25, 62, 5), "<ESC>");
    EXPECT_EQ(r.foreground(25, 63), 12);
    EXPECT_EQ(r.foreground(25, 66), 3);
}

TEST(PictureMenu, TheMenuRoutineRewritesOnlyTheEntriesNamed) {
    ScratchDirectory dir;
    HeadlessRun r;
    r.machine.setScreenForm(vesk::platform::ScreenForm::Vga16);
    ProgramFrame frame(r.machine, vesk::crescent::crescentOptions());
    frame.site.versionText = "Vers.2.03";
    frame.mouse.enabled = true;
    const PictureMenu menu = vesk::crescent::crescentPictureMenu();
    drawMenuTexts(frame, menu, 0, menuCode::drawAll);
    // Mark every line the routine writes, then ask for one change.
    for (const int row : {2, 4, 5, 18, 19, 26, 29}) {
        r.machine.locate(row, 62);
        r.machine.setForeground(9);
        r.machine.print("#");
    }
    showMousePointer(r.machine, frame.mouse);
    drawMenuTexts(frame, menu, 26, 27);
    EXPECT_EQ(r.text(4, 62, 2), "Ph");
    EXPECT_EQ(r.foreground(4, 62), 12);
    EXPECT_EQ(r.text(18, 62, 2), "F1");
    EXPECT_EQ(r.foreground(18, 62), 15);
    EXPECT_EQ(r.foreground(18, 65), 15);
    for (const int row : {2, 5, 19, 26, 29}) {
        EXPECT_EQ(r.text(row, 62, 1), "#") << row;
    }
    EXPECT_TRUE(r.machine.pointerShown());
    EXPECT_EQ(r.machine.mouseDriverCalls(mouseFunction::hidePointer), 1);
    // Equal codes: nothing at all, no driver call.
    const long calls = r.machine.mouseDriverCalls();
    drawMenuTexts(frame, menu, 27, 27);
    EXPECT_EQ(r.machine.mouseDriverCalls(), calls);
    EXPECT_EQ(r.foreground(18, 62), 15);
}

TEST(PictureMenu, SavingAndRestoringTheScreen) {
    ScratchDirectory dir;
    const PictureMenu data = vesk::features::featuresPictureMenu();
    writePatternStrips(data);
    MenuRun run("", true, data);
    vesk::platform::Machine& m = run.r.machine;
    drawPictureMenuScreen(run.frame, run.menu, run.state);
    setPictureMenuMouseLimits(run.frame);
    std::vector<int> before;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            before.push_back(m.pixelAt(x, y));
        }
    }
    savePictureMenuScreen(run.frame, run.state);
    EXPECT_EQ(run.state.buffers[0].width, 639);
    EXPECT_EQ(run.state.buffers[0].height, 200);
    EXPECT_EQ(run.state.buffers[1].height, 200);
    EXPECT_LE(planarBlockBytes(639, 200), kPictureBufferBytes);
    // A page over the menu, and the pointer elsewhere.
    m.box(0, 0, 639, 479, 6, true);
    setMousePosition(m, run.frame.mouse, 20, 20);
    hideMousePointer(m, run.frame.mouse);
    restorePictureMenuScreen(run.frame, run.menu, run.state);
    // The two halves come back; column 0, row 0 and the rows below 400 keep
    // what the page left there, except what the menu redraws.
    for (int y = 1; y <= 400; ++y) {
        for (int x = 1; x < 640; ++x) {
            ASSERT_EQ(m.pixelAt(x, y), before[static_cast<std::size_t>(y) * 640 + x])
                << x << "," << y;
        }
    }
    EXPECT_EQ(m.pixelAt(0, 100), 6);
    EXPECT_EQ(m.pixelAt(100, 0), 6);
    EXPECT_EQ(m.pixelAt(100, 450), 6);
    EXPECT_EQ(run.r.text(25, 62, 13), "Previous menu");
    EXPECT_EQ(run.r.text(29, 62, 16), "VESK - Vers.2.03");
    int b = 0, x = 0, y = 0;
    readMouse(m, run.frame.mouse, b, x, y);
    EXPECT_EQ(x, 600);
    EXPECT_EQ(y, 200);
    EXPECT_TRUE(m.pointerShown());
}
