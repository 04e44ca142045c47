// The page viewer's mouse auto-repeat measured in real time; see
// repeat_cadence.hpp.
#include "bench/common_repeat/repeat_cadence.hpp"

#include "common/page_viewer.hpp"
#include "common/rounding.hpp"
#include "common/site_file.hpp"
#include "common/startup.hpp"
#include "platform/files.hpp"
#include "platform/sdl/picture_fit.hpp"
#include "platform/sdl/sdl_backend.hpp"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace vesk::bench {

namespace {

using Clock = std::chrono::steady_clock;
using platform::ScreenForm;

constexpr char kRecordFile[] = "REPEAT.VSK";
constexpr long kRecords = 60;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

/// The record number shown on the first line of the viewer (row 3 from
/// column 4: "REC n"), 0 when there is none.
long firstShownRecord(const platform::Machine& machine) {
    std::string line;
    for (int column = 4; column < 4 + 12; ++column) {
        line += static_cast<char>(machine.cellAt(3, column).code);
    }
    if (line.rfind("REC ", 0) != 0) {
        return 0;
    }
    return std::strtol(line.c_str() + 4, nullptr, 10);
}

void writeRecordFile() {
    std::string bytes;
    for (long n = 1; n <= kRecords; ++n) {
        std::string record = "REC " + std::to_string(n);
        record.resize(72, ' ');
        bytes += record;
    }
    platform::rewriteFileAtomically(kRecordFile, bytes);
}

/// A window point that the backend maps to picture pixel (`pictureX`,
/// `pictureY`) of a 640 x `pictureHeight` picture in a window of
/// `windowWidth` x `windowHeight`.
SDL_Point windowPointFor(int windowWidth, int windowHeight, int pictureHeight, int pictureX,
                         int pictureY) {
    const platform::ScreenRect rect = platform::fitPictureRect(windowWidth, windowHeight);
    for (int wy = 0; wy < windowHeight; ++wy) {
        for (int wx = 0; wx < windowWidth; ++wx) {
            int px = 0, py = 0;
            platform::pictureFromWindow(rect, 640, pictureHeight, wx, wy, px, py);
            if (px == pictureX && py == pictureY) {
                return {wx, wy};
            }
        }
    }
    throw std::runtime_error("no window point shows that picture pixel");
}

void pushButton(bool down, SDL_Point at) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = at.x;
    e.button.y = at.y;
    SDL_PushEvent(&e);
}

void pushMotion(SDL_Point at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = at.x;
    e.motion.y = at.y;
    SDL_PushEvent(&e);
}

void pushEscape() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
}

} // namespace

double RepeatRun::firstRepeat() const {
    return moves.size() < 2 ? 0 : moves[1] - moves[0];
}

double RepeatRun::meanInterval() const {
    if (moves.size() < 3) {
        return 0;
    }
    return (moves.back() - moves[1]) / static_cast<double>(moves.size() - 2);
}

RepeatCalibration calibrateInWindow(platform::Machine& machine) {
    machine.setScreenForm(ScreenForm::Text);
    machine.clearScreen();
    machine.locate(12, 20);
    machine.print("Measuring the speed of the machine ...");
    machine.idle(); // the screen is shown before the count starts, as in setup
    RepeatCalibration c;
    const Clock::time_point start = Clock::now();
    common::calibrateRepeatTiming(machine, c.mouseRepeatDelay, c.mouseRepeatInterval);
    c.seconds = secondsBetween(start, Clock::now());
    c.passes = c.mouseRepeatDelay * 386.0 / 300.0;
    return c;
}

namespace {

/// Seconds that `limit` passes of `form` stand for; limit as the viewer
/// computes it from a calibrated timing.
double calibratedSeconds(const RepeatCalibration& c, ScreenForm form, double timing) {
    const int divisor = form == ScreenForm::Vga16 ? 10 : 1;
    const double steps = divisor * static_cast<double>(common::nearestInt32(timing / divisor));
    return steps * c.seconds / c.passes;
}

} // namespace

double firstRepeatCalibrated(const RepeatCalibration& calibration, ScreenForm form) {
    return calibratedSeconds(calibration, form, calibration.mouseRepeatDelay);
}

double intervalCalibrated(const RepeatCalibration& calibration, ScreenForm form) {
    return calibratedSeconds(calibration, form, calibration.mouseRepeatInterval);
}

RepeatRun holdDownArrow(platform::SdlBackend& window, platform::Machine& machine, ScreenForm form,
                        const RepeatCalibration& calibration, double holdSeconds) {
    writeRecordFile();
    machine.setScreenForm(form);
    machine.clearScreen();

    common::ProgramOptions options; // a program with single-precision site coordinates
    options.name = "features";
    options.siteReading.coordinatePrecision = common::NumberPrecision::Single;
    common::ProgramFrame frame(machine, options);
    frame.site.versionText = common::kVersionText;
    frame.site.screenMode = form == ScreenForm::Vga16 ? 12 : 13;
    frame.site.mouseEnabled = -1;
    frame.site.mouseRepeatDelay = calibration.mouseRepeatDelay;
    frame.site.mouseRepeatInterval = calibration.mouseRepeatInterval;
    frame.site.versionText = "Vers.2.03";
    frame.mouse.enabled = true;
    common::locateMouseDriver(frame.mouse);

    // The down arrow at column 77, row 12 of the 8-line window. Picture pixel
    // (612, 184) is driver point (608, 88) in the text form (a 400-pixel
    // picture, a 200-line driver space in steps of 8: row 88 / 8 + 1) and
    // (612, 184) in VGA, which the viewer takes as (608, 176): row 176 / 16 + 1.
    const bool vga = form == ScreenForm::Vga16;
    const platform::WindowPlacement placement = window.placement();
    const SDL_Point arrow =
        windowPointFor(placement.width, placement.height, vga ? 480 : 400, 612, 184);

    // Every frame the window shows: note when the first line changed.
    std::vector<Clock::time_point> changes;
    std::atomic<bool> viewerShown{false};
    long lastFirst = -1;
    window.setFrameObserver([&] {
        const long first = firstShownRecord(machine);
        if (first == 1 && machine.cellAt(12, 77).code == 25) {
            viewerShown = true;
        }
        if (first != 0 && first != lastFirst) {
            if (lastFirst > 0) {
                changes.push_back(Clock::now());
            }
            lastFirst = first;
        }
    });

    std::atomic<Clock::time_point::rep> pressedAt{0};
    std::thread hand([&] {
        while (!viewerShown) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        pushMotion(arrow);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pressedAt = Clock::now().time_since_epoch().count();
        pushButton(true, arrow);
        std::this_thread::sleep_for(std::chrono::duration<double>(holdSeconds));
        pushButton(false, arrow);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        pushEscape();
    });
    common::viewRecords(frame, kRecords + 1, 1, kRecordFile);
    hand.join();
    window.setFrameObserver(nullptr);

    const Clock::time_point pressed{Clock::duration(pressedAt.load())};
    RepeatRun run;
    for (const Clock::time_point t : changes) {
        run.moves.push_back(secondsBetween(pressed, t));
    }
    return run;
}

} // namespace vesk::bench
