// ECLIPSE and MAPPA: the path file and its checks, the map screen (title,
// land and sea, the path, the panel), its keys and printout, and the
// pictures of three eclipses written under build/pictures/.
#include "eclipse_geometry/path_maps.hpp"
#include "eclipse_geometry/path_table.hpp"
#include "outside/eclipse/eclipse_command.hpp"
#include "outside/mappa/map_view.hpp"
#include "outside/mappa/mappa_state.hpp"
#include "platform/cp437.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"
#include "platform/picture_png.hpp"
#include "tests/common/headless_fixture.hpp"
#include "tests/support/command_run.hpp"
#include "umbrix/core/dati_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace vesk::outside {
namespace {

using vesk::testing::HeadlessRun;
using vesk::testing::ScratchDirectory;
using vesk::testing::writeFile;

// Runs ECLIPSE and MAPPA on a headless machine and checks the files, screens, pixels and printouts
// they leave. The programs share nothing but the current directory: DATI.DAT holds the chosen
// moment, ECLIPSE computes the path file from it, and MAPPA reads both and draws. A test therefore
// first opens a ScratchDirectory, then fills it, then runs ECLIPSE and after it MAPPA. Further
// tests start the real programs through vesk-script, where the exit status or the passing from one
// program to the next matters.
const eclipse::PathRequest eclipse2017{2017, 8, 21, 18.4, 70};
// The values are year, month, day, hour in U.T. and T.D.T. - U.T. in seconds; the hour 18.3 is
// 18h18m00s.
const eclipse::PathRequest eclipse2024{2024, 4, 8, 18.3, 74};
const eclipse::PathRequest eclipse2026{2026, 8, 12, 17.75, 75};

/// A run directory: the delivered coastlines and help, the site file in the
/// text form (MAPPA draws in the VGA form all the same) and DATI.DAT.
void prepareDirectory(const eclipse::PathRequest& dati) {
    // The target names are relative, so a ScratchDirectory must be open already. copy_file refuses
    // to overwrite, which means one call per directory; a second eclipse needs either a new
    // directory or just a new DATI.DAT.
    const std::string delivered = std::string(VESK_BINARY_DIR) + "/delivered/";
    std::filesystem::copy_file(delivered + "COSTE.DAT", "COSTE.DAT");
    std::filesystem::copy_file(delivered + "VESK.HLP", "VESK.HLP");
    writeFile("COORDGEO", vesk::testing::siteLine(13));
    writeFile(umbrix::datiFileName, umbrix::datiLine(dati));
}

EclipseOutcome runEclipse() {
    // A new machine for each run: what the next program learns of this one comes from the files.
    HeadlessRun r;
    return runEclipseCommand(r.machine).outcome;
}

std::string screenLine(const HeadlessRun& r, int row) {
    // The screen holds CP437 bytes. Converted to UTF-8, they can be compared with literals that
    // contain a degree sign.
    return platform::utf8FromCp437(r.text(row));
}

// Looks at one row at a time, so a sentence that the panel breaks over two rows has to be searched
// for in parts, as with "The shadow's axis misses the" and "Earth: partial eclipse only."
bool screenHas(const HeadlessRun& r, const std::string& text) {
    for (int row = 1; row <= r.machine.textRows(); ++row) {
        if (screenLine(r, row).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

/// MAPPA run in-process with `keys` (the run's Machine holds what it left).
std::unique_ptr<HeadlessRun> runMappa(const std::string& keys) {
    auto r = std::make_unique<HeadlessRun>(keys, platform::SharedBlock{});
    // The outcome of the run is dropped here; tests that check where MAPPA goes next call
    // mappaMain themselves.
    r->run([&] { mappaMain(r->machine); });
    return r;
}

void writePicture(const HeadlessRun& r, const std::string& name) {
    // The folder hangs on the build directory and not on the current one, which is a scratch
    // directory during these tests.
    const std::filesystem::path folder = std::filesystem::path(VESK_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(platform::writePicturePng((folder / (name + ".png")).string(),
                                          r.machine.composePicture(), &error))
        << error;
}

TEST(EclipseCommand, WritesThePathHeadedByTheFiveValues) {
    ScratchDirectory dir;
    prepareDirectory(eclipse2017);
    EXPECT_EQ(runEclipse(), EclipseOutcome::written);
    const std::string text = platform::readWholeFile(eclipse::pathFileName);
    // The request line repeats the values of DATI.DAT. MAPPA relies on it to tell whether a path
    // belongs to the moment now asked for.
    EXPECT_EQ(text.substr(0, text.find('\n')), "request\t2017\t8\t21\t18.4\t70");
    const std::optional<eclipse::PathFile> file = eclipse::readPathFile(text);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->kindText, "Total");
}

TEST(EclipseCommand, AnOldPathNeverOutlivesAFailedRun) {
    for (const char* dati : {"", " 2017 8 21\r\n"}) {
        ScratchDirectory dir;
        writeFile(eclipse::pathFileName, "an old path");
        // The file is written only for a text that is not empty. Without a file the outcome must
        // be noDati, with three fields instead of five it must be badDati, and in either case the
        // old path has to go, or MAPPA could take it for a result.
        if (*dati != 0) {
            writeFile(umbrix::datiFileName, dati);
        }
        EXPECT_EQ(runEclipse(), *dati ? EclipseOutcome::badDati : EclipseOutcome::noDati);
        EXPECT_FALSE(platform::fileExists(eclipse::pathFileName));
    }
    // No eclipse near the moment: the request and an empty table.
    ScratchDirectory dir;
    // 2017 August 7 is a full moon. Finding no eclipse counts as a result and not as a failure, so
    // a path file is written, and MAPPA can tell this case from a run that never took place.
    writeFile(umbrix::datiFileName, umbrix::datiLine({2017, 8, 7, 18, 70}));
    EXPECT_EQ(runEclipse(), EclipseOutcome::written);
    const std::optional<eclipse::PathFile> file =
        eclipse::readPathFile(platform::readWholeFile(eclipse::pathFileName));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->rows.empty());
}

TEST(EclipseCommand, AndMappaReadThroughTheMachine) {
    // A file the Machine refuses to read is not read: ECLIPSE computes
    // nothing, and MAPPA says which file could not be read and why.
    ScratchDirectory dir;
    prepareDirectory(eclipse2017);
    writeFile(eclipse::pathFileName, "an old path");
    HeadlessRun eclipse;
    eclipse.backend.refuseFileReads(1, platform::FileAnswer::Fail, umbrix::datiFileName);
    // A refused read ends like a missing file: the outcome is noDati and the old path is removed.
    EXPECT_EQ(runEclipseCommand(eclipse.machine).outcome, EclipseOutcome::noDati);
    EXPECT_FALSE(platform::fileExists(eclipse::pathFileName));
    // This run has a machine without refusals. It puts a good path file in place, so that in the
    // loop below the refused file is the one thing wrong.
    ASSERT_EQ(runEclipse(), EclipseOutcome::written);
    for (const auto& [file, expected] :
         {std::pair{umbrix::datiFileName, "(DATI.DAT) cannot be read:"},
          std::pair{eclipse::pathFileName, "(TRACCIA.DAT) cannot be read:"}}) {
        HeadlessRun r("", {});
        r.backend.refuseFileReads(1, platform::FileAnswer::NotPermitted, file);
        r.run([&] { mappaMain(r.machine); });
        EXPECT_TRUE(screenHas(r, expected)) << file;
        EXPECT_TRUE(screenHas(r, "reading is not permitted.")) << file;
    }
}

// A year beyond the ephemeris's files: nothing written, and one line that
// says why, on standard error with exit status 1 when run as a command.
TEST(EclipseCommand, AYearBeyondTheEphemerisIsRefusedWithItsReason) {
    ScratchDirectory dir;
    prepareDirectory({5600, 6, 1, 12, 0});
    writeFile(eclipse::pathFileName, "an old path");
    {
        // Called in-process, the command hands back its reason as text. The second half of the
        // test starts the real program on the same directory to see that reason come out as an
        // error with status 1.
        HeadlessRun r;
        const EclipseResult result = runEclipseCommand(r.machine);
        EXPECT_EQ(result.outcome, EclipseOutcome::noEphemeris);
        EXPECT_NE(result.reason.find("AD 5600"), std::string::npos) << result.reason;
        // The reason is printed as a single error line, so it must not contain a line break.
        EXPECT_EQ(result.reason.find('\n'), std::string::npos) << result.reason;
    }
    EXPECT_FALSE(platform::fileExists(eclipse::pathFileName));
    const commandline::CommandRun run = commandline::runCommand(
        std::string(VESK_BINARY_DIR) + "/bin/vesk-script --dir . --events events.txt ECLIPSE 2>&1");
    EXPECT_NE(run.output.find("failed: exit status 1"), std::string::npos) << run.output;
    EXPECT_NE(vesk::testing::readFile("events.txt").find("error no ephemeris of the"),
              std::string::npos)
        << vesk::testing::readFile("events.txt");
    // The in-process run had already removed the old path; here it is checked that the real
    // command has not written a new one.
    EXPECT_FALSE(platform::fileExists(eclipse::pathFileName));
}

// With the 1800-2400 files alone (the folder named by SE_EPHE_PATH, as the
// library takes it), the annular eclipse of 27 May 1500 comes from the
// analytic ephemeris, and the map's title line says so.
TEST(Mappa, TheTitleSaysWhenTheAnalyticEphemerisAnswered) {
    ScratchDirectory dir;
    // The folder gets links to two files alone, so the year 1500 lies outside what they cover.
    std::filesystem::create_directory("basic");
    for (const char* name : {"sepl_18.se1", "semo_18.se1"}) {
        std::filesystem::create_symlink(std::string("/usr/share/libswe/ephe/") + name,
                                        std::string("basic/") + name);
    }
    prepareDirectory({1500, 5, 27, 23.74, 292});
    ::setenv("SE_EPHE_PATH", (std::filesystem::current_path() / "basic").c_str(), 1);
    // The outcome is stored and checked after the variable is removed. A failing ASSERT returns at
    // once, and would otherwise leave SE_EPHE_PATH set for the later tests of this process.
    const EclipseOutcome outcome = runEclipse();
    ::unsetenv("SE_EPHE_PATH");
    ASSERT_EQ(outcome, EclipseOutcome::written);
    // The variable is already gone when MAPPA runs, so the word about the ephemeris must have
    // reached it through the path file.
    HeadlessRun r("", {});
    r.run([&] { mappaMain(r.machine); });
    EXPECT_EQ(screenLine(r, 1).rfind(" Annular solar eclipse  27 May 1500", 0), 0u)
        << screenLine(r, 1);
    EXPECT_NE(screenLine(r, 1).find("analytic ephemeris"), std::string::npos) << screenLine(r, 1);
    // Bytes are counted here, and UTF-8 never needs fewer bytes than characters, so the line fits
    // the 80 columns.
    EXPECT_LE(screenLine(r, 1).size(), 80u);
    // From the installed files the same eclipse names no ephemeris.
    ASSERT_EQ(runEclipse(), EclipseOutcome::written);
    HeadlessRun files("", {});
    files.run([&] { mappaMain(files.machine); });
    EXPECT_EQ(screenLine(files, 1).find("analytic"), std::string::npos);
}

TEST(EclipseCommand, AFailureGoesToStandardErrorWithItsReason) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* line;
    };
    const Case cases[] = {
        {"no DATI.DAT", [] { std::filesystem::remove(umbrix::datiFileName); },
         "Cannot read DATI.DAT: no such file."},
        {"DATI.DAT a directory",
         [] {
             std::filesystem::remove(umbrix::datiFileName);
             std::filesystem::create_directory(umbrix::datiFileName);
         },
         "Cannot read DATI.DAT: it is a directory."},
        {"damaged DATI.DAT", [] { writeFile(umbrix::datiFileName, " 2017 8 21\r\n"); },
         "DATI.DAT does not hold the five numbers of a moment."},
        {"TRACCIA.DAT a directory",
         [] { std::filesystem::create_directory(eclipse::pathFileName); },
         "Cannot write TRACCIA.DAT: it is a directory."},
    };
    // Each case begins with a complete directory and then spoils one thing, so the message can be
    // put down to that one thing.
    for (const Case& c : cases) {
        ScratchDirectory dir;
        prepareDirectory(eclipse2017);
        c.prepare();
        HeadlessRun r;
        // eclipseMain is the program's entry, which ends with an exit status; runEclipseCommand,
        // used elsewhere, returns its outcome to the caller.
        const vesk::testing::Outcome outcome = r.run([&] { eclipseMain(r.machine); });
        ASSERT_TRUE(outcome.exitStatus) << c.what;
        EXPECT_EQ(*outcome.exitStatus, 1) << c.what;
        // Exactly one event: the reason must be neither missing nor given twice.
        EXPECT_EQ(r.countEvents(std::string("error ") + c.line), 1) << c.what;
    }
}

TEST(EclipseCommand, RemovesTheTemporariesOfAWriteCutShort) {
    // What a kill in the middle of writing the path leaves, and look-alikes.
    ScratchDirectory dir;
    prepareDirectory(eclipse2017);
    // The two names to be removed have the path file's name between dots, in either case of
    // letters, and an ending of six letters and digits. The ending .bak has three, and the last
    // name belongs to DATI.DAT.
    for (const char* name :
         {".TRACCIA.DAT.a1B2c3", ".traccia.dat.XYZ789", ".TRACCIA.DAT.bak", ".DATI.DAT.a1B2c3"}) {
        writeFile(name, "old");
    }
    HeadlessRun r;
    const vesk::testing::Outcome outcome = r.run([&] { eclipseMain(r.machine); });
    EXPECT_TRUE(outcome.returned);
    EXPECT_FALSE(std::filesystem::exists(".TRACCIA.DAT.a1B2c3"));
    EXPECT_FALSE(std::filesystem::exists(".traccia.dat.XYZ789"));
    // Not its own: a look-alike, and the temporary of the file umbrix writes.
    EXPECT_TRUE(std::filesystem::exists(".TRACCIA.DAT.bak"));
    EXPECT_TRUE(std::filesystem::exists(".DATI.DAT.a1B2c3"));
}

// Each case prepares one state of the two files and expects its own message. Where a path file is
// needed, the case runs ECLIPSE itself, since prepareDirectory does not write one.
TEST(Mappa, SaysWhatFailedInsteadOfAMap) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* expected;
    };
    const Case cases[] = {
        {"no path file", [] {}, "(TRACCIA.DAT) is missing"},
        {"damaged",
         [] {
             runEclipse();
             std::string text = platform::readWholeFile(eclipse::pathFileName);
             // Cutting the file to a third and adding a stray line leaves a file that exists and
             // can be read but not understood, which has to be told apart from a missing one.
             writeFile(eclipse::pathFileName, text.substr(0, text.size() / 3) + "\n#");
         },
         "(TRACCIA.DAT) is damaged"},
        {"stale",
         [] {
             runEclipse();
             // DATI.DAT changes after ECLIPSE has run, so the path file is whole but its request
             // line still names the 2017 moment.
             writeFile(umbrix::datiFileName, umbrix::datiLine(eclipse2024));
         },
         "is for another moment"},
        {"no DATI.DAT", [] { std::filesystem::remove(umbrix::datiFileName); },
         "(DATI.DAT) is missing"},
        {"a path file that is a directory",
         [] { std::filesystem::create_directory(eclipse::pathFileName); },
         "(TRACCIA.DAT) cannot be read:"},
        {"a DATI.DAT that links to nothing",
         [] {
             std::filesystem::remove(umbrix::datiFileName);
             // A link without a target has a name in the directory but no file behind it, and gets
             // its own reason instead of "is missing".
             std::filesystem::create_symlink("nowhere", umbrix::datiFileName);
         },
         "it links to nothing."},
        {"no eclipse",
         [] {
             // The new moment is written before ECLIPSE runs. Path and DATI.DAT then agree, and
             // the empty table is reported as no eclipse and not as a path for another moment.
             writeFile(umbrix::datiFileName, umbrix::datiLine({2017, 8, 7, 18, 70}));
             runEclipse();
         },
         "There is no solar eclipse within six hours"},
    };
    for (const Case& c : cases) {
        ScratchDirectory dir;
        prepareDirectory(eclipse2017);
        c.prepare();
        HeadlessRun r("{Esc}", {});
        const vesk::testing::Outcome outcome = r.run([&] { mappaMain(r.machine); });
        EXPECT_TRUE(screenHas(r, "The map cannot be drawn.")) << c.what;
        EXPECT_TRUE(screenHas(r, c.expected)) << c.what;
        EXPECT_EQ(r.machine.screenForm(), platform::ScreenForm::Vga16) << c.what;
        // Even without a map, Esc must lead back to the menu.
        ASSERT_TRUE(outcome.transfer) << c.what;
        EXPECT_EQ(outcome.transfer->name, "menu");
    }
    // The stale case names both moments.
    ScratchDirectory dir;
    prepareDirectory(eclipse2017);
    runEclipse();
    writeFile(umbrix::datiFileName, umbrix::datiLine(eclipse2024));
    HeadlessRun r("", {});
    r.run([&] { mappaMain(r.machine); });
    // The hours are written out in minutes and seconds: 18.4 h is 18h24m00s, as 0.4 * 60 = 24.
    EXPECT_TRUE(screenHas(r, "computed for 21 August 2017, 18h24m00s U.T.,"));
    EXPECT_TRUE(screenHas(r, "DATI.DAT asks for 8 April 2024, 18h18m00s U.T."));
}

TEST(Mappa, DrawsTheMapOfThe2017Eclipse) {
    ScratchDirectory dir;
    prepareDirectory(eclipse2017);
    ASSERT_EQ(runEclipse(), EclipseOutcome::written);
    HeadlessRun r("", {});
    r.run([&] { mappaMain(r.machine); });
    // The title is plain ASCII, so 79 bytes are 79 columns; comparing up to there includes the
    // blank after the duration.
    EXPECT_EQ(screenLine(r, 1).substr(0, 79),
              " Total solar eclipse  21 August 2017  Greatest 18h25m31s U.T.  Duration 2m 40s ");
    EXPECT_EQ(r.foreground(1, 2), 14);
    EXPECT_TRUE(screenHas(r, "Greatest (x) 18h25m31s U.T."));
    EXPECT_TRUE(screenHas(r, "36°58'N   87°40'W"));
    EXPECT_TRUE(screenHas(r, "Width 115 km  duration 2m 40s"));
    EXPECT_TRUE(screenHas(r, "Gamma 0.4367"));
    // The observed ΔT of the map's U.T. times, not DATI.DAT's 70 s.
    EXPECT_TRUE(screenHas(r, "T.D.T.-U.T. 68.8 s"));
    EXPECT_TRUE(screenHas(r, "Site (+): Roma"));
    EXPECT_TRUE(screenHas(r, "Zoom x1"));
    // The key line in black on light grey, over the picture as well.
    EXPECT_EQ(r.background(30, 1), 7);
    // With characters 16 pixels high, row 30 begins at pixel 29 * 16 = 464, so this is the same
    // key line seen as a pixel.
    EXPECT_EQ(r.machine.pixelAt(0, 464), 7);
    // Land and sea where they are, in the whole world centred on the path.
    const MapView view = wholeWorld(-87.67);
    const auto colourAt = [&](double lat, double lon) {
        return r.machine.pixelAt(static_cast<int>(view.xOf(lon)), static_cast<int>(view.yOf(lat)));
    };
    EXPECT_EQ(colourAt(25, 15), 2);      // Sahara
    EXPECT_EQ(colourAt(-25, 135), 2);    // Australia
    EXPECT_EQ(colourAt(-10, -140), 1);   // Pacific
    EXPECT_EQ(colourAt(40, -35), 1);     // Atlantic
    EXPECT_EQ(colourAt(41.3, -81.6), 2); // Cleveland, south of Lake Erie
    EXPECT_EQ(colourAt(42.2, -81.2), 1); // Lake Erie itself is water
    // The panel's frames stand whole beside and between the rows of text.
    for (const auto& [x, y] : {std::pair{3, 400},
                               {252, 336},
                               {160, 336},
                               {200, 463},
                               {259, 400},
                               {480, 336},
                               {636, 463},
                               {500, 463}}) {
        EXPECT_EQ(r.machine.pixelAt(x, y), 8) << x << "," << y;
    }
    // The path crosses the United States: at Kansas City the band, its
    // limits and the central line, a pixel or two wide at this zoom.
    const int kansasCity = colourAt(39.1, -94.6);
    // 4 is the band, 12 its limits and 15 the central line. At this zoom they lie so close
    // together that rounding decides which of them the pixel shows.
    EXPECT_TRUE(kansasCity == 4 || kansasCity == 12 || kansasCity == 15) << kansasCity;
    writePicture(r, "map_2017");
}

TEST(Mappa, AnEclipseWhoseAxisMissesTheEarthShowsItsPartialRegion) {
    // 2043 April 9: total, non-central (gamma 1.004 here); 2022 October 25: partial.
    struct Case {
        eclipse::PathRequest request;
        const char* title;
        const char* line;
        const char* picture;
    };
    for (const Case& c : {Case{{2043, 4, 9, 18.9, 85},
                               " Total (non-central) solar eclipse  9 April 2043",
                               "Earth: the umbra grazes it.",
                               "map_2043_non_central"},
                          Case{{2022, 10, 25, 11, 69},
                               " Partial solar eclipse  25 October 2022",
                               "Earth: partial eclipse only.",
                               ""}}) {
        ScratchDirectory dir;
        prepareDirectory(c.request);
        ASSERT_EQ(runEclipse(), EclipseOutcome::written);
        // The key Z is pressed on purpose: zooming has to work although there is no central line
        // to zoom on.
        const auto r = runMappa("Z");
        EXPECT_EQ(screenLine(*r, 1).rfind(c.title, 0), 0u) << screenLine(*r, 1);
        EXPECT_TRUE(screenHas(*r, "The shadow's axis misses the"));
        EXPECT_TRUE(screenHas(*r, c.line));
        // Width belongs to a central eclipse; here greatest eclipse has none, and the panel must
        // leave the line out.
        EXPECT_FALSE(screenHas(*r, "Width"));
        if (*c.picture) {
            writePicture(*r, c.picture);
        }
    }
}

/// The printed lines fit the 80 columns of the printer, and every row of the
/// central-line table ends where its heading does, a limit missing or not;
/// the table runs over pages, each of them opening with the heading again.
void expectPathTableFitsItsColumns(const std::string& printed) {
    std::vector<std::string> lines;
    // Cuts the printout at each CR LF. What follows the last one, such as the closing form feed,
    // is not taken as a line.
    for (std::size_t at = 0, end; (end = printed.find("\r\n", at)) != std::string::npos;
         at = end + 2) {
        lines.push_back(printed.substr(at, end - at));
    }
    for (const std::string& line : lines) {
        // The printout is CP437, one byte per character, so the size in bytes is the number of
        // columns, degree signs included.
        EXPECT_LE(line.size(), 80u) << line;
    }
    const auto isHeading = [](const std::string& line) {
        return line.find("Central line") != std::string::npos;
    };
    const auto heading = std::find_if(lines.begin(), lines.end(), isHeading);
    ASSERT_NE(heading, lines.end());
    EXPECT_NE(heading->find("km Duration"), std::string::npos);
    int rows = 0;
    int rowsMissingALimit = 0;
    int headings = 1;
    // The table ends at the first empty line. The empty line under a page title does not end it,
    // because the branch below steps over it.
    for (auto row = heading + 1; row != lines.end() && !row->empty(); ++row) {
        if (row->front() == '\f') {
            // A new page: its title, a blank line, the heading again.
            EXPECT_NE(row->find("(continued)"), std::string::npos) << *row;
            ASSERT_LT(row + 2, lines.end());
            EXPECT_TRUE(row[1].empty());
            EXPECT_EQ(row[2], *heading);
            // These two steps and the loop's own move from the page title past the blank line and
            // the repeated heading to the next row of the table.
            row += 2;
            ++headings;
            continue;
        }
        ++rows;
        EXPECT_EQ(row->size(), heading->size()) << *row;
        // The time takes 9 characters and 2 blanks, so the places begin at offset 11. A run of
        // three blanks starting before offset 60 is counted as a missing limit. When there is no
        // such run, find gives npos, which is far above 60, and the row adds 0.
        rowsMissingALimit += row->find("   ", 11) < 60 ? 1 : 0;
    }
    EXPECT_GT(rows, 100);
    // Without such a row the width check above would not have covered a missing limit.
    EXPECT_GT(rowsMissingALimit, 0);
    EXPECT_GE(headings, 3); // 200 rows of central line: four pages
}

TEST(Mappa, KeysZoomMovePrintHelpAndLeave) {
    ScratchDirectory dir;
    prepareDirectory(eclipse2024);
    ASSERT_EQ(runEclipse(), EclipseOutcome::written);
    struct View {
        const char* keys;
        const char* zoom;
        const char* picture;
    };
    // Each run starts at x1. Z goes to x2 on this eclipse and + doubles the zoom, so "z+" ends at
    // x4, in small letters as well. W returns to the whole world from any zoom or position, shown
    // here after + and PgUp.
    for (const View& v : {View{"Z", "Zoom x2", "map_2024_zoomed"},
                          View{"z+{Right}{Up}", "Zoom x4", "map_2024_zoomed_more"},
                          // Z twice: back to the whole world; - at x1 stays.
                          View{"ZZ-", "Zoom x1", "map_2024"}, View{"+{PgUp}W", "Zoom x1", ""}}) {
        const auto r = runMappa(v.keys);
        EXPECT_TRUE(screenHas(*r, v.zoom)) << v.keys;
        if (*v.picture) {
            writePicture(*r, v.picture);
        }
    }
    {
        HeadlessRun r("p", {});
        r.run([&] { mappaMain(r.machine); });
        const std::string printed = r.backend.printerBytes();
        EXPECT_EQ(printed.substr(0, printed.find("\r\n")),
                  "Total eclipse of the Sun, 8 April 2024");
        // The expected row is converted to CP437, as the printer gets bytes and not UTF-8. Its 4m
        // 28s are the 268 seconds of greatest eclipse.
        EXPECT_NE(
            printed.find(platform::cp437FromUtf8(
                "18h17m20s  25°17'N 104°09'W  25°54'N 104°52'W  24°41'N 103°26'W  197  4m 28s")),
            std::string::npos);
        EXPECT_NE(printed.find("Northern limit of the partial eclipse"), std::string::npos);
        expectPathTableFitsItsColumns(printed);
        // The literal is split after the escape byte because a hexadecimal escape takes in as many
        // hex digits as follow, and E is one: "\x1bE" would be read as a single number.
        EXPECT_NE(printed.find("\x1b"
                               "ELa Vesk Vers. 2.03"),
                  std::string::npos);
        // The closing form feed sends out the last page.
        EXPECT_EQ(printed.back(), '\f');
    }
    {
        HeadlessRun r("{F1}", {});
        r.run([&] { mappaMain(r.machine); });
        // The text comes from the help file that prepareDirectory has copied into the directory.
        EXPECT_TRUE(screenHas(r, "The map shows where the eclipse chosen in umbrix is seen."));
    }
    for (const char* key : {"{Esc}", "{F2}"}) {
        HeadlessRun r(key, {});
        const vesk::testing::Outcome outcome = r.run([&] { mappaMain(r.machine); });
        ASSERT_TRUE(outcome.transfer) << key;
        EXPECT_EQ(outcome.transfer->name, "menu");
    }
}

TEST(Mappa, PicturesOfThe2026Eclipse) {
    ScratchDirectory dir;
    prepareDirectory(eclipse2026);
    ASSERT_EQ(runEclipse(), EclipseOutcome::written);
    for (const char* keys : {"", "Z"}) {
        HeadlessRun r(keys, {});
        r.run([&] { mappaMain(r.machine); });
        // The duration, 138 seconds, must stand in the panel zoomed or not.
        EXPECT_TRUE(screenHas(r, "Duration 2m 18s"));
        writePicture(r, *keys ? "map_2026_zoomed" : "map_2026");
    }
    {
        // A second directory, because prepareDirectory cannot copy its files over those already in
        // the first.
        ScratchDirectory again;
        prepareDirectory(eclipse2017);
        ASSERT_EQ(runEclipse(), EclipseOutcome::written);
        HeadlessRun r("Z", {});
        r.run([&] { mappaMain(r.machine); });
        writePicture(r, "map_2017_zoomed");
    }
}

/// The path file of the run directory.
eclipse::PathFile pathFileHere() {
    const std::optional<eclipse::PathFile> file =
        eclipse::readPathFile(platform::readWholeFile(eclipse::pathFileName));
    // ASSERT works only in functions that return void, hence EXPECT. The elements are asked for
    // too, since callers compute the curves from them.
    EXPECT_TRUE(file && file->elements);
    return *file;
}

/// The fraction of `places` (those inside the map area) with a pixel of
/// `colour` within one pixel of theirs.
double fractionDrawnIn(const HeadlessRun& r, const MapView& view,
                       const std::vector<eclipse::GeoPoint>& places, int colour) {
    int inside = 0, drawn = 0;
    for (const eclipse::GeoPoint& p : places) {
        const int x = static_cast<int>(std::lround(view.xOf(p.longitude)));
        const int y = static_cast<int>(std::lround(view.yOf(p.latitude)));
        // The margin of two pixels keeps the 3 by 3 search below inside the map.
        if (x < mapLeft + 2 || x >= mapLeft + mapWidth - 2 || y < mapTop + 2 ||
            y >= mapTop + mapHeight - 12) {
            continue; // at the edge, or under the longitudes' labels
        }
        ++inside;
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy) {
            for (int dx = -1; dx <= 1 && !found; ++dx) {
                found = r.machine.pixelAt(x + dx, y + dy) == colour;
            }
        }
        drawn += found;
    }
    // With few places inside, the fraction would say little, so more than 20 are required.
    EXPECT_GT(inside, 20);
    return inside == 0 ? 0 : static_cast<double>(drawn) / inside;
}

// Joins the points of separate lines into one list. Where a line ends no longer matters, as
// fractionDrawnIn looks at single points.
std::vector<eclipse::GeoPoint> allPlaces(const std::vector<eclipse::GeoLine>& lines) {
    std::vector<eclipse::GeoPoint> places;
    for (const eclipse::GeoLine& line : lines) {
        places.insert(places.end(), line.begin(), line.end());
    }
    return places;
}

std::vector<eclipse::GeoPoint> magnitudePlaces(const eclipse::PathCurves& curves) {
    std::vector<eclipse::GeoPoint> places;
    for (const eclipse::MagnitudeLine& m : curves.magnitudes) {
        for (const auto* side : {&m.north, &m.south}) {
            const std::vector<eclipse::GeoPoint> p = allPlaces(*side);
            places.insert(places.end(), p.begin(), p.end());
        }
    }
    return places;
}

TEST(Mappa, TheCurvesBesideThePathAndTheMagnitudeLinesOnTheirKey) {
    struct Case {
        eclipse::PathRequest request;
        const char* picture;
        const char* magnitudesPicture;
    };
    for (const Case& c : {Case{eclipse2026, "map_2026_curves", ""},
                          Case{eclipse2017, "map_2017_curves", "map_2017_magnitudes"}}) {
        SCOPED_TRACE(c.picture);
        ScratchDirectory dir;
        prepareDirectory(c.request);
        ASSERT_EQ(runEclipse(), EclipseOutcome::written);
        const eclipse::PathFile file = pathFileHere();
        // The curves are computed again from the elements in the path file, so the picture is
        // compared with calculated places and not with a stored picture.
        const eclipse::PathCurves curves = eclipse::pathCurvesOf(*file.elements);
        // MAPPA centres the whole world on greatest eclipse; the view used for looking up pixels
        // has to take the same longitude from the same file.
        double greatestLongitude = 0;
        for (const eclipse::PathRow& row : file.rows) {
            if (row.kind == eclipse::PathRowKind::greatest) {
                greatestLongitude = row.point->longitude;
            }
        }
        const MapView world = wholeWorld(greatestLongitude);

        // The rising and setting curves solid light grey, the maximum on
        // the horizon dashed; the magnitude lines hidden until M.
        const auto plain = runMappa("");
        // A solid curve should be found nearly everywhere; the missing tenth allows for places
        // that other parts of the map cover. The dashed curve below has gaps, so 0.4 is enough for
        // it.
        EXPECT_GT(fractionDrawnIn(*plain, world, allPlaces(curves.horizon.risingSetting), 7), 0.9);
        EXPECT_GT(fractionDrawnIn(*plain, world, allPlaces(curves.horizon.maximumOnHorizon), 7),
                  0.4);
        // The same places are measured before and after M: under 0.2 in yellow while the lines are
        // hidden, over 0.5 once they are shown.
        EXPECT_LT(fractionDrawnIn(*plain, world, magnitudePlaces(curves), 14), 0.2);
        EXPECT_TRUE(screenHas(*plain, "M shows magnitude lines"));
        writePicture(*plain, c.picture);

        const auto shown = runMappa("M");
        EXPECT_GT(fractionDrawnIn(*shown, world, magnitudePlaces(curves), 14), 0.5);
        EXPECT_TRUE(screenHas(*shown, "M hides the magnitude lines"));
        if (*c.magnitudesPicture) {
            writePicture(*shown, c.magnitudesPicture);
        }
        // A second M takes the first one back, and the panel offers to show the lines again.
        EXPECT_TRUE(screenHas(*runMappa("MM"), "M shows magnitude lines"));
    }
}

TEST(Mappa, TheUmbralBandHasNoHolesAtAnyZoom) {
    ScratchDirectory dir;
    prepareDirectory(eclipse2024);
    ASSERT_EQ(runEclipse(), EclipseOutcome::written);
    const eclipse::PathFile file = pathFileHere();
    std::vector<eclipse::PathRow> central;
    for (const eclipse::PathRow& row : file.rows) {
        // Only a row with both limits gives a line across the band, so rows at the ends of the
        // path that lack one are left out.
        if (row.kind == eclipse::PathRowKind::central && row.north && row.south) {
            central.push_back(row);
        }
    }
    // Over Mexico at x8 and x32: "+" zooms about the map's centre, each
    // arrow up moves the map north by a quarter of its height.
    struct Case {
        int pluses, ups;
        const char* picture;
    };
    for (const Case& c : {Case{3, 4, "map_2024_band_x8"}, Case{5, 18, "map_2024_band_x32"}}) {
        SCOPED_TRACE(c.picture);
        // The test repeats in its own view what the keys do in MAPPA, beginning from greatest
        // eclipse at 104°09'W, which is 104.15 degrees.
        MapView view = wholeWorld(-104.15);
        std::string keys;
        for (int i = 0; i < c.pluses; ++i) {
            view.zoom *= 2;
            // Clamped after each step and not once at the end, since a step at the edge of the
            // world changes where the next one starts.
            view = clampedView(view);
            keys += "+";
        }
        for (int i = 0; i < c.ups; ++i) {
            // A quarter of the map's height in pixels, divided by the pixels per degree, gives
            // degrees. At x32 one step is a quarter of a step at x8, which is why 18 are needed
            // there instead of 4.
            view.centreLatitude += mapHeight / 4.0 / view.scale();
            view = clampedView(view);
            keys += "{Up}";
        }
        const auto r = runMappa(keys);
        // If the keys had not reached the zoom of the test's own view, the pixels below would be
        // looked up in the wrong places.
        ASSERT_TRUE(screenHas(*r, "Zoom x" + std::to_string(view.zoom)));
        // Across the band at each row of the path that the map shows: the
        // band's red, its light red limits or the white central line and
        // ticks, nothing else.
        int across = 0;
        for (const eclipse::PathRow& row : central) {
            const double x1 = view.xOf(row.north->longitude), y1 = view.yOf(row.north->latitude);
            const double x2 = view.xOf(row.south->longitude), y2 = view.yOf(row.south->latitude);
            const auto inside = [](double x, double y) {
                return x > mapLeft + 4 && x < mapLeft + mapWidth - 4 && y > mapTop + 4 &&
                       y < mapTop + mapHeight - 14;
            };
            // With both ends inside the rectangle, the straight line between them is inside as
            // well, so no sample falls on a frame or label.
            if (!inside(x1, y1) || !inside(x2, y2)) {
                continue;
            }
            ++across;
            const int steps = static_cast<int>(std::hypot(x2 - x1, y2 - y1));
            // About one sample per pixel along the line. Two are left out at each end, where
            // rounding could land just outside the limit. With 40 steps, k = 10 lies a quarter of
            // the way from north to south.
            for (int k = 2; k <= steps - 2; ++k) {
                const double f = static_cast<double>(k) / steps;
                const int x = static_cast<int>(std::lround(x1 + f * (x2 - x1)));
                const int y = static_cast<int>(std::lround(y1 + f * (y2 - y1)));
                const int colour = r->machine.pixelAt(x, y);
                // Land green or sea blue here would be a hole in the band.
                EXPECT_TRUE(colour == 4 || colour == 12 || colour == 15)
                    << colour << " at " << x << "," << y << " (" << row.hourUt << " h)";
            }
        }
        // Makes sure that the view really shows the path; otherwise the loop would pass without
        // having looked at a pixel.
        EXPECT_GT(across, 1);
        writePicture(*r, c.picture);
    }
}

TEST(Mappa, TheWholeHandOffThroughVeskScript) {
    // From umbrix's list ("T" on the total eclipse of 2017) through ECLIPSE
    // to MAPPA, as a user's run directory sees them.
    ScratchDirectory dir;
    prepareDirectory(eclipse2024);
    // With DATI.DAT removed, the one read at the end must have been written by umbrix during this
    // run.
    std::filesystem::remove(umbrix::datiFileName);
    // One string of keys serves the whole chain: umbrix uses those up to T, and the Z left over
    // reaches MAPPA, where it shows as "Zoom x2".
    const commandline::CommandRun run = commandline::runCommand(
        std::string(VESK_BINARY_DIR) +
        "/bin/vesk-script --dir . --follow --keys ' S2017{Enter}{Down}TZ' --events events.txt "
        "--text screen.txt umbrix");
    EXPECT_EQ(run.output, "waiting\n");
    const std::string events = vesk::testing::readFile("events.txt");
    // The two events must follow each other directly: ECLIPSE runs to its end, then MAPPA starts
    // with nothing in between.
    EXPECT_NE(events.find("command ECLIPSE\nstart MAPPA\n"), std::string::npos) << events;
    const std::string screen = vesk::testing::readFile("screen.txt");
    EXPECT_NE(screen.find("Total solar eclipse  21 August 2017"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Zoom x2"), std::string::npos);
    const std::optional<eclipse::PathRequest> dati =
        umbrix::readDatiText(platform::readWholeFile(umbrix::datiFileName));
    ASSERT_TRUE(dati);
    // The path was made from this file, so it must hold the eclipse picked in the list, that of
    // August 2017, and not the 2024 moment written at the start.
    EXPECT_EQ(dati->year, 2017);
    EXPECT_EQ(dati->month, 8);
}

} // namespace
} // namespace vesk::outside
