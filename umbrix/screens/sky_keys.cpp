// The keys of the sky view: steps of the moment (F3-F8), of the latitude
// (Ctrl+F3-F8) and of the longitude (Alt+F3-F8), the automatic search
// (Ctrl+F9, Alt+F9), and the help on F1. A one-character key with the code
// of a function key's scan code acts like that key ("A", 65, is F7).
#include "astro/time_zone.hpp"
#include "common/page_viewer.hpp"
#include "platform/machine.hpp"
#include "umbrix/screens/sky_screens.hpp"

#include <array>
#include <string>

namespace vesk::umbrix {

namespace {

using platform::Colour;
using platform::indexOf;

/// The most southern and northern latitude a step reaches, degrees.
constexpr double kLatitudeLimit = 89.99999;

enum class StepKind { time, latitude, longitude, search };

/// One row of the step table: the key's code, what it moves and by how much
/// (minutes of time, degrees of latitude or longitude).
struct StepKey {
    int code;
    StepKind kind;
    double step;
};

constexpr std::array<StepKey, 20> kStepTable = {{
    {61, StepKind::time, 0.1},
    {62, StepKind::time, -0.1},
    {63, StepKind::time, 1},
    {64, StepKind::time, -1},
    {65, StepKind::time, -5},
    {66, StepKind::time, 5},
    {96, StepKind::latitude, 0.167},
    {97, StepKind::latitude, -0.167},
    {98, StepKind::latitude, 0.5},
    {99, StepKind::latitude, -0.5},
    {100, StepKind::latitude, -5},
    {101, StepKind::latitude, 5},
    {102, StepKind::search, 0},
    {106, StepKind::longitude, 0.167},
    {107, StepKind::longitude, -0.167},
    {108, StepKind::longitude, 0.5},
    {109, StepKind::longitude, -0.5},
    {110, StepKind::longitude, -5},
    {111, StepKind::longitude, 5},
    {112, StepKind::search, 0},
}};

const StepKey* stepKeyOf(int code) {
    for (const StepKey& k : kStepTable) {
        if (k.code == code) {
            return &k;
        }
    }
    return nullptr;
}

/// Moves the local time by `minutes`, carrying into the hour and the date,
/// and derives the date's midnight again.
void stepTime(SkySession& s, double minutes) {
    CircumstanceInput& in = s.input;
    double& midnight = s.moment.midnightJd;
    in.localMinutes += minutes;
    if (minutes > 0) {
        if (in.localMinutes >= 60) {
            in.localMinutes -= 60;
            in.localHour += 1;
        }
        if (in.localHour >= 24) {
            in.localHour -= 24;
            midnight += 1;
        }
    } else {
        if (in.localMinutes < 0) {
            in.localMinutes += 60;
            in.localHour -= 1;
        }
        if (in.localHour < 0) {
            in.localHour += 24;
            midnight -= 1;
        }
    }
    midnight = midnightJd(midnight, 0);
    s.moment.midnightCenturies = midnightCenturies(midnight);
}

/// Moves the latitude by `degrees`, held at +-89.99999 with a beep.
void stepLatitude(UmbrixState& state, double degrees) {
    double& latitude = state.sky.input.latitude;
    latitude += degrees;
    if (degrees > 0 && latitude > kLatitudeLimit) {
        state.frame.machine.beep();
        latitude = kLatitudeLimit;
    }
    if (degrees < 0 && latitude < -kLatitudeLimit) {
        state.frame.machine.beep();
        latitude = -kLatitudeLimit;
    }
}

/// Moves the longitude by `degrees` (held at +-180 with a beep) keeping the
/// U.T.: the local hour follows the zone. A step that would take the local
/// hour out of 0-23 is undone with a beep.
void stepLongitude(UmbrixState& state, double degrees) {
    platform::Machine& m = state.frame.machine;
    SkySession& s = state.sky;
    double& longitude = s.input.longitude;
    const double original = longitude;
    // The undo brings the original longitude back, whose hour is in range;
    // the attempt count only guards against a loop that never ends.
    for (int attempt = 0;; ++attempt) {
        longitude += degrees;
        if (degrees > 0 && longitude > 180) {
            m.beep();
            longitude = 180;
        }
        if (degrees < 0 && longitude < -180) {
            m.beep();
            longitude = -180;
        }
        s.moment.zoneOffset = astro::timeZoneHours(longitude);
        s.input.localHour = s.universalHourPart + s.moment.zoneOffset;
        if (s.input.localHour >= 0 && s.input.localHour <= 23) {
            return;
        }
        longitude -= 2 * degrees;
        m.beep();
        if (attempt >= 2) {
            longitude = original;
            s.moment.zoneOffset = astro::timeZoneHours(longitude);
            s.input.localHour = s.universalHourPart + s.moment.zoneOffset;
            return;
        }
    }
}

/// The bottom row while a time step computes: "Wait ...".
void writeWaitLine(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    const bool vga = state.vgaForm();
    writeAt(m, bottomRow(state), 17, vga ? indexOf(Colour::cyan) : indexOf(Colour::white),
            std::string(64, ' '));
    writeAt(m, bottomRow(state), 68, indexOf(Colour::white), "Wait ...    ");
}

/// The sky view's help: shown over the whole screen, then the plot's
/// viewport and window are set again.
void armSkyHelp(UmbrixState& state) {
    platform::Machine& m = state.frame.machine;
    m.setTrap(platform::TrapKey::F1, [&state] {
        platform::Machine& machine = state.frame.machine;
        machine.enableTrap(platform::TrapKey::F1, false);
        machine.resetViewport();
        machine.resetWorldWindow();
        common::viewRecords(state.frame, kSkyViewHelp.endRecord, kSkyViewHelp.firstRecord,
                            common::kHelpFileName);
        setPlotWindow(state);
        machine.enableTrap(platform::TrapKey::F1, true);
    });
    m.enableTrap(platform::TrapKey::F1, true);
}

} // namespace

std::string waitSkyKey(UmbrixState& state) {
    armSkyHelp(state);
    return state.frame.machine.waitKey();
}

void dispatchSkyKey(UmbrixState& state, const std::string& key) {
    platform::Machine& m = state.frame.machine;
    const StepKey* step = key.empty() ? nullptr : stepKeyOf(static_cast<unsigned char>(key.back()));
    if (step == nullptr) {
        m.beep();
        return;
    }
    switch (step->kind) {
    case StepKind::time:
        stepTime(state.sky, step->step);
        writeWaitLine(state);
        deriveSteppedMoment(state);
        computeSkyCircumstances(state, true);
        break;
    case StepKind::latitude:
        stepLatitude(state, step->step);
        computeSkyCircumstances(state, false);
        break;
    case StepKind::longitude:
        stepLongitude(state, step->step);
        computeSkyCircumstances(state, false);
        break;
    case StepKind::search:
        if (lunarEclipses(state)) {
            m.beep();
        } else {
            runAutomaticSearch(state);
        }
        return;
    }
    drawSkyView(state);
}

} // namespace vesk::umbrix
