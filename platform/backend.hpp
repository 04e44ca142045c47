// The backend interface: what the Machine needs from the host it runs on.
//
// The Machine (machine.hpp) keeps the whole emulated PC state itself: text
// grid, framebuffer, palette, key queue, traps, mouse driver state, music
// parser. A backend only shows pictures, delivers input, keeps time, makes
// sound, stores printer bytes and starts programs. Two backends exist: the
// SDL2 window (platform/sdl/) and the headless one (platform/headless/).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vesk::platform {

/// Seconds of one poll tick: how long a poll that finds no input waits, and
/// how far the headless backend's virtual clock moves at such a poll.
inline constexpr double kPollTickSeconds = 0.001;

/// The composed picture of the current screen form, palette applied, ready to
/// be shown: 640x400 for the text form (8x16 cells), 640x480 or 640x200 for
/// the graphics forms. Pixels are 0x00RRGGBB, row-major, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Where the window stands, handed from one program to the next.
struct WindowPlacement {
    int x = -1, y = -1;        ///< screen position; -1 = let the backend choose
    int width = 0, height = 0; ///< 0 = the backend's first size
    bool fullscreen = false;
};

/// The shared block handed from one program to the program it starts.
struct SharedBlock {
    std::string launchToken;  ///< 12 characters when valid
    std::string choiceLetter; ///< one character, or empty
    WindowPlacement window;
};

/// How a command run by runCommand ended.
struct CommandResult {
    CommandResult(int status = 0, std::string errorLine = {})
        : exitStatus(status), lastErrorLine(std::move(errorLine)) {}
    int exitStatus = 0;        ///< 0 when it succeeded; 127 when it could not be started
    std::string lastErrorLine; ///< the last line it wrote to standard error (its reason)
};

/// Input delivered by a backend. Positions are in pixels of the last
/// presented Picture (the Machine maps them into the mouse driver's space).
class InputSink {
  public:
    virtual ~InputSink() = default;
    /// A key as the Machine's key string: one character, or "\0" + scan code.
    virtual void keyPressed(const std::string& key) = 0;
    /// Pointer position in picture pixels and buttons (bit 0 left, bit 1 right).
    virtual void mouseState(int pictureX, int pictureY, int buttons) = 0;
    /// The mouse wheel turned by `steps` notches: positive towards the user
    /// (text moves on, as with the down arrow), negative away.
    virtual void mouseWheel(int steps) { (void)steps; }
    /// The host's pointer entered (true) or left (false) the window; the
    /// Machine draws its pointer only while the host's is inside, so that
    /// it never stands where the person's pointer is not.
    virtual void mouseInWindow(bool inside) { (void)inside; }
    /// The user closed the window: the running program ends at its next poll.
    virtual void quitRequested() = 0;
    /// The Print Screen key (or Ctrl+F12): the screen is to be kept as a
    /// picture. The program never sees the key.
    virtual void screenPictureRequested() {}
    /// Keys waiting in the program's keyboard buffer (the headless backend
    /// types a scripted key only when none wait).
    virtual std::size_t pendingKeys() const { return 0; }
};

/// One sound request, already parsed by the Machine. `notes` is what sounds:
/// frequency in Hz (0 = silence) and duration in seconds, in order.
struct SoundRequest {
    enum class Kind { Music, Beep, Tone } kind = Kind::Beep;
    std::string musicText; ///< Music: the music string as the program gave it
    double toneHz = 0;     ///< Tone: frequency as given
    double toneTicks = 0;  ///< Tone: duration in clock ticks (18.2 per second)
    struct Note {
        double hz;
        double seconds;
    };
    std::vector<Note> notes;
};

/// How a backend answers a program's read or write of a file.
enum class FileAnswer {
    Allow,        ///< the file is read or written
    NotPermitted, ///< refused: a write-protected disk, or a file not to be read
    Fail          ///< fails for another reason (a disk error)
};

/// The host side of the Machine.
class Backend {
  public:
    virtual ~Backend() = default;

    /// Shows `picture` (called by the Machine when the picture changed, at
    /// most once per poll). `title` names the running program.
    virtual void present(const Picture& picture) = 0;

    /// Delivers pending input to `sink`; when none is pending waits for input
    /// for at most `maxWaitSeconds` (0 = do not wait). Never spins.
    virtual void pumpInput(InputSink& sink, double maxWaitSeconds) = 0;

    /// Seconds since local midnight, with fraction. The headless backend's
    /// virtual clock advances by one poll tick at every call.
    virtual double secondsSinceMidnight() = 0;
    /// Today's local date.
    virtual void today(int& month, int& day, int& year) = 0;
    /// Lets `seconds` pass (keeping the window responsive; input that
    /// arrives meanwhile is delivered to `sink`).
    virtual void pause(InputSink& sink, double seconds) = 0;

    /// Sounds the request and returns when it has finished sounding.
    virtual void sound(InputSink& sink, const SoundRequest& request) = 0;

    /// Appends raw bytes to the printer stream.
    virtual void printerWrite(const std::string& bytes) = 0;

    /// Records that a file of the current directory was deleted (the headless
    /// event log); the Machine deletes it.
    virtual void fileDeleted(const std::string& name) { (void)name; }

    /// Asked before a file of the current directory is read; the headless
    /// backend can refuse, to play an unreadable disk.
    virtual FileAnswer fileReadAnswer(const std::string& name) {
        (void)name;
        return FileAnswer::Allow;
    }
    /// Asked before a file of the current directory is written (rewritten,
    /// or a saved display); the headless backend can refuse, to play a
    /// write-protected disk.
    virtual FileAnswer fileWriteAnswer(const std::string& name) {
        (void)name;
        return FileAnswer::Allow;
    }

    /// True when a sibling program of that name can be started.
    virtual bool programExists(const std::string& name) = 0;
    /// Replaces the running program by `name` once the current one has been
    /// unwound (the host calls this after catching ProgramTransfer). The
    /// window backend executes the sibling and does not return on success.
    virtual void transferTo(const std::string& name, const SharedBlock& block) = 0;
    /// Runs sibling `name`, waits for it to end; its exit status and the
    /// last line it wrote to standard error.
    virtual CommandResult runCommand(const std::string& name) = 0;

    /// A line for standard error, where whoever started the program reads
    /// why it failed (by default written there; the headless backend logs it).
    virtual void reportError(const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
    }

    /// Window title ("Vesk - umbrix").
    virtual void setTitle(const std::string& title) { (void)title; }
    /// Tells the user for a few seconds what became of something kept (a
    /// printout, a saved screen): "Printed: printouts/....pdf", or why it
    /// failed. The window shows it over the bottom of the picture and in
    /// its title; it is never part of the picture the program draws.
    virtual void showNotice(const std::string& text) { (void)text; }
    /// Where the window is now, for handing to the next program.
    virtual WindowPlacement placement() { return {}; }
};

} // namespace vesk::platform
