// Every argument of every vesk-calc subcommand: a value that is not finite or
// lies far outside any range is refused with one line and exit status 2.
#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vesk::commandline::CommandRun;
using vesk::commandline::runCommand;
using vesk::commandline::veskCalcCommand;

/// A line of arguments each subcommand accepts.
const std::map<std::string, std::string> kAcceptedLines = {
    {"calendar", "2026 -3.7 40.42 650"},
    {"caldate", "2451545"},
    {"contacts", "2017 sun 2 -100 40 100"},
    {"deltat", "2000"},
    {"easter", "2000"},
    {"eclipses", "2000 moon"},
    {"jd", "1 1 2000 12 0 0"},
    {"lst", "4 10 1987 0 0 0 0"},
    {"path", "2024 4 8 18.3 74"},
    {"phases", "1 2000"},
    {"sky", "2451545 sun 2451544.5 12 12.5 41.9 100 1013 15 0.01"},
};

// Extraction with >> skips runs of blanks, so the result holds no empty words, and an empty line
// gives an empty vector.
std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// Takes the subcommand names from the help text itself, so a new subcommand listed there fails
// here until kAcceptedLines has a line for it.
TEST(VeskCalcArguments, EverySubcommandIsCovered) {
    const CommandRun help = runCommand(veskCalcCommand("--help"));
    ASSERT_EQ(help.status, 0);
    std::istringstream lines(help.output);
    for (std::string line; std::getline(lines, line);) {
        const std::string lead = "  vesk-calc ";
        // rfind with position 0 can match only at the start of the line, which makes this a prefix
        // test.
        if (line.rfind(lead, 0) == 0) {
            const std::string name = wordsOf(line.substr(lead.size()))[0];
            EXPECT_EQ(kAcceptedLines.count(name), 1u) << name << " has no accepted line here";
        }
    }
}

TEST(VeskCalcArguments, NoValueOutsideItsDomainIsComputed) {
    for (const auto& [name, line] : kAcceptedLines) {
        const std::vector<std::string> words = wordsOf(line);
        // The unchanged line must succeed first; otherwise a status 2 below could come from the
        // line itself and not from the replaced word.
        ASSERT_EQ(runCommand(veskCalcCommand(name + " " + line) + " >/dev/null 2>&1").status, 0)
            << name << " " << line;
        for (std::size_t i = 0; i < words.size(); ++i) {
            // 1e39 is finite as a double but above the largest float, about 3.4e38, so it tests
            // the range and not only the check for finite values.
            for (const char* bad : {"nan", "-nan", "inf", "-inf", "1e39", "-1e39"}) {
                // A fresh copy each time keeps exactly one argument bad. The six words of jd thus
                // give 6 * 6 = 36 runs.
                std::vector<std::string> changed = words;
                changed[i] = bad;
                std::string arguments = name;
                for (const std::string& w : changed) {
                    arguments += " " + w;
                }
                // The order of the redirections matters: stderr first takes stdout's destination,
                // then stdout is discarded. Reversed, both would go to /dev/null.
                const CommandRun run = runCommand(veskCalcCommand(arguments) + " 2>&1 >/dev/null");
                EXPECT_EQ(run.status, 2) << arguments;
                EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << arguments << run.output;
            }
        }
    }
}

} // namespace
