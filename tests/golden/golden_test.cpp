// Golden screens: every case of cases.tsv is run through vesk-script in a
// fresh directory (the delivered files, and the case's site file as
// COORDGEO), and its final screen is compared cell for cell with the
// committed dumps screens/NAME.text and screens/NAME.attrs, and for a case
// with a picture pixel for pixel with screens/NAME.png. What differs is
// written to build/golden-differences/ for a person to look at. With
// VESK_REGENERATE_GOLDEN=1 the committed files are written from the run instead.
#include "platform/picture_png.hpp"
#include "tests/golden/golden_cases.hpp"
#include "tests/golden/golden_picture.hpp"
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

/// A case as gtest names it.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.name;
}

namespace {

namespace fs = std::filesystem;

const fs::path kScreens = fs::path(VESK_GOLDEN_DIR) / "screens";
/// Where a failing case leaves what it saw.
const fs::path kDifferences = fs::path(VESK_BINARY_DIR) / "golden-differences";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<GoldenCase> goldenCases() {
    std::vector<std::string> problems; // reported by GoldenCases.AreWellFormed
    return readGoldenCases(readFile(fs::path(VESK_GOLDEN_DIR) / "cases.tsv"), problems);
}

bool regenerating() {
    const char* regenerate = std::getenv("VESK_REGENERATE_GOLDEN");
    return regenerate != nullptr && std::string(regenerate) == "1";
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

/// What a case's run left: the text layer and, for a picture case, the picture.
struct CaseScreen {
    std::string text, attrs;
    platform::Picture picture;
};

/// Runs the case through vesk-script in a fresh directory holding every
/// delivered file of the build and the case's site file.
void runCase(const GoldenCase& c, CaseScreen& screen) {
    std::string pattern = (fs::temp_directory_path() / "golden-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path directory = pattern;
    for (const fs::directory_entry& delivered :
         fs::directory_iterator(fs::path(VESK_BINARY_DIR) / "delivered")) {
        if (delivered.is_regular_file()) {
            fs::copy_file(delivered.path(), directory / delivered.path().filename());
        }
    }
    if (c.site != "-") {
        fs::copy_file(fs::path(VESK_GOLDEN_DIR) / "sites" / c.site, directory / "COORDGEO");
    }
    const fs::path output = directory / "golden-output";
    fs::create_directory(output);
    std::ostringstream command;
    command << VESK_BINARY_DIR << "/bin/vesk-script --dir " << quoted(directory.string())
            << " --clock " << quoted(c.clock) << " --text " << quoted((output / "text").string())
            << " --attrs " << quoted((output / "attrs").string());
    if (c.picture) {
        command << " --png " << quoted((output / "picture.png").string());
    }
    if (c.follow) {
        command << " --follow";
    }
    if (c.choice != "-") {
        command << " --choice " << quoted(c.choice);
    }
    if (c.keys != "-") {
        command << " --keys " << quoted(c.keys);
    }
    command << " " << quoted(c.program) << " 2>&1";
    const commandline::CommandRun run = commandline::runCommand(command.str());
    screen.text = readFile(output / "text");
    screen.attrs = readFile(output / "attrs");
    std::string error;
    if (c.picture) {
        screen.picture = platform::loadPngPicture((output / "picture.png").string(), &error);
    }
    fs::remove_all(directory);
    ASSERT_TRUE(run.status == 0) << command.str() << "\n" << run.output;
    ASSERT_TRUE(!c.picture || !screen.picture.pixels.empty()) << error;
}

/// Rewrites the committed files of the case from its run.
void regenerate(const GoldenCase& c, const CaseScreen& screen) {
    writeFile(kScreens / (c.name + ".text"), screen.text);
    writeFile(kScreens / (c.name + ".attrs"), screen.attrs);
    const fs::path png = kScreens / (c.name + ".png");
    if (c.strips && !VESK_GOLDEN_HAVE_STRIPS) {
        return; // the committed picture shows the strips this build lacks: kept
    }
    if (c.picture) {
        std::string error;
        ASSERT_TRUE(writeGoldenPicture(png.string(), screen.picture, &error)) << error;
    } else {
        fs::remove(png); // a case that no longer keeps its picture
    }
}

/// Removes what an earlier failing run of the case left.
void removeEarlierDifferences(const GoldenCase& c) {
    for (const char* suffix : {".text", ".attrs", ".png", ".difference.png"}) {
        fs::remove(kDifferences / (c.name + suffix));
    }
}

std::string caseTitle(const GoldenCase& c) {
    return c.name + " (" + c.program + ", keys " + c.keys + ")";
}

void expectTextLayerAsCommitted(const GoldenCase& c, const CaseScreen& screen) {
    const fs::path text = kScreens / (c.name + ".text");
    const fs::path attrs = kScreens / (c.name + ".attrs");
    ASSERT_TRUE(fs::exists(text) && fs::exists(attrs))
        << "no dumps for " << c.name << ": run VESK_REGENERATE_GOLDEN=1 ctest -R golden";
    const std::string differences =
        screenDifferences(screenFromDumps(readFile(text), readFile(attrs)),
                          screenFromDumps(screen.text, screen.attrs));
    if (differences.empty()) {
        return;
    }
    fs::create_directories(kDifferences);
    writeFile(kDifferences / (c.name + ".text"), screen.text);
    writeFile(kDifferences / (c.name + ".attrs"), screen.attrs);
    ADD_FAILURE() << caseTitle(c) << " differs from its dumps:\n"
                  << differences << "the new dumps: " << (kDifferences / (c.name + ".text"))
                  << " and .attrs";
}

void expectPictureAsCommitted(const GoldenCase& c, const CaseScreen& screen) {
    const fs::path committed = kScreens / (c.name + ".png");
    ASSERT_TRUE(fs::exists(committed))
        << "no picture for " << c.name << ": run VESK_REGENERATE_GOLDEN=1 ctest -R golden";
    std::string error;
    const platform::Picture expected = platform::loadPngPicture(committed.string(), &error);
    ASSERT_FALSE(expected.pixels.empty()) << error;
    const PictureDifference difference = comparePictures(expected, screen.picture);
    if (difference.differingPixels == 0) {
        return;
    }
    fs::create_directories(kDifferences);
    const fs::path newPicture = kDifferences / (c.name + ".png");
    const fs::path differences = kDifferences / (c.name + ".difference.png");
    EXPECT_TRUE(writeGoldenPicture(newPicture.string(), screen.picture, &error)) << error;
    EXPECT_TRUE(platform::writePicturePng(differences.string(),
                                          differencePicture(expected, screen.picture), &error))
        << error;
    ADD_FAILURE() << caseTitle(c) << " differs from its picture " << committed << ":\n"
                  << differenceText(difference, expected, screen.picture) << "\n"
                  << "the new picture:        " << newPicture << "\n"
                  << "the difference picture: " << differences
                  << " (the differing pixels in magenta, framed in yellow, over the committed "
                     "picture in grey)";
}

class GoldenScreen : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenScreen, MatchesItsDumpsAndPicture) {
    const GoldenCase& c = GetParam();
    CaseScreen screen;
    runCase(c, screen);
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    if (regenerating()) {
        regenerate(c, screen);
        GTEST_SKIP() << "written the dumps" << (c.picture ? " and the picture" : "") << " of "
                     << c.name << " in " << kScreens;
    }
    removeEarlierDifferences(c);
    expectTextLayerAsCommitted(c, screen);
    if (!c.picture) {
        return;
    }
    if (c.strips && !VESK_GOLDEN_HAVE_STRIPS) {
        GTEST_SKIP() << "the picture of " << c.name
                     << " shows the picture strips, which this build has not made (the Moon "
                        "photograph of kstars-data is missing); its text layer was compared";
    }
    expectPictureAsCommitted(c, screen);
}

INSTANTIATE_TEST_SUITE_P(golden, GoldenScreen, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return info.param.name;
                         });

// Every line of cases.tsv is a case: none is left out unseen.
TEST(GoldenCases, AreWellFormed) {
    std::vector<std::string> problems;
    readGoldenCases(readFile(fs::path(VESK_GOLDEN_DIR) / "cases.tsv"), problems);
    for (const std::string& problem : problems) {
        ADD_FAILURE() << problem;
    }
}

} // namespace
} // namespace vesk::golden
