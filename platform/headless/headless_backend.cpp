// The headless backend (see headless_backend.hpp).
#include "platform/headless/headless_backend.hpp"

#include "platform/music.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vesk::platform {

namespace {

/// A number as the event log writes it: shortest form, no trailing zeros.
std::string eventNumber(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

} // namespace

long daysFromCivil(int year, int month, int day) {
    // Howard Hinnant's days_from_civil.
    long y = year - (month <= 2 ? 1 : 0);
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    long doy = (153L * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(long days, int& year, int& month, int& day) {
    days += 719468;
    long era = (days >= 0 ? days : days - 146096) / 146097;
    long doe = days - era * 146097;
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

HeadlessBackend::HeadlessBackend(ClockStart start, std::vector<ScriptItem> script)
    : startDay_(daysFromCivil(start.year, start.month, start.day)),
      startSecond_(start.hour * 3600.0 + start.minute * 60.0 + start.second),
      script_(std::move(script)) {}

void HeadlessBackend::setProgramFinder(std::function<bool(const std::string&)> finder) {
    finder_ = std::move(finder);
}

void HeadlessBackend::present(const Picture& picture) {
    shown_ = picture;
}

void HeadlessBackend::pumpInput(InputSink& sink, double maxWaitSeconds) {
    bool bufferBusy = sink.pendingKeys() > 0;
    if (bufferBusy) {
        // The program takes a key from its buffer at this poll, so the next
        // poll that finds the buffer empty delivers nothing.
        holdOff_ = true;
    } else if (holdOff_) {
        holdOff_ = false;
        advance(kPollTickSeconds);
        return;
    }
    // A {Wait S} item: the program runs on without input for S seconds, one
    // poll tick at each poll, as if the user waited; beyond kMaxWaitPolls
    // polls the rest of the wait passes at once.
    while (next_ < script_.size() && script_[next_].kind == ScriptItem::Kind::Wait) {
        if (!waitEnd_) {
            waitEnd_ = elapsed_ + script_[next_].seconds;
            waitPolls_ = 0;
        }
        if (elapsed_ < *waitEnd_) {
            if (++waitPolls_ < kMaxWaitPolls) {
                advance(std::min(kPollTickSeconds, *waitEnd_ - elapsed_));
                return;
            }
            advance(*waitEnd_ - elapsed_);
        }
        waitEnd_.reset();
        ++next_;
    }
    // While keys wait in the buffer, scripted keys wait for them (and the
    // run does not end), up to kMaxHeldPolls polls.
    bool nextIsKey = next_ >= script_.size() || script_[next_].kind == ScriptItem::Kind::Key;
    if (bufferBusy && nextIsKey && ++heldPolls_ < kMaxHeldPolls) {
        advance(kPollTickSeconds);
        return;
    }
    heldPolls_ = 0;
    if (next_ >= script_.size()) {
        if (maxWaitSeconds <= 0) {
            // A poll that may not wait (a program checking its traps between
            // two steps of a computation) is not the program waiting for
            // the user: the run ends at its next waiting poll.
            return;
        }
        scriptUsedUp_ = true;
        sink.quitRequested();
        return;
    }
    const ScriptItem& item = script_[next_++];
    holdOff_ = true;
    if (item.kind == ScriptItem::Kind::Key) {
        sink.keyPressed(item.key);
        return;
    }
    if (item.kind == ScriptItem::Kind::Wheel) {
        sink.mouseWheel(item.steps);
        return;
    }
    if (item.kind == ScriptItem::Kind::ScreenPicture) {
        sink.screenPictureRequested();
        return;
    }
    // Script positions are in driver coordinates; the text form's picture is
    // twice as high as the driver's virtual 640x200 screen.
    int pictureY = shown_.height == 400 ? item.y * 2 : item.y;
    sink.mouseState(item.x, pictureY, item.buttons);
}

double HeadlessBackend::secondsSinceMidnight() {
    advance(kPollTickSeconds);
    return std::fmod(startSecond_ + elapsed_, 86400.0);
}

void HeadlessBackend::today(int& month, int& day, int& year) {
    long days = startDay_ + static_cast<long>(std::floor((startSecond_ + elapsed_) / 86400.0));
    civilFromDays(days, year, month, day);
}

void HeadlessBackend::pause(InputSink& sink, double seconds) {
    (void)sink;
    advance(seconds);
}

void HeadlessBackend::sound(InputSink& sink, const SoundRequest& request) {
    (void)sink;
    switch (request.kind) {
    case SoundRequest::Kind::Beep:
        events_.push_back("beep");
        break;
    case SoundRequest::Kind::Music:
        events_.push_back("play " + request.musicText);
        break;
    case SoundRequest::Kind::Tone:
        events_.push_back("tone " + eventNumber(request.toneHz) + " " +
                          eventNumber(request.toneTicks));
        break;
    }
    advance(notesDuration(request.notes));
}

void HeadlessBackend::printerWrite(const std::string& bytes) {
    printer_ += bytes;
}

void HeadlessBackend::fileDeleted(const std::string& name) {
    events_.push_back("delete " + name);
}

FileAnswer HeadlessBackend::Refusals::next(const std::string& file) {
    if (count > 0 && (name.empty() || name == file)) {
        --count;
        return answer;
    }
    return FileAnswer::Allow;
}

void HeadlessBackend::refuseFileWrites(int count, FileAnswer answer) {
    refusedWrites_ = {count, answer, {}};
}

void HeadlessBackend::refuseFileReads(int count, FileAnswer answer, std::string name) {
    refusedReads_ = {count, answer, std::move(name)};
}

FileAnswer HeadlessBackend::fileReadAnswer(const std::string& name) {
    return refusedReads_.next(name);
}

FileAnswer HeadlessBackend::fileWriteAnswer(const std::string& name) {
    return refusedWrites_.next(name);
}

bool HeadlessBackend::programExists(const std::string& name) {
    return finder_ && finder_(name);
}

void HeadlessBackend::transferTo(const std::string& name, const SharedBlock& block) {
    (void)block;
    events_.push_back("start " + name);
}

void HeadlessBackend::setCommandRunner(std::function<CommandResult(const std::string&)> runner) {
    commandRunner_ = std::move(runner);
}

CommandResult HeadlessBackend::runCommand(const std::string& name) {
    events_.push_back("command " + name);
    if (!commandRunner_) {
        return {};
    }
    lastErrorLine_.clear();
    CommandResult result = commandRunner_(name);
    if (result.lastErrorLine.empty()) {
        result.lastErrorLine = lastErrorLine_;
    }
    return result;
}

void HeadlessBackend::reportError(const std::string& line) {
    events_.push_back("error " + line);
    lastErrorLine_ = line;
}

void HeadlessBackend::showNotice(const std::string& text) {
    events_.push_back("notice " + text);
}

void HeadlessBackend::setTitle(const std::string& title) {
    title_ = title;
}

void HeadlessBackend::advance(double seconds) {
    if (seconds > 0 && std::isfinite(seconds)) {
        elapsed_ += seconds;
    }
}

} // namespace vesk::platform
