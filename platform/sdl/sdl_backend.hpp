// The window backend: the Machine shown in an SDL2 window, with the
// keyboard, mouse, speaker (SDL audio), real clock, printer capture file
// and program starts of the desktop it runs on.
#pragma once

#include "platform/backend.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace vesk::platform {

/// What the window backend holds (window, picture, audio device, ...).
struct SdlWindowState;

class SdlBackend final : public Backend {
  public:
    /// Opens the window titled "Vesk - <programName>" at `placement` (a
    /// first size fitting the display when the placement has none). Throws
    /// std::runtime_error, with SDL's reason, when no window can be opened.
    SdlBackend(const std::string& programName, const WindowPlacement& placement);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void present(const Picture& picture) override;
    void pumpInput(InputSink& sink, double maxWaitSeconds) override;
    double secondsSinceMidnight() override;
    void today(int& month, int& day, int& year) override;
    void pause(InputSink& sink, double seconds) override;
    void sound(InputSink& sink, const SoundRequest& request) override;
    /// Plays the printer: each printout, ended by its form feed, becomes a
    /// PDF file in "printouts" of the current directory (date, time and
    /// program in its name), which a notice names for a few seconds.
    void printerWrite(const std::string& bytes) override;
    bool programExists(const std::string& name) override;
    /// Closes the window and executes the sibling `name` with the block
    /// (its window placement, or this window's when it has none). Throws
    /// std::runtime_error when the program cannot be started.
    void transferTo(const std::string& name, const SharedBlock& block) override;
    /// Runs the sibling `name` and waits for it: in this window through the
    /// command runner when it runs it (the caller's picture and title come
    /// back afterwards), else as a process of its own with this window's
    /// placement, the window hidden meanwhile. 127 when there is no such
    /// program.
    CommandResult runCommand(const std::string& name) override;
    /// Writes  to standard error and keeps it: the reason a command
    /// run in this window gives back to its caller.
    void reportError(const std::string& line) override;
    /// Runs a command in this window and gives its exit status, or nothing
    /// when it does not hold the command (which then runs apart); the
    /// result carries the last line the command reported as its error.
    void setCommandRunner(std::function<std::optional<CommandResult>(const std::string&)> runner);
    /// The window passes to the next program, `programName`, in this
    /// process: the printout of the program that ended is written, the
    /// window is named for the next one, input still queued for the last
    /// one is dropped, and a key or mouse button still held down is not
    /// seen by the next program until it has been released.
    void beginProgram(const std::string& programName);
    /// The window's icon: `size` x `size` pixels 0xAARRGGBB, top row first.
    void setWindowIcon(int size, std::span<const std::uint32_t> pixels);
    void setTitle(const std::string& title) override;
    /// Shows `text` for four seconds over the bottom of the picture (in the
    /// window's pixels, not the picture's) and in the title.
    void showNotice(const std::string& text) override;
    /// The notice shown now, or empty.
    std::string shownNotice() const;
    /// The window's position and size in the windowed state (also while
    /// full screen, which the flag records).
    WindowPlacement placement() override;

    /// The picture the window holds, at the picture's own
    /// size (what the window shows before scaling).
    Picture screenshot();
    /// The window's contents as shown: the picture scaled and letterboxed,
    /// at the window's drawable size.
    Picture windowContents();
    /// The last frame shown, read back as it is (for a frame observer).
    Picture frameShown();
    /// The title the window shows now.
    std::string shownTitle() const;
    /// True while the window fills the screen.
    bool fullscreen() const;
    /// `observer` is called after every frame the window shows, for
    /// measuring how soon input reaches the screen.
    void setFrameObserver(std::function<void()> observer);

  private:
    std::unique_ptr<SdlWindowState> state_;
};

} // namespace vesk::platform
