// The picture menu's selection loop: the pointer's limits, the codes of
// pointer positions and keys, the choice, and the menu run until the user
// leaves.
#include "common/picture_menu.hpp"

#include "common/mouse.hpp"
#include "platform/machine.hpp"

namespace vesk::common {

namespace {

/// The menu strip: pointer columns strictly between these choose entries.
constexpr int kStripLeft = 482;
// Columns 482 and 620 themselves are neither on the strip nor off it: both tests in followPointer
// fail there and the code stays as it was.
constexpr int kStripRight = 620;

/// The code a key gives in the keyboard part; `code` when it gives none.
int codeOfKey(const PictureMenu& menu, const std::string& key, int code) {
    // No key pressed keeps the code the pointer gave.
    if (key.empty()) {
        return code;
    }
    if (key == menu.mainEntryKey) {
        return menuCode::mainEntry;
    }
    if (platform::scanCodeOf(key) == platform::scan::F1) {
        return menuCode::help;
    }
    if (key == "\x1B") {
        return menuCode::leave;
    }
    return code;
}

} // namespace

void setPictureMenuMouseLimits(ProgramFrame& frame) {
    const int mode = frame.site.screenMode;
    setMouseLimits(frame.machine, frame.mouse, 0, mode == 12 ? 642 : 638, mode == 12 ? 1 : 4,
                   mode == 13 ? 198 : 475);
    showMousePointer(frame.machine, frame.mouse);
}

int pictureMenuGridNumber(int x, int y) {
    const auto floorDiv = [](int a, int b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); };
    // For x = 200 and y = 100 this is 2 + 1 * 5 + 1 = 8. At x = 470 and y = 400 it is 5 + 4 * 5 +
    // 1 = 26, the same number as the main entry.
    return floorDiv(x, 92) + floorDiv(y - 1, 95) * 5 + 1;
}

int menuStripCode(int y) {
    if (y >= 48 && y <= 63) {
        return menuCode::mainEntry;
    }
    if (y >= 272 && y <= 287) {
        return menuCode::help;
    }
    return menuCode::nothing;
}

int pickFromPictureMenu(ProgramFrame& frame, const PictureMenu& menu, PictureMenuState& state) {
    setPictureMenuMouseLimits(frame);
    SelectionRules rules;
    rules.followPointer = [&frame, &menu](int x, int y, int code) {
        if (x < kStripLeft || x > kStripRight) {
            // Codes above 25 may belong to a highlighted entry, so it is put back to normal before
            // a grid number replaces the code.
            if (code > 25) {
                callMenuRoutine(frame, menu, code, menuCode::nothing);
            }
            code = pictureMenuGridNumber(x, y);
        }
        if (x > kStripLeft && x < kStripRight) {
            const int newCode = menuStripCode(y);
            // Coming from the pictures, the previous code is a grid number up to 25, which matches
            // neither the main entry nor help, so only the new entry changes.
            callMenuRoutine(frame, menu, code, newCode);
            code = newCode;
        }
        return code;
    };
    rules.codeOfKey = [&menu](const std::string& key, int code) {
        return codeOfKey(menu, key, code);
    };
    rules.rightButtonCode = menuCode::leave;
    // The codes that codeOfKey gives for a recognised key are 26 to 28, so the bound is the lowest
    // of them.
    rules.lowestChosenByKey = menuCode::mainEntry;
    // The readings live in the caller's state, so the next call is handed the same object.
    return runSelectionLoop(frame, rules, state.selection);
}

void runPictureMenu(ProgramFrame& frame, const PictureMenu& menu, PictureMenuState& state,
                    const std::function<void()>& mainEntry, const std::function<void()>& help) {
    drawPictureMenuScreen(frame, menu, state);
    for (;;) {
        const int code = pickFromPictureMenu(frame, menu, state);
        // Grid numbers from a click over the pictures match no branch, so the selection simply
        // starts again.
        if (code == menuCode::mainEntry) {
            mainEntry();
        } else if (code == menuCode::help) {
            help();
        } else if (code == menuCode::leave) {
            return;
        }
    }
}

} // namespace vesk::common
