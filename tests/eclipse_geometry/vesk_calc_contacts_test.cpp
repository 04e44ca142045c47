// vesk-calc contacts, run as the user runs it: Casper's contacts of 2017 to
// the second, a partial eclipse and an unseen one, a lunar eclipse, the ΔT
// used or given, and the refusals.
#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace vesk {
namespace {

const char* const header = "event\tjde\tyear\tmonth\tday\thourUt\taltitude\tazimuth\tmagnitude\t"
                           "obscuration\tephemeris\tdeltaTSeconds";

struct ContactsRun {
    int status = -1;
    std::string header;
    std::vector<std::vector<std::string>> rows; ///< fields of each line after the header
};

ContactsRun runContacts(const std::string& arguments) {
    const commandline::CommandRun result = commandline::runCommand(
        commandline::veskCalcCommand("contacts " + arguments) + " 2>/dev/null");
    ContactsRun run;
    run.status = result.status;
    std::istringstream lines(result.output);
    std::getline(lines, run.header);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(field);
        }
        if (!line.empty() && line.back() == '\t') {
            fields.emplace_back();
        }
        run.rows.push_back(fields);
    }
    return run;
}

std::vector<std::string> eventColumn(const ContactsRun& run) {
    std::vector<std::string> events;
    for (const auto& row : run.rows) {
        events.push_back(row.at(0));
    }
    return events;
}

double seconds(int h, int m, int s) {
    return h * 3600.0 + m * 60.0 + s;
}

// Casper, Wyoming (42.85° N, 106.32° W, 1560 m): C1 16:22:16, C2 17:42:38,
// C3 17:45:04, C4 19:09:25 U.T. (F. Espenak, EclipseWise).
TEST(VeskCalcContacts, CasperToTheSecond) {
    const ContactsRun r = runContacts("2017 sun 2 -106.32 42.85 1560");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.header, header);
    EXPECT_EQ(eventColumn(r), (std::vector<std::string>{"partialBegin", "centralBegin", "maximum",
                                                        "centralEnd", "partialEnd"}));
    const double published[] = {seconds(16, 22, 16), seconds(17, 42, 38), 0, seconds(17, 45, 4),
                                seconds(19, 9, 25)};
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        const std::vector<std::string>& row = r.rows[i];
        ASSERT_EQ(row.size(), 12u);
        EXPECT_EQ(row[2], "2017");
        EXPECT_EQ(row[3], "8");
        EXPECT_EQ(row[4], "21");
        if (published[i] != 0) {
            EXPECT_NEAR(std::stod(row[5]) * 3600, published[i], 2) << row[0];
        }
        // The T.D.T. instant is the U.T. one with the ΔT of the row.
        EXPECT_NEAR((std::stod(row[1]) - 2457986.5) * 86400 - std::stod(row[11]),
                    std::stod(row[5]) * 3600, 1e-3);
        EXPECT_EQ(row[10], "jpl");
        EXPECT_NEAR(std::stod(row[11]), 69, 1);
        const bool maximum = row[0] == "maximum";
        EXPECT_EQ(row[8].empty(), !maximum);
        EXPECT_EQ(row[9].empty(), !maximum);
    }
    EXPECT_NEAR((std::stod(r.rows[3][1]) - std::stod(r.rows[1][1])) * 86400, 146, 1);
    EXPECT_NEAR(std::stod(r.rows[2][6]), 54, 0.5);
    EXPECT_GT(std::stod(r.rows[2][8]), 1);
    EXPECT_EQ(r.rows[2][9], "1");

    // With another ΔT the contacts keep their T.D.T. and move in U.T. (and a
    // little more: the Earth under the shadow has turned).
    const ContactsRun other = runContacts("2017 sun 2 -106.32 42.85 1560 --delta-t 100");
    ASSERT_EQ(other.rows.size(), 5u);
    EXPECT_EQ(other.rows[0][11], "100");
    EXPECT_GT(std::fabs(std::stod(other.rows[0][5]) - std::stod(r.rows[0][5])) * 3600, 5);
}

TEST(VeskCalcContacts, OutsideThePathNoCentralRowsAndUnseenGivesTheHeaderAlone) {
    // Denver lies south of the path: a partial eclipse, 93 % of the Sun's
    // diameter and 92 % of its disc covered.
    const ContactsRun denver = runContacts("2017 sun 2 -104.99 39.74 1600");
    ASSERT_EQ(denver.status, 0);
    EXPECT_EQ(eventColumn(denver),
              (std::vector<std::string>{"partialBegin", "maximum", "partialEnd"}));
    EXPECT_NEAR(std::stod(denver.rows[1][8]), 0.93, 0.01);
    EXPECT_NEAR(std::stod(denver.rows[1][9]), 0.92, 0.01);

    // From Sydney the Moon never touches the Sun.
    const ContactsRun sydney = runContacts("2017 sun 2 151.21 -33.87 0");
    EXPECT_EQ(sydney.status, 0);
    EXPECT_EQ(sydney.header, header);
    EXPECT_TRUE(sydney.rows.empty());
}

// 2019 January 21 from Rome: the Moon sets during the partial phase. NASA:
// greatest eclipse 05:12 U.T., partial phase 3h17m, totality 62 min.
TEST(VeskCalcContacts, LunarEclipseEveryPhaseWithTheMoonsAltitude) {
    const ContactsRun r = runContacts("2019 moon 1 12.5 41.9 20");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(eventColumn(r),
              (std::vector<std::string>{"penumbralBegin", "partialBegin", "totalBegin", "maximum",
                                        "totalEnd", "partialEnd", "penumbralEnd"}));
    for (const auto& row : r.rows) {
        EXPECT_TRUE(row[8].empty() && row[9].empty()) << row[0];
        EXPECT_EQ(row[10], "jpl");
    }
    EXPECT_NEAR(std::stod(r.rows[3][5]), 5 + 12 / 60.0, 1 / 60.0);
    EXPECT_NEAR((std::stod(r.rows[5][1]) - std::stod(r.rows[1][1])) * 1440, 197, 1);
    EXPECT_NEAR((std::stod(r.rows[4][1]) - std::stod(r.rows[2][1])) * 1440, 62, 1);
    EXPECT_GT(std::stod(r.rows[4][6]), 0);
    EXPECT_LT(std::stod(r.rows[6][6]), 0);
    // The same instants from the other side of the Earth.
    const ContactsRun tokyo = runContacts("2019 moon 1 139.69 35.69 40");
    ASSERT_EQ(tokyo.rows.size(), r.rows.size());
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        EXPECT_EQ(tokyo.rows[i][1], r.rows[i][1]);
        EXPECT_NE(tokyo.rows[i][6], r.rows[i][6]);
    }
}

TEST(VeskCalcContacts, BadArgumentsAndYearsBeyondTheEphemerisAreRefused) {
    const char* cases[] = {
        "2017 sun 2 0 0",               // too few
        "2017 sun 2 0 0 0 0",           // too many
        "2017 venus 1 0 0 0",           // no such body
        "2017 sun 0 0 0 0",             // eclipses count from 1
        "2017 sun 3 0 0 0",             // 2017 lists two solar eclipses
        "2017 sun 1.5 0 0 0",           // not a whole number
        "6501 sun 1 0 0 0",             // beyond the years searched
        "year sun 1 0 0 0",             // not a number
        "2017 sun 1 180.5 0 0",         // longitude beyond 180
        "2017 sun 1 0 90 0",            // latitude beyond 89.999
        "2017 sun 1 0 0 -1",            // height below 0
        "2017 sun 1 0 0 12001",         // height above 12000
        "2017 sun 1 0 0 0 --delta-t",   // no seconds
        "2017 sun 1 0 0 0 --delta-t x", // not a number
        "5600 sun 1 0 0 0",             // beyond the ephemeris's files
    };
    for (const char* arguments : cases) {
        SCOPED_TRACE(arguments);
        const ContactsRun r = runContacts(arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.header.empty());
    }
    const commandline::CommandRun refusal = commandline::runCommand(
        commandline::veskCalcCommand("contacts 2017 sun 3 0 0 0") + " 2>&1 >/dev/null");
    EXPECT_EQ(refusal.output,
              "vesk-calc: the eclipse number must be from 1 to 2 for that year, not '3' (usage: "
              "vesk-calc contacts <year> <sun|moon> <n> <longitude> <latitude> <heightMetres> "
              "[--delta-t SECONDS])\n");
    const commandline::CommandRun far = commandline::runCommand(
        commandline::veskCalcCommand("contacts 5600 moon 1 0 0 0") + " 2>&1 >/dev/null");
    EXPECT_NE(far.output.find("no ephemeris of the"), std::string::npos) << far.output;
    EXPECT_NE(far.output.find("AD 5600"), std::string::npos) << far.output;
    // The year as typed: -1 and 0 are both 1 BC; the limits themselves are searched.
    EXPECT_EQ(runContacts("-1 sun 1 0 0 0").rows, runContacts("0 sun 1 0 0 0").rows);
    EXPECT_EQ(runContacts("-4713 moon 1 -180 -89.999 12000").status, 0);
}

} // namespace
} // namespace vesk
