/*
 * Draws the picture menu, lets the mouse or keyboard choose from it, and puts it back after a page
 * has covered it. runPictureMenu draws the screen once, then repeats the selection and acts on the
 * returned code until that is leave. Highlighting goes through callMenuRoutine, which takes the
 * previous and the current code and hands them to the program's routine or to drawMenuTexts. The
 * picture buffers in the state serve twice: they hold the strips while the screen is drawn, and
 * later the first two take the saved halves, so saving must come before the page and restoring
 * after it.
 */
#include "common/picture_menu.hpp"

#include "common/mouse.hpp"
#include "common/text_windows.hpp"
#include "platform/machine.hpp"

#include <string>

namespace vesk::common {

using platform::Colour;

namespace {

using platform::Machine;
using platform::PixelBlock;

/// The menu strip: pointer columns strictly between these choose entries.
constexpr int kStripLeft = 482;
constexpr int kStripRight = 620;

/// Where the pointer stands after a page was shown over the menu.
constexpr int kPointerHomeX = 600;
constexpr int kPointerHomeY = 200;

/// True when `block` can stand for the strip of `rect`: a picture of exactly
/// the strip's size, small enough for a picture buffer.
bool fitsStrip(const PixelBlock& block, const platform::PixelRect& rect) {
    // Both bounds belong to the strip, so 0 to 459 is 460 pixels wide.
    const int width = rect.x2 - rect.x1 + 1;
    const int height = rect.y2 - rect.y1 + 1;
    return block.width == width && block.height == height &&
           block.pixels.size() == static_cast<std::size_t>(width) * height &&
           planarBlockBytes(width, height) <= kPictureBufferBytes;
}

/// Writes one entry in its normal or its highlight colours.
void writeEntry(Machine& m, const MenuEntry& entry, bool highlighted) {
    m.locate(entry.row, entry.column);
    m.setForeground(highlighted ? Colour::white : Colour::lightRed);
    m.print(entry.key);
    m.setForeground(highlighted ? Colour::white : Colour::cyan);
    m.print(entry.rest);
}

/// The code a key gives in the keyboard part; `code` when it gives none.
int codeOfKey(const PictureMenu& menu, const std::string& key, int code) {
    if (key.empty()) {
        return code;
    }
    if (key == menu.mainEntryKey) {
        return menuCode::mainEntry;
    }
    if (platform::scanCodeOf(key) == platform::scan::F1) {
        return menuCode::help;
    }
    if (key == "\x1B") {
        return menuCode::leave;
    }
    return code;
}

} // namespace

std::vector<MenuText> previousMenuHint(int row) {
    const int cyan = platform::indexOf(Colour::cyan);
    return {{row, 62, cyan, "<"},
            {row, 63, platform::indexOf(Colour::lightRed), "ESC"},
            {row, 66, cyan, ">"},
            {row + 1, 62, cyan, "Previous menu"}};
}

long planarBlockBytes(int width, int height) {
    // Rounds each row up to whole bytes: 460 pixels take 58 bytes a plane, so a strip of 460 x 161
    // needs 4 + 4 * 58 * 161 = 37356 bytes.
    const long bytesPerPlaneRow = (static_cast<long>(width) + 7) / 8;
    return 4 + 4 * bytesPerPlaneRow * height;
}

void setGreyPalette(Machine& machine) {
    // The two tables are read in step, so each colour number needs a level at the same index. One
    // level for all three components gives a grey.
    for (std::size_t i = 0; i < kGreyColours.size(); ++i) {
        machine.setPalette(kGreyColours[i], kGreyLevels[i], kGreyLevels[i], kGreyLevels[i]);
    }
}

void darkenColourEight(Machine& machine) {
    machine.setPalette(8, kDarkEightLevel, kDarkEightLevel, kDarkEightLevel);
}

void drawVersionBox(ProgramFrame& frame) {
    Machine& m = frame.machine;
    m.setForeground(Colour::yellow);
    // Row 28 gets just the two junctions; columns 61 to 78 keep what stands there, so the menu box
    // has to be drawn first.
    m.locate(28, 60);
    m.print("\xCC"); // ╠
    m.locate(28, 79);
    m.print("\xB9"); // ╣
    m.locate(29, 60);
    m.print("\xBA" + std::string(18, ' ') + "\xBA"); // ║ ║
    m.locate(30, 60);
    m.print("\xC8" + std::string(18, '\xCD') + "\xBC"); // ╚ ═ ╝
    m.setForeground(Colour::white);
    m.locate(29, 62);
    // The seven characters before the version end at column 68, so ten more fit before the right
    // border at column 79; a longer text would overwrite it.
    m.print("VESK - " + frame.site.versionText);
}

void drawMenuTexts(ProgramFrame& frame, const PictureMenu& menu, int previousCode,
                   int currentCode) {
    Machine& m = frame.machine;
    if (currentCode == menuCode::drawAll) {
        for (const MenuText& text : menu.texts) {
            m.locate(text.row, text.column);
            m.setForeground(text.colour);
            m.print(text.text);
        }
        for (const MenuEntry& entry : menu.entries) {
            writeEntry(m, entry, false);
        }
        // Text rows are 16 pixels high, so this box starts at pixel row 432, below the saved
        // halves, which end at 400. Redrawing it here is what brings it back after a page.
        drawVersionBox(frame);
        return;
    }
    // The pointer moving within one entry gives equal codes; returning here spares hiding and
    // showing it each time.
    if (previousCode == currentCode) {
        return;
    }
    hideMousePointer(m, frame.mouse);
    for (const MenuEntry& entry : menu.entries) {
        // Going from 26 to 27 rewrites the main entry in normal colours and help in white. A
        // current code of 0 matches neither, so the old highlight is just removed.
        if (entry.code == previousCode || entry.code == currentCode) {
            writeEntry(m, entry, entry.code == currentCode);
        }
    }
    showMousePointer(m, frame.mouse);
}

void callMenuRoutine(ProgramFrame& frame, const PictureMenu& menu, int previousCode,
                     int currentCode) {
    if (menu.menuRoutine) {
        menu.menuRoutine(frame, previousCode, currentCode);
    } else {
        drawMenuTexts(frame, menu, previousCode, currentCode);
    }
}

void drawPictureMenuScreen(ProgramFrame& frame, const PictureMenu& menu, PictureMenuState& state) {
    Machine& m = frame.machine;
    // The screen.
    m.setScreenForm(platform::ScreenForm::Vga16);
    if (menu.resetGraphicsWindow) {
        m.resetViewport();
        m.resetWorldWindow();
    }
    m.setColour(Colour::white, Colour::black);
    m.clearScreen();
    if (menu.palette == MenuPalette::ElevenGreys) {
        setGreyPalette(m);
    }
    // The strips: each rectangle captured (the buffer takes the strip's
    // size), each file loaded over it, then the three drawn. A file that
    // gives no picture of the strip's size leaves the captured black.
    for (std::size_t i = 0; i < kStripRects.size(); ++i) {
        const platform::PixelRect& r = kStripRects[i];
        state.buffers[i] = m.capture(r.x1, r.y1, r.x2, r.y2);
    }
    for (std::size_t i = 0; i < kStripRects.size(); ++i) {
        PixelBlock loaded = m.loadBlock(menu.stripFiles[i]);
        // A loaded block replaces the captured one only when its size fits, so the drawing below
        // has a buffer for each strip whatever the files give.
        if (fitsStrip(loaded, kStripRects[i])) {
            state.buffers[i] = std::move(loaded);
        }
    }
    // Neighbouring strips share pixel rows 160 and 319, so the order matters: the lower strip is
    // drawn later and wins there.
    for (std::size_t i = 0; i < kStripRects.size(); ++i) {
        m.drawBlock(kStripRects[i].x1, kStripRects[i].y1, state.buffers[i]);
    }
    // Saving the screen uses only the first two buffers, so the third can go once its strip is
    // drawn.
    if (menu.releaseThirdBuffer) {
        state.buffers[2] = PixelBlock{};
    }
    // The menu box, the version box and the program's menu.
    drawMenuBox(m, 1, 28, 60, 80, 1, 0);
    drawVersionBox(frame);
    callMenuRoutine(frame, menu, menuCode::nothing, menuCode::drawAll);
    if (menu.palette == MenuPalette::ColourEightDark) {
        darkenColourEight(m);
    }
}

void setPictureMenuMouseLimits(ProgramFrame& frame) {
    const int mode = frame.site.screenMode;
    setMouseLimits(frame.machine, frame.mouse, 0, mode == 12 ? 642 : 638, mode == 12 ? 1 : 4,
                   mode == 13 ? 198 : 475);
    showMousePointer(frame.machine, frame.mouse);
}

int pictureMenuGridNumber(int x, int y) {
    // Plain division rounds toward zero; this one rounds down, so y = 0 gives band -1 instead of
    // falling into band 0 with the first row of cells.
    const auto floorDiv = [](int a, int b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); };
    return floorDiv(x, 92) + floorDiv(y - 1, 95) * 5 + 1;
}

int menuStripCode(int y) {
    // These ranges are text rows 4 and 18. The entries' own row fields are not consulted, so a
    // menu must place its main entry and help on those rows for the pointer to match.
    if (y >= 48 && y <= 63) {
        return menuCode::mainEntry;
    }
    if (y >= 272 && y <= 287) {
        return menuCode::help;
    }
    return menuCode::nothing;
}

int pickFromPictureMenu(ProgramFrame& frame, const PictureMenu& menu, PictureMenuState& state) {
    setPictureMenuMouseLimits(frame);
    SelectionRules rules;
    rules.followPointer = [&frame, &menu](int x, int y, int code) {
        if (x < kStripLeft || x > kStripRight) {
            if (code > 25) {
                callMenuRoutine(frame, menu, code, menuCode::nothing);
            }
            code = pictureMenuGridNumber(x, y);
        }
        if (x > kStripLeft && x < kStripRight) {
            const int newCode = menuStripCode(y);
            callMenuRoutine(frame, menu, code, newCode);
            code = newCode;
        }
        return code;
    };
    rules.codeOfKey = [&menu](const std::string& key, int code) {
        return codeOfKey(menu, key, code);
    };
    rules.rightButtonCode = menuCode::leave;
    rules.lowestChosenByKey = menuCode::mainEntry;
    return runSelectionLoop(frame, rules, state.selection);
}

void runPictureMenu(ProgramFrame& frame, const PictureMenu& menu, PictureMenuState& state,
                    const std::function<void()>& mainEntry, const std::function<void()>& help) {
    // Drawn only once, before the loop, so mainEntry and help must leave the menu restored or
    // redrawn when they return.
    drawPictureMenuScreen(frame, menu, state);
    for (;;) {
        const int code = pickFromPictureMenu(frame, menu, state);
        if (code == menuCode::mainEntry) {
            mainEntry();
        } else if (code == menuCode::help) {
            help();
        } else if (code == menuCode::leave) {
            return;
        }
    }
}

void savePictureMenuScreen(ProgramFrame& frame, PictureMenuState& state) {
    // Two halves are needed because of the buffer limit: 639 x 200 pixels take 64004 bytes of the
    // 64804 allowed, while 400 rows at once would take 128004.
    state.buffers[0] = frame.machine.capture(1, 1, 639, 200);
    state.buffers[1] = frame.machine.capture(1, 201, 639, 400);
}

void drawSavedPictureHalves(Machine& machine, const PictureMenuState& state) {
    machine.drawBlock(1, 1, state.buffers[0]);
    machine.drawBlock(1, 201, state.buffers[1]);
}

void redrawPictureMenu(ProgramFrame& frame, const PictureMenu& menu) {
    // This position lies on the strip but between the two entries, so no entry is under the
    // pointer and the redraw in normal colours agrees with it.
    setMousePosition(frame.machine, frame.mouse, kPointerHomeX, kPointerHomeY);
    callMenuRoutine(frame, menu, menuCode::nothing, menuCode::drawAll);
}

void restorePictureMenuScreen(ProgramFrame& frame, const PictureMenu& menu,
                              PictureMenuState& state) {
    // The halves go first because they may hold an entry saved in its highlight colours; the menu
    // redraw then writes over it in normal ones.
    drawSavedPictureHalves(frame.machine, state);
    redrawPictureMenu(frame, menu);
    showMousePointer(frame.machine, frame.mouse);
}

} // namespace vesk::common
