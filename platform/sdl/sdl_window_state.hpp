// What the window backend holds, and the routines its parts share. Internal
// to platform/sdl: the backend's source files are split by topic (display,
// input and waits, sound, clock, printer, programs) over this one state.
#pragma once

#include "platform/backend.hpp"
#include "platform/printout/printer_stream.hpp"

#include <SDL.h>

#include <bitset>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vesk::platform {

using SdlClock = std::chrono::steady_clock;

/// How long a mouse button change stands before the next one is delivered:
/// a program reads keys and mouse in turns, so a click whose press and
/// release came together would otherwise be over before a mouse read.
inline constexpr std::chrono::milliseconds kButtonHold{50};

/// How long a notice (a printout or a saved screen written, or why not)
/// stands over the bottom of the picture and in the title.
inline constexpr std::chrono::seconds kNoticeTime{4};

/// The window class of every program of the suite (X11 WM_CLASS, the
/// Wayland application id): the name of the suite's desktop entry.
inline constexpr char kWindowClass[] = "vesk";

/// How long the window border flashes for a beep that cannot sound.
inline constexpr std::chrono::milliseconds kBorderFlashTime{100};

struct SdlWindowState {
    SDL_Window* window = nullptr;
    Picture picture;                  ///< the last presented picture
    std::vector<std::uint32_t> frame; ///< the frame, when the window's pixels are of another kind
    bool borderFlash = false;         ///< the border is drawn lit (a silent beep)

    std::string programName; ///< names the printout files
    std::string title;       ///< the title the program asked for
    PrinterStream printer;   ///< the printout in progress
    std::string notice;      ///< the notice shown now (UTF-8), or empty
    /// When the notice goes, and the title goes back to `title`.
    std::optional<SdlClock::time_point> noticeEndsAt;

    bool quit = false;                       ///< the user closed the window
    bool quitDelivered = false;              ///< ...and the Machine has been told
    int mouseButtons = 0;                    ///< bit 0 left, bit 1 right
    SdlClock::time_point buttonChangedAt{};  ///< when the last change was delivered
    std::deque<SDL_Event> heldButtons;       ///< changes waiting for kButtonHold
    bool dropText = false;                   ///< the key just delivered types no text
    std::bitset<SDL_NUM_SCANCODES> keysDown; ///< keys pressed and not yet released
    /// Keys that were down when the window passed to this program: ignored
    /// until released, so that a key held into the next program (Esc, a
    /// letter) is not taken as pressed there.
    std::bitset<SDL_NUM_SCANCODES> keysHeld;
    int buttonsHeld = 0;           ///< the same for mouse buttons (bits as mouseButtons)
    bool pointerPlaceSent = false; ///< the Machine knows where the pointer is

    bool fullscreen = false;
    /// Full screen is a borderless window over the display (no window
    /// manager to ask for it); else SDL's desktop full screen.
    bool borderlessFullscreen = false;
    WindowPlacement windowed; ///< geometry in the windowed state

    bool audioTried = false;
    SDL_AudioDeviceID audio = 0; ///< 0 = no device: the suite runs silent
    int audioSampleRate = 44100;

    Uint32 childEndedEvent = 0; ///< SDL user event: a command has ended
    /// Runs a command in this window (nothing: it runs apart).
    std::function<std::optional<CommandResult>(const std::string&)> commandRunner;
    std::string lastErrorLine; ///< the last line reportError was given

    /// Video drivers without an event wait of their own (dummy, offscreen)
    /// get events only from other threads; an event watch wakes the wait.
    bool nativeWait = true;
    std::mutex wakeMutex;
    std::condition_variable wake;
    bool eventAdded = false;
    std::function<void()> frameObserver;
    bool shutDown = false;
};

/// Gives the windows opened from now on the suite's class (before SDL's
/// video starts).
void nameWindowClass();

/// Makes sure the X server's window manager hints exist before the window
/// is made, so that SDL never marks it transient for the root window.
void keepWindowOffTheRoot();

/// Draws the last picture letterboxed and sharply scaled into the window
/// and shows it.
void renderFrame(SdlWindowState& s);

/// Closes the audio device and the window and ends SDL (once); a printout
/// left without its form feed is written first, and the window's placement
/// kept for the next session.
void closeWindow(SdlWindowState& s);

/// Where the window is: its windowed geometry (also while full screen)
/// and whether it fills the screen.
WindowPlacement currentPlacement(SdlWindowState& s);

/// Switches between the window and full screen.
void toggleFullscreen(SdlWindowState& s);

/// Writes the printout in progress as a PDF file and names it in a notice.
void finishPrintout(SdlWindowState& s);

/// Shows `text` for kNoticeTime over the bottom of the picture and in the
/// title.
void showNotice(SdlWindowState& s, const std::string& text);

/// Takes the notice away, and puts the program's title back, once its time
/// is over.
void endNoticeWhenDue(SdlWindowState& s);

/// Event watch of drivers without a wait: an event was added to the queue.
int noteEventAdded(void* state, SDL_Event* event);

/// What handling one event did.
struct HandledEvent {
    bool input = false;        ///< something was delivered to the sink
    bool buttonChange = false; ///< a mouse button went down or up
    bool key = false;          ///< a key was delivered
};

/// Handles one event; input goes to `sink` (nullptr: input is dropped).
HandledEvent handleEvent(SdlWindowState& s, const SDL_Event& event, InputSink* sink);

/// Hands the window to the program `programName` (SdlBackend::beginProgram).
void passWindowTo(SdlWindowState& s, const std::string& programName);

/// Tells the Machine once that the window was closed; true once it was.
bool deliverQuit(SdlWindowState& s, InputSink& sink);

/// Waits at most `milliseconds` for an event and takes it into `event`; 1
/// when one came.
int waitForEvent(SdlWindowState& s, SDL_Event& event, int milliseconds);

/// Lets time pass until `deadline`, handling events as they come; with
/// `returnOnInput` it returns once input was delivered. Returns at once when
/// the window has been closed.
void waitUntil(SdlWindowState& s, InputSink& sink, SdlClock::time_point deadline,
               bool returnOnInput);

} // namespace vesk::platform
