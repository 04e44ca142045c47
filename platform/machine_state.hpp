// The Machine's emulated state, shared by the machine_*.cpp sources.
// Not part of the interface: programs include machine.hpp only.
#pragma once

#include "platform/machine.hpp"
#include "platform/music.hpp"
#include "platform/palette.hpp"
#include "platform/raster.hpp"

#include <array>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace vesk::platform {

/// Keys the keyboard buffer holds; further keys are dropped, as on the PC.
inline constexpr std::size_t kKeyBufferSize = 15;

struct Trap {
    std::function<void()> handler;
    bool enabled = false;
    bool running = false; ///< its handler is running (the key passes through)
};

struct MouseDriverState {
    int x = 320, y = 100; ///< driver coordinates
    int buttons = 0;
    int hideCount = -1; ///< the pointer is shown when this is 0
    int minX = 0, maxX = 639, minY = 0, maxY = 199;
    std::array<long, 9> calls{}; ///< driver calls made, by function number (0 for others)
    int wheel = 0;               ///< wheel notches turned and not yet taken
    bool inWindow = true;        ///< the host's pointer is over the window
};

/// Text rows of a screen form: 30 in the 640x480 form, 25 in the others.
inline int textRowsOf(ScreenForm form) {
    return form == ScreenForm::Vga16 ? 30 : 25;
}

struct Machine::State : InputSink {
    State(Backend& backendIn, SharedBlock blockIn)
        : backend(backendIn), block(std::move(blockIn)) {}

    Backend& backend;
    SharedBlock block;
    const Machine* machine = nullptr; ///< the Machine this state is of
    std::string programName;          ///< as the program named itself

    // screen form and text grid
    ScreenForm form = ScreenForm::Text;
    int rows = 25;
    std::vector<TextCell> cells; ///< rows x 80, row-major
    int cursorRow = 1;
    int cursorColumn = 1; ///< 81 = past the last column, wrap pending
    bool cursorShown = true;
    int foreground = 7;
    int background = 0;

    // graphics
    Raster raster{640, 480};
    Palette palette = defaultPalette();
    PixelRect viewport{0, 0, 639, 479};
    bool worldSet = false;
    double worldLeft = 0, worldBottom = 0, worldRight = 1, worldTop = 1;

    // keyboard
    std::deque<std::string> keys;
    std::array<Trap, 2> traps;
    std::deque<TrapKey> pendingTraps;

    MouseDriverState mouse;
    MusicState music;

    /// Glyph bitmaps to codes, per cell height (built on first use).
    std::unordered_map<std::string, std::uint8_t> glyphCodes16, glyphCodes8;

    bool dirty = true;                ///< the picture changed since it was last presented
    bool quit = false;                ///< the backend asked the program to end
    bool screenPictureWanted = false; ///< Print Screen was pressed

    // ---- InputSink ---------------------------------------------------------
    void keyPressed(const std::string& key) override;
    void mouseState(int pictureX, int pictureY, int buttons) override;
    void mouseWheel(int steps) override { mouse.wheel += steps; }
    void mouseInWindow(bool inside) override;
    void quitRequested() override { quit = true; }
    void screenPictureRequested() override { screenPictureWanted = true; }
    std::size_t pendingKeys() const override { return keys.size(); }

    // ---- shared helpers ------------------------------------------------------
    /// Presents the picture to the backend when it changed.
    void presentIfDirty(const Machine& machine);
    /// After the backend had the sink: keeps the screen as a picture when
    /// Print Screen was pressed, ends the program when asked, runs the
    /// handlers of trapped keys that arrived.
    void afterInput();
    /// Writes the picture shown now into printouts/ and tells the user.
    void keepScreenPicture();
    /// One poll: presents a changed picture, pumps the backend for input
    /// (letting it wait up to `maxWaitSeconds` when none is pending), then
    /// ends the program or runs trap handlers as the input asks.
    void pollInput(const Machine& machine, double maxWaitSeconds = kPollTickSeconds);
    /// Sounds `request`: presents a changed picture first, and handles the
    /// input that arrived while it sounded as a poll does.
    void sound(const Machine& machine, const SoundRequest& request);
    /// Takes the oldest key from the keyboard buffer ("" when it is empty).
    std::string takeKey();
    /// Asks the backend before a file of the current directory is read or
    /// written; throws FileError when it refuses (writeNotPermitted set for
    /// a refused write).
    void askToRead(const std::string& name);
    void askToWrite(const std::string& name);

    /// The cell at `row`, `column` (from 1). A position off the grid is a
    /// fault of the caller: it stops the program (std::out_of_range) rather
    /// than touch memory outside the grid.
    TextCell& cell(int row, int column) { return cells[cellIndex(row, column)]; }
    const TextCell& cell(int row, int column) const { return cells[cellIndex(row, column)]; }
    /// Index of a cell in `cells`; throws std::out_of_range off the grid.
    std::size_t cellIndex(int row, int column) const {
        if (row < 1 || column < 1 || column > 80 ||
            static_cast<std::size_t>(row) * 80 > cells.size()) {
            throw std::out_of_range("text cell off the grid");
        }
        return static_cast<std::size_t>(row - 1) * 80 + static_cast<std::size_t>(column - 1);
    }
    /// Writes one character at the cursor and moves the cursor on.
    /// Writes one character at the cursor; over graphics its cell stands on
    /// colour 0, or on the background colour when `onBackground` is set.
    /// The glyph bitmap of the pixels of colour `ink` in a text cell.
    std::string cellBitmap(int row, int column, int ink) const;
    void putCharacter(std::uint8_t code, bool onBackground = false);
    /// In the graphics forms, reads the text cells whose pixels all lie in
    /// `area` (screen pixels, inclusive) back from their pixels, so that the
    /// text grid follows what covers cells wholly (boxes, blocks put back,
    /// clearing): a cell showing a glyph in one colour on colour 0 holds that
    /// character, any other cell a blank. (A solid cell is taken as a blank,
    /// not as the full block character.)
    void readCellsFromPixels(const PixelRect& area);
    /// The code of each glyph bitmap of the current form's cell height.
    const std::unordered_map<std::string, std::uint8_t>& glyphCodes();
    /// Clears the text grid to blanks of `attribute`.
    void clearText(std::uint8_t attribute);
    /// A colour as the current form stores it (two-colour: 0 or 1).
    std::uint8_t formColour(int colour) const;
    /// Cell height of the current form in pixels.
    int cellHeight() const { return form == ScreenForm::TwoColour ? 8 : 16; }
    /// World (or absolute) coordinates to screen pixels (real-valued).
    double pixelX(double x) const;
    double pixelY(double y) const;
    /// A horizontal length in world units as pixels.
    double pixelLength(double length) const;
    /// Resets the mouse limits to the whole driver space of the form.
    void resetMouseLimits();
    /// Brings a driver position inside the limits (and onto the form's grid).
    void clampMouse();
};

} // namespace vesk::platform
