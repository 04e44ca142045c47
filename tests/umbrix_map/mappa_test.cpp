// ECLIPSE and MAPPA: the path file and its checks, the map screen (title,
// land and sea, the path, the panel), its keys and printout, and the
// pictures of three eclipses written under build/pictures/.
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
#include "umbrix/core/path_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace vesk::outside {
namespace {

using vesk::testing::HeadlessRun;
using vesk::testing::ScratchDirectory;
using vesk::testing::writeFile;

const umbrix::PathRequest eclipse2017{2017, 8, 21, 18.4, 70};
const umbrix::PathRequest eclipse2024{2024, 4, 8, 18.3, 74};
const umbrix::PathRequest eclipse2026{2026, 8, 12, 17.75, 75};

/// A run directory: the delivered coastlines and help, the site file in the
/// text form (MAPPA draws in the VGA form all the same) and DATI.DAT.
void prepareDirectory(const umbrix::PathRequest& dati) {
    const std::string delivered = std::string(VESK_BINARY_DIR) + "/delivered/";
    std::filesystem::copy_file(delivered + "COSTE.DAT", "COSTE.DAT");
    std::filesystem::copy_file(delivered + "VESK.HLP", "VESK.HLP");
    writeFile("COORDGEO", vesk::testing::siteLine(13));
    writeFile(umbrix::datiFileName, umbrix::datiLine(dati));
}

EclipseOutcome runEclipse() {
    HeadlessRun r;
    return runEclipseCommand(r.machine);
}

std::string screenLine(const HeadlessRun& r, int row) {
    return platform::utf8FromCp437(r.text(row));
}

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
    r->run([&] { mappaMain(r->machine); });
    return r;
}

void writePicture(const HeadlessRun& r, const std::string& name) {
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
    const std::string text = platform::readWholeFile(umbrix::pathFileName);
    EXPECT_EQ(text.substr(0, text.find('\n')), "request\t2017\t8\t21\t18.4\t70");
    const std::optional<umbrix::PathFile> file = umbrix::readPathFile(text);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->kindText, "Total");
}

TEST(EclipseCommand, AnOldPathNeverOutlivesAFailedRun) {
    for (const char* dati : {"", " 2017 8 21\r\n"}) {
        ScratchDirectory dir;
        writeFile(umbrix::pathFileName, "an old path");
        if (*dati != 0) {
            writeFile(umbrix::datiFileName, dati);
        }
        EXPECT_EQ(runEclipse(), *dati ? EclipseOutcome::badDati : EclipseOutcome::noDati);
        EXPECT_FALSE(platform::fileExists(umbrix::pathFileName));
    }
    // No eclipse near the moment: the request and an empty table.
    ScratchDirectory dir;
    writeFile(umbrix::datiFileName, umbrix::datiLine({2017, 8, 7, 18, 70}));
    EXPECT_EQ(runEclipse(), EclipseOutcome::written);
    const std::optional<umbrix::PathFile> file =
        umbrix::readPathFile(platform::readWholeFile(umbrix::pathFileName));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->rows.empty());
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
        {"TRACCIA.DAT a directory", [] { std::filesystem::create_directory(umbrix::pathFileName); },
         "Cannot write TRACCIA.DAT: it is a directory."},
    };
    for (const Case& c : cases) {
        ScratchDirectory dir;
        prepareDirectory(eclipse2017);
        c.prepare();
        HeadlessRun r;
        const vesk::testing::Outcome outcome = r.run([&] { eclipseMain(r.machine); });
        ASSERT_TRUE(outcome.exitStatus) << c.what;
        EXPECT_EQ(*outcome.exitStatus, 1) << c.what;
        EXPECT_EQ(r.countEvents(std::string("error ") + c.line), 1) << c.what;
    }
}

TEST(EclipseCommand, RemovesTheTemporariesOfAWriteCutShort) {
    // What a kill in the middle of writing the path leaves, and look-alikes.
    ScratchDirectory dir;
    prepareDirectory(eclipse2017);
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
             std::string text = platform::readWholeFile(umbrix::pathFileName);
             writeFile(umbrix::pathFileName, text.substr(0, text.size() / 3) + "\n#");
         },
         "(TRACCIA.DAT) is damaged"},
        {"stale",
         [] {
             runEclipse();
             writeFile(umbrix::datiFileName, umbrix::datiLine(eclipse2024));
         },
         "is for another moment"},
        {"no DATI.DAT", [] { std::filesystem::remove(umbrix::datiFileName); },
         "(DATI.DAT) is missing"},
        {"a path file that is a directory",
         [] { std::filesystem::create_directory(umbrix::pathFileName); },
         "(TRACCIA.DAT) cannot be read:"},
        {"a DATI.DAT that links to nothing",
         [] {
             std::filesystem::remove(umbrix::datiFileName);
             std::filesystem::create_symlink("nowhere", umbrix::datiFileName);
         },
         "it links to nothing."},
        {"no eclipse",
         [] {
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
    EXPECT_TRUE(screenHas(r, "computed for 21 August 2017, 18h24m00s U.T.,"));
    EXPECT_TRUE(screenHas(r, "DATI.DAT asks for 8 April 2024, 18h18m00s U.T."));
}

TEST(Mappa, DrawsTheMapOfThe2017Eclipse) {
    ScratchDirectory dir;
    prepareDirectory(eclipse2017);
    ASSERT_EQ(runEclipse(), EclipseOutcome::written);
    HeadlessRun r("", {});
    r.run([&] { mappaMain(r.machine); });
    EXPECT_EQ(screenLine(r, 1).substr(0, 79),
              " Total solar eclipse  21 August 2017  Greatest 18h25m29s U.T.  Duration 2m40s  ");
    EXPECT_EQ(r.foreground(1, 2), 14);
    EXPECT_TRUE(screenHas(r, "Greatest eclipse (x)  18h25m29s U.T."));
    EXPECT_TRUE(screenHas(r, "37°01'N   87°38'W"));
    EXPECT_TRUE(screenHas(r, "Path width 115 km   Duration 2m40s"));
    EXPECT_TRUE(screenHas(r, "Site (+): Roma"));
    EXPECT_TRUE(screenHas(r, "Zoom x1"));
    // Land and sea where they are, in the whole world centred on the path.
    const MapView view = wholeWorld(-87.64);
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
                               {315, 352},
                               {160, 352},
                               {200, 463},
                               {323, 400},
                               {480, 352},
                               {636, 463},
                               {500, 463}}) {
        EXPECT_EQ(r.machine.pixelAt(x, y), 8) << x << "," << y;
    }
    // The path crosses the United States: at Kansas City the band, its
    // limits and the central line, a pixel or two wide at this zoom.
    const int kansasCity = colourAt(39.1, -94.6);
    EXPECT_TRUE(kansasCity == 4 || kansasCity == 12 || kansasCity == 15) << kansasCity;
    writePicture(r, "map_2017");
}

TEST(Mappa, AnEclipseWhoseAxisMissesTheEarthShowsItsPartialRegion) {
    // 2043 April 9: total, non-central (gamma 1.004 here); 2022 October 25: partial.
    struct Case {
        umbrix::PathRequest request;
        const char* title;
        const char* line;
        const char* picture;
    };
    for (const Case& c : {Case{{2043, 4, 9, 18.9, 85},
                               " Total (non-central) solar eclipse  9 April 2043",
                               "no central line: the umbra grazes it.",
                               "map_2043_non_central"},
                          Case{{2022, 10, 25, 11, 69},
                               " Partial solar eclipse  25 October 2022",
                               "partial eclipse only.",
                               ""}}) {
        ScratchDirectory dir;
        prepareDirectory(c.request);
        ASSERT_EQ(runEclipse(), EclipseOutcome::written);
        const auto r = runMappa("Z");
        EXPECT_EQ(screenLine(*r, 1).rfind(c.title, 0), 0u) << screenLine(*r, 1);
        EXPECT_TRUE(screenHas(*r, "The shadow's axis misses the Earth:"));
        EXPECT_TRUE(screenHas(*r, c.line));
        EXPECT_FALSE(screenHas(*r, "Path width"));
        if (*c.picture) {
            writePicture(*r, c.picture);
        }
    }
}

/// The printed lines fit the 80 columns of the printer, and every row of the
/// central-line table ends where its heading does, a limit missing or not.
void expectPathTableFitsItsColumns(const std::string& printed) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = printed.find("\r\n", at)) != std::string::npos;
         at = end + 2) {
        lines.push_back(printed.substr(at, end - at));
    }
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 80u) << line;
    }
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Central line") != std::string::npos;
    });
    ASSERT_NE(heading, lines.end());
    int rows = 0;
    int rowsMissingALimit = 0;
    for (auto row = heading + 1; row != lines.end() && !row->empty(); ++row, ++rows) {
        EXPECT_EQ(row->size(), heading->size()) << *row;
        rowsMissingALimit += row->find("   ", 11) < 60 ? 1 : 0;
    }
    EXPECT_GT(rows, 100);
    EXPECT_GT(rowsMissingALimit, 0);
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
        EXPECT_NE(
            printed.find(platform::cp437FromUtf8(
                "18h17m35s  25°21'N 104°15'W  25°58'N 104°58'W  24°45'N 103°32'W  198  4m28s")),
            std::string::npos);
        EXPECT_NE(printed.find("Northern limit of the partial eclipse"), std::string::npos);
        expectPathTableFitsItsColumns(printed);
        EXPECT_NE(printed.find("\x1b"
                               "ELa Vesk Vers. 2.03"),
                  std::string::npos);
        EXPECT_EQ(printed.back(), '\f');
    }
    {
        HeadlessRun r("{F1}", {});
        r.run([&] { mappaMain(r.machine); });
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
        EXPECT_TRUE(screenHas(r, "Duration 2m18s"));
        writePicture(r, *keys ? "map_2026_zoomed" : "map_2026");
    }
    {
        ScratchDirectory again;
        prepareDirectory(eclipse2017);
        ASSERT_EQ(runEclipse(), EclipseOutcome::written);
        HeadlessRun r("Z", {});
        r.run([&] { mappaMain(r.machine); });
        writePicture(r, "map_2017_zoomed");
    }
}

TEST(Mappa, TheWholeHandOffThroughVeskScript) {
    // From umbrix's list ("T" on the total eclipse of 2017) through ECLIPSE
    // to MAPPA, as a user's run directory sees them.
    ScratchDirectory dir;
    prepareDirectory(eclipse2024);
    std::filesystem::remove(umbrix::datiFileName);
    const commandline::CommandRun run = commandline::runCommand(
        std::string(VESK_BINARY_DIR) +
        "/bin/vesk-script --dir . --follow --keys ' S2017{Enter}{Down}TZ' --events events.txt "
        "--text screen.txt umbrix");
    EXPECT_EQ(run.output, "waiting\n");
    const std::string events = vesk::testing::readFile("events.txt");
    EXPECT_NE(events.find("command ECLIPSE\nstart MAPPA\n"), std::string::npos) << events;
    const std::string screen = vesk::testing::readFile("screen.txt");
    EXPECT_NE(screen.find("Total solar eclipse  21 August 2017"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Zoom x2"), std::string::npos);
    const std::optional<umbrix::PathRequest> dati =
        umbrix::readDatiText(platform::readWholeFile(umbrix::datiFileName));
    ASSERT_TRUE(dati);
    EXPECT_EQ(dati->year, 2017);
    EXPECT_EQ(dati->month, 8);
}

} // namespace
} // namespace vesk::outside
