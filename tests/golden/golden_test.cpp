// Golden screens: every case of cases.tsv is run through vesk-script in a
// fresh directory (the delivered files, and the case's site file as
// COORDGEO), and its final screen is compared cell for cell with the
// committed dumps screens/NAME.text and screens/NAME.attrs. With
// VESK_REGENERATE_GOLDEN=1 the dumps are written from the run instead.
#include "tests/golden/golden_screen.hpp"
#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vesk::golden {
namespace {

namespace fs = std::filesystem;

/// One line of cases.tsv.
struct GoldenCase {
    std::string name;    ///< the dumps' file name, letters, digits and '_'
    std::string program; ///< as vesk-script knows it
    std::string choice;  ///< the choice letter of the shared block ("-": none)
    std::string clock;   ///< "YYYY-MM-DD HH:MM:SS"
    std::string site;    ///< a file of sites/ copied to COORDGEO ("-": none)
    std::string keys;    ///< the key script ("-": none)
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) {
        fields.push_back(field);
    }
    return fields;
}

/// The cases of cases.tsv: blank lines and lines starting with '#' skipped.
std::vector<GoldenCase> goldenCases() {
    std::vector<GoldenCase> cases;
    std::istringstream in(readFile(fs::path(VESK_GOLDEN_DIR) / "cases.tsv"));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::vector<std::string> f = fieldsOf(line);
        if (f.size() != 6) {
            ADD_FAILURE() << "cases.tsv: not six tab-separated fields: " << line;
            continue;
        }
        cases.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
    }
    return cases;
}

/// A case as gtest names it.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.name;
}

/// `text` quoted for the shell.
std::string quoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) {
        if (c == '\'') {
            q.append("'\\''");
        } else {
            q.push_back(c);
        }
    }
    q.push_back('\'');
    return q;
}

class GoldenScreen : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenScreen, MatchesItsDumpsCellForCell) {
    const GoldenCase& c = GetParam();
    std::string pattern = (fs::temp_directory_path() / "golden-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path directory = pattern;
    for (const char* delivered : {"VESK.HLP", "LOCALITA.ITA", "dati.vsk"}) {
        fs::copy_file(fs::path(VESK_BINARY_DIR) / "delivered" / delivered, directory / delivered);
    }
    if (c.site != "-") {
        fs::copy_file(fs::path(VESK_GOLDEN_DIR) / "sites" / c.site, directory / "COORDGEO");
    }
    const fs::path text = directory / "screen.text";
    const fs::path attrs = directory / "screen.attrs";
    std::ostringstream command;
    command << VESK_BINARY_DIR << "/bin/vesk-script --dir " << quoted(directory.string())
            << " --clock " << quoted(c.clock) << " --text " << quoted(text.string()) << " --attrs "
            << quoted(attrs.string());
    if (c.choice != "-") {
        command << " --choice " << quoted(c.choice);
    }
    if (c.keys != "-") {
        command << " --keys " << quoted(c.keys);
    }
    command << " " << quoted(c.program) << " 2>&1";
    const commandline::CommandRun run = commandline::runCommand(command.str());
    ASSERT_TRUE(run.status == 0) << command.str() << "\n" << run.output;
    const std::string actualText = readFile(text);
    const std::string actualAttrs = readFile(attrs);
    fs::remove_all(directory);

    const fs::path expectedText = fs::path(VESK_GOLDEN_DIR) / "screens" / (c.name + ".text");
    const fs::path expectedAttrs = fs::path(VESK_GOLDEN_DIR) / "screens" / (c.name + ".attrs");
    const char* regenerate = std::getenv("VESK_REGENERATE_GOLDEN");
    if (regenerate != nullptr && std::string(regenerate) == "1") {
        std::ofstream(expectedText, std::ios::binary) << actualText;
        std::ofstream(expectedAttrs, std::ios::binary) << actualAttrs;
        GTEST_SKIP() << "written " << expectedText << " and " << expectedAttrs;
    }
    ASSERT_TRUE(fs::exists(expectedText) && fs::exists(expectedAttrs))
        << "no dumps for " << c.name << ": run VESK_REGENERATE_GOLDEN=1 ctest -R golden";
    const std::string differences =
        screenDifferences(screenFromDumps(readFile(expectedText), readFile(expectedAttrs)),
                          screenFromDumps(actualText, actualAttrs));
    EXPECT_TRUE(differences.empty())
        << c.name << " (" << c.program << ", keys " << c.keys << ") differs from its dumps:\n"
        << differences;
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreen, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return info.param.name;
                         });

// The report names each differing cell with both characters and colours.
TEST(GoldenDifferences, NameTheDifferingCells) {
    const Screen expected = screenFromDumps("AB\n║C\n", "0e0e\n0e0e\n");
    EXPECT_EQ(screenDifferences(expected, expected), "");
    const Screen actual = screenFromDumps("AB\n║D\n", "0e0f\n0e0e\n");
    EXPECT_EQ(screenDifferences(expected, actual),
              "row 1, column 2: expected 'B' 0e, actual 'B' 0f\n"
              "row 2, column 2: expected 'C' 0e, actual 'D' 0e\n");
    EXPECT_EQ(screenDifferences(expected, actual, 1),
              "row 1, column 2: expected 'B' 0e, actual 'B' 0f\n"
              "... and 1 more differing cells\n");
    const Screen shorter = screenFromDumps("AB\n", "0e0e\n");
    EXPECT_NE(screenDifferences(expected, shorter).find("expected 2 rows, actual 1"),
              std::string::npos);
}

} // namespace
} // namespace vesk::golden
