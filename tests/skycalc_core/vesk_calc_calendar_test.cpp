// vesk-calc jd, caldate, easter and lst from the command line: output rows,
// and exit status 2 with a usage line for every bad argument.
#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using vesk::commandline::CommandRun;

/// Runs vesk-calc; `streams` picks what is read: standard output alone, or
/// (with "2>&1 >/dev/null") the error stream alone.
CommandRun vesk(const std::string& arguments, const std::string& streams = "2>/dev/null") {
    return vesk::commandline::runCommand(vesk::commandline::veskCalcCommand(arguments) + " " +
                                         streams);
}

TEST(VeskCalcCalendar, Rows) {
    const struct {
        const char* arguments;
        const char* output;
    } cases[] = {
        {"jd 1 1 2000 12 0 0", "julianDay\n2451545\n"},
        {"jd 1 1 -4713 12 0 0", "julianDay\n0\n"}, // 4713 BC
        {"jd 10 15 1582", "julianDay\n2299160.5\n"},
        {"caldate 2451545.0416666667", "month\tday\tyear\thours\tminutes\tseconds\n"
                                       "1\t1\t2000\t12\t59\t59\n"},
        {"caldate 1721057.5", "month\tday\tyear\thours\tminutes\tseconds\n1\t1\t-1\t0\t0\t0\n"},
        {"easter 2000", "month\tday\n4\t23\n"},
        {"easter 1818", "month\tday\n3\t22\n"},
    };
    for (const auto& c : cases) {
        const CommandRun run = vesk(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_EQ(run.output, c.output) << c.arguments;
    }
    const CommandRun lst = vesk("lst 4 10 1987 0 0 0 0");
    ASSERT_EQ(lst.status, 0);
    ASSERT_EQ(lst.output.rfind("lst\n", 0), 0u);
    EXPECT_NEAR(std::stod(lst.output.substr(4)) * 12 / 3.141592653589793, 13.1795, 0.00005);
}

TEST(VeskCalcCalendar, BadArgumentsExitWithTwo) {
    for (const char* arguments :
         {"jd", "jd 1 1", "jd 1 1 0", "jd 2 30 2000", "jd 1 1 -4714", "jd 1 1 2000 24 0 0",
          "jd 1 1 2000 12 0", "jd x 1 2000", "caldate", "caldate 0", "caldate 38245309.5",
          "caldate -5", "easter 1582", "easter", "easter 2000.5", "lst 1 1 2000 0 0 0",
          "lst 1 1 2000 0 0 0 181", "lst 1 1 2000 0 60 0 0", "nosuch"}) {
        const CommandRun run = vesk(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.output, "") << arguments;
    }
    // Months and days are whole numbers.
    for (const char* arguments : {"jd 2.5 1 2000", "jd 3 1.5 2000", "lst 1 1.5 2000 0 0 0 0"}) {
        EXPECT_EQ(vesk(arguments).status, 2) << arguments;
    }
}

// A refusal is one line on the error stream naming the subcommand's usage;
// --help names every subcommand.
TEST(VeskCalcCalendar, UsageLineAndHelp) {
    for (const char* arguments : {"jd 1 1", "caldate x", "easter 1582", "lst 1 1 2000 0 0 0"}) {
        const CommandRun run = vesk(arguments, "2>&1 >/dev/null");
        EXPECT_EQ(run.status, 2) << arguments;
        ASSERT_FALSE(run.output.empty()) << arguments;
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
        const std::string name = std::string(arguments).substr(0, std::string(arguments).find(' '));
        EXPECT_NE(run.output.find("usage: vesk-calc " + name + " <"), std::string::npos)
            << run.output;
    }
    const CommandRun help = vesk("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* name : {"jd", "caldate", "easter", "lst", "phases"}) {
        EXPECT_NE(help.output.find(std::string("vesk-calc ") + name + " <"), std::string::npos)
            << name;
    }
}

} // namespace
