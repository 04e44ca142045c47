// The Machine: construction, polling, keyboard and traps, sound, clock,
// printer, files and program starts. Text, the saved display, graphics,
// mouse and the composed picture live in machine_text.cpp,
// machine_snapshot.cpp, machine_graphics.cpp, machine_mouse.cpp and
// machine_picture.cpp.
#include "platform/machine.hpp"

#include "platform/files.hpp"
#include "platform/machine_state.hpp"
#include "platform/screen_picture.hpp"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace vesk::platform {

// ---- State: input ------------------------------------------------------------

void Machine::State::keyPressed(const std::string& key) {
    const int scanCode = scanCodeOf(key);
    if (scanCode == scan::F1 || scanCode == scan::F2) {
        TrapKey trapKey = scanCode == scan::F1 ? TrapKey::F1 : TrapKey::F2;
        const Trap& trap = traps[static_cast<int>(trapKey)];
        if (trap.enabled && trap.handler && !trap.running) {
            pendingTraps.push_back(trapKey);
            return;
        }
    }
    if (keys.size() < kKeyBufferSize) {
        keys.push_back(key);
    }
}

void Machine::State::presentIfDirty(const Machine& machine) {
    if (dirty) {
        dirty = false;
        backend.present(machine.composePicture());
    }
}

void Machine::State::keepScreenPicture() {
    // Named by the date and time of the Machine's clock (the headless
    // backend's virtual one in a scripted run).
    int month = 1, day = 1, year = 2000;
    backend.today(month, day, year);
    const auto seconds = static_cast<long>(backend.secondsSinceMidnight());
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = static_cast<int>(seconds / 3600);
    when.tm_min = static_cast<int>(seconds / 60 % 60);
    when.tm_sec = static_cast<int>(seconds % 60);
    // The picture the backend shows now: every change was presented before
    // the input was taken.
    backend.showNotice(saveScreenPicture(machine->composePicture(), when, programName));
}

void Machine::State::afterInput() {
    if (screenPictureWanted) {
        screenPictureWanted = false;
        keepScreenPicture();
    }
    if (quit) {
        throw ProgramExit{0};
    }
    while (!pendingTraps.empty()) {
        TrapKey trapKey = pendingTraps.front();
        pendingTraps.pop_front();
        Trap& trap = traps[static_cast<int>(trapKey)];
        if (!trap.enabled || !trap.handler || trap.running) {
            // Disabled since it arrived: the key reaches the program as it is.
            if (keys.size() < kKeyBufferSize) {
                keys.push_back(extendedKey(trapKey == TrapKey::F1 ? scan::F1 : scan::F2));
            }
            continue;
        }
        // The handler may never return (it may start another program); the
        // guard clears the running mark either way.
        struct RunningGuard {
            Trap& trap;
            ~RunningGuard() { trap.running = false; }
        } guard{trap};
        trap.running = true;
        std::function<void()> handler = trap.handler; // the handler may replace itself
        handler();
    }
}

void Machine::State::pollInput(const Machine& machine, double maxWaitSeconds) {
    presentIfDirty(machine);
    backend.pumpInput(*this, maxWaitSeconds);
    afterInput();
}

void Machine::State::sound(const Machine& machine, const SoundRequest& request) {
    presentIfDirty(machine);
    backend.sound(*this, request);
    afterInput();
}

std::string Machine::State::takeKey() {
    if (keys.empty()) {
        return {};
    }
    std::string key = std::move(keys.front());
    keys.pop_front();
    return key;
}

// ---- construction ------------------------------------------------------------

std::string windowTitle(const std::string& programName) {
    return "Vesk - " + programName;
}

Machine::Machine(Backend& backend, SharedBlock block)
    : state_(std::make_unique<State>(backend, std::move(block))) {
    state_->machine = this;
    state_->clearText(7);
    state_->resetMouseLimits();
}

Machine::~Machine() = default;

const SharedBlock& Machine::sharedBlock() const {
    return state_->block;
}

void Machine::setProgramName(const std::string& programName) {
    state_->programName = programName;
    state_->backend.setTitle(windowTitle(programName));
}

// ---- keyboard ------------------------------------------------------------------

std::string Machine::inkey() {
    state_->pollInput(*this);
    return state_->takeKey();
}

std::string Machine::waitKey() {
    // Polls exactly as inkey does, but lets the backend wait until input
    // arrives (up to a second) instead of one poll tick: a program waiting
    // for a key sleeps. A backend does not wait while keys are buffered.
    constexpr double kKeyWaitSeconds = 1.0;
    for (;;) {
        state_->pollInput(*this, kKeyWaitSeconds);
        if (!state_->keys.empty()) {
            return state_->takeKey();
        }
    }
}

void Machine::pollTraps() {
    state_->pollInput(*this, 0);
}

void Machine::flushKeys() {
    state_->keys.clear();
}

void Machine::setTrap(TrapKey key, std::function<void()> handler) {
    state_->traps[static_cast<int>(key)].handler = std::move(handler);
}

bool Machine::trapInstalled(TrapKey key) const {
    return static_cast<bool>(state_->traps[static_cast<int>(key)].handler);
}

void Machine::enableTrap(TrapKey key, bool enabled) {
    state_->traps[static_cast<int>(key)].enabled = enabled;
}

// ---- sound -----------------------------------------------------------------------

void Machine::play(const std::string& music) {
    SoundRequest request;
    request.kind = SoundRequest::Kind::Music;
    request.musicText = music;
    request.notes = parseMusic(music, state_->music);
    state_->sound(*this, request);
}

void Machine::beep() {
    SoundRequest request;
    request.kind = SoundRequest::Kind::Beep;
    request.notes = {{800.0, 0.25}};
    state_->sound(*this, request);
}

void Machine::tone(double hz, double ticks) {
    SoundRequest request;
    request.kind = SoundRequest::Kind::Tone;
    request.toneHz = hz;
    request.toneTicks = ticks;
    double seconds = std::isfinite(ticks) && ticks > 0 ? ticks / 18.2 : 0;
    // The speaker sounds 37 Hz to 32767 Hz; anything else is silence.
    double sounding = std::isfinite(hz) && hz >= 37 && hz <= 32767 ? hz : 0;
    request.notes = {{sounding, seconds}};
    state_->sound(*this, request);
}

// ---- clock -------------------------------------------------------------------------

void Machine::today(int& month, int& day, int& year) {
    state_->backend.today(month, day, year);
}

std::string Machine::timeText() {
    // A reading past the day's end wraps into the day; a negative one, or
    // one that is not a number, shows as midnight rather than overflow the
    // conversion.
    const double reading = std::floor(secondsSinceMidnight());
    const long seconds = reading >= 0 && reading < 1e15 ? static_cast<long>(reading) % 86400 : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

double Machine::secondsSinceMidnight() {
    return state_->backend.secondsSinceMidnight();
}

void Machine::pauseSeconds(int seconds) {
    state_->presentIfDirty(*this);
    if (seconds > 0) {
        state_->backend.pause(*state_, seconds);
    }
    state_->afterInput();
}

void Machine::idle() {
    state_->presentIfDirty(*this);
    state_->backend.pause(*state_, kPollTickSeconds);
    state_->afterInput();
}

// ---- printer and files -------------------------------------------------------------

void Machine::printerWrite(const std::string& bytes) {
    state_->backend.printerWrite(bytes);
}

void Machine::deleteFile(const std::string& name) {
    if (deleteFileNamed(name)) {
        state_->backend.fileDeleted(name);
    }
}

void Machine::State::askToRead(const std::string& name) {
    switch (backend.fileReadAnswer(name)) {
    case FileAnswer::NotPermitted:
        throw FileError("cannot read file " + name + ": access denied", false,
                        "reading is not permitted");
    case FileAnswer::Fail:
        throw FileError("cannot read file " + name + ": input/output error", false,
                        "input/output error");
    case FileAnswer::Allow:
        break;
    }
}

void Machine::State::askToWrite(const std::string& name) {
    switch (backend.fileWriteAnswer(name)) {
    case FileAnswer::NotPermitted:
        throw FileError("cannot write file " + name + ": write-protected", true,
                        "writing is not permitted");
    case FileAnswer::Fail:
        throw FileError("cannot write file " + name + ": input/output error", false,
                        "input/output error");
    case FileAnswer::Allow:
        break;
    }
}

std::string Machine::readFile(const std::string& name) {
    state_->askToRead(name);
    return readWholeFile(name);
}

RecordFile Machine::openRecordFile(const std::string& name) {
    state_->askToRead(name);
    return RecordFile::open(name);
}

void Machine::rewriteFile(const std::string& name, const std::string& content) {
    state_->askToWrite(name);
    rewriteFileAtomically(name, content);
}

// ---- programs --------------------------------------------------------------------

bool Machine::programExists(const std::string& name) {
    return state_->backend.programExists(name);
}

bool Machine::startProgram(const std::string& name, const std::string& launchToken,
                           const std::string& choiceLetter) {
    if (!state_->backend.programExists(name)) {
        return false;
    }
    state_->presentIfDirty(*this);
    SharedBlock block{launchToken, choiceLetter, state_->backend.placement()};
    throw ProgramTransfer{name, block};
}

CommandResult Machine::runCommand(const std::string& name) {
    state_->presentIfDirty(*this);
    CommandResult result = state_->backend.runCommand(name);
    state_->afterInput();
    return result;
}

void Machine::reportError(const std::string& line) {
    state_->backend.reportError(line);
}

} // namespace vesk::platform
