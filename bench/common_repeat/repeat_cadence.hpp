// The page viewer's mouse auto-repeat measured in real time in the window
// backend: calibrateRepeatTiming counts its passes in the window, then the
// viewer shows a record file with the left button held on the down arrow of
// its scroll bar, and every frame that shows the view moved is timestamped.
#pragma once

#include "platform/machine.hpp"

#include <vector>

namespace vesk::platform {
class SdlBackend;
}

namespace vesk::bench {

/// The two timings the calibration gave, in polling passes.
struct RepeatCalibration {
    double mouseRepeatDelay = 0;
    double mouseRepeatInterval = 0;
    double passes = 0;  ///< passes counted (mouseRepeatDelay x 386 / 300)
    double seconds = 0; ///< real time the calibration took
};

/// When the view moved while the button was held.
struct RepeatRun {
    /// Seconds from the button press to each frame that showed a new first
    /// line; the first entry is the press's own scroll.
    std::vector<double> moves;
    double firstRepeat() const;  ///< seconds from the first move to the second
    double meanInterval() const; ///< mean seconds between the later moves
};

/// Runs calibrateRepeatTiming on `machine` in the text form and times it.
RepeatCalibration calibrateInWindow(platform::Machine& machine);

/// The real time, in seconds, that the viewer's pass limits in `form` stand
/// for by the calibration: the first-repeat limit, and the interval limit,
/// in poll steps (ten a pass in VGA, where the limits are a tenth) times the
/// time of one calibration pass.
double firstRepeatCalibrated(const RepeatCalibration& calibration, platform::ScreenForm form);
double intervalCalibrated(const RepeatCalibration& calibration, platform::ScreenForm form);

/// Shows records 1 to 60 of a record file of the current directory in the
/// help viewer in `form`, holds the left button on the down arrow for
/// `holdSeconds`, then releases it and leaves with Esc. The button and the
/// key are pushed as SDL events from a second thread, as the desktop would.
RepeatRun holdDownArrow(platform::SdlBackend& window, platform::Machine& machine,
                        platform::ScreenForm form, const RepeatCalibration& calibration,
                        double holdSeconds);

} // namespace vesk::bench
