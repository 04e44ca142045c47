// MAPPA's local circumstances: the panel beside the map and the printed
// lines, run headless on the eclipse of 2017 August 21 from several sites.
#include "outside/mappa/local_panel.hpp"
#include "outside/mappa/mappa_state.hpp"
#include "tests/support/program_run.hpp"
#include "umbrix/core/dati_file.hpp"
#include "umbrix/core/eclipse_path.hpp"
#include "umbrix/core/path_table.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vesk::outside {
namespace {

/// The request umbrix writes for 2017 August 21: U.T. of the listed greatest
/// eclipse and the suite's delta T.
umbrix::PathRequest august2017() {
    return umbrix::datiValuesOf(2017, 8, 21, 18.449342727661133, 0.0017410273809722221);
}

std::string deliveredFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(VESK_BINARY_DIR) / "delivered" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// MAPPA on the August 2017 eclipse, the site file at `site` ("lon,lat,name").
testsupport::ProgramRun runMappa(const std::string& site, const std::string& keys,
                                 const std::string& png = "") {
    const umbrix::PathRequest request = august2017();
    testsupport::ProgramRunSetup setup;
    setup.program = "MAPPA";
    setup.entry = &mappaMain;
    setup.siteLine = site + ",\"Vers.2.03\",12,10,1,0,\"NOPATH\"\r\n";
    setup.keys = keys;
    setup.extraFiles[umbrix::datiFileName] = umbrix::datiLine(request);
    setup.extraFiles[umbrix::pathFileName] =
        umbrix::pathFileText(request, umbrix::computeEclipsePath(request));
    setup.extraFiles["COSTE.DAT"] = deliveredFile("COSTE.DAT");
    if (!png.empty()) {
        const std::filesystem::path folder = std::filesystem::path(VESK_BINARY_DIR) / "pictures";
        std::filesystem::create_directories(folder);
        setup.pngFile = (folder / png).string();
    }
    return testsupport::runHeadless(setup);
}

const char* const casper = "-106.3131,42.8666,\"CASPER              \"";

TEST(MappaLocal, CentralEclipseFiveEventsWithTheMagnitudeOnTheMaximum) {
    const testsupport::ProgramRun r = runMappa(casper, "", "mappa_local_casper.png");
    EXPECT_EQ(r.text(24, 68, 12), "L.T.=U.T.-7h");
    EXPECT_EQ(r.text(25, 42, 38), "C1   9h20.5 16h20.5 +42.4°            ");
    EXPECT_EQ(r.text(26, 42, 38), "C2  10h40.7 17h40.7 +53.7°            ");
    EXPECT_EQ(r.text(27, 42, 38), "Max 10h41.9 17h41.9 +53.8° 1.013 1.000");
    EXPECT_EQ(r.text(28, 42, 38), "C3  10h43.1 17h43.1 +53.9°            ");
    EXPECT_EQ(r.text(29, 42, 38), "C4  12h07.4 19h07.4 +59.0°            ");
    EXPECT_EQ(r.foreground(27, 42), 11);
    // The site's name and place stay above.
    EXPECT_EQ(r.text(23, 42, 16), "Site (+): CASPER");
}

TEST(MappaLocal, PartialEclipseWithAHeadingAndTheSunSettingDuringIt) {
    // Lisbon: the Sun sets before the maximum.
    const testsupport::ProgramRun lisbon = runMappa("-9.14,38.72,\"LISBOA              \"", "");
    EXPECT_EQ(lisbon.text(24, 68, 12), "L.T.=U.T.-1h");
    EXPECT_EQ(lisbon.text(25, 42, 38), "       L.T.    U.T. Sun               ");
    EXPECT_EQ(lisbon.text(26, 42, 38), "C1  17h44.5 18h44.5  +6.6°            ");
    EXPECT_EQ(lisbon.text(27, 42, 38), "Max 18h24.4 19h24.4 below the horizon ");
    EXPECT_EQ(lisbon.text(28, 42, 38), "C4  19h02.3 20h02.3 below the horizon ");
    EXPECT_EQ(lisbon.text(29, 42, 38), "Magnitude 0.308  obscuration 0.196    ");

    // Sydney sees nothing of it.
    const testsupport::ProgramRun sydney = runMappa("151.21,-33.87,\"SYDNEY              \"", "");
    EXPECT_EQ(sydney.text(25, 42, 38), "No eclipse seen from this site.       ");
    EXPECT_EQ(sydney.text(26, 42, 38), std::string(38, ' '));
}

TEST(MappaLocal, PrintedAfterThePathTable) {
    const testsupport::ProgramRun r = runMappa(casper, "P");
    const std::string local = "Local circumstances at CASPER";
    const std::size_t at = r.printer.find(local);
    ASSERT_NE(at, std::string::npos);
    EXPECT_LT(r.printer.find("Greatest eclipse"), at);
    const std::string expected = "Event                     L.T.     U.T.   Sun's altitude\r\n"
                                 "Partial phase begins    9h20.5  16h20.5   +42.4\xf8\r\n"
                                 "Totality begins        10h40.7  17h40.7   +53.7\xf8\r\n"
                                 "Maximum                10h41.9  17h41.9   +53.8\xf8\r\n"
                                 "Totality ends          10h43.1  17h43.1   +53.9\xf8\r\n"
                                 "Partial phase ends     12h07.4  19h07.4   +59.0\xf8\r\n"
                                 "Magnitude 1.013 (of the Sun's diameter), obscuration 1.000 "
                                 "(of its disc)\r\n";
    EXPECT_NE(r.printer.find(expected, at), std::string::npos) << r.printer.substr(at);
    // The printed footer closes the page after them.
    EXPECT_LT(r.printer.find(expected, at), r.printer.rfind("\x1b"
                                                            "E"));
}

TEST(MappaLocal, HoursAndMinutesCarryAndWrapTheDay) {
    struct Case {
        double hours;
        const char* text;
    };
    const Case cases[] = {
        {9 + 20.44 / 60, " 9h20.4"}, {9 + 59.96 / 60, "10h00.0"}, {23 + 59.97 / 60, " 0h00.0"},
        {-0.5, "23h30.0"},           {24.25, " 0h15.0"},          {0, " 0h00.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hourMinutesText(c.hours), c.text) << c.hours;
    }
    EXPECT_EQ(zoneText(0), "L.T.=U.T.+0h");
    EXPECT_EQ(zoneText(7.5), "L.T.=U.T.+1h");
    EXPECT_EQ(zoneText(-180), "L.T.=U.T.-12h");
}

TEST(MappaLocal, ASiteOffTheEarthStopsAtStartUpAsAnIncompleteSiteFile) {
    // Longitude or latitude 1e308 would be shown as a time zone of
    // -9223372036854 hours or a latitude of 153722867280912930 degrees.
    for (const char* site :
         {"1e308,42.8666,\"CASPER              \"", "-106.3131,1e308,\"CASPER              \""}) {
        const testsupport::ProgramRun r = runMappa(site, "");
        EXPECT_EQ(r.line(1), "The site file COORDGEO is missing or incomplete: run setup once.")
            << site;
        EXPECT_EQ(r.status.rfind("failed", 0), 0u) << site << ": " << r.status;
    }
}

} // namespace
} // namespace vesk::outside
