// vesk-calc phases from the command line.
#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct ToolRun {
    int status = -1;
    std::vector<std::string> lines; ///< each with its line feed
};

ToolRun phases(const std::string& arguments) {
    const vesk::commandline::CommandRun command = vesk::commandline::runCommand(
        vesk::commandline::veskCalcCommand("phases " + arguments) + " 2>/dev/null");
    ToolRun run;
    run.status = command.status;
    for (std::size_t start = 0; start < command.output.size();) {
        const std::size_t end = command.output.find('\n', start);
        const std::size_t next = end == std::string::npos ? command.output.size() : end + 1;
        run.lines.push_back(command.output.substr(start, next - start));
        start = next;
    }
    return run;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream split(line.substr(0, line.find('\n')));
    for (std::string f; std::getline(split, f, '\t');) {
        out.push_back(f);
    }
    return out;
}

TEST(VeskCalcPhases, ExtremesThenEveryQuarterComputed) {
    const ToolRun run = phases("6 2000");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 11u); // header, min, max, eight quarters
    EXPECT_EQ(run.lines[0], "kind\tvalue\tjd\tyear\tmonth\tday\thour\tminute\n");
    EXPECT_EQ(fields(run.lines[1])[0], "min");
    EXPECT_EQ(fields(run.lines[2])[0], "max");
    // The quarters are not filtered by month: they start in May and end in July.
    const std::vector<std::string> first = fields(run.lines[3]);
    const std::vector<std::string> last = fields(run.lines[10]);
    EXPECT_EQ(first[0], "phase");
    EXPECT_EQ(first[4], "5");
    EXPECT_EQ(last[4], "7");
    // The new moon of 2 June 2000.
    const std::vector<std::string> newMoon = fields(run.lines[5]);
    EXPECT_EQ(newMoon[1], "0");
    EXPECT_EQ(newMoon[4], "6");
    EXPECT_EQ(newMoon[5], "2");
    EXPECT_EQ(newMoon[6], "12");
}

// The screens round a shown instant to the nearest minute; vesk-calc gives
// the instant unrounded: the new moon of 21 December 1900 at 23h 59.79m.
TEST(VeskCalcPhases, InstantsAreNotRounded) {
    const ToolRun run = phases("12 1900");
    ASSERT_EQ(run.status, 0);
    bool found = false;
    for (const std::string& line : run.lines) {
        const std::vector<std::string> f = fields(line);
        if (f[0] == "phase" && f[1] == "0" && f[5] == "21") {
            found = true;
            EXPECT_EQ(f[6], "23");
            EXPECT_EQ(f[7].substr(0, 5), "59.79");
        }
    }
    EXPECT_TRUE(found);
}

TEST(VeskCalcPhases, InvalidMonthOrYearExitsWithTwo) {
    for (const char* arguments : {"13 99", "12 1899", "1 2201", "0 2000", "6", "", "x 2000"}) {
        EXPECT_EQ(phases(arguments).status, 2) << arguments;
    }
    EXPECT_EQ(phases("1 1900").status, 0);
    EXPECT_EQ(phases("12 2200").status, 0);
}

} // namespace
