// Print Screen in a scripted run: vesk-script's {PrtSc} keeps the screen
// as a PNG in printouts/ of the run directory, the very file --png writes
// of the same screen, at each form's own size with its 4:3 pixel shape;
// the program never sees the key; a picture that cannot be written says so.
#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using vesk::commandline::CommandRun;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The pHYs chunk's pixels per unit across and down ("" without one).
std::string pixelShape(const std::string& png) {
    const std::size_t at = png.find("pHYs");
    if (at == std::string::npos || at + 13 > png.size()) {
        return "";
    }
    const auto word = [&](std::size_t from) {
        unsigned long value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = value << 8 | static_cast<unsigned char>(png[from + i]);
        }
        return value;
    };
    return std::to_string(word(at + 4)) + ":" + std::to_string(word(at + 8));
}

class ScreenPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vesk_prtsc_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "run");
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// Runs the demo with `keys` in the run directory; the final screen as
    /// PNG, the text and the events beside it.
    CommandRun run(const std::string& keys) const {
        std::string command;
        for (const std::string& piece :
             {std::string("'"), std::string(VESK_SCRIPT_EXE), std::string("' --dir '"),
              (dir_ / "run").string(), std::string("' --keys '"), keys, std::string("' --png '"),
              (dir_ / "final.png").string(), std::string("' --text '"),
              (dir_ / "final.txt").string(), std::string("' --events '"),
              (dir_ / "events.txt").string(), std::string("' vesk-demo 2>&1")}) {
            command += piece;
        }
        return vesk::commandline::runCommand(command);
    }
    /// The files of printouts/, by name.
    std::vector<std::string> printouts() const {
        std::vector<std::string> names;
        if (fs::is_directory(dir_ / "run/printouts")) {
            for (const auto& entry : fs::directory_iterator(dir_ / "run/printouts")) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir_;
};

TEST_F(ScreenPicture, PrintScreenWritesWhatPngWritesOfTheSameScreen) {
    struct Case {
        const char* keys; ///< to the demo's page, then Print Screen
        int height;
        const char* shape; ///< pixels per unit across:down ("" for square pixels)
    } const cases[] = {
        {"{PrtSc}", 400, "6:5"},    // text: 640x400, pixels 1.2 times as tall as wide
        {" {PrtSc}", 480, ""},      // 640x480: square
        {"  {PrtSc}", 200, "12:5"}, // 640x200: 2.4 times as tall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        fs::remove_all(dir_ / "run/printouts");
        const CommandRun r = run(c.keys);
        EXPECT_EQ(r.output, "waiting\n");
        const std::vector<std::string> names = printouts();
        ASSERT_EQ(names.size(), 1u);
        // Named as the printouts are, by the run's clock and the program.
        EXPECT_TRUE(
            std::regex_match(names[0], std::regex(R"(2000-01-01_12-00-0\d_vesk-demo\.png)")))
            << names[0];
        const std::string saved = slurp(dir_ / "run/printouts" / names[0]);
        const std::string final = slurp(dir_ / "final.png");
        EXPECT_TRUE(saved == final) << "the saved screen differs from --png's";
        const std::size_t ihdr = saved.find("IHDR");
        ASSERT_NE(ihdr, std::string::npos);
        EXPECT_EQ(static_cast<unsigned char>(saved[ihdr + 10]) * 256 +
                      static_cast<unsigned char>(saved[ihdr + 11]),
                  c.height);
        EXPECT_EQ(pixelShape(saved), c.shape);
        EXPECT_NE(slurp(dir_ / "events.txt").find("notice Saved: printouts/" + names[0] + "\n"),
                  std::string::npos)
            << slurp(dir_ / "events.txt");
    }
}

TEST_F(ScreenPicture, TheProgramNeverSeesTheKey) {
    // Had the demo seen a key at each Print Screen it would have turned
    // its pages and ended; it waits on its first page with the same screen.
    run("{PrtSc}{C-F12}{PrtSc}");
    const std::string text = slurp(dir_ / "final.txt");
    run("");
    EXPECT_EQ(text, slurp(dir_ / "final.txt"));
    // Three in the same second: none overwrites another.
    fs::remove_all(dir_ / "run/printouts");
    run("{PrtSc}{PrtSc}{PrtSc}");
    const std::vector<std::string> names = printouts();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_TRUE(std::regex_search(names[1], std::regex(R"(-[23]\.png$)"))) << names[1];
}

TEST_F(ScreenPicture, APictureThatCannotBeWrittenSaysSo) {
    std::ofstream(dir_ / "run/printouts") << "a file where the folder would be";
    const CommandRun r = run("{PrtSc}");
    EXPECT_EQ(r.output, "waiting\n");
    const std::string events = slurp(dir_ / "events.txt");
    EXPECT_NE(events.find("notice Screen not saved: printouts: "), std::string::npos) << events;
    EXPECT_EQ(slurp(dir_ / "run/printouts"), "a file where the folder would be");
}

} // namespace
