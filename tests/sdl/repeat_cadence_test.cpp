// The page viewer's mouse auto-repeat keeps real time in the window: with
// the left button held on the down arrow, the first repeat comes after the
// time the calibration's delay stands for (about 0.78 s) and the later ones
// at its interval, in the text form and in VGA. Real time on a shared
// machine: each form gets up to three tries, so that a burst of load
// elsewhere does not fail it, while a pass that keeps another time than the
// calibration's fails every try.
#include "bench/common_repeat/repeat_cadence.hpp"

#include "platform/sdl/sdl_backend.hpp"
#include "tests/common/headless_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

using vesk::platform::ScreenForm;

/// One try: what is off, or empty when the figures are within tolerance.
std::string tryForm(vesk::platform::SdlBackend& window, vesk::platform::Machine& machine,
                    ScreenForm form) {
    const vesk::bench::RepeatCalibration c = vesk::bench::calibrateInWindow(machine);
    const vesk::bench::RepeatRun run = vesk::bench::holdDownArrow(window, machine, form, c, 1.3);
    std::ostringstream off;
    if (run.moves.size() < 3) {
        off << "the view moved " << run.moves.size() << " times in 1.3 s";
        if (run.moves.size() == 2) {
            off << ", first repeat " << run.firstRepeat() << " s";
        }
        return off.str();
    }
    const double first = run.firstRepeat();
    const double firstPasses = vesk::bench::firstRepeatCalibrated(c, form);
    const double interval = run.meanInterval();
    const double intervalPasses = vesk::bench::intervalCalibrated(c, form);
    // The delay is 300/386 s of calibration passes whatever the machine's
    // speed; the interval's pass count is rounded (in VGA to whole passes of
    // ten steps), so it is held to the time of its own count.
    if (first < 0.62 || first > 0.94) {
        off << "first repeat " << first << " s; ";
    }
    if (first < 0.8 * firstPasses || first > 1.2 * firstPasses) {
        off << "first repeat " << first << " s for " << firstPasses << " s of passes; ";
    }
    if (interval < 0.8 * intervalPasses || interval > 1.25 * intervalPasses) {
        off << "interval " << interval << " s for " << intervalPasses << " s of passes; ";
    }
    if (form == ScreenForm::Text && (interval < 0.0207 || interval > 0.0324)) {
        off << "interval " << interval << " s; ";
    }
    return off.str();
}

} // namespace

TEST(RepeatCadence, HeldButtonRepeatsInRealTimeInBothForms) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    vesk::testing::ScratchDirectory dir;
    vesk::platform::SdlBackend window("repeat", {-1, -1, 640, 480, false});
    vesk::platform::Machine machine(window);
    for (const ScreenForm form : {ScreenForm::Text, ScreenForm::Vga16}) {
        std::string tries;
        bool kept = false;
        for (int attempt = 0; attempt < 3 && !kept; ++attempt) {
            const std::string off = tryForm(window, machine, form);
            kept = off.empty();
            tries += "\n  " + off;
        }
        EXPECT_TRUE(kept) << (form == ScreenForm::Vga16 ? "VGA" : "text") << tries;
    }
}
