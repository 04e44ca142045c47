// The circumstance screens end to end: umbrix run by the built vesk-script
// from its start, through the search and the list (F10), as a user runs it.
#include "tests/common/headless_fixture.hpp"
#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace vesk::umbrix {
namespace {

namespace fs = std::filesystem;

/// What one run left.
struct ScriptRun {
    std::string status;
    std::vector<std::string> rows; ///< UTF-8 screen rows
    std::string events;
    bool scratchLeft = false; ///< "scr.tmp" still in the run directory

    std::string text(int row, int column, int count) const {
        // Rows are UTF-8: count characters, not bytes.
        const std::string& r = rows.at(static_cast<std::size_t>(row - 1));
        std::size_t start = 0;
        for (int c = 1; c < column; ++c) {
            start = nextCharacter(r, start);
        }
        std::size_t end = start;
        for (int c = 0; c < count; ++c) {
            end = nextCharacter(r, end);
        }
        return r.substr(start, end - start);
    }
    static std::size_t nextCharacter(const std::string& s, std::size_t i) {
        if (i >= s.size()) {
            return s.size();
        }
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) {
            ++i;
        }
        return i;
    }
};

/// Runs umbrix in a fresh directory with the site 12.5 E, 41.9 N in the
/// display form `screenMode`; `picture` names a PNG of the last screen
/// under build/pictures/.
ScriptRun runUmbrix(int screenMode, const std::string& keys, const std::string& picture = "") {
    vesk::testing::ScratchDirectory directory;
    vesk::testing::writeFile("COORDGEO", vesk::testing::siteLine(screenMode));
    fs::copy_file(fs::path(VESK_BINARY_DIR) / "delivered" / "VESK.HLP", "VESK.HLP");
    std::string command = std::string(VESK_BINARY_DIR) +
                          "/bin/vesk-script --dir . --text screen.txt" +
                          " --events events.txt --keys '" + keys + "'";
    if (!picture.empty()) {
        const fs::path folder = fs::path(VESK_BINARY_DIR) / "pictures";
        fs::create_directories(folder);
        command += " --png " + (folder / (picture + ".png")).string();
    }
    const commandline::CommandRun result = commandline::runCommand(command + " umbrix");
    ScriptRun run;
    run.status = result.output;
    std::istringstream screen(vesk::testing::readFile("screen.txt"));
    for (std::string line; std::getline(screen, line);) {
        run.rows.push_back(line);
    }
    run.events = vesk::testing::readFile("events.txt");
    run.scratchLeft = fs::exists("scr.tmp");
    return run;
}

/// From the search screen: the solar eclipses of 2017, the second (21
/// August) highlighted, F10.
const std::string kToTheForm = "S2017{Enter}{Down}{F10}";
/// The form filled for Casper, Wyoming, at totality.
const std::string kCasperForm =
    "1042.6{Enter}{Del}{Del}{Del}{Del}-106.31{Enter}{Del}{Del}{Del}{Del}42.87{Enter}"
    "{Enter}{Enter}{Enter}";

TEST(SkyScreensEndToEnd, TheFormOpensUnderTheList) {
    const ScriptRun run = runUmbrix(13, kToTheForm);
    EXPECT_EQ(run.status, "waiting\n");
    EXPECT_EQ(run.text(6, 3, 3), "-->"); // the list is above
    EXPECT_EQ(run.text(12, 1, 1), "╠");  // joined to its frame
    EXPECT_EQ(run.text(14, 3, 15), "Date: 8/21/2017");
    EXPECT_EQ(run.text(16, 3, 28), "Hour and minute L.T.(HHMM.D)");
}

// After "C" drew the form alone, the form opened with F10 is joined to the
// list again, whether the list came back by Esc in the time field or by a
// new search after the start screen.
TEST(SkyScreensEndToEnd, F10JoinsTheFormToTheListAfterAChangedForm) {
    const std::string changed = kToTheForm + kCasperForm + "{Esc}C";
    const std::string ways[] = {
        changed + "{Esc}{F10}",
        changed + "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Esc}{Esc}" + kToTheForm,
    };
    for (const std::string& keys : ways) {
        SCOPED_TRACE(keys);
        const ScriptRun run = runUmbrix(13, keys);
        EXPECT_EQ(run.text(11, 26, 11), "Choose with"); // the list is above
        EXPECT_EQ(run.text(12, 1, 1), "╠");
        EXPECT_EQ(run.text(12, 80, 1), "╣");
    }
}

TEST(SkyScreensEndToEnd, TextFormViewComesBackFromScrTmpAndEscDeletesIt) {
    const ScriptRun back =
        runUmbrix(13, kToTheForm + kCasperForm + "{Esc}{F10}", "end-to-end-totality-two-colour");
    EXPECT_EQ(back.text(1, 1, 13), "D.: 8/21/2017");
    EXPECT_EQ(back.text(25, 1, 11), "  VISIBLE  ");
    EXPECT_TRUE(back.scratchLeft);

    const ScriptRun left = runUmbrix(13, kToTheForm + kCasperForm + "{Esc}{Esc}");
    EXPECT_FALSE(left.scratchLeft);
    EXPECT_NE(left.events.find("delete scr.tmp"), std::string::npos);
    // The text form starts over: the search screen's question.
    EXPECT_EQ(left.text(3, 19, 24), "Solar or Lunar Eclipses ");
}

TEST(SkyScreensEndToEnd, VgaFormFromThePictureMenuToTheViewAndBackToTheList) {
    const ScriptRun view = runUmbrix(12, "E" + kToTheForm + kCasperForm, "end-to-end-totality-vga");
    EXPECT_EQ(view.text(30, 1, 11), "  VISIBLE  ");
    EXPECT_EQ(view.text(1, 18, 13), "L.T.:10h42.6m");

    const ScriptRun list = runUmbrix(12, "E" + kToTheForm + kCasperForm + "{Esc}H");
    EXPECT_EQ(list.text(2, 31, 14), "SOLAR ECLIPSES");
    EXPECT_EQ(list.text(5, 3, 3), "-->"); // the first line highlighted again
}

int countLines(const std::string& text, const std::string& line) {
    int n = 0;
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) {
        n += l == line ? 1 : 0;
    }
    return n;
}

TEST(SkyScreensEndToEnd, AutomaticSearchExhaustedOrInterrupted) {
    // The annular eclipse of 26 February 2017 (the first of the list) from
    // 30 W, 40 N at 3h local: the Sun is down, no latitude shows it.
    const std::string form = "S2017{Enter}{F10}0300{Enter}{Del}{Del}{Del}{Del}-30{Enter}"
                             "{Del}{Del}{Del}{Del}40{Enter}{Enter}{Enter}{Enter}";
    const ScriptRun exhausted = runUmbrix(12, "E" + form + "{C-F9}{Wait 2}");
    EXPECT_EQ(countLines(exhausted.events, "beep"), 2);
    EXPECT_EQ(countLines(exhausted.events, "tone 140 4"), 1);
    EXPECT_EQ(exhausted.text(1, 65, 16), " -30.00 φ: +0.00"); // past the pole: the equator
    EXPECT_EQ(exhausted.text(30, 1, 11), "NOT VISIBLE");

    const ScriptRun interrupted = runUmbrix(12, "E" + form + "{C-F9}{Wait 0.05}x");
    EXPECT_EQ(countLines(interrupted.events, "beep"), 0);
    EXPECT_EQ(countLines(interrupted.events, "tone 140 4"), 1);
    const double latitude = std::stod(interrupted.text(1, 75, 6));
    EXPECT_LT(latitude, 38);
    EXPECT_GT(latitude, -20);
}

} // namespace
} // namespace vesk::umbrix
