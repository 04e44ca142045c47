// vesk-calc eclipses and deltat, run as the user runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct CalcRun {
    int status = -1;
    std::string out;
};

CalcRun runCalc(const std::string& arguments) {
    const std::string command =
        std::string(VESK_BINARY_DIR) + "/bin/vesk-calc " + arguments + " 2>/dev/null";
    CalcRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.out.append(buffer, n);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

int lines(const std::string& text) {
    int n = 0;
    for (char c : text) {
        n += c == '\n';
    }
    return n;
}

TEST(VeskCalcEclipses, OneYearHasAHeaderAndOneRowPerSlot) {
    const CalcRun r = runCalc("eclipses 1991 moon");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "jde\tu\tgamma\tday\tmonth\tyear\thourTdt\tphaseClass\ttypeText\tvisibilityText\t"
              "hourWhole\tminutes\tmagnitude\tmoonMeanAnomaly");
    EXPECT_EQ(lines(r.out), 5);
    // Text fields lose their trailing blanks, keep their leading ones.
    EXPECT_NE(r.out.find("\t21\t12\t1991\t"), std::string::npos);
    EXPECT_NE(r.out.find("\tPARTIAL ECLIPSE OF UMBRA\t        S,N\t10\t"), std::string::npos);
}

TEST(VeskCalcEclipses, TypedYearMinusOneIsYearZero) {
    const CalcRun r = runCalc("eclipses -1 sun");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(runCalc("eclipses 0 sun").out, r.out);
}

TEST(VeskCalcEclipses, AllYearsStartWithTheTypedYear) {
    const CalcRun r = runCalc("eclipses --all sun");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("typedYear\tjde\t", 0), 0u);
    EXPECT_NE(r.out.find("\n-4713\t"), std::string::npos);
    EXPECT_NE(r.out.find("\n6500\t"), std::string::npos);
    EXPECT_EQ(r.out.find("\n6501\t"), std::string::npos);
}

TEST(VeskCalcEclipses, BadArgumentsExitWithStatusTwo) {
    for (const char* args : {"eclipses 6501 sun", "eclipses -4714 moon", "eclipses 1991 mars",
                             "eclipses 19x1 sun", "eclipses 1991", "deltat", "deltat abc",
                             "deltat 1e39"}) { // beyond a single-precision year
        const CalcRun r = runCalc(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
    }
    EXPECT_EQ(runCalc("eclipses 6500 sun").status, 0);
    EXPECT_EQ(runCalc("eclipses -4713 moon").status, 0);
}

TEST(VeskCalcDeltaT, OneValueInDays) {
    EXPECT_EQ(runCalc("deltat 1990").out, "deltaTDays\n0.0006740355625881543\n");
}

} // namespace
