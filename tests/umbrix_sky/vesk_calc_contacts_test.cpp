// vesk-calc contacts, run as the user runs it.
#include "tests/support/command_run.hpp"
#include "umbrix/core/eclipse_search.hpp"
#include "umbrix/core/local_circumstances.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vesk::umbrix {
namespace {

const char* const header =
    "event\tjde\tyear\tmonth\tday\thourUt\taltitude\tazimuth\tmagnitude\tobscuration";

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

TEST(VeskCalcContacts, TotalEclipseFromCasperRowByRowFromTheCore) {
    const ContactsRun r = runContacts("2017 sun 2 -106.3131 42.8666 1560");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.header, header);
    EXPECT_EQ(eventColumn(r), (std::vector<std::string>{"partialBegin", "centralBegin", "maximum",
                                                        "centralEnd", "partialEnd"}));

    EclipseSearchState search;
    search.body = Body::sun;
    searchEclipses(2017, search);
    const std::vector<LocalContact> core = localCircumstances(
        search.eclipseTable[1], false, search.deltaTDays, {-106.3131, 42.8666, 1560});
    ASSERT_EQ(core.size(), r.rows.size());
    for (std::size_t i = 0; i < core.size(); ++i) {
        const std::vector<std::string>& row = r.rows[i];
        ASSERT_EQ(row.size(), 10u);
        EXPECT_EQ(std::stod(row[1]), core[i].jde);
        EXPECT_EQ(row[2], "2017");
        EXPECT_EQ(row[3], "8");
        EXPECT_EQ(row[4], "21");
        EXPECT_NEAR(std::stod(row[5]), (core[i].jde - search.deltaTDays - 2457986.5) * 24, 1e-8);
        EXPECT_EQ(std::stod(row[6]), core[i].altitude);
        EXPECT_EQ(std::stod(row[7]), core[i].azimuth);
        const bool maximum = row[0] == "maximum";
        EXPECT_EQ(row[8].empty(), !maximum);
        EXPECT_EQ(row[9].empty(), !maximum);
    }
    // The program's first contact, 16:20:26 U.T. (its delta T is 81 s above
    // the true one; the true contact is at 16:22:17); totality of 2 min 27 s (the true one 2 min 26
    // s) with the Sun 54 degrees high in the south-east; the whole Sun covered.
    EXPECT_NEAR(std::stod(r.rows[0][5]), 16 + 20 / 60.0 + 26.3 / 3600, 0.1 / 3600);
    EXPECT_NEAR((std::stod(r.rows[3][1]) - std::stod(r.rows[1][1])) * 86400, 147.4, 0.1);
    EXPECT_NEAR(std::stod(r.rows[2][6]), 53.8, 0.05);
    EXPECT_GT(std::stod(r.rows[2][8]), 1);
    EXPECT_EQ(r.rows[2][9], "1");
}

TEST(VeskCalcContacts, OutsideThePathNoCentralRowsAndUnseenGivesTheHeaderAlone) {
    // Denver lies south of the path: a partial eclipse, 93 % of the Sun's
    // diameter and 92 % of its disc covered.
    const ContactsRun denver = runContacts("2017 sun 2 -104.99 39.74 1600");
    ASSERT_EQ(denver.status, 0);
    EXPECT_EQ(eventColumn(denver),
              (std::vector<std::string>{"partialBegin", "maximum", "partialEnd"}));
    EXPECT_NEAR(std::stod(denver.rows[1][8]), 0.930, 0.001);
    EXPECT_NEAR(std::stod(denver.rows[1][9]), 0.919, 0.001);

    // From Sydney the Moon never touches the Sun.
    const ContactsRun sydney = runContacts("2017 sun 2 151.21 -33.87 0");
    EXPECT_EQ(sydney.status, 0);
    EXPECT_EQ(sydney.header, header);
    EXPECT_TRUE(sydney.rows.empty());
}

TEST(VeskCalcContacts, LunarEclipseEveryPhaseWithTheMoonsAltitude) {
    // 2019 January 21 from Rome: the Moon sets during the partial phase.
    const ContactsRun r = runContacts("2019 moon 1 12.5 41.9 20");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(eventColumn(r),
              (std::vector<std::string>{"penumbralBegin", "partialBegin", "totalBegin", "maximum",
                                        "totalEnd", "partialEnd", "penumbralEnd"}));
    for (const auto& row : r.rows) {
        EXPECT_TRUE(row[8].empty() && row[9].empty()) << row[0];
    }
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

TEST(VeskCalcContacts, BadArgumentsAreRefused) {
    const char* cases[] = {
        "2017 sun 2 0 0",       // too few
        "2017 sun 2 0 0 0 0",   // too many
        "2017 venus 1 0 0 0",   // no such body
        "2017 sun 0 0 0 0",     // eclipses count from 1
        "2017 sun 3 0 0 0",     // 2017 lists two solar eclipses
        "2017 sun 1.5 0 0 0",   // not a whole number
        "6501 sun 1 0 0 0",     // beyond the years searched
        "year sun 1 0 0 0",     // not a number
        "2017 sun 1 180.5 0 0", // longitude beyond 180
        "2017 sun 1 0 90 0",    // latitude beyond 89.999
        "2017 sun 1 0 0 -1",    // height below 0
        "2017 sun 1 0 0 12001", // height above 12000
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
              "vesk-calc contacts <year> <sun|moon> <n> <longitude> <latitude> <heightMetres>)\n");
    // The year as typed: -1 and 0 are both 1 BC; the limits themselves are searched.
    EXPECT_EQ(runContacts("-1 sun 1 0 0 0").rows, runContacts("0 sun 1 0 0 0").rows);
    EXPECT_EQ(runContacts("-4713 moon 1 -180 -89.999 12000").status, 0);
}

} // namespace
} // namespace vesk::umbrix
