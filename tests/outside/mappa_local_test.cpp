// MAPPA's local circumstances: the place panel and the printed lines, run
// headless on the eclipses of 2017, 2024 and 2026 from sites that see all,
// part or nothing of them (the Sun rising or setting during the eclipse, or
// down all along), with the site's height typed on the key line.
#include "outside/mappa/local_panel.hpp"
#include "outside/mappa/mappa_state.hpp"
#include "tests/outside/mappa_run.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace vesk::outside {
namespace {

using testsupport::ProgramRun;

const char* const casper = "-106.32,42.85,\"CASPER              \"";
const char* const rome = "12.5,41.9,\"ROMA                \"";

/// Seconds of a "hh:mm:ss" text.
double secondsOf(const std::string& clock) {
    int h = 0, m = 0, s = 0;
    EXPECT_EQ(std::sscanf(clock.c_str(), "%d:%d:%d", &h, &m, &s), 3) << clock;
    return h * 3600.0 + m * 60 + s;
}

/// The body rows of the place panel (rows 24-29, columns 34-79).
std::string panelBody(const ProgramRun& r) {
    std::string body;
    for (int row = 24; row <= 29; ++row) {
        body += r.text(row, 34, 46) + "\n";
    }
    return body;
}

/// The number after `label` on the screen row, or -1 when it is not there.
double numberAfter(const std::string& line, const std::string& label) {
    const std::size_t at = line.find(label);
    return at == std::string::npos ? -1 : std::stod(line.substr(at + label.size()));
}

// Casper, Wyoming (42.85° N, 106.32° W, 1560 m): C1 16:22:16, C2 17:42:38,
// C3 17:45:04, C4 19:09:25 U.T. (F. Espenak, EclipseWise), each within 2 s
// on the panel once the height is typed; all of it seen.
TEST(MappaLocal, CasperSeesAllOfItToTheSecondAtItsHeight) {
    const ProgramRun r = runMappa(eclipse2017, casper, "H1560{Enter}", "mappa_local_casper.png");
    EXPECT_EQ(r.text(22, 34, 16), "Site (+): CASPER");
    EXPECT_EQ(r.foreground(22, 34), 13);
    EXPECT_EQ(r.text(22, 68, 12), "L.T.=U.T.-7h");
    EXPECT_EQ(r.text(23, 34, 24), "42°51'N 106°19'W  1560 m");
    // Inside the path: the duration of totality here.
    EXPECT_EQ(r.text(23, 65, 15), "Totality 2m 26s");
    const char* labels[] = {"C1     ", "C2     ", "Max    ", "C3     ", "C4     "};
    const double published[] = {16 * 3600 + 22 * 60 + 16, 17 * 3600 + 42 * 60 + 38, 0,
                                17 * 3600 + 45 * 60 + 4, 19 * 3600 + 9 * 60 + 25};
    for (int i = 0; i < 5; ++i) {
        const int row = 24 + i;
        EXPECT_EQ(r.text(row, 34, 7), labels[i]) << row;
        // Local time seven hours before U.T.
        EXPECT_EQ(secondsOf(r.text(row, 51, 8)) - secondsOf(r.text(row, 42, 8)), 7 * 3600) << row;
        if (published[i] != 0) {
            EXPECT_NEAR(secondsOf(r.text(row, 51, 8)), published[i], 2) << r.line(row);
        }
        EXPECT_EQ(r.foreground(row, 34), 11) << row; // seen
    }
    EXPECT_EQ(r.text(24, 34, 30), "C1       9:22:16 16:22:16 +43°");
    EXPECT_EQ(r.text(26, 60, 4), "+54°");
    // The maximum's figures, named.
    EXPECT_EQ(r.text(29, 34, 43), "Maximum: magnitude 1.014, obscuration 1.000");

    // At sea level, as the site file leaves it, each contact a second later.
    const ProgramRun low = runMappa(eclipse2017, casper, "");
    EXPECT_EQ(low.text(23, 52, 3), "0 m");
    for (int row : {24, 25, 27, 28}) {
        const double later = secondsOf(low.text(row, 51, 8)) - secondsOf(r.text(row, 51, 8));
        EXPECT_GE(later, 0) << row;
        EXPECT_LE(later, 2) << row;
    }
}

TEST(MappaLocal, RomeSeesNothingOf2024AndNoMagnitudeIsGiven) {
    const ProgramRun r = runMappa(eclipse2024, rome, "");
    const std::string body = panelBody(r);
    EXPECT_EQ(r.text(24, 34, 22), "Not visible from here:");
    EXPECT_EQ(r.text(25, 34, 29), "the Sun is below the horizon.");
    EXPECT_EQ(r.foreground(24, 34), 12);
    // The contacts are there, each below the horizon and greyed.
    for (int row : {26, 27, 28}) {
        EXPECT_EQ(r.text(row, 60, 17), "below the horizon") << r.line(row);
        EXPECT_EQ(r.foreground(row, 34), 8);
    }
    EXPECT_EQ(r.text(27, 34, 3), "Max");
    EXPECT_EQ(body.find("agnitude"), std::string::npos) << body;
    EXPECT_EQ(body.find("obscuration"), std::string::npos) << body;
}

TEST(MappaLocal, RomeSeesTheSunSetDuring2026WithItsFigures) {
    const ProgramRun r = runMappa(eclipse2026, rome, "", "mappa_local_rome_2026.png");
    EXPECT_EQ(r.text(24, 34, 7), "C1     ");
    EXPECT_EQ(r.foreground(24, 34), 11);
    EXPECT_EQ(r.text(25, 34, 7), "Sunset ");
    EXPECT_EQ(r.foreground(25, 34), 14);
    // Sunset about 18:14:30 U.T. at sea level, the Sun 80 % covered then.
    EXPECT_NEAR(secondsOf(r.text(25, 51, 8)), 18 * 3600 + 14 * 60 + 30, 60);
    EXPECT_EQ(r.text(26, 34, 3), "Max");
    EXPECT_EQ(r.text(26, 60, 17), "below the horizon");
    EXPECT_EQ(r.text(28, 34, 11), "At sunset: ");
    EXPECT_NEAR(numberAfter(r.text(28, 34, 46), "magnitude "), 0.80, 0.03);
    EXPECT_GT(numberAfter(r.text(28, 34, 46), "obscuration "), 0.7);
    // The maximum after sunset gives no figures.
    EXPECT_EQ(panelBody(r).find("Maximum:"), std::string::npos);
}

TEST(MappaLocal, HonoluluSeesTheSunRiseDuring2017) {
    const ProgramRun r = runMappa(eclipse2017, "-157.86,21.31,\"HONOLULU            \"", "");
    EXPECT_EQ(r.text(22, 67, 13), "L.T.=U.T.-11h");
    EXPECT_EQ(r.text(24, 34, 3), "C1 ");
    EXPECT_EQ(r.text(24, 60, 17), "below the horizon");
    EXPECT_EQ(r.text(25, 34, 7), "Sunrise");
    EXPECT_EQ(r.text(26, 34, 3), "Max");
    EXPECT_EQ(r.foreground(26, 34), 11);
    EXPECT_EQ(r.text(28, 34, 12), "At sunrise: ");
    EXPECT_EQ(r.text(29, 34, 19), "Maximum: magnitude ");
    EXPECT_LT(numberAfter(r.text(28, 34, 46), "magnitude "),
              numberAfter(r.text(29, 34, 46), "magnitude "));
    EXPECT_GT(numberAfter(r.text(28, 34, 46), "magnitude "), 0.1);
}

TEST(MappaLocal, SydneySeesNoEclipse) {
    const ProgramRun r = runMappa(eclipse2017, "151.21,-33.87,\"SYDNEY              \"", "");
    EXPECT_EQ(r.text(24, 34, 46), "No eclipse here: the Moon passes the Sun by.  ");
    EXPECT_EQ(r.text(25, 34, 46), std::string(46, ' '));
    EXPECT_EQ(r.text(23, 65, 15), std::string(15, ' '));
}

TEST(MappaLocal, TheHeightIsAskedOnTheKeyLine) {
    // Beyond 12000 m: a beep, and the field again; Esc keeps the height.
    const ProgramRun refused = runMappa(eclipse2017, casper, "H20000{Enter}{Esc}");
    EXPECT_EQ(refused.beeps(), 1);
    EXPECT_EQ(refused.text(23, 52, 3), "0 m");
    EXPECT_EQ(refused.text(30, 1, 10), " Z path +/");
    // A second H starts from the height so far.
    const ProgramRun again = runMappa(eclipse2017, casper, "H800{Enter}H{Enter}");
    EXPECT_EQ(again.text(23, 52, 5), "800 m");
    const ProgramRun asking = runMappa(eclipse2017, casper, "H");
    EXPECT_EQ(asking.line(30).substr(0, 54),
              " Height of the site above sea level, metres (0-12000):");
}

TEST(MappaLocal, PrintedAfterThePathTable) {
    const ProgramRun r = runMappa(eclipse2017, casper, "H1560{Enter}P");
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
    EXPECT_NE(r.printer.find("Maximum: magnitude 1.014 (of the Sun's diameter),", at),
              std::string::npos);
    // The printed footer closes the page after them.
    EXPECT_LT(at, r.printer.rfind("\x1b"
                                  "E"));

    // Rome in 2026: the sunset among the events and its figures, not the maximum's.
    const ProgramRun sunset = runMappa(eclipse2026, rome, "P");
    const std::size_t from = sunset.printer.find("Local circumstances at ROMA");
    ASSERT_NE(from, std::string::npos);
    const std::string printed = sunset.printer.substr(from);
    EXPECT_NE(printed.find("Sunset                 19:14:"), std::string::npos) << printed;
    EXPECT_NE(printed.find("on the horizon"), std::string::npos);
    EXPECT_NE(printed.find("Maximum                19:24:"), std::string::npos);
    EXPECT_NE(printed.find("below the horizon"), std::string::npos);
    EXPECT_NE(printed.find("At sunset: magnitude 0.8"), std::string::npos);
    EXPECT_NE(printed.find("The maximum happens with the Sun below the horizon."),
              std::string::npos);
    EXPECT_EQ(printed.find("Maximum: magnitude"), std::string::npos);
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

TEST(MappaLocal, ASiteOffTheEarthStopsAtStartUpAsAnIncompleteSiteFile) {
    // Longitude or latitude 1e308 would be shown as a time zone of
    // -9223372036854 hours or a latitude of 153722867280912930 degrees.
    for (const char* site :
         {"1e308,42.8666,\"CASPER              \"", "-106.3131,1e308,\"CASPER              \""}) {
        const testsupport::ProgramRun r = runMappa(eclipse2017, site, "");
        EXPECT_EQ(r.line(1), "The site file COORDGEO is missing or incomplete: run setup once.")
            << site;
        EXPECT_EQ(r.status.rfind("failed", 0), 0u) << site << ": " << r.status;
    }
}

} // namespace
} // namespace vesk::outside
