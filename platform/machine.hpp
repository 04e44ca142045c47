// The Machine: the PC the programs were designed for, as one object.
//
// Programs talk only to this class. It holds the emulated state (text grid,
// framebuffer, palette, key queue, traps, mouse driver) and delegates
// showing, input, time, sound, printing and program starts to a Backend.
//
// Conventions of this interface:
//  - Text is code page 437 bytes (use cp437FromUtf8 for literals with
//    box-drawing or other non-ASCII characters).
//  - Rows and columns are 1-based; colours 0-15.
//  - Graphics coordinates: without a world window, absolute screen pixels
//    (x right, y down); with a world window set, world units mapped onto the
//    viewport with y upward. Drawing is clipped to the viewport.
//  - Every call that waits (polls, pauses, tones) keeps the window alive.
#pragma once

#include "platform/backend.hpp"
#include "platform/colour.hpp"
#include "platform/raster.hpp" // PixelBlock

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vesk::platform {

class RecordFile;

/// The three screen forms.
enum class ScreenForm {
    Text,     ///< 80x25 colour text (8x16 cells shown as 640x400)
    Vga16,    ///< 640x480, 16 colours, 30 text rows of 8x16 cells
    TwoColour ///< 640x200, two colours, 25 text rows of 8x8 cells
};

/// One text cell: code page 437 code and attribute (foreground + 16 x background).
struct TextCell {
    std::uint8_t code = ' ';
    std::uint8_t attribute = 7;
};

/// The trapped function keys.
enum class TrapKey { F1 = 0, F2 = 1 };

/// Thrown by startProgram to unwind the running program; the host catches it
/// and hands over to the named program. Programs never catch it.
struct ProgramTransfer {
    std::string name;
    SharedBlock block;
};
/// Thrown when the program must end now (window closed, script used up).
struct ProgramExit {
    int status = 0;
};

/// Scan codes of the extended keys (the key string is "\0" + code).
namespace scan {
constexpr int F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67,
              F10 = 68;
constexpr int ShiftF1 = 84, CtrlF1 = 94, AltF1 = 104; ///< F1..F10 follow on
constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80, PgDn = 81,
              Ins = 82, Del = 83, ShiftTab = 15;
} // namespace scan

/// The window title of a program: "Vesk - <programName>".
std::string windowTitle(const std::string& programName);

/// The key string of an extended key.
std::string extendedKey(int scanCode);
/// The scan code of an extended key string; 0 for any other key.
int scanCodeOf(const std::string& key);
/// The key with a lower-case letter a-z made upper case; every other key
/// (extended keys included, whose scan code may look like a letter) as it is.
std::string upperKey(const std::string& key);

class Machine {
  public:
    explicit Machine(Backend& backend, SharedBlock block = {});
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    /// The block this program was started with.
    const SharedBlock& sharedBlock() const;
    /// Sets the window title to "Vesk - <programName>".
    void setProgramName(const std::string& programName);

    // ---- screen form and text -------------------------------------------
    /// Switches the screen form and clears it (palette back to default).
    void setScreenForm(ScreenForm form);
    ScreenForm screenForm() const;
    int textRows() const; ///< 25 or 30

    void locate(int row, int column);
    int cursorRow() const;
    int cursorColumn() const;
    void showCursor(bool shown);
    /// Sets foreground and background colour for text (and the default
    /// drawing colour in graphics forms).
    void setColour(int foreground, int background);
    void setForeground(int foreground);
    void setBackground(int background);
    void setColour(Colour foreground, Colour background) {
        setColour(indexOf(foreground), indexOf(background));
    }
    void setForeground(Colour foreground) { setForeground(indexOf(foreground)); }
    void setBackground(Colour background) { setBackground(indexOf(background)); }
    int foreground() const;
    int background() const;
    /// Writes text at the cursor; the cursor moves on. With lineBreak the
    /// cursor then goes to column 1 of the next row (stays on the last row:
    /// the screen never scrolls). Text wraps at column 80.
    void print(const std::string& cp437Text, bool lineBreak = false);
    /// As print, but over graphics each cell written stands on the current
    /// background colour instead of colour 0, for a text that has a
    /// background of its own over a picture. In the text form, print.
    void printOnBackground(const std::string& cp437Text, bool lineBreak = false);
    /// Clears the screen (text: blanks in the current background colour;
    /// graphics: the viewport to colour 0) and homes the cursor.
    void clearScreen();
    /// The cell at row, column (a blank cell outside the screen). In the
    /// graphics forms the grid holds the text written there; a cell that a
    /// box, a block or clearing redraws wholly is read back from its pixels
    /// (a glyph in one colour on colour 0 is that character, else a blank).
    TextCell cellAt(int row, int column) const;

    /// Saves the whole display (form, text grid, cursor, colours, pixels) to
    /// a file of the current directory, always made new (writeNewFile: a
    /// link of the name is replaced, never written through); restoreDisplay
    /// puts it back exactly. Both throw FileError when the file cannot be written
    /// or read (or the backend refuses it).
    void saveDisplay(const std::string& fileName);
    void restoreDisplay(const std::string& fileName);
    /// The bytes saveDisplay writes, for a display kept in memory;
    /// restoreDisplaySnapshot puts them back (`fileName` names them in errors).
    std::string displaySnapshot() const;
    void restoreDisplaySnapshot(const std::string& bytes,
                                const std::string& fileName = "screen snapshot");

    // ---- graphics --------------------------------------------------------
    /// Viewport in absolute screen pixels (inclusive); resetViewport = whole screen.
    void setViewport(int x1, int y1, int x2, int y2);
    void resetViewport();
    /// World window over the viewport: x from left to right, y from bottom (at
    /// the viewport's lower edge) to top. resetWorldWindow = pixels again.
    void setWorldWindow(double left, double bottom, double right, double top);
    void resetWorldWindow();

    void point(double x, double y, int colour);
    void line(double x1, double y1, double x2, double y2, int colour);
    void box(double x1, double y1, double x2, double y2, int colour, bool filled);
    /// Circle of `radius` in horizontal units; aspect = vertical radius /
    /// horizontal radius in pixels.
    void circle(double x, double y, double radius, int colour, double aspect);
    /// Border fill from (x, y) with `fillColour`, bounded by `borderColour`.
    void paint(double x, double y, int fillColour, int borderColour);
    /// Palette entry as 6-bit levels 0-63; applied when the picture is shown.
    void setPalette(int index, int red, int green, int blue);
    int pixelAt(int x, int y) const; ///< absolute pixels; palette index

    /// Captures the rectangle (coordinates as for drawing) into a block.
    PixelBlock capture(double x1, double y1, double x2, double y2) const;
    /// Draws a block with its top-left corner at (x, y), replacing pixels.
    void drawBlock(double x, double y, const PixelBlock& block);
    /// Loads a block from a picture file (PNG, palette-indexed or matched to
    /// the current palette) of the current directory; empty block if missing
    /// (or the backend refuses the read).
    PixelBlock loadBlock(const std::string& fileName) const;

    // ---- keyboard --------------------------------------------------------
    /// Non-blocking read of one key ("" when none; then one poll tick passes).
    /// An enabled trap runs its handler here and the key is consumed.
    std::string inkey();
    /// Waits (without spinning) until a key arrives and returns it.
    std::string waitKey();
    /// Polls the input once without taking a key and without waiting,
    /// between two steps of a computation: an enabled trap runs its handler
    /// here; other keys stay in the buffer for the next read.
    void pollTraps();
    /// Empties the keyboard buffer.
    void flushKeys();
    /// Installs the handler of a trapped key (an empty one removes it).
    void setTrap(TrapKey key, std::function<void()> handler);
    void enableTrap(TrapKey key, bool enabled);
    /// True when a handler is installed for the key (enabled or not).
    bool trapInstalled(TrapKey key) const;

    // ---- mouse driver (interrupt 33h functions 1, 2, 3, 4, 7, 8) --------
    /// Calls driver function `function` with buttons, x, y by reference.
    /// Positions are in the current form's driver space: 640x480 pixels in
    /// Vga16, the virtual 640x200 (multiples of 8) in Text and TwoColour.
    void mouseDriver(int& function, int& buttons, int& x, int& y);
    bool pointerShown() const;
    /// The driver calls made so far with `function` (1-8; 0 counts the
    /// calls of other numbers), or of every function when `function` is -1.
    long mouseDriverCalls(int function = -1) const;
    /// Wheel notches turned since the last call, positive towards the user
    /// (0 when none); does not poll. The wheel is not a key: a loop that
    /// wants it reads it here.
    int takeWheelSteps();
    /// Reads a key as inkey does, but when none is waiting lets the backend
    /// wait for input of any kind (a key, a pointer move, a button, the
    /// wheel), up to `maxSeconds` (at most a second), instead of one poll
    /// tick; "" when the input was no key or the time passed. For loops that
    /// watch the mouse as well as the keyboard, once they have nothing to do
    /// until something changes, and for pauses that a key ends.
    std::string waitInput(double maxSeconds = 1.0);

    // ---- sound ------------------------------------------------------------
    /// Plays a music string (o, l, t, n, notes with # + -, p, ...).
    void play(const std::string& music);
    void beep();
    /// A tone of `hz` for `ticks` clock ticks (18.2 per second).
    void tone(double hz, double ticks);

    // ---- clock ------------------------------------------------------------
    void today(int& month, int& day, int& year);
    std::string timeText();        ///< "HH:MM:SS"
    double secondsSinceMidnight(); ///< with fraction
    void pauseSeconds(int seconds);
    /// Lets one poll tick pass (about 1 ms) keeping the window alive; for
    /// loops that wait on something other than the keyboard.
    void idle();

    // ---- printer and files ------------------------------------------------
    void printerWrite(const std::string& bytes);
    /// The whole content of a file of the current directory (name matched
    /// without case). Throws FileError when it is missing or cannot be read
    /// (or the backend refuses it).
    std::string readFile(const std::string& name);
    /// A file of 72-byte records of the current directory, created empty
    /// when missing (RecordFile::open). Throws FileError as readFile does.
    RecordFile openRecordFile(const std::string& name);
    /// Deletes a file of the current directory (name matched without case).
    void deleteFile(const std::string& name);
    /// Replaces a file of the current directory atomically
    /// (rewriteFileAtomically). Throws FileError, with writeNotPermitted set
    /// when writing is not permitted there (or the backend refuses it).
    void rewriteFile(const std::string& name, const std::string& content);

    // ---- programs -----------------------------------------------------------
    /// True when the sibling program exists.
    bool programExists(const std::string& name);
    /// Ends this program and starts `name`, handing it a shared block with
    /// the given launch token and choice letter (and this window's
    /// placement). Returns false, doing nothing, only when the program
    /// cannot be found; otherwise it does not return (throws ProgramTransfer).
    bool startProgram(const std::string& name, const std::string& launchToken = {},
                      const std::string& choiceLetter = {});
    /// Runs sibling `name` and waits for it; its exit status and the last
    /// line it wrote to standard error.
    CommandResult runCommand(const std::string& name);
    /// Writes one line to standard error (where a program that runs this one
    /// as a command finds the reason of a failure).
    void reportError(const std::string& line);

    /// The picture as shown now (palette applied, pointer and cursor drawn).
    Picture composePicture() const;

  private:
    void writeText(const std::string& cp437Text, bool lineBreak, bool onBackground);

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vesk::platform
