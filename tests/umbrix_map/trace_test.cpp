// The hand-off of umbrix to the map: the gate, DATI.DAT, the wait box, the
// order of the three steps, the text form's scr.tmp and a write failure,
// run in-process on a headless Machine over eclipses of the search.
#include "tests/umbrix_sky/sky_run.hpp"

#include "eclipse_geometry/path_table.hpp"
#include "outside/eclipse/eclipse_command.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"
#include "umbrix/core/dati_file.hpp"
#include "umbrix/screens/trace.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace vesk::umbrix {
namespace {

using testing::SkyRun;

/// Selects the first central (magnitude 1) solar eclipse of `year`.
bool chooseCentral(SkyRun& r, float year) {
    // The search fills `eclipseTable` first, and the loop then takes the first entry of magnitude
    // 1. Slots count from 1 while the table counts from 0, so slot 1 reads entry 0. When the
    // search fails or finds no central eclipse, `selectedEclipse` stays as it was and the caller
    // has to check the result.
    r.state.search.body = Body::sun;
    if (!searchEclipses(year, r.state.search)) {
        return false;
    }
    for (int slot = 1; slot <= r.state.search.eclipseCount; ++slot) {
        if (r.state.search.eclipseTable[static_cast<std::size_t>(slot - 1)].magnitude == 1) {
            r.state.search.selectedEclipse = static_cast<std::int16_t>(slot);
            return true;
        }
    }
    return false;
}

// An event that was not logged gives the size of the log, which compares greater than the index of
// one that was. An order check with this therefore needs a separate check that the later event
// took place.
std::size_t eventIndex(const SkyRun& r, const std::string& event) {
    const auto& events = r.run.backend.events();
    return static_cast<std::size_t>(std::find(events.begin(), events.end(), event) -
                                    events.begin());
}

TEST(Trace, TheGateLetsOnlyCentralSolarEclipsesOf1000To3000Through) {
    struct Case {
        const char* what;
        float year;
        bool lunar;
        int month; ///< 0: the first central eclipse of the year
    };
    // One case for each reason to refuse: a year just below the range, a year just above it, an
    // eclipse that is not central, and a lunar one. The last two lie in a permitted year, so the
    // year cannot be what stops them.
    const Case cases[] = {
        {"central of 999", 999, false, 0},
        {"central of 3001", 3001, false, 0},
        {"partial of 2018", 2018, false, 2},
        {"lunar of 2018", 2018, true, 1},
    };
    for (const Case& c : cases) {
        SkyRun r("x");
        if (c.month == 0) {
            ASSERT_TRUE(chooseCentral(r, c.year)) << c.what;
        } else {
            r.chooseEclipse(c.year, c.lunar, c.month);
        }
        EXPECT_FALSE(traceAvailable(r.state)) << c.what;
        // The step is run although the gate is shut: it must refuse by itself, writing no file and
        // logging no event.
        r.runPiece([&] { traceEclipse(r.state); });
        EXPECT_TRUE(r.outcome.returned) << c.what;
        EXPECT_FALSE(platform::fileExists(datiFileName)) << c.what;
        EXPECT_TRUE(r.run.backend.events().empty()) << c.what;
    }
    // The lower limit belongs to the range: 1000 passes where 999 did not.
    SkyRun central("");
    ASSERT_TRUE(chooseCentral(central, 1000));
    EXPECT_TRUE(traceAvailable(central.state));
}

TEST(Trace, WritesDatiRunsEclipseThenStartsMappa) {
    for (int screenMode : {12, 13}) {
        SkyRun r("", screenMode);
        r.chooseEclipse(2017, false, 8);
        // Put there beforehand so that the test can see at which step it disappears.
        platform::writeWholeFile("scr.tmp", "the choice line's screen");
        // What the command finds when it runs: the file closed, the box shown.
        std::string datiSeen, boxSeen;
        bool saveThere = false;
        // The runner is called in the middle of `traceEclipse`, so it copies the file and the
        // screen at that moment. Its status 0 counts as success and lets the hand-off go on to
        // MAPPA.
        r.run.backend.setCommandRunner([&](const std::string&) {
            datiSeen = platform::readWholeFile(datiFileName);
            boxSeen = r.text(9, 28, 24);
            saveThere = platform::fileExists("scr.tmp");
            return platform::CommandResult{0};
        });
        r.runPiece([&] { traceEclipse(r.state); });
        // Must stop the test on failure, since the next line dereferences `transfer`.
        ASSERT_TRUE(r.outcome.transfer) << screenMode;
        EXPECT_EQ(r.outcome.transfer->name, "MAPPA");
        const EclipseRecord& e = r.state.search.eclipseTable[r.state.search.selectedEclipse - 1];
        // The expected line is built from the hour in the table and the search's own delta T, so
        // DATI.DAT has to carry the values of the selected eclipse unchanged.
        EXPECT_EQ(datiSeen,
                  datiLine(datiValuesOf(2017, 8, 21, e.hourTdt, r.state.search.deltaTDays)));
        EXPECT_EQ(boxSeen, " WAIT ... I'm computing ");
        EXPECT_EQ(r.foreground(9, 30), 15);
        EXPECT_TRUE(saveThere);
        EXPECT_EQ(r.events("command ECLIPSE"), 1);
        if (screenMode == 13) {
            // The text form's box: yellow on blue, and scr.tmp gone after ECLIPSE.
            EXPECT_EQ(r.foreground(8, 27), 14);
            EXPECT_EQ(r.run.background(9, 40), 1);
            EXPECT_FALSE(platform::fileExists("scr.tmp"));
            // The save may go only once ECLIPSE has succeeded; after a failure the caller still
            // needs it.
            EXPECT_LT(eventIndex(r, "command ECLIPSE"), eventIndex(r, "delete scr.tmp"));
        } else {
            EXPECT_EQ(r.foreground(8, 26), 14);
        }
    }
}

TEST(Trace, AFailedWriteOfDatiRunsNothingAndReturns) {
    SkyRun r("xy", 13);
    r.chooseEclipse(2024, false, 4);
    // Set after the eclipse is chosen, so that the refusal falls on the write of DATI.DAT.
    r.run.backend.refuseFileWrites(1);
    r.runPiece([&] { traceEclipse(r.state); });
    EXPECT_TRUE(r.outcome.returned);
    EXPECT_EQ(r.events("command ECLIPSE"), 0);
    EXPECT_FALSE(platform::fileExists(datiFileName));
    EXPECT_EQ(r.text(9, 28, 25), " Cannot write DATI.DAT:  ");
    EXPECT_EQ(r.text(10, 28, 25), " writing is not permitted");
    // Every line inside the box: its right border stands untouched.
    for (int row = 9; row <= 12; ++row) {
        // The text form's borders stand in columns 27 and 53, which leaves 25 cells, 28 to 52. The
        // reason above is exactly 25 characters long, so one more would overwrite the border.
        EXPECT_EQ(r.text(row, 53, 1), "\u2502") << row;
    }
    // One key closed the message; the next one is the caller's.
    EXPECT_EQ(r.run.machine.waitKey(), "y");
}

TEST(Trace, AFailedWriteOfDatiSaysTheRealReason) {
    SkyRun r("x", 13);
    r.chooseEclipse(2024, false, 4);
    // A link whose target directory does not exist: the name is there, but opening it for writing
    // fails.
    std::filesystem::create_symlink("nowhere/DATI.DAT", "DATI.DAT");
    r.runPiece([&] { traceEclipse(r.state); });
    EXPECT_TRUE(r.outcome.returned);
    EXPECT_EQ(r.events("command ECLIPSE"), 0);
    EXPECT_EQ(r.text(10, 28, 25), " it links to nothing     ");
    // The failed write must not create the missing directory either.
    EXPECT_FALSE(std::filesystem::exists("nowhere"));
}

TEST(Trace, AFailedEclipseIsSaidAndNoMapIsStarted) {
    struct Case {
        const char* what;
        platform::CommandResult result;
        std::vector<const char*> reasonRows; ///< rows 10 on, after " ECLIPSE failed:"
    };
    // Each row is a blank plus up to 24 characters. "Cannot write TRACCIA.DAT:" needs 25, so it
    // breaks before the file name, while "TRACCIA.DAT: the disk is" fits with exactly 24. Without
    // a reason the status is shown instead. The 200 letters would need nine rows, but only four
    // are kept, 96 letters, so that the closing lines still have room.
    const Case cases[] = {
        {"its reason, broken at blanks",
         {1, "Cannot write TRACCIA.DAT: the disk is full."},
         {" Cannot write            ", " TRACCIA.DAT: the disk is", " full.                   "}},
        {"no reason given", {139}, {" it ended with status 139"}},
        {"a reason longer than the box",
         {1, std::string(200, 'x')},
         {" xxxxxxxxxxxxxxxxxxxxxxxx", " xxxxxxxxxxxxxxxxxxxxxxxx", " xxxxxxxxxxxxxxxxxxxxxxxx",
          " xxxxxxxxxxxxxxxxxxxxxxxx"}},
    };
    for (const Case& c : cases) {
        for (int screenMode : {12, 13}) {
            SkyRun r("xy", screenMode);
            r.chooseEclipse(2017, false, 8);
            platform::writeWholeFile("scr.tmp", "the choice line's screen");
            r.run.backend.setCommandRunner([&](const std::string&) { return c.result; });
            r.runPiece([&] { traceEclipse(r.state); });
            EXPECT_TRUE(r.outcome.returned) << c.what;
            EXPECT_EQ(r.events("start MAPPA"), 0) << c.what;
            EXPECT_EQ(r.text(9, 28, 25), " ECLIPSE failed:         ") << c.what;
            // The closing lines follow the reason directly: three reason rows fill 10 to 12 and
            // put them on 13 and 14, a single one puts them on 11 and 12.
            int row = 10;
            for (const char* line : c.reasonRows) {
                EXPECT_EQ(r.text(row++, 28, 25), line) << c.what << " row " << row - 1;
            }
            EXPECT_EQ(r.text(row, 28, 21), " No map can be drawn.") << c.what;
            EXPECT_EQ(r.text(row + 1, 28, 12), " Press a key") << c.what;
            // The caller draws its screen again from what it saved.
            EXPECT_TRUE(platform::fileExists("scr.tmp")) << c.what;
            EXPECT_EQ(r.run.machine.waitKey(), "y") << c.what;
        }
    }
}

TEST(Trace, EclipseFailingOnADirectorySaysSoThroughTheChain) {
    // ECLIPSE run in turn, as in the window: its reason comes back.
    SkyRun r("x");
    r.chooseEclipse(2024, false, 4);
    // A directory bearing the output file's name makes ECLIPSE's own write fail.
    std::filesystem::create_directory(eclipse::pathFileName);
    r.run.backend.setCommandRunner([&](const std::string&) {
        // The command gets its own Machine on the same backend, so its events land in the log
        // checked below.
        platform::Machine command(r.run.backend, {});
        try {
            outside::eclipseMain(command);
        } catch (const platform::ProgramExit& exit) {
            return platform::CommandResult{exit.status};
        }
        return platform::CommandResult{0};
    });
    r.runPiece([&] { traceEclipse(r.state); });
    EXPECT_TRUE(r.outcome.returned);
    EXPECT_EQ(r.events("error Cannot write TRACCIA.DAT: it is a directory."), 1);
    EXPECT_EQ(r.text(10, 28, 25), " Cannot write            ");
    EXPECT_EQ(r.text(11, 28, 25), " TRACCIA.DAT: it is a    ");
    EXPECT_EQ(r.text(12, 28, 25), " directory.              ");
}

TEST(Trace, AMissingMappaIsSaidAndTheCallerGoesOn) {
    SkyRun r("xy");
    r.chooseEclipse(2017, false, 8);
    // Only MAPPA is reported absent, so ECLIPSE still runs once and the failure comes at the last
    // step.
    r.run.installed = [](const std::string& name) { return name != "MAPPA"; };
    r.runPiece([&] { traceEclipse(r.state); });
    EXPECT_TRUE(r.outcome.returned);
    EXPECT_EQ(r.events("command ECLIPSE"), 1);
    EXPECT_EQ(r.text(9, 28, 24), " MAPPA is not installed.");
    EXPECT_EQ(r.run.machine.waitKey(), "y");
}

TEST(Trace, TheWholeChainDrawsThePathOfTheChosenEclipse) {
    SkyRun r("");
    r.chooseEclipse(2024, false, 4);
    // Here the real computation runs, reading the DATI.DAT just written, and any outcome but
    // `written` becomes status 1.
    r.run.backend.setCommandRunner([&](const std::string& name) {
        EXPECT_EQ(name, "ECLIPSE");
        platform::Machine command(r.run.backend, {});
        return platform::CommandResult{
            outside::runEclipseCommand(command).outcome == outside::EclipseOutcome::written ? 0
                                                                                            : 1};
    });
    r.runPiece([&] { traceEclipse(r.state); });
    ASSERT_TRUE(r.outcome.transfer);
    const std::optional<eclipse::PathFile> file =
        eclipse::readPathFile(platform::readWholeFile(eclipse::pathFileName));
    ASSERT_TRUE(file);
    // The path file repeats the request it was computed for; matching it with DATI.DAT shows that
    // the path belongs to the chosen eclipse.
    EXPECT_TRUE(
        eclipse::sameRequest(file->request, *readDatiText(platform::readWholeFile(datiFileName))));
    EXPECT_EQ(file->kindText, "Total");
    EXPECT_GT(file->rows.size(), 200u);
}

} // namespace
} // namespace vesk::umbrix
