// Tests of the page viewer's layouts, keys, mouse and printing.
#include "common/page_viewer.hpp"
#include "common/startup.hpp"
#include "common/text_windows.hpp"
#include "tests/common/headless_fixture.hpp"
#include "tests/common/program_options_data.hpp"
#include "umbrix/screens/umbrix_options.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vesk::common;
using vesk::platform::ScreenForm;
using vesk::testing::fileThere;
using vesk::testing::HeadlessRun;
using vesk::testing::ScratchDirectory;

namespace {

/// Record n of the test file: "REC n" blank-padded to 72.
std::string record(long n) {
    std::string r = "REC " + std::to_string(n);
    r.resize(72, ' ');
    return r;
}

/// Writes a record file of records 1 to `count`.
void writeRecords(const std::string& name, long count) {
    std::string bytes;
    for (long n = 1; n <= count; ++n) {
        bytes += record(n);
    }
    vesk::testing::writeFile(name, bytes);
}

/// A frame over the run's Machine; the text form, no mouse unless asked.
ProgramFrame frameFor(HeadlessRun& r, bool mouse = false, int screenMode = 13) {
    ProgramFrame frame(r.machine, vesk::crescent::crescentOptions());
    frame.site.versionText = kVersionText;
    frame.site.screenMode = screenMode;
    frame.site.mouseEnabled = mouse ? -1 : 0;
    frame.site.mouseRepeatDelay = 777.2;
    frame.site.mouseRepeatInterval = 25.9;
    frame.site.versionText = "Vers.2.03";
    frame.mouse.enabled = mouse;
    return frame;
}

/// The record number shown on row `row` of the window (0 for a blank line).
long shownRecord(const HeadlessRun& r, int row) {
    const std::string line = r.text(row, 4, 72);
    return line.rfind("REC ", 0) == 0 ? std::stol(line.substr(4)) : 0;
}

bool pgupHint(const HeadlessRun& r, int row = 12) {
    return r.text(row, 32, 6) == "<Pgup>";
}
bool pgdnHint(const HeadlessRun& r, int row = 12) {
    return r.text(row, 56, 6) == "<Pgdn>";
}
int thumbRow(const HeadlessRun& r, int lastTrackRow = 11) {
    for (int row = 4; row <= lastTrackRow; ++row) {
        if (r.foreground(row, 77) == 12) {
            return row;
        }
    }
    return 0;
}

} // namespace

TEST(PageViewer, ScrollingHintsAndLimits) {
    struct Case {
        long first, end;
        const char* keys;
        long top; // record shown on the first line
        bool pgup, pgdn;
        int thumb;
    };
    const Case cases[] = {
        {801, 805, "", 801, false, false, 4},             // N = 4: eight lines shown, no hints
        {801, 805, "{PgDn}{Down}", 801, false, false, 4}, // ... and nothing moves
        {1, 10, "", 1, false, false, 4},                  // N = 9 at the top: no Pgdn hint
        {1, 10, "{PgDn}", 2, true, false, 11},            // ... yet PgDn moves to topLine 1
        {1, 10, "{Down}", 2, true, false, 11},
        {1, 9, "{PgDn}{Down}", 1, false, false, 4},             // N = 8: maxTop 0, thumb stays
        {1, 21, "{Down}{Down}{Down}{PgUp}", 1, false, true, 4}, // PgUp at 3 goes to 0
        {1, 21, "{PgDn}", 9, true, true, 9},                    // thumb nearest(8 / 12 x 7) = 5
        {1, 21, "{PgDn}{PgDn}{PgDn}", 13, true, false, 11},     // clamped at maxTop
        {1, 21, "{Up}", 1, false, true, 4},
    };
    for (const Case& c : cases) {
        ScratchDirectory dir;
        writeRecords("HELP.DAT", 900);
        HeadlessRun r(c.keys);
        ProgramFrame frame = frameFor(r);
        r.run([&] { viewRecords(frame, c.end, c.first, "help.dat", ViewerOptions{}); });
        const std::string label = std::to_string(c.first) + "-" + std::to_string(c.end) + c.keys;
        EXPECT_EQ(shownRecord(r, 3), c.top) << label;
        EXPECT_EQ(shownRecord(r, 10), c.top + 7) << label;
        EXPECT_EQ(pgupHint(r), c.pgup) << label;
        EXPECT_EQ(pgdnHint(r), c.pgdn) << label;
        EXPECT_EQ(thumbRow(r), c.thumb) << label;
        EXPECT_EQ(r.text(12, 3, 5), "<ESC>") << label;
    }
}

TEST(PageViewer, ThirteenLineLayout) {
    ScratchDirectory dir;
    writeRecords("dati.vsk", 300);
    HeadlessRun r("{PgDn}");
    ProgramFrame frame = frameFor(r);
    ViewerOptions options;
    options.layout = ViewerLayout::Scroll13;
    r.run([&] { viewRecords(frame, 200, 152, "DATI.VSK", options); });
    EXPECT_EQ(shownRecord(r, 3), 165);
    EXPECT_EQ(shownRecord(r, 15), 177);
    // The double-line frame over columns 2-77, yellow on black.
    EXPECT_EQ(r.text(2, 2, 76), "\xC9" + std::string(74, '\xCD') + "\xBB");
    EXPECT_EQ(r.text(16, 2, 1), "\xBA"); // the right side carries the scroll bar
    EXPECT_EQ(r.text(17, 2, 76), "\xC8" + std::string(74, '\xCD') + "\xBC");
    EXPECT_EQ(r.foreground(17, 40), 14);
    EXPECT_EQ(r.background(17, 40), 0);
    EXPECT_EQ(r.text(16, 77, 1), "\x19");
    EXPECT_TRUE(pgupHint(r, 16));
    EXPECT_TRUE(pgdnHint(r, 16));
    EXPECT_EQ(thumbRow(r, 15), 4 + 4); // nearest(13 / 35 x 11) = 4
}

TEST(PageViewer, LeavingRestoresTheScreenAndDeletesTheSaveFile) {
    ScratchDirectory dir;
    writeRecords("VESK.HLP", 20);
    HeadlessRun r("{Down}P{Esc}");
    ProgramFrame frame = frameFor(r);
    showCreditsScreen(r.machine, "2.03");
    r.machine.locate(7, 9);
    std::vector<vesk::platform::TextCell> before;
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            before.push_back(r.machine.cellAt(row, column));
        }
    }
    const auto outcome = r.run([&] { viewRecords(frame, 16, 11, "Vesk.Hlp"); });
    ASSERT_TRUE(outcome.returned);
    std::size_t i = 0;
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column, ++i) {
            ASSERT_EQ(r.machine.cellAt(row, column).code, before[i].code) << row << "," << column;
            ASSERT_EQ(r.machine.cellAt(row, column).attribute, before[i].attribute);
        }
    }
    EXPECT_EQ(r.machine.cursorRow(), 7);
    EXPECT_EQ(r.countEvents("delete temp.tmp"), 1); // the text screen went to the file
    EXPECT_FALSE(fileThere("temp.tmp"));
    EXPECT_TRUE(frame.temporaryFiles.empty());
    // Printing sends the whole range, whatever is shown, then the footer.
    std::string expected;
    for (long n = 11; n < 16; ++n) {
        expected += record(n) + "\r\n";
    }
    expected += "\r\n\x1B"
                "ELa Vesk Vers. 2.03 - The Vesk project\x1B"
                "F\x0C";
    EXPECT_EQ(r.backend.printerBytes(), expected);
}

TEST(PageViewer, LeavingRestoresTheVgaPicture) {
    ScratchDirectory dir;
    writeRecords("VESK.HLP", 20);
    HeadlessRun r("{PgDn}{Esc}");
    ProgramFrame frame = frameFor(r, false, 12);
    r.machine.setScreenForm(ScreenForm::Vga16);
    r.machine.box(0, 0, 639, 479, 4, true);
    EXPECT_TRUE(r.run([&] { viewRecords(frame, 20, 1, "VESK.HLP"); }).returned);
    EXPECT_EQ(r.machine.screenForm(), ScreenForm::Vga16);
    EXPECT_EQ(r.machine.pixelAt(100, 40), 4); // under the window
    EXPECT_EQ(r.machine.pixelAt(639, 479), 4);
    // The VGA picture is held in memory: no save file is written at all.
    EXPECT_EQ(r.countEvents("delete temp.tmp"), 0);
    EXPECT_FALSE(fileThere("temp.tmp"));
}

TEST(PageViewer, MissingFileAndEmptyRange) {
    ScratchDirectory dir;
    HeadlessRun r("P");
    ProgramFrame frame = frameFor(r);
    r.run([&] { viewRecords(frame, 5, 5, "nothing.hlp", ViewerOptions{}); });
    EXPECT_TRUE(fileThere("nothing.hlp")); // created empty by the opening
    EXPECT_EQ(vesk::testing::readFile("nothing.hlp"), "");
    for (int row = 3; row <= 10; ++row) {
        EXPECT_EQ(r.text(row, 4, 72), std::string(72, ' '));
    }
    EXPECT_FALSE(pgdnHint(r));
    EXPECT_EQ(r.backend.printerBytes().substr(0, 3), "\r\n\x1B"); // only the footer
    EXPECT_FALSE(fileThere("temp.tmp"));                          // the run ended inside the viewer

    writeRecords("short.hlp", 20); // records beyond the end show blank
    HeadlessRun beyond("");
    ProgramFrame f = frameFor(beyond);
    beyond.run([&] { viewRecords(f, 30, 17, "short.hlp", ViewerOptions{}); });
    EXPECT_EQ(shownRecord(beyond, 6), 20);
    EXPECT_EQ(beyond.text(7, 4, 72), std::string(72, ' '));
}

TEST(PageViewer, WhereNoFileCanBeWrittenTheViewerStillShowsAndRestores) {
    // Directories in the way of the save files and of the record file: no
    // file can be written under those names (as in a write-protected
    // directory, whoever runs the test).
    ScratchDirectory dir;
    for (const char* name : {"temp.tmp", "TMP.TMP", "nothing.hlp"}) {
        std::filesystem::create_directory(name);
    }
    for (const ViewerLayout layout : {ViewerLayout::Scroll8, ViewerLayout::Paged9}) {
        HeadlessRun r("P{Esc}");
        ProgramFrame frame = frameFor(r);
        showCreditsScreen(r.machine, "2.03");
        const std::string before = r.machine.displaySnapshot();
        ViewerOptions options;
        options.layout = layout;
        EXPECT_TRUE(r.run([&] { viewRecords(frame, 5, 1, "nothing.hlp", options); }).returned);
        EXPECT_EQ(r.machine.displaySnapshot(), before);
        EXPECT_EQ(r.backend.printerBytes().substr(0, 74), std::string(72, ' ') + "\r\n");
        EXPECT_TRUE(frame.temporaryFiles.empty());
    }
    EXPECT_TRUE(std::filesystem::is_directory("temp.tmp"));
}

TEST(PageViewer, MouseActionsInTheTextForm) {
    // Driver space of the text form: 8x8 cells; column 77 is x = 608. After a
    // key the pointer first moves there ("{Mouse X Y 0}"), then clicks: the
    // headless script delivers a mouse item while the program still takes
    // the key, and the program reads the mouse only after acting on it.
    struct Case {
        const char* keys;
        long top;
    };
    const Case cases[] = {
        {"{Mouse 608 88 1}{Mouse 608 88 0}", 2},                             // down arrow, row 12
        {"{Down}{Down}{Mouse 608 16 0}{Mouse 608 16 1}{Mouse 608 16 0}", 2}, // up arrow, row 3
        {"{Mouse 608 80 1}{Mouse 608 80 0}", 9},                             // row 11: PgDn
        {"{PgDn}{Mouse 608 24 0}{Mouse 608 24 1}{Mouse 608 24 0}", 1},       // row 4: PgUp
        {"{Mouse 608 64 1}{Mouse 608 64 0}", 9}, // track, a page away: PgDn
        // topLine 8, thumb 2 (row 7): a click on row 8 is less than a page
        // away: down by floor(3 x 32 / 7 - 8 + 0.5) = 6.
        {"{PgDn}{Mouse 608 56 0}{Mouse 608 56 1}{Mouse 608 56 0}", 15},
        // topLine 16, thumb 4 (row 9): row 8 is above, P' = nearest(8/32 x 7) = 2,
        // 2 + 5 < 8: up by floor(16 - 3 x 32 / 7 + 0.5) = 2; row 6 is a page away.
        {"{PgDn}{PgDn}{Mouse 608 56 0}{Mouse 608 56 1}{Mouse 608 56 0}", 15},
        {"{PgDn}{PgDn}{Mouse 608 40 0}{Mouse 608 40 1}{Mouse 608 40 0}", 9},
        {"{Mouse 600 88 1}{Mouse 600 88 0}", 1}, // beside the bar: nothing
    };
    for (const Case& c : cases) {
        ScratchDirectory dir;
        writeRecords("H", 100);
        HeadlessRun r(c.keys);
        ProgramFrame frame = frameFor(r, true);
        r.run([&] { viewRecords(frame, 41, 1, "H", ViewerOptions{}); });
        EXPECT_EQ(shownRecord(r, 3), c.top) << c.keys;
    }
    ScratchDirectory dir;
    writeRecords("H", 100);
    HeadlessRun r("{Mouse 300 100 2}{Mouse 300 100 0}");
    ProgramFrame frame = frameFor(r, true);
    EXPECT_TRUE(r.run([&] { viewRecords(frame, 41, 1, "H"); }).returned); // right button leaves
    EXPECT_FALSE(fileThere("temp.tmp"));
}

TEST(PageViewer, TheWheelScrollsALineANotchAsTheArrowsDo) {
    // With the mouse in use or not: the wheel is no mouse driver function.
    struct Case {
        const char* keys;
        long top; // record on the first row
    };
    const Case cases[] = {
        {"{Wheel 3}", 4},        {"{Wheel 5}{Wheel -2}", 4},
        {"{Down}{Wheel -4}", 1}, // no further than the first line
        {"{Wheel 100}", 33},     // no further than the last page (40 lines, 8 shown)
        {"{Wheel 2}{Down}", 4},  // the keys go on from where the wheel left
    };
    for (const Case& c : cases) {
        for (const bool mouse : {true, false}) {
            ScratchDirectory dir;
            writeRecords("H", 100);
            HeadlessRun r(c.keys);
            ProgramFrame frame = frameFor(r, mouse);
            r.run([&] { viewRecords(frame, 41, 1, "H", ViewerOptions{}); });
            EXPECT_EQ(shownRecord(r, 3), c.top) << c.keys << (mouse ? "" : " without the mouse");
        }
    }
    // The same in VGA, where a pass makes ten polls.
    ScratchDirectory dir;
    writeRecords("H", 100);
    HeadlessRun r("{Wheel 3}");
    ProgramFrame frame = frameFor(r, true, 12);
    r.machine.setScreenForm(vesk::platform::ScreenForm::Vga16);
    r.run([&] { viewRecords(frame, 41, 1, "H", ViewerOptions{}); });
    EXPECT_EQ(shownRecord(r, 3), 4);
}

TEST(PageViewer, MouseRowsFollowTheFormShowingNotScreenMode) {
    ScratchDirectory dir;
    writeRecords("H", 100);
    {
        // screenMode says VGA, but the program shows the text form (skycalc).
        HeadlessRun r("{Mouse 608 88 1}{Mouse 608 88 0}");
        ProgramFrame frame = frameFor(r, true, 12);
        r.run([&] { viewRecords(frame, 41, 1, "H"); });
        EXPECT_EQ(shownRecord(r, 3), 2);
    }
    {
        // VGA: 8x16 cells in 640x480 driver pixels; row 12 is y 176-191.
        // A VGA pass lasts ten poll steps: the pointer stays a while.
        std::string keys = "{Mouse 612 180 1}";
        for (int i = 0; i < 12; ++i) {
            keys += "{Mouse 612 180 0}";
        }
        HeadlessRun r(keys);
        ProgramFrame frame = frameFor(r, true, 12);
        r.machine.setScreenForm(ScreenForm::Vga16);
        r.run([&] { viewRecords(frame, 41, 1, "H"); });
        EXPECT_EQ(shownRecord(r, 3), 2);
    }
}

namespace {

/// A headless backend that holds the left button on a point until
/// `releaseAt` seconds, then releases it and presses Esc; it notes when the
/// first line of the viewer changes.
class HoldingBackend : public vesk::platform::HeadlessBackend {
  public:
    HoldingBackend(int pictureX, int pictureY, double releaseAt)
        : x_(pictureX), y_(pictureY), releaseAt_(releaseAt) {}
    void pumpInput(vesk::platform::InputSink& sink, double) override {
        advance(kPollTickSeconds);
        if (machine != nullptr) {
            const long top = machine->cellAt(3, 8).code;
            if (top != lastTop_) {
                changes.push_back(elapsedSeconds());
                lastTop_ = top;
            }
        }
        if (elapsedSeconds() < releaseAt_) {
            sink.mouseState(x_, y_, 1);
        } else if (!escSent_) {
            sink.mouseState(x_, y_, 0);
            sink.keyPressed("\x1B");
            escSent_ = true;
        }
    }
    vesk::platform::Machine* machine = nullptr;
    std::vector<double> changes; ///< virtual seconds of each change of the first line

  private:
    int x_, y_;
    double releaseAt_;
    long lastTop_ = -1;
    bool escSent_ = false;
};

/// Holds the button on the down arrow for 1.5 s; the times of the scrolls.
std::vector<double> holdDownArrow(ScreenForm form) {
    ScratchDirectory dir;
    std::string bytes;
    for (int n = 0; n < 500; ++n) {
        std::string r = "    " + std::string(1, static_cast<char>('A' + n % 26));
        r.resize(72, ' ');
        bytes += r;
    }
    vesk::testing::writeFile("H", bytes);
    // Calibrated on the same kind of clock.
    double delay = 0, interval = 0;
    {
        vesk::platform::HeadlessBackend clock;
        vesk::platform::Machine m(clock);
        calibrateRepeatTiming(m, delay, interval);
    }
    const bool vga = form == ScreenForm::Vga16;
    HoldingBackend backend(612, vga ? 180 : 180, 1.5); // picture pixels: row 12 in both forms
    vesk::platform::Machine machine(backend);
    machine.setScreenForm(form);
    ProgramFrame frame(machine, vesk::crescent::crescentOptions());
    frame.site.mouseEnabled = -1;
    frame.site.mouseRepeatDelay = delay;
    frame.site.mouseRepeatInterval = interval;
    frame.mouse.enabled = true;
    backend.machine = &machine;
    viewRecords(frame, 501, 1, "H");
    std::vector<double> scrolls(backend.changes.begin() + 1, backend.changes.end());
    return scrolls;
}

} // namespace

TEST(PageViewer, AutoRepeatKeepsRealTimeInBothForms) {
    for (const ScreenForm form : {ScreenForm::Text, ScreenForm::Vga16}) {
        const std::vector<double> t = holdDownArrow(form);
        ASSERT_GE(t.size(), 10u);
        const double first = t[1] - t[0];
        EXPECT_NEAR(first, 0.78, 0.04) << (form == ScreenForm::Vga16 ? "VGA" : "text");
        const double every = (t.back() - t[1]) / static_cast<double>(t.size() - 2);
        EXPECT_NEAR(every, 0.026, 0.005) << (form == ScreenForm::Vga16 ? "VGA" : "text");
    }
}

TEST(PageViewer, PagedLayout) {
    ScratchDirectory dir;
    writeRecords("VESK.HLP", 500);
    HeadlessRun r("");
    ProgramFrame frame(r.machine, vesk::umbrix::umbrixProgramOptions());
    frame.site.versionText = "Vers.2.03";
    r.machine.setScreenForm(ScreenForm::TwoColour);
    r.machine.line(0, 0, 100, 100, 1);
    {
        HeadlessRun first("");
        ProgramFrame f(first.machine, vesk::umbrix::umbrixProgramOptions());
        f.site.versionText = "Vers.2.03";
        first.run([&] { viewRecords(f, 441, 431, "VESK.HLP"); });
        EXPECT_EQ(first.machine.screenForm(), ScreenForm::Text);
        EXPECT_EQ(first.text(2, 2, 1), "\xDA");                 // style 1 window
        EXPECT_EQ(first.text(2, 32, 15), "\xB4 Help on line "); // centred title
        EXPECT_EQ(shownRecord(first, 3), 431);
        EXPECT_EQ(shownRecord(first, 11), 439);
        EXPECT_EQ(shownRecord(first, 12), 0); // the hint row
        EXPECT_FALSE(pgupHint(first));
        EXPECT_TRUE(pgdnHint(first));
        EXPECT_EQ(first.text(25, 4, 14), "F2 = Main menu");
        EXPECT_EQ(first.foreground(3, 4), 7);
    }
    {
        HeadlessRun second("{PgDn}{PgDn}P");
        ProgramFrame f(second.machine, vesk::umbrix::umbrixProgramOptions());
        f.site.versionText = "Vers.2.03";
        second.run([&] { viewRecords(f, 441, 431, "VESK.HLP"); });
        EXPECT_EQ(shownRecord(second, 3), 440);
        EXPECT_EQ(shownRecord(second, 4), 0);
        EXPECT_TRUE(pgupHint(second));
        EXPECT_FALSE(pgdnHint(second));
        EXPECT_EQ(second.backend.printerBytes().substr(0, 74), record(431) + "\r\n");
        EXPECT_EQ(second.backend.printerBytes().find(record(441)), std::string::npos);
    }
    // Leaving puts back the screen form that was showing, with its picture.
    HeadlessRun keys("{PgDn}{PgUp}{Esc}");
    ProgramFrame f(keys.machine, vesk::umbrix::umbrixProgramOptions());
    keys.machine.setScreenForm(ScreenForm::TwoColour);
    keys.machine.line(0, 0, 100, 100, 1);
    EXPECT_TRUE(keys.run([&] { viewRecords(f, 441, 431, "VESK.HLP"); }).returned);
    EXPECT_EQ(keys.machine.screenForm(), ScreenForm::TwoColour);
    EXPECT_NE(keys.machine.pixelAt(50, 50), 0);
    EXPECT_FALSE(fileThere("TMP.TMP"));
}
