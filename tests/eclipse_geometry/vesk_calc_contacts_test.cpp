// vesk-calc contacts, run as the user runs it: Casper's contacts of 2017 to
// the second, a partial eclipse and an unseen one, the Sun setting or rising
// during the eclipse and the events seen or not, a lunar eclipse, the ΔT
// used or given, the answer as JSON, and the refusals.
#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace vesk {
namespace {

const char* const header = "event\tjde\tyear\tmonth\tday\thourUt\taltitude\tazimuth\tmagnitude\t"
                           "obscuration\tephemeris\tdeltaTSeconds\tvisible";

using ContactsRun = commandline::TableRun;

ContactsRun runContacts(const std::string& arguments) {
    return commandline::runVeskCalcTable("contacts " + arguments);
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
        ASSERT_EQ(row.size(), 13u);
        EXPECT_EQ(row[12], "1"); // all of it seen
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
// Rome, 12 August 2026: the Sun sets at about 18:14:30 U.T. with 80 % of
// its diameter covered, before the maximum; 8 April 2024: nothing is seen.
TEST(VeskCalcContacts, SunsetDuringTheEclipseAndTheEventsSeenOrNot) {
    const ContactsRun r = runContacts("2026 sun 2 12.5 41.9 0");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(eventColumn(r),
              (std::vector<std::string>{"partialBegin", "sunset", "maximum", "partialEnd"}));
    const std::vector<std::string>& sunset = r.rows[1];
    EXPECT_NEAR(std::stod(sunset[5]) * 3600, seconds(18, 14, 30), 60);
    EXPECT_NEAR(std::stod(sunset[8]), 0.80, 0.03);
    EXPECT_GT(std::stod(sunset[9]), 0.7);
    // The centre 50' below the horizon, refracted: about a quarter degree.
    EXPECT_NEAR(std::stod(sunset[6]), -0.25, 0.1);
    const std::vector<std::string> visible = {r.rows[0][12], r.rows[1][12], r.rows[2][12],
                                              r.rows[3][12]};
    EXPECT_EQ(visible, (std::vector<std::string>{"1", "1", "0", "0"}));
    // The maximum keeps its figures, marked unseen.
    EXPECT_NEAR(std::stod(r.rows[2][8]), 0.96, 0.01);

    const ContactsRun night = runContacts("2024 sun 1 12.5 41.9 0");
    ASSERT_EQ(eventColumn(night),
              (std::vector<std::string>{"partialBegin", "maximum", "partialEnd"}));
    for (const auto& row : night.rows) {
        EXPECT_EQ(row[12], "0") << row[0];
    }
    // Honolulu, 21 August 2017: the Sun rises with the eclipse under way.
    const ContactsRun morning = runContacts("2017 sun 2 -157.86 21.31 0");
    EXPECT_EQ(eventColumn(morning),
              (std::vector<std::string>{"partialBegin", "sunrise", "maximum", "partialEnd"}));
    EXPECT_EQ(morning.rows[0][12], "0");
    EXPECT_EQ(morning.rows[1][12], "1");
}

TEST(VeskCalcContacts, TheAnswerAsJsonForScripts) {
    const commandline::CommandRun run = commandline::runCommand(
        commandline::veskCalcCommand("contacts 2026 sun 2 12.5 41.9 0 --json"));
    ASSERT_EQ(run.status, 0);
    const nlohmann::json answer = nlohmann::json::parse(run.output);
    EXPECT_EQ(answer["site"],
              (nlohmann::json{{"longitude", 12.5}, {"latitude", 41.9}, {"height", 0}}));
    EXPECT_EQ(answer["eclipse"],
              (nlohmann::json{{"year", 2026}, {"month", 8}, {"day", 12}, {"kind", "total"}}));
    EXPECT_EQ(answer["ephemeris"], "jpl");
    EXPECT_NEAR(answer["deltaTSeconds"].get<double>(), 69, 1);
    // The table's rows, one object each with its columns as keys.
    const ContactsRun table = runContacts("2026 sun 2 12.5 41.9 0");
    const nlohmann::json& events = answer["events"];
    ASSERT_EQ(events.size(), table.rows.size());
    std::vector<std::string> names;
    std::stringstream split(header);
    for (std::string name; std::getline(split, name, '\t');) {
        names.push_back(name);
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        const nlohmann::json& e = events[i];
        ASSERT_EQ(e.size(), names.size());
        for (std::size_t c = 0; c < names.size(); ++c) {
            const std::string& field = table.rows[i][c];
            const nlohmann::json& value = e.at(names[c]);
            if (names[c] == "visible") {
                EXPECT_EQ(value.get<bool>(), field == "1");
            } else if (names[c] == "event" || names[c] == "ephemeris") {
                EXPECT_EQ(value.get<std::string>(), field);
            } else if (field.empty()) {
                EXPECT_TRUE(value.is_null()) << names[c];
            } else {
                EXPECT_TRUE(value.is_number()) << names[c];
                EXPECT_EQ(value.get<double>(), std::stod(field)) << names[c];
            }
        }
    }
    EXPECT_EQ(events[1]["event"], "sunset");
    EXPECT_EQ(events[2]["visible"], false);

    // No eclipse seen: the same object with no events; a lunar eclipse
    // names its kind; a refusal writes no JSON.
    const nlohmann::json sydney = nlohmann::json::parse(
        commandline::runCommand(
            commandline::veskCalcCommand("contacts 2017 sun 2 151.21 -33.87 0 --json"))
            .output);
    EXPECT_TRUE(sydney["events"].empty());
    EXPECT_EQ(sydney["eclipse"]["kind"], "total");
    const nlohmann::json lunar = nlohmann::json::parse(
        commandline::runCommand(
            commandline::veskCalcCommand("contacts 2019 moon 1 12.5 41.9 20 --json"))
            .output);
    EXPECT_EQ(lunar["eclipse"]["kind"], "total");
    EXPECT_EQ(lunar["eclipse"]["day"], 21);
    EXPECT_EQ(lunar["events"].size(), 7u);
    const commandline::CommandRun refused = commandline::runCommand(
        commandline::veskCalcCommand("contacts 2017 sun 3 0 0 0 --json") + " 2>/dev/null");
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.output.empty());
}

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
    EXPECT_EQ(r.rows[4][12], "1");
    EXPECT_EQ(r.rows[6][12], "0"); // the Moon has set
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
              "[--delta-t SECONDS] [--json])\n");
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
