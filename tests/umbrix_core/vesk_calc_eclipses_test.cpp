// vesk-calc eclipses and deltat, run as the user runs them.
#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vesk {
namespace {

using commandline::CommandRun;

// Runs the vesk-calc program through the shell and checks its exit status and tab-separated
// output, for yearly eclipse lists and for single Delta T values. runCalc drops standard error, so
// the tests see standard output alone. Accepted arguments must give status 0, while refused ones
// must give status 2 and leave standard output empty.
CommandRun runCalc(const std::string& arguments) {
    return commandline::runCommand(commandline::veskCalcCommand(arguments) + " 2>/dev/null");
}

int lines(const std::string& text) {
    int n = 0;
    for (char c : text) {
        n += c == '\n';
    }
    return n;
}

TEST(VeskCalcEclipses, OneYearHasAHeaderAndOneRowPerSlot) {
    const CommandRun r = runCalc("eclipses 1991 moon");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.output.substr(0, r.output.find('\n')),
              "jde\tu\tgamma\tday\tmonth\tyear\thourTdt\tphaseClass\ttypeText\tvisibilityText\t"
              "hourWhole\tminutes\tmagnitude\tmoonMeanAnomaly");
    // The header and the four lunar eclipses of 1991; each must end in a newline to be counted.
    EXPECT_EQ(lines(r.output), 5);
    // Text fields lose their trailing blanks, keep their leading ones.
    EXPECT_NE(r.output.find("\t21\t12\t1991\t"), std::string::npos);
    EXPECT_NE(r.output.find("\tPARTIAL ECLIPSE OF UMBRA\t        S,N\t10\t"), std::string::npos);
}

TEST(VeskCalcEclipses, TypedYearMinusOneIsYearZero) {
    const CommandRun r = runCalc("eclipses -1 sun");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(runCalc("eclipses 0 sun").output, r.output);
}

TEST(VeskCalcEclipses, AllYearsStartWithTheTypedYear) {
    const CommandRun r = runCalc("eclipses --all sun");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.output.rfind("typedYear\tjde\t", 0), 0u);
    // The leading newline ties the number to the first column, which holds the typed year -4713
    // and not the search year -4712.
    EXPECT_NE(r.output.find("\n-4713\t"), std::string::npos);
    EXPECT_NE(r.output.find("\n6500\t"), std::string::npos);
    EXPECT_EQ(r.output.find("\n6501\t"), std::string::npos);
}

TEST(VeskCalcEclipses, BadArgumentsExitWithStatusTwo) {
    for (const char* args : {"eclipses 6501 sun", "eclipses -4714 moon", "eclipses 1991 mars",
                             "eclipses 19x1 sun", "eclipses 1991", "deltat", "deltat abc",
                             "deltat 1e39", "deltat 9e18", "deltat 6501", "deltat -4714"}) {
        const CommandRun r = runCalc(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.output, "") << args;
    }
    // Both ends of the range are accepted, so the refusals above begin exactly one year beyond
    // them.
    EXPECT_EQ(runCalc("eclipses 6500 sun").status, 0);
    EXPECT_EQ(runCalc("eclipses -4713 moon").status, 0);
    EXPECT_EQ(runCalc("deltat -4713").status, 0);
    EXPECT_EQ(runCalc("deltat 6500").status, 0);
}

TEST(VeskCalcDeltaT, OneValueInDays) {
    // About 58.2 seconds: 0.00067404 * 86400. The text is compared digit for digit.
    EXPECT_EQ(runCalc("deltat 1990").output, "deltaTDays\n0.0006740355625881543\n");
}

} // namespace
} // namespace vesk
