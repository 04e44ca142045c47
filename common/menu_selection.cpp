// The two-part selection loop of the VGA menus; see menu_selection.hpp.
#include "common/menu_selection.hpp"

#include "common/mouse.hpp"
#include "platform/machine.hpp"

namespace vesk::common {

namespace {

/// The key as the selection loop reads it: letters upper-cased. With
/// `sleep` (nothing has changed since the last look) the poll waits until
/// input arrives instead of one poll tick.
std::string readMenuKey(platform::Machine& m, bool sleep = false) {
    return platform::upperKey(sleep ? m.waitInput() : m.inkey());
}

/// Reads buttons and position into the readings.
void readMenuMouse(ProgramFrame& frame, SelectionReadings& r) {
    readMouse(frame.machine, frame.mouse, r.buttons, r.x, r.y);
}

} // namespace

int runSelectionLoop(ProgramFrame& frame, const SelectionRules& rules,
                     SelectionReadings& readings) {
    platform::Machine& m = frame.machine;
    int& code = readings.code;
    code = 0;
    bool mouseRead = false; // a reading was taken in this run
    bool idle = false;      // the last reading was the one before it
    std::string key;
    for (;;) {
        // The mouse part: runs until a key arrives or a button chooses.
        while (frame.mouse.enabled) {
            if (readings.showPointerAgain) {
                showMousePointer(m, frame.mouse);
                readings.showPointerAgain = false;
            }
            key = readMenuKey(m, idle);
            if (!key.empty()) {
                if (!mouseRead) {
                    // The keyboard part compares with a reading of now, not
                    // with whatever the readings held before this run.
                    readMenuMouse(frame, readings);
                    mouseRead = true;
                }
                readings.rememberedButtons = readings.buttons;
                readings.rememberedX = readings.x;
                readings.rememberedY = readings.y;
                readings.showPointerAgain = true;
                break;
            }
            const int lastButtons = readings.buttons, lastX = readings.x, lastY = readings.y;
            readMenuMouse(frame, readings);
            idle = mouseRead && readings.buttons == lastButtons && readings.x == lastX &&
                   readings.y == lastY;
            mouseRead = true;
            code = rules.followPointer(readings.x, readings.y, code);
            if (readings.buttons == 1 && code != 0) {
                return code;
            }
            if (readings.buttons == 2 && rules.rightButtonCode != 0) {
                return rules.rightButtonCode;
            }
        }
        // The keyboard part: until a key chooses or the mouse changes.
        bool backToMouse = false;
        while (!backToMouse) {
            if (frame.mouse.enabled) {
                readMenuMouse(frame, readings);
                if (readings.buttons != readings.rememberedButtons ||
                    readings.x != readings.rememberedX || readings.y != readings.rememberedY) {
                    backToMouse = true;
                    continue;
                }
            }
            code = rules.codeOfKey(key, code);
            // The next key is read, and dropped when the code chooses. Only
            // while nothing is chosen does the read sleep until input comes
            // (any input ends it, and the mouse is looked at again): a key
            // that chooses is acted on at once, not at the next input.
            key = readMenuKey(m, code < rules.lowestChosenByKey);
            if (code >= rules.lowestChosenByKey) {
                return code;
            }
        }
    }
}

} // namespace vesk::common
