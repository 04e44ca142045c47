// The paged layout of the page viewer: nine records a page, keyboard only.
#include "common/page_viewer.hpp"
#include "common/text_windows.hpp"
#include "common/viewer_parts.hpp"
#include "platform/machine.hpp"

namespace vesk::common::viewer {

using platform::Colour;

using platform::Machine;
using platform::ScreenForm;

namespace {
constexpr char kPagedSaveFile[] = "TMP.TMP";
} // namespace

void viewPaged(ProgramFrame& frame, long endRecord, long firstRecord, const std::string& fileName) {
    Machine& m = frame.machine;
    // Made before the form changes or anything is drawn, so that Esc can bring back the caller's
    // screen.
    SavedScreen saved(frame, kPagedSaveFile);
    // Read before the switch to the text form below and kept for the whole run, so every page is
    // drawn the same way.
    const bool vga = m.screenForm() == ScreenForm::Vga16;
    if (!vga) {
        m.setScreenForm(ScreenForm::Text);
        showCreditsWithMenuKey(m, frame.versionNumber());
    }
    const platform::RecordFile records = openRecords(m, fileName);
    const long start = firstRecord;
    long page = firstRecord;
    bool previous = false;
    bool following = false;
    while (true) {
        long last;
        // With start 1 and end 25 the pages begin at 1, 10 and 19: 24 and 15 records remain, so a
        // page follows; then 6 remain, so none does. Exactly nine still fit on this page, hence
        // the strict comparison.
        if (endRecord - page > 9) {
            last = page + 9;
            following = true;
        } else {
            last = endRecord;
            following = false;
        }
        if (vga) {
            m.setBackground(Colour::black);
            drawMenuBox(m, 2, 13, 2, 78, 0, 0);
        } else {
            const TextWindowSpec window{
                .top = 2,
                .left = 2,
                .bottom = 13,
                .right = 78,
                .style = 1,
                .borderFg = Colour::yellow,
                .borderBg = Colour::black,
                .fillFg = Colour::yellow,
                .fillBg = Colour::black,
                .fillChar = 32,
                .shadow = 2,
                .title = "Help on line",
            };
            drawTextWindow(m, window);
        }
        m.setColour(Colour::lightGrey, Colour::black);
        for (long record = page; record < last && record - page < 9; ++record) {
            // At most nine records fill rows 3 to 11, which leaves row 12 to the key hints.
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
            // On the first page previous is false, so page cannot fall below start. Steps of nine
            // both ways bring it back to start exactly, which the inequality test relies on.
            if (key == -platform::scan::PgUp && previous) {
                page -= 9;
                previous = page != start;
                turned = true;
            } else if (key == -platform::scan::PgDn && following) {
                page += 9;
                previous = true;
                turned = true;
            } else if (key == 'P') {
                // Prints the whole range from start, not just the page in view, and leaves turned
                // false, so the page is not redrawn.
                printRecords(frame, endRecord, start, fileName);
            } else if (key == kEsc) {
                saved.restore();
                return;
            }
        }
    }
}

} // namespace vesk::common::viewer
