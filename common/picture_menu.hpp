// The picture menu screen of the VGA form: three picture strips over the
// left 460 pixels, the double-line menu box with the program's menu texts at
// the right, the version box under it; the selection loop that reads the
// mouse and the keyboard; and the saving of the screen while a page is shown
// over it.
//
// What differs from program to program is data (PictureMenu): the strip
// files, the palette, the menu texts and entries, the main-entry letter.
// The per-run state (the three picture buffers, the mouse readings of the
// selection loop) lives in a PictureMenuState kept in the program's state.
//
// Positions are row, column of the 30-row text grid, or pixels of the
// 640x480 screen (x right, y down).
//
// One topic a source file: picture_menu_screen.cpp (the screen and its
// strips), picture_menu_texts.cpp (the menu box's texts), _palettes.cpp,
// _loop.cpp (the selection loop) and _saving.cpp (the screen under a page).
#pragma once

#include "common/menu_selection.hpp"
#include "common/picture_palette.hpp"
#include "common/program_frame.hpp"
#include "platform/raster.hpp"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vesk::common {

/// The codes the menu routine and the selection loop deal in. Off the menu
/// strip the loop uses grid numbers (pictureMenuGridNumber) as codes too.
namespace menuCode {
constexpr int drawAll = -1;   ///< as current code: draw the whole menu
constexpr int nothing = 0;    ///< no entry
constexpr int mainEntry = 26; ///< the program's main entry
constexpr int help = 27;      ///< help
constexpr int leave = 28;     ///< leave the program
} // namespace menuCode

/// One fixed text of the menu box, written with `current` code -1.
struct MenuText {
    int row = 1;
    int column = 62;
    int colour = 3;
    std::string text; ///< code page 437
};

/// One entry of the menu: a key part and the rest of the entry. Normal
/// colours: key part light red (12), rest cyan (3); highlighted: both white.
struct MenuEntry {
    int code = menuCode::nothing; ///< menuCode::mainEntry or menuCode::help
    int row = 1;
    int column = 62;
    std::string key;  ///< "P", "F1" (code page 437)
    std::string rest; ///< "hases", " - Help"
};

/// The picture menu of one program.
struct PictureMenu {
    /// The strip files, top to bottom (names are looked up without case).
    std::array<std::string, 3> stripFiles;
    MenuPalette palette = MenuPalette::ElevenGreys;
    /// Reset the graphics viewport and the world window before clearing.
    bool resetGraphicsWindow = false;
    /// The third buffer is made for each drawing and released right after
    /// the strips are drawn (otherwise it is kept from start to exit).
    bool releaseThirdBuffer = true;
    /// The fixed texts and the entries the menu routine writes.
    std::vector<MenuText> texts;
    std::vector<MenuEntry> entries;
    /// The upper-case letter that chooses the main entry (code 26) from the
    /// keyboard; F1 chooses help (27) and Esc leaves (28).
    std::string mainEntryKey = "P";
    /// The program's own menu routine, called with the previous and the
    /// current code; when empty, drawMenuTexts draws `texts` and `entries`.
    std::function<void(ProgramFrame& frame, int previousCode, int currentCode)> menuRoutine;
};

/// The hint for going back, as the menus write it from column 62: "<"
/// (cyan), "ESC" (light red) and ">" (cyan) at `row`, "Previous menu" (cyan)
/// on the row under it.
std::vector<MenuText> previousMenuHint(int row);

/// The screen rectangles of the three strips (pixels, bounds inclusive);
/// each strip is drawn at its rectangle's top-left corner.
inline constexpr std::array<platform::PixelRect, 3> kStripRects = {
    {{0, 0, 459, 160}, {0, 160, 459, 319}, {0, 319, 459, 479}}};

/// The most a picture buffer holds: 16201 elements of 4 bytes, one pixel
/// block of 640 x 200 pixels in the 16-colour planar layout (4 bytes of
/// dimensions, then per row four planes of one bit a pixel).
inline constexpr long kPictureBufferBytes = 16201L * 4;

/// The bytes a block of `width` x `height` pixels takes in a picture buffer.
long planarBlockBytes(int width, int height);

/// The per-run state of a program's picture menu.
struct PictureMenuState {
    /// The three picture buffers. The first two also hold the screen while a
    /// page is shown over the menu (savePictureMenuScreen).
    std::array<platform::PixelBlock, 3> buffers;
    /// The selection loop's current code and mouse readings.
    SelectionReadings selection;
};

/// Draws the picture menu screen: the VGA form cleared, the palette, the
/// three strips, the menu box, the version box and the program's menu (menu
/// routine with current code -1). A strip whose file is missing or
/// is not a picture of the strip's size stays black.
void drawPictureMenuScreen(ProgramFrame& frame, const PictureMenu& menu, PictureMenuState& state);

/// Calls the menu's routine (its own, or drawMenuTexts) with the previous
/// and the current code.
void callMenuRoutine(ProgramFrame& frame, const PictureMenu& menu, int previousCode,
                     int currentCode);

/// The menu routine made from the menu's data. With `currentCode` -1 it
/// writes every fixed text, every entry in its normal colours and the
/// version box (which a page shown over the menu may have covered). Otherwise, when the two codes
/// differ, it hides the pointer, rewrites each entry whose code is the previous or the current one
/// (the current one highlighted) and shows the pointer again.
void drawMenuTexts(ProgramFrame& frame, const PictureMenu& menu, int previousCode, int currentCode);

/// The version box under the menu box: its yellow frame over rows 28-30,
/// columns 60-79, and "VESK - " with the whole versionText of the site
/// record in white at row 29, column 62.
void drawVersionBox(ProgramFrame& frame);

/// Sets the eleven greys of the ElevenGreys palette.
void setGreyPalette(platform::Machine& machine);
/// Sets colour 8 to the near black of the ColourEightDark palette.
void darkenColourEight(platform::Machine& machine);

/// Sets the pointer's limits for the screen form screenMode names and
/// shows the pointer: x 0 to 642 (638 outside VGA), y 1 to 475 in VGA, 4 to
/// 475 otherwise and 4 to 198 in the MCGA form (screenMode 13).
void setPictureMenuMouseLimits(ProgramFrame& frame);

/// The code of a pointer position off the menu strip: cells of 92 x 95
/// pixels, five to a row, numbered from 1: floor(x / 92) + floor((y - 1) /
/// 95) * 5 + 1. Over the pictures 1 to 25; beside them in the lowest band
/// (y from 381) 26 at x 460-481 and 27 from x 621.
int pictureMenuGridNumber(int x, int y);

/// The code of a pointer height on the menu strip: 26 for y 48-63 (text
/// row 4), 27 for y 272-287 (row 18), else 0.
int menuStripCode(int y);

/// The selection loop: the mouse (when the site enables it) highlights the
/// entry under the pointer and chooses with the left button (right button:
/// 28); the keyboard chooses with the main-entry letter (26), F1 (27) or Esc
/// (28). Returns the chosen code: 26, 27, 28, or a grid number 1-25 when the
/// left button is clicked over the pictures (which chooses nothing; the
/// caller starts the loop again). Sets the pointer limits first.
int pickFromPictureMenu(ProgramFrame& frame, const PictureMenu& menu, PictureMenuState& state);

/// Draws the picture menu screen and runs its selection loop until the
/// user leaves (code 28): code 26 runs `mainEntry`, code 27 `help`, and the
/// loop starts again; a click over the pictures chooses nothing.
void runPictureMenu(ProgramFrame& frame, const PictureMenu& menu, PictureMenuState& state,
                    const std::function<void()>& mainEntry, const std::function<void()>& help);

/// Saves the screen before a page is shown over the menu: the pixel
/// rectangles (1, 1)-(639, 200) and (1, 201)-(639, 400) into the first and
/// the second buffer.
void savePictureMenuScreen(ProgramFrame& frame, PictureMenuState& state);

/// Draws the two saved halves back at (1, 1) and (1, 201).
void drawSavedPictureHalves(platform::Machine& machine, const PictureMenuState& state);

/// Puts the saved screen back after a page: the two halves drawn back, the
/// pointer set to (600, 200), the whole menu redrawn (current code -1) and
/// the pointer shown.
void restorePictureMenuScreen(ProgramFrame& frame, const PictureMenu& menu,
                              PictureMenuState& state);

/// After a page that did not save the screen: the pointer set to (600, 200)
/// and the whole menu redrawn (the next selection loop shows the pointer).
void redrawPictureMenu(ProgramFrame& frame, const PictureMenu& menu);

} // namespace vesk::common
