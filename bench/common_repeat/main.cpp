// Measures the page viewer's mouse auto-repeat in real time in the window
// (SDL's dummy drivers, set here). Each round, for the text form and for
// VGA: a fresh calibration, then the left button held on the down arrow.
// Prints the calibration, the delay before the first repeat and the mean
// interval of the later repeats, each beside the time its pass count stands
// for by the calibration. Arguments: [rounds [hold seconds]].
#include "bench/common_repeat/repeat_cadence.hpp"

#include "platform/sdl/sdl_backend.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using vesk::platform::ScreenForm;

/// A scratch folder as the current directory for the viewer's files.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vesk-repeat-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        path = pattern;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(path);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path, previous;
};

/// Sums over the rounds of one form.
struct FormTotals {
    int runs = 0;
    double first = 0, firstCalibrated = 0, interval = 0, intervalCalibrated = 0;
};

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const double holdSeconds = argc > 2 ? std::atof(argv[2]) : 1.6;
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ScratchFolder scratch;
    vesk::platform::SdlBackend window("repeat", {-1, -1, 640, 480, false});
    vesk::platform::Machine machine(window);

    FormTotals totals[2];
    bool measured = true;
    for (int round = 1; round <= rounds; ++round) {
        for (const ScreenForm form : {ScreenForm::Text, ScreenForm::Vga16}) {
            const bool vga = form == ScreenForm::Vga16;
            const char* name = vga ? "VGA" : "text";
            const vesk::bench::RepeatCalibration c = vesk::bench::calibrateInWindow(machine);
            const vesk::bench::RepeatRun run =
                vesk::bench::holdDownArrow(window, machine, form, c, holdSeconds);
            if (run.moves.size() < 3) {
                std::printf("%-4s: the view moved %zu times; no repeat to measure\n", name,
                            run.moves.size());
                measured = false;
                continue;
            }
            const double first = run.firstRepeat(), interval = run.meanInterval();
            const double firstCalibrated = vesk::bench::firstRepeatCalibrated(c, form);
            const double intervalCalibrated = vesk::bench::intervalCalibrated(c, form);
            std::printf("%-4s: %4.0f passes/s (%.3f ms a pass); first repeat %5.1f ms (passes: "
                        "%5.1f); interval %5.2f ms over %2zu repeats (passes: %5.2f); press to "
                        "first scroll %4.1f ms\n",
                        name, c.passes / c.seconds, 1000 * c.seconds / c.passes, 1000 * first,
                        1000 * firstCalibrated, 1000 * interval, run.moves.size() - 2,
                        1000 * intervalCalibrated, 1000 * run.moves[0]);
            FormTotals& t = totals[vga ? 1 : 0];
            ++t.runs;
            t.first += first;
            t.firstCalibrated += firstCalibrated;
            t.interval += interval;
            t.intervalCalibrated += intervalCalibrated;
        }
    }
    for (int f = 0; f < 2; ++f) {
        const FormTotals& t = totals[f];
        if (t.runs > 0) {
            std::printf("mean %-4s over %d: first repeat %5.1f ms (passes: %5.1f), interval %5.2f "
                        "ms (passes: %5.2f)\n",
                        f == 1 ? "VGA" : "text", t.runs, 1000 * t.first / t.runs,
                        1000 * t.firstCalibrated / t.runs, 1000 * t.interval / t.runs,
                        1000 * t.intervalCalibrated / t.runs);
        }
    }
    return measured ? 0 : 1;
}
