// MAPPA's local circumstances: the panel beside the map and the printed
// lines, run headless on the eclipse of 2017 August 21 from several sites,
// with the site's height typed on the key line.
#include "eclipse_geometry/from_ephemeris.hpp"
#include "eclipse_geometry/path_table.hpp"
#include "outside/mappa/local_panel.hpp"
#include "outside/mappa/mappa_state.hpp"
#include "tests/support/program_run.hpp"
#include "umbrix/core/dati_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vesk::outside {
namespace {

/// The request umbrix writes for 2017 August 21: U.T. of the listed greatest
/// eclipse and the suite's delta T (the design's 150 s).
umbrix::PathRequest august2017() {
    return umbrix::datiValuesOf(2017, 8, 21, 18.449342727661133, 0.0017410273809722221);
}

std::string deliveredFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(VESK_BINARY_DIR) / "delivered" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// TRACCIA.DAT as ECLIPSE writes it for the request.
std::string pathFileFor(const umbrix::PathRequest& request) {
    ephemeris::Ephemeris ephemeris;
    const std::optional<eclipse::ComputedPath> c =
        eclipse::computePath(ephemeris, request, std::nullopt);
    EXPECT_TRUE(c);
    return eclipse::pathFileText(request, &c->path, &c->elements.elements);
}

/// MAPPA on the August 2017 eclipse, the site file at `site` ("lon,lat,name").
testsupport::ProgramRun runMappa(const std::string& site, const std::string& keys,
                                 const std::string& png = "") {
    static const std::string pathFile = pathFileFor(august2017());
    testsupport::ProgramRunSetup setup;
    setup.program = "MAPPA";
    setup.entry = &mappaMain;
    setup.siteLine = site + ",\"Vers.2.03\",12,10,1,0,\"NOPATH\"\r\n";
    setup.keys = keys;
    setup.extraFiles[umbrix::datiFileName] = umbrix::datiLine(august2017());
    setup.extraFiles[eclipse::pathFileName] = pathFile;
    setup.extraFiles["COSTE.DAT"] = deliveredFile("COSTE.DAT");
    if (!png.empty()) {
        const std::filesystem::path folder = std::filesystem::path(VESK_BINARY_DIR) / "pictures";
        std::filesystem::create_directories(folder);
        setup.pngFile = (folder / png).string();
    }
    return testsupport::runHeadless(setup);
}

const char* const casper = "-106.32,42.85,\"CASPER              \"";

/// Seconds of a "hh:mm:ss" text.
double secondsOf(const std::string& clock) {
    int h = 0, m = 0, s = 0;
    EXPECT_EQ(std::sscanf(clock.c_str(), "%d:%d:%d", &h, &m, &s), 3) << clock;
    return h * 3600.0 + m * 60 + s;
}

// Casper, Wyoming (42.85° N, 106.32° W, 1560 m): C1 16:22:16, C2 17:42:38,
// C3 17:45:04, C4 19:09:25 U.T. (F. Espenak, EclipseWise), each within 2 s
// on the panel once the height is typed.
TEST(MappaLocal, CasperToTheSecondAtItsHeight) {
    const testsupport::ProgramRun r = runMappa(casper, "H1560{Enter}", "mappa_local_casper.png");
    EXPECT_EQ(r.text(23, 42, 16), "Site (+): CASPER");
    EXPECT_EQ(r.text(24, 60, 20), "1560 m  L.T.=U.T.-7h");
    const char* labels[] = {"C1 ", "C2 ", "Max", "C3 ", "C4 "};
    const double published[] = {16 * 3600 + 22 * 60 + 16, 17 * 3600 + 42 * 60 + 38, 0,
                                17 * 3600 + 45 * 60 + 4, 19 * 3600 + 9 * 60 + 25};
    for (int i = 0; i < 5; ++i) {
        const int row = 25 + i;
        EXPECT_EQ(r.text(row, 42, 3), labels[i]) << row;
        // Local time seven hours before U.T.
        EXPECT_EQ(secondsOf(r.text(row, 55, 8)) - secondsOf(r.text(row, 46, 8)), 7 * 3600) << row;
        if (published[i] != 0) {
            EXPECT_NEAR(secondsOf(r.text(row, 55, 8)), published[i], 2) << r.line(row);
        }
    }
    EXPECT_EQ(r.text(25, 42, 26), "C1   9:22:16 16:22:16 +43°");
    EXPECT_EQ(r.text(26, 64, 15), "+54° for 2m 26s");
    EXPECT_EQ(r.text(27, 64, 14), "+54° mag. 1.01");
    EXPECT_EQ(r.text(28, 64, 15), "+54° obs. 1.000");
    EXPECT_EQ(r.foreground(27, 42), 11);

    // At sea level, as the site file leaves it, each contact a second later.
    const testsupport::ProgramRun low = runMappa(casper, "");
    EXPECT_EQ(low.text(24, 60, 3), "0 m");
    for (int row : {25, 26, 28, 29}) {
        const double later = secondsOf(low.text(row, 55, 8)) - secondsOf(r.text(row, 55, 8));
        EXPECT_GE(later, 0) << row;
        EXPECT_LE(later, 2) << row;
    }
}

TEST(MappaLocal, PartialEclipseWithAHeadingAndTheSunSettingDuringIt) {
    // Lisbon: the Sun sets before the maximum.
    const testsupport::ProgramRun lisbon = runMappa("-9.14,38.72,\"LISBOA              \"", "");
    EXPECT_EQ(lisbon.text(24, 68, 12), "L.T.=U.T.-1h");
    EXPECT_EQ(lisbon.line(25).substr(41), "        L.T.     U.T. Sun");
    EXPECT_EQ(lisbon.text(26, 42, 3), "C1 ");
    EXPECT_EQ(lisbon.text(26, 64, 2), "+6");
    EXPECT_EQ(lisbon.text(27, 42, 35), "Max 18:25:36 19:25:36 below horizon");
    EXPECT_EQ(lisbon.text(28, 64, 13), "below horizon");
    EXPECT_EQ(lisbon.text(29, 42, 9), "Magnitude");

    // Sydney sees nothing of it.
    const testsupport::ProgramRun sydney = runMappa("151.21,-33.87,\"SYDNEY              \"", "");
    EXPECT_EQ(sydney.text(25, 42, 38), "No eclipse seen from this site.       ");
    EXPECT_EQ(sydney.text(26, 42, 38), std::string(38, ' '));
}

TEST(MappaLocal, TheHeightIsAskedOnTheKeyLine) {
    // Beyond 12000 m: a beep, and the field again; Esc keeps the height.
    const testsupport::ProgramRun refused = runMappa(casper, "H20000{Enter}{Esc}");
    EXPECT_EQ(refused.beeps(), 1);
    EXPECT_EQ(refused.text(24, 60, 3), "0 m");
    EXPECT_EQ(refused.text(30, 1, 10), " Z path zo");
    // A second H starts from the height so far.
    const testsupport::ProgramRun again = runMappa(casper, "H800{Enter}H{Enter}");
    EXPECT_EQ(again.text(24, 60, 5), "800 m");
    const testsupport::ProgramRun asking = runMappa(casper, "H");
    EXPECT_EQ(asking.line(30).substr(0, 54),
              " Height of the site above sea level, metres (0-12000):");
}

TEST(MappaLocal, PrintedAfterThePathTable) {
    const testsupport::ProgramRun r = runMappa(casper, "H1560{Enter}P");
    const std::string local = "Local circumstances at CASPER (42\xf8"
                              "51'N 106\xf8"
                              "19'W, 1560 m)";
    const std::size_t at = r.printer.find(local);
    ASSERT_NE(at, std::string::npos) << r.printer;
    EXPECT_LT(r.printer.find("Greatest eclipse"), at);
    EXPECT_NE(r.printer.find("Times in U.T. (T.D.T. - U.T. = 68.8 s), from JPL's ephemeris"),
              std::string::npos);
    const std::string expected = "Event                      L.T.      U.T.   Sun's altitude\r\n"
                                 "Partial phase begins    9:22:16  16:22:16   +42.7\xf8\r\n";
    EXPECT_NE(r.printer.find(expected, at), std::string::npos) << r.printer.substr(at);
    EXPECT_NE(r.printer.find("Totality ends          10:45:04  17:45:04", at), std::string::npos);
    EXPECT_NE(r.printer.find("Totality lasts 2m 26s here.\r\n", at), std::string::npos);
    EXPECT_NE(r.printer.find("Magnitude 1.01", at), std::string::npos);
    // The printed footer closes the page after them.
    EXPECT_LT(at, r.printer.rfind("\x1b"
                                  "E"));
}

TEST(MappaLocal, TimesToTheSecondCarryAndWrapTheDay) {
    struct Case {
        double hours;
        const char* text;
    };
    const Case cases[] = {
        {9 + 20 / 60.0 + 16.4 / 3600, " 9:20:16"},
        {9 + 59 / 60.0 + 59.6 / 3600, "10:00:00"},
        {23 + 59 / 60.0 + 59.7 / 3600, " 0:00:00"},
        {-0.5, "23:30:00"},
        {24.25, " 0:15:00"},
        {0, " 0:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clockSecondsText(c.hours), c.text) << c.hours;
    }
    EXPECT_EQ(minutesSecondsText(146.4), "2m 26s");
    EXPECT_EQ(minutesSecondsText(59.6), "1m 00s");
    EXPECT_EQ(zoneText(0), "L.T.=U.T.+0h");
    EXPECT_EQ(zoneText(7.5), "L.T.=U.T.+1h");
    EXPECT_EQ(zoneText(-180), "L.T.=U.T.-12h");
}

} // namespace
} // namespace vesk::outside
