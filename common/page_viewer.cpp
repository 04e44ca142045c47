#include "common/page_viewer.hpp"

#include "common/rounding.hpp"
#include "common/text_windows.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vesk::common {

namespace {

using platform::Machine;
using platform::ScreenForm;

constexpr char kScrollSaveFile[] = "temp.tmp";
constexpr char kPagedSaveFile[] = "TMP.TMP";
constexpr int kEsc = 27;

/// The screen saved to a temporary file for the time a viewer runs. The
/// file is listed in the frame, so that returnToMenu deletes it when F2
/// leaves the program from inside the viewer; should the program end in any
/// other way while the viewer runs (the window closed), the destructor
/// deletes it. Where the file cannot be written (a write-protected
/// directory) the screen is kept in memory instead.
class SavedScreen {
  public:
    SavedScreen(ProgramFrame& frame, std::string fileName)
        : frame_(frame), fileName_(std::move(fileName)) {
        try {
            frame_.machine.saveDisplay(fileName_);
        } catch (const platform::FileError&) {
            inMemory_ = frame_.machine.displaySnapshot();
            return;
        }
        frame_.temporaryFiles.push_back(fileName_);
    }
    ~SavedScreen() {
        try {
            discard();
        } catch (...) {
            // unwinding already: the file is only a leftover
        }
    }
    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;

    /// Puts the screen back exactly and deletes the file.
    void restore() {
        if (!inMemory_.empty()) {
            frame_.machine.restoreDisplaySnapshot(inMemory_);
            return;
        }
        frame_.machine.restoreDisplay(fileName_);
        discard();
    }

  private:
    /// Deletes the file while the frame still lists it (returnToMenu deletes
    /// the listed files itself) and takes it off the list.
    void discard() {
        auto& files = frame_.temporaryFiles;
        const auto at = std::find(files.begin(), files.end(), fileName_);
        if (at == files.end()) {
            return;
        }
        files.erase(at);
        frame_.machine.deleteFile(fileName_);
    }

    ProgramFrame& frame_;
    std::string fileName_;
    std::string inMemory_; ///< the screen, when its file could not be written
};

/// The record file, opened (and created empty when missing) as the viewer
/// opens it; one that can be neither read nor created (a write-protected
/// directory) shows blank lines, as a missing one does.
platform::RecordFile openRecords(const std::string& fileName) {
    try {
        return platform::RecordFile::open(fileName);
    } catch (const platform::FileError&) {
        return platform::RecordFile(std::string());
    }
}

/// The key as the viewer compares it: letters upper-cased; extended keys as
/// -scan code, single characters as their code.
int keyCode(const std::string& key) {
    if (const int scanCode = platform::scanCodeOf(key); scanCode != 0) {
        return -scanCode;
    }
    if (key.empty()) {
        return 0;
    }
    const char c = key[0];
    return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c);
}

/// Writes a key hint: "<" key "> text" with the key name in light red.
void writeHint(Machine& m, int row, int column, const std::string& name, const std::string& text) {
    m.locate(row, column);
    m.setForeground(3);
    m.print("<");
    m.setForeground(12);
    m.print(name);
    m.setForeground(3);
    m.print(">" + text);
}

// ---- the scrolling layouts ------------------------------------------------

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
    m.setColour(14, 0);
    drawMenuBox(m, 2, v.g.bottomRow, 2, 78, 0, 0);
    m.setForeground(15);
    m.locate(3, 77);
    m.print("\x18"); // up arrow
    m.locate(v.g.hintRow, 77);
    m.print("\x19"); // down arrow
    m.setForeground(14);
    for (int row = 4; row < v.g.hintRow; ++row) {
        m.locate(row, 77);
        m.print("\xB1");
    }
    m.setForeground(12);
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
    m.setColour(15, 0);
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
        m.setForeground(14);
        m.locate(4 + v.previousThumb, 77);
        m.print("\xB1");
        m.setForeground(12);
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

/// Waits for the next action. With the mouse in use it makes polling
/// passes, each of one poll step in the text form and ten in VGA (where the
/// limits are a tenth). A poll step looks at the keyboard and at the mouse,
/// each poll waiting up to one poll tick, and reads the time of day: the same
/// waits as one pass of calibrateRepeatTiming, so the auto-repeat keeps the
/// real time that the calibration measured, in both screen forms.
ScrollAction waitForAction(ScrollView& v) {
    Machine& m = v.frame.machine;
    ScrollAction action;
    if (!v.frame.mouse.enabled) {
        action.key = keyCode(m.waitKey());
        return action;
    }
    while (true) {
        // The pass works on the last reading, or on the first one that had a
        // button down, so that a click shorter than a VGA pass is not lost.
        int buttons = 0, x = 0, y = 0;
        for (int step = 0; step < v.stepsPerPass; ++step) {
            const std::string key = m.inkey();
            if (!key.empty()) {
                action.key = keyCode(key);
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
    }
}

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
                 openRecords(fileName),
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

// ---- the paged layout -------------------------------------------------------

void viewPaged(ProgramFrame& frame, long endRecord, long firstRecord, const std::string& fileName) {
    Machine& m = frame.machine;
    SavedScreen saved(frame, kPagedSaveFile);
    const bool vga = m.screenForm() == ScreenForm::Vga16;
    if (!vga) {
        m.setScreenForm(ScreenForm::Text);
        showCreditsScreen(m, frame.versionNumber());
        m.setColour(0, 13);
        m.locate(25, 4);
        m.print("F2 = Main menu");
        m.setBackground(0);
    }
    const platform::RecordFile records = openRecords(fileName);
    const long start = firstRecord;
    long page = firstRecord;
    bool previous = false;
    bool following = false;
    while (true) {
        long last;
        if (endRecord - page > 9) {
            last = page + 9;
            following = true;
        } else {
            last = endRecord;
            following = false;
        }
        if (vga) {
            m.setBackground(0);
            drawMenuBox(m, 2, 13, 2, 78, 0, 0);
        } else {
            const TextWindowSpec window{
                .top = 2,
                .left = 2,
                .bottom = 13,
                .right = 78,
                .style = 1,
                .borderFg = 14,
                .borderBg = 0,
                .fillFg = 14,
                .fillBg = 0,
                .fillChar = 32,
                .shadow = 2,
                .title = "Help on line",
            };
            drawTextWindow(m, window);
        }
        m.setColour(7, 0);
        for (long record = page; record < last && record - page < 9; ++record) {
            m.locate(3 + static_cast<int>(record - page), 4);
            m.print(records.readRecord(record));
        }
        writeHint(m, 12, 3, "ESC", " Exit  ");
        writeHint(m, 12, 19, "P", " Print ");
        if (previous) {
            writeHint(m, 12, 32, "Pgup", " Previous Page  ");
        }
        if (following) {
            writeHint(m, 12, 56, "Pgdn", " Following Page");
        }
        m.flushKeys();
        bool turned = false;
        while (!turned) {
            const int key = keyCode(m.waitKey());
            if (key == -platform::scan::PgUp && previous) {
                page -= 9;
                previous = page != start;
                turned = true;
            } else if (key == -platform::scan::PgDn && following) {
                page += 9;
                previous = true;
                turned = true;
            } else if (key == 'P') {
                printRecords(frame, endRecord, start, fileName);
            } else if (key == kEsc) {
                saved.restore();
                return;
            }
        }
    }
}

} // namespace

void viewRecords(ProgramFrame& frame, double endRecord, double firstRecord,
                 const std::string& fileName, const ViewerOptions& options) {
    const long end = nearestInt32(endRecord);
    const long first = nearestInt32(firstRecord);
    if (options.layout == ViewerLayout::Paged9) {
        viewPaged(frame, end, first, fileName);
    } else {
        viewScrolling(frame, end, first, fileName, options);
    }
}

void viewRecords(ProgramFrame& frame, double endRecord, double firstRecord,
                 const std::string& fileName) {
    viewRecords(frame, endRecord, firstRecord, fileName, frame.options.helpViewer);
}

void printRecords(ProgramFrame& frame, long endRecord, long firstRecord,
                  const std::string& fileName) {
    const platform::RecordFile records = openRecords(fileName);
    std::string bytes;
    for (long record = firstRecord; record < endRecord; ++record) {
        bytes += records.readRecord(record) + "\r\n";
    }
    frame.machine.printerWrite(bytes);
    printFooter(frame.machine, frame.versionNumber());
}

void printFooter(platform::Machine& machine, const std::string& versionNumber) {
    machine.printerWrite("\r\n\x1B"
                         "E"
                         "La Vesk Vers. " +
                         versionNumber + kPublisherText +
                         "\x1B"
                         "F"
                         "\x0C");
}

void installHelpTrap(ProgramFrame& frame, double endRecord, double firstRecord) {
    frame.machine.setTrap(platform::TrapKey::F1, [&frame, endRecord, firstRecord] {
        frame.machine.enableTrap(platform::TrapKey::F1, false);
        viewRecords(frame, endRecord, firstRecord, kHelpFileName);
        frame.machine.enableTrap(platform::TrapKey::F1, true);
    });
}

} // namespace vesk::common
