// The scrolling layouts of the page viewer: a window of 8 or 13 lines with a
// scroll bar, driven by the keyboard and the mouse.
#include "common/page_viewer.hpp"
#include "common/rounding.hpp"
#include "common/text_windows.hpp"
#include "common/viewer_parts.hpp"
#include "platform/machine.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vesk::common::viewer {

using platform::Colour;

namespace {

using platform::Machine;
using platform::ScreenForm;

constexpr char kScrollSaveFile[] = "temp.tmp";

/// Geometry of a scrolling layout.
struct ScrollGeometry {
    int lines;        ///< L: lines shown
    int scale;        ///< S: thumb scale (S + 1 positions)
    int bottomRow;    ///< row of the bottom border
    int hintRow;      ///< row of the key hints and of the down arrow
    int pgdnMinLines; ///< at topLine 0 the Pgdn hint needs N of at least this
};

ScrollGeometry scrollGeometry(ViewerLayout layout) {
    if (layout == ViewerLayout::Scroll13) {
        return {13, 11, 17, 16, 15};
    }
    return {8, 7, 13, 12, 10};
}

/// The state of one scrolling view.
struct ScrollView {
    ProgramFrame& frame;
    const ViewerOptions& options;
    ScrollGeometry g;
    platform::RecordFile records;
    long firstRecord;
    long lineCount; ///< N
    long topLine = 0;
    int thumbPos = 0;
    int previousThumb = 0;
    bool vga = false;     ///< the VGA form is showing
    int divisor = 1;      ///< D: the mouse limits are divided by 10 in VGA
    int stepsPerPass = 1; ///< poll steps of one polling pass (10 in VGA)
    // Mouse auto-repeat: 32-bit counters, so fast machines cannot overflow them.
    bool armed = true;
    std::int32_t passCounter = 0;
    std::int32_t passLimit = 0;
};

long maxTopOf(const ScrollView& v) {
    return v.lineCount - v.g.lines;
}

void drawScrollWindow(ScrollView& v) {
    Machine& m = v.frame.machine;
    m.setColour(Colour::yellow, Colour::black);
    drawMenuBox(m, 2, v.g.bottomRow, 2, 78, 0, 0);
    m.setForeground(Colour::white);
    m.locate(3, 77);
    m.print("\x18"); // up arrow
    m.locate(v.g.hintRow, 77);
    m.print("\x19"); // down arrow
    m.setForeground(Colour::yellow);
    for (int row = 4; row < v.g.hintRow; ++row) {
        m.locate(row, 77);
        m.print("\xB1");
    }
    m.setForeground(Colour::lightRed);
    m.locate(4, 77);
    m.print("\xB1");
    writeHint(m, v.g.hintRow, 3, "ESC", " Exit  ");
    if (v.options.shortPrintHint) {
        writeHint(m, v.g.hintRow, 19, "P", "rint ");
    } else {
        writeHint(m, v.g.hintRow, 19, "P", " Print ");
    }
}

void redrawScrollView(ScrollView& v) {
    Machine& m = v.frame.machine;
    hideMousePointer(m, v.frame.mouse);
    const long maxTop = maxTopOf(v);
    if (v.topLine > maxTop) {
        v.topLine = maxTop;
    }
    if (v.topLine < 0) {
        v.topLine = 0;
    }
    m.setColour(Colour::white, Colour::black);
    for (int i = 0; i < v.g.lines; ++i) {
        m.locate(3 + i, 4);
        m.print(v.records.readRecord(v.firstRecord + v.topLine + i));
    }
    v.thumbPos =
        maxTop > 0 ? static_cast<int>(nearest(static_cast<double>(v.topLine) / maxTop * v.g.scale))
                   : 0;
    if (v.topLine != 0) {
        writeHint(m, v.g.hintRow, 32, "Pgup", " Previous Page  ");
    } else {
        m.locate(v.g.hintRow, 32);
        m.print(std::string(22, ' '));
    }
    if (v.topLine != maxTop && (v.topLine != 0 || v.lineCount >= v.g.pgdnMinLines)) {
        writeHint(m, v.g.hintRow, 56, "Pgdn", " Following Page");
    } else {
        m.locate(v.g.hintRow, 56);
        m.print(std::string(21, ' '));
    }
    if (v.thumbPos != v.previousThumb) {
        m.setForeground(Colour::yellow);
        m.locate(4 + v.previousThumb, 77);
        m.print("\xB1");
        m.setForeground(Colour::lightRed);
        m.locate(4 + v.thumbPos, 77);
        m.print("\xB1");
        v.previousThumb = v.thumbPos;
    }
}

/// An action of the scrolling viewer: a key code, or a scroll by n lines.
struct ScrollAction {
    int key = 0;     ///< keyCode() value; 0 with scroll
    long scroll = 0; ///< lines down (negative: up)
};

/// One mouse pass on the buttons and position just read; may yield an action.
bool mousePass(ScrollView& v, int buttons, int x, int y, ScrollAction& action) {
    if (v.vga) {
        x = 8 * (x / 8);
        y = 16 * (y / 16);
    }
    const int cellHeight = v.vga ? 16 : 8;
    const int row = static_cast<int>(nearest(static_cast<double>(y) / cellHeight + 1));
    if ((buttons & 1) == 0) {
        v.armed = true;
        v.passCounter = 0;
        v.passLimit = nearestInt32(v.frame.site.mouseRepeatDelay / v.divisor);
    }
    if (!v.armed) {
        ++v.passCounter;
        if (v.passCounter >= v.passLimit) {
            v.armed = true;
            v.passCounter = 0;
            v.passLimit = nearestInt32(v.frame.site.mouseRepeatInterval / v.divisor);
        }
    }
    if (buttons == 2) {
        action.key = kEsc;
        return true;
    }
    if (x != 608 || buttons != 1 || !v.armed) {
        return false;
    }
    v.armed = false;
    const int L = v.g.lines;
    const double S = v.g.scale;
    const double maxTop = static_cast<double>(maxTopOf(v));
    if (row == 3) {
        action.key = -platform::scan::Up;
    } else if (row == v.g.hintRow) {
        action.key = -platform::scan::Down;
    } else if (row == 4) {
        action.key = -platform::scan::PgUp;
    } else if (row == v.g.hintRow - 1) {
        action.key = -platform::scan::PgDn;
    } else if (row >= 5 && row <= v.g.hintRow - 2) {
        const int thumbRow = v.thumbPos + 5;
        const double top = static_cast<double>(v.topLine);
        if (row < thumbRow) {
            const double above = nearest((top - L) / maxTop * S);
            if (above + 5 < row) {
                action.scroll = -static_cast<long>(std::floor(top - (row - 5) * maxTop / S + 0.5));
            } else {
                action.key = -platform::scan::PgUp;
            }
        } else if (row > thumbRow) {
            const double below = nearest((top + L) / maxTop * S);
            if (below + 5 > row) {
                action.scroll = static_cast<long>(std::floor((row - 5) * maxTop / S - top + 0.5));
            } else {
                action.key = -platform::scan::PgDn;
            }
        } else {
            return false;
        }
    } else {
        return false;
    }
    return true;
}

/// The action of a key just read, or of the wheel turned since the last
/// look (a line a notch, as the arrow keys move); false when neither.
bool keyOrWheel(Machine& m, const std::string& key, ScrollAction& action) {
    if (!key.empty()) {
        action.key = keyCode(key);
        return true;
    }
    if (const int notches = m.takeWheelSteps(); notches != 0) {
        action.scroll = notches;
        return true;
    }
    return false;
}

/// Waits for the next action. With the mouse in use it makes polling
/// passes, each of one poll step in the text form and ten in VGA (where the
/// limits are a tenth). A poll step looks at the keyboard and at the mouse,
/// each poll waiting up to one poll tick, and reads the time of day: the same
/// waits as one pass of calibrateRepeatTiming, so the auto-repeat keeps the
/// real time that the calibration measured, in both screen forms.
/// A pass that found no button down leaves nothing armed or counting, so
/// until input arrives the next pass would find the same: the viewer then
/// sleeps until it does. A turn of the mouse wheel scrolls by one line a
/// notch, as the arrow keys do.
ScrollAction waitForAction(ScrollView& v) {
    Machine& m = v.frame.machine;
    ScrollAction action;
    if (!v.frame.mouse.enabled) {
        // The keys, and the wheel all the same.
        while (!keyOrWheel(m, m.waitInput(), action)) {
        }
        return action;
    }
    bool idle = false; // the last pass found no button down
    while (true) {
        // The pass works on the last reading, or on the first one that had a
        // button down, so that a click shorter than a VGA pass is not lost.
        int buttons = 0, x = 0, y = 0;
        for (int step = 0; step < v.stepsPerPass; ++step) {
            if (keyOrWheel(m, step == 0 && idle ? m.waitInput() : m.inkey(), action)) {
                return action;
            }
            if (step == 0 || buttons == 0) {
                readMouse(m, v.frame.mouse, buttons, x, y);
            } else {
                int b = 0, bx = 0, by = 0;
                readMouse(m, v.frame.mouse, b, bx, by); // the same poll, reading kept
            }
            m.secondsSinceMidnight();
        }
        if (mousePass(v, buttons, x, y, action)) {
            return action;
        }
        idle = buttons == 0;
    }
}

} // namespace

void viewScrolling(ProgramFrame& frame, long endRecord, long firstRecord,
                   const std::string& fileName, const ViewerOptions& options) {
    Machine& m = frame.machine;
    SavedScreen saved(frame, kScrollSaveFile);
    locateMouseDriver(frame.mouse);
    if (options.setPointerRangeAfterSave) {
        const bool vgaForm = m.screenForm() == ScreenForm::Vga16;
        setMouseLimits(m, frame.mouse, 0, vgaForm ? 642 : 638, vgaForm ? 1 : 4,
                       vgaForm ? 475 : 198);
        showMousePointer(m, frame.mouse);
    }
    ScrollView v{frame,
                 options,
                 scrollGeometry(options.layout),
                 openRecords(m, fileName),
                 firstRecord,
                 endRecord - firstRecord};
    v.vga = m.screenForm() == ScreenForm::Vga16;
    v.divisor = v.vga ? 10 : 1;
    v.stepsPerPass = v.divisor;
    drawScrollWindow(v);
    showMousePointer(m, frame.mouse);
    v.passLimit = nearestInt32(frame.site.mouseRepeatDelay / v.divisor);
    while (true) {
        redrawScrollView(v);
        showMousePointer(m, frame.mouse);
        const ScrollAction a = waitForAction(v);
        if (a.key == kEsc) {
            break;
        }
        switch (a.key) {
        case -platform::scan::PgUp:
            v.topLine -= v.g.lines;
            break;
        case -platform::scan::PgDn:
            v.topLine += v.g.lines;
            break;
        case -platform::scan::Up:
            v.topLine -= 1;
            break;
        case -platform::scan::Down:
            v.topLine += 1;
            break;
        case 'P':
            printRecords(frame, endRecord, firstRecord, fileName);
            break;
        default:
            v.topLine += a.scroll;
            break;
        }
    }
    hideMousePointer(m, frame.mouse);
    saved.restore();
    locateMouseDriver(frame.mouse);
    if (options.waitForRightButtonRelease && frame.mouse.enabled) {
        int buttons = 0, x = 0, y = 0;
        readMouse(m, frame.mouse, buttons, x, y);
        while (buttons & 2) {
            m.idle();
            readMouse(m, frame.mouse, buttons, x, y);
        }
    }
}

} // namespace vesk::common::viewer
