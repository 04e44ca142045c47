// vesk-calc sky, run as the user runs it.
#include "tests/support/command_run.hpp"
#include "umbrix/core/circumstances.hpp"
#include "umbrix/core/site_view.hpp"
#include "umbrix/core/sun_moon_geocentric.hpp"
#include "umbrix/core/view_geometry.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vesk::umbrix {
namespace {

struct CalcRun {
    int status = -1;
    std::vector<std::pair<std::string, std::string>> rows; ///< name, value after the header
    std::string header;
};

CalcRun runSky(const std::string& arguments) {
    CalcRun run;
    const commandline::CommandRun result =
        commandline::runCommand(commandline::veskCalcCommand("sky " + arguments) + " 2>/dev/null");
    run.status = result.status;
    const std::string& out = result.output;
    std::istringstream lines(out);
    std::string line;
    std::getline(lines, run.header);
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        run.rows.emplace_back(line.substr(0, tab),
                              tab == std::string::npos ? "" : line.substr(tab + 1));
    }
    return run;
}

TEST(VeskCalcSky, OneRowPerFieldInTableOrderWithTheCoresValues) {
    // Casper, 2017 August 21, 16:30 U.T.
    const CalcRun r =
        runSky("2457987.1892410274 sun 2457986.5 16.5 -106.3131 42.8666 1560 1013 18");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.header, "name\tvalue");

    SkyState sky;
    computeGeocentric(sky, 2457987.1892410274, false);
    computeSiteView(sky, midnightCenturies(2457986.5), 16.5, -106.3131, 42.8666, 1560, 1013, 18);
    const ViewGeometry view = computeViewGeometry(sky, false, 0, viewConstantsFor(12));
    const std::vector<std::pair<std::string, double>> expected = {
        {"centuries", sky.centuries},
        {"nutationLongitude", sky.nutationLongitude},
        {"nutationObliquity", sky.nutationObliquity},
        {"obliquity", sky.obliquity},
        {"sunLongitude", sky.sunLongitude},
        {"sunDistance", sky.sunDistance},
        {"targetRa", sky.targetRa},
        {"targetDec", sky.targetDec},
        {"moonRa", sky.moonRa},
        {"moonDec", sky.moonDec},
        {"moonParallax", sky.moonParallax},
        {"sinTargetParallax", sky.sinTargetParallax},
        {"sinMoonParallax", sky.sinMoonParallax},
        {"siteRhoSin", sky.siteRhoSin},
        {"siteRhoCos", sky.siteRhoCos},
        {"siderealTime", sky.siderealTime},
        {"targetTopoRa", sky.targetTopoRa},
        {"targetTopoDec", sky.targetTopoDec},
        {"moonTopoRa", sky.moonTopoRa},
        {"moonTopoDec", sky.moonTopoDec},
        {"targetAzimuth", sky.targetAzimuth},
        {"moonAzimuth", sky.moonAzimuth},
        {"targetAltitude", sky.targetAltitude},
        {"moonTrueAltitude", sky.moonTrueAltitude},
        {"moonAltitude", sky.moonAltitude},
        {"refraction", sky.refraction},
        {"moonSemidiameter", sky.moonSemidiameter},
        {"sunSemidiameter", sky.sunSemidiameter},
        {"targetPlotAzimuth", view.targetPlotAzimuth},
        {"moonPlotAzimuth", view.moonPlotAzimuth},
        {"azimuthOffset", view.azimuthOffset},
        {"altitudeOffset", view.altitudeOffset},
        {"separation", view.separation},
        {"penumbraRadius", view.penumbraRadius},
        {"umbraRadius", view.umbraRadius},
        {"viewHeight", view.viewHeight},
        {"viewWidth", view.viewWidth},
        {"degreesPerPixel", view.degreesPerPixel},
        {"tickUnit", view.tickUnit},
        {"viewLeft", view.viewLeft},
        {"viewRight", view.viewRight},
        {"viewBottom", view.viewBottom},
        {"viewTop", view.viewTop},
        {"targetDiscRadius", view.targetDiscRadius},
        {"moonDiscRadius", view.moonDiscRadius},
        {"directionAngle", view.directionAngle},
    };
    ASSERT_EQ(r.rows.size(), expected.size() + 3);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.rows[i].first, expected[i].first);
        EXPECT_EQ(std::stod(r.rows[i].second), expected[i].second) << expected[i].first;
    }
    const std::size_t last = expected.size();
    EXPECT_EQ(r.rows[last], std::make_pair(std::string("visible"), std::string("VISIBLE")));
    EXPECT_EQ(r.rows[last + 1], std::make_pair(std::string("discsOverlap"), std::string("1")));
    EXPECT_EQ(r.rows[last + 2], std::make_pair(std::string("isTotal"), std::string("0")));

    // The verdict is written without the blanks that centre it on the screen;
    // at 06:00 U.T. the Sun is below Casper's horizon.
    const CalcRun night = runSky("2457986.7517361 sun 2457986.5 6 -106.3131 42.8666 1560 1013 18");
    ASSERT_EQ(night.status, 0);
    ASSERT_EQ(night.rows.size(), expected.size() + 3);
    EXPECT_EQ(night.rows[last], std::make_pair(std::string("visible"), std::string("NOT VISIBLE")));
}

TEST(VeskCalcSky, MoonChoosesTheShadowAndUSetsItsRadii) {
    // 2000 January 21, total lunar eclipse, seen from Rome at 04:44 U.T.
    const CalcRun r = runSky("2451564.698 moon 2451564.5 4.733 12.5 41.9 0 1013 18 -0.0049");
    ASSERT_EQ(r.status, 0);
    std::string penumbra, umbra, total, visible;
    for (const auto& [name, value] : r.rows) {
        if (name == "penumbraRadius")
            penumbra = value;
        if (name == "umbraRadius")
            umbra = value;
        if (name == "isTotal")
            total = value;
        if (name == "visible")
            visible = value;
    }
    EXPECT_DOUBLE_EQ(std::stod(penumbra), 1.2847 - 0.0049);
    EXPECT_DOUBLE_EQ(std::stod(umbra), 0.7404 + 0.0049);
    EXPECT_EQ(total, "1");
    EXPECT_EQ(visible, "VISIBLE");
}

TEST(VeskCalcSky, BadArgumentsAreRefused) {
    const char* cases[] = {
        "2451545 sun 2451544.5 12 0 0 0 1013",        // too few
        "2451545 sun 2451544.5 12 0 0 0 1013 18 0 1", // too many
        "2451545 venus 2451544.5 12 0 0 0 1013 18",   // no such body
        "2451545 sun 2451544.5 12 0 90 0 1013 18",    // latitude beyond 89.999
        "2451545 sun 2451544.5 12 180.5 0 0 1013 18", // longitude beyond 180
        "2451545 sun 2451544.5 12 0 0 -1 1013 18",    // height below 0
        "2451545 sun 2451544.5 12 0 0 0 979 18",      // pressure below 980
        "2451545 sun 2451544.5 12 0 0 0 1013 61",     // temperature above 60
        "2451545 sun 2451544.5 noon 0 0 0 1013 18",   // not a number
        "2451545 sun 2451544.5 12 0 0 0 1013 18 nan", // u not finite
    };
    for (const char* arguments : cases) {
        SCOPED_TRACE(arguments);
        const CalcRun r = runSky(arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.header.empty());
    }
    EXPECT_EQ(runSky("2451545 sun 2451544.5 12 -180 -89.999 12000 1045 -60").status, 0);
}

} // namespace
} // namespace vesk::umbrix
