// The headless backend: a memory screen, a virtual clock, scripted input and
// a log of everything the program sent out (sounds, printer bytes, deleted
// files, program starts, commands).
//
// Virtual clock: it starts at a chosen local date and time and advances only
// by what the program does: by the length of every pause and sound, and by
// one poll tick (1 ms) at every poll that finds no input and at every clock
// read. Every loop that waits for time therefore ends, the same way each run.
//
// Scripted input: at most one item of the script per poll, and a key only
// when the program's key buffer is empty and the poll before found it empty
// too, so a program that empties its keyboard buffer (reading keys until none
// comes) does not swallow the script. Mouse items arrive even while keys wait
// in the buffer. A {Wait S} item lets S seconds pass before the item that
// follows it while the program runs on: the polls meanwhile deliver nothing
// and each is one poll tick (so time-outs and the mouse auto-repeat see the
// wait as they would see a user's), up to kMaxWaitPolls polls, after which
// the rest of a long wait passes at once. When the program polls with the script used up and its
// buffer empty, the run ends (the Machine throws ProgramExit). A program that never reads the keys
// it was given is not waited for beyond kMaxHeldPolls polls.
#pragma once

#include "platform/backend.hpp"
#include "platform/headless/key_script.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vesk::platform {

/// A local date and time of the virtual clock.
struct ClockStart {
    int year = 2000, month = 1, day = 1;
    int hour = 12, minute = 0, second = 0;
};

class HeadlessBackend : public Backend {
  public:
    /// One poll tick of the virtual clock, in seconds.
    static constexpr double kPollTickSeconds = platform::kPollTickSeconds;
    /// Polls a scripted key waits for the key buffer to empty.
    static constexpr int kMaxHeldPolls = 10000;
    /// Polls a {Wait S} item runs the program through (a minute of poll ticks).
    static constexpr int kMaxWaitPolls = 60000;

    explicit HeadlessBackend(ClockStart start = {}, std::vector<ScriptItem> script = {});

    /// Decides which sibling programs exist (by default: none).
    void setProgramFinder(std::function<bool(const std::string&)> finder);

    /// Runs the commands of runCommand (by default none runs: the command is
    /// only recorded and its status is 0); the runner returns the exit status
    /// (and may give the error line, else the last one reported meanwhile).
    void setCommandRunner(std::function<CommandResult(const std::string&)> runner);

    /// The next `count` writes of a file are answered with `answer` (a
    /// write-protected disk, or a failing one); later ones are allowed.
    void refuseFileWrites(int count, FileAnswer answer = FileAnswer::NotPermitted);
    /// The next `count` reads of a file (of the file `name` only, when
    /// given) are answered with `answer` (a file not to be read, or a failing
    /// disk); later ones are allowed.
    void refuseFileReads(int count, FileAnswer answer = FileAnswer::NotPermitted,
                         std::string name = {});

    // ---- Backend ------------------------------------------------------------
    void present(const Picture& picture) override;
    void pumpInput(InputSink& sink, double maxWaitSeconds) override;
    double secondsSinceMidnight() override;
    void today(int& month, int& day, int& year) override;
    void pause(InputSink& sink, double seconds) override;
    void sound(InputSink& sink, const SoundRequest& request) override;
    void printerWrite(const std::string& bytes) override;
    void fileDeleted(const std::string& name) override;
    FileAnswer fileReadAnswer(const std::string& name) override;
    FileAnswer fileWriteAnswer(const std::string& name) override;
    bool programExists(const std::string& name) override;
    void transferTo(const std::string& name, const SharedBlock& block) override;
    CommandResult runCommand(const std::string& name) override;
    void reportError(const std::string& line) override;
    void setTitle(const std::string& title) override;
    /// Logged as "notice <text>".
    void showNotice(const std::string& text) override;

    // ---- what the run left behind -------------------------------------------
    /// The last picture the Machine presented (empty before the first).
    const Picture& shownPicture() const { return shown_; }
    /// One line per event: "beep", "play <string>", "tone <hz> <ticks>",
    /// "start <name>", "command <name>", "delete <file>", "notice <text>", "error <line>".
    const std::vector<std::string>& events() const { return events_; }
    const std::string& printerBytes() const { return printer_; }
    const std::string& title() const { return title_; }
    /// True once the program polled with the script used up.
    bool scriptUsedUp() const { return scriptUsedUp_; }
    /// Seconds the virtual clock has advanced since the start.
    double elapsedSeconds() const { return elapsed_; }
    /// Lets `seconds` pass on the virtual clock.
    void advance(double seconds);

  private:
    long startDay_ = 0;      ///< days since 1970-01-01 of the start date
    double startSecond_ = 0; ///< seconds since midnight at the start
    double elapsed_ = 0;     ///< seconds elapsed since the start
    std::vector<ScriptItem> script_;
    std::size_t next_ = 0;          ///< index of the next script item
    bool holdOff_ = true;           ///< the next poll delivers nothing
    int heldPolls_ = 0;             ///< polls the next key waited for an empty buffer
    std::optional<double> waitEnd_; ///< elapsed seconds at which the current wait ends
    int waitPolls_ = 0;             ///< polls made during the current wait
    bool scriptUsedUp_ = false;
    Picture shown_;
    std::vector<std::string> events_;
    std::string printer_;
    std::string title_;
    std::function<bool(const std::string&)> finder_;
    std::function<CommandResult(const std::string&)> commandRunner_;
    std::string lastErrorLine_; ///< the last line reportError was given
    /// Accesses of one kind still to be refused, and the answer they get.
    struct Refusals {
        int count = 0;
        FileAnswer answer = FileAnswer::NotPermitted;
        std::string name; ///< the one file refused; empty: any file
        /// The answer to an access of `file`, counted when it is refused.
        FileAnswer next(const std::string& file);
    };
    Refusals refusedReads_, refusedWrites_;
};

/// Days since 1970-01-01 of a date of the Gregorian calendar.
long daysFromCivil(int year, int month, int day);
/// The Gregorian date of a day count since 1970-01-01.
void civilFromDays(long days, int& year, int& month, int& day);

} // namespace vesk::platform
