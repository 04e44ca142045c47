#include "tools/build-help/help_builder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using vesk::tools::buildHelpFile;
using vesk::tools::HelpSourceError;

TEST(BuildHelp, PlacesTopicsAtTheirRecordsInCodePage437) {
    const std::string file =
        buildHelpFile({{"b.txt", "@topic 4-5 second\n\xE2\x95\x94\xE2\x95\x90 25\xC2\xB0\r\n"},
                       {"a.txt", "@topic 1-2 first\nline one\n"}});
    ASSERT_EQ(file.size(), 5u * 72);
    EXPECT_EQ(file.substr(0, 72), "line one" + std::string(64, ' '));
    EXPECT_EQ(file.substr(72, 72), std::string(72, ' '));  // topic shorter than its range
    EXPECT_EQ(file.substr(144, 72), std::string(72, ' ')); // record 3 belongs to no topic
    EXPECT_EQ(file.substr(216, 6), "\xC9\xCD 25\xF8");
    EXPECT_EQ(file.substr(288), std::string(72, ' '));
}

TEST(BuildHelp, RefusesFaultySources) {
    const std::string longLine = "@topic 1-1 x\n" + std::string(73, 'a') + "\n";
    const std::string cases[] = {
        longLine,
        "@topic 1-1 x\nthe euro \xE2\x82\xAC sign\n", // not in code page 437
        "@topic 1-1 x\na\ttab\n",
        "@topic 1-1 x\none\ntwo\n", // more lines than records
        "text first\n@topic 1-1 x\n",
        "@topic 3 x\n",
        "@topic 5-2 x\n",
        "@topic 1-3 x\n@topic 3-4 y\n", // overlap
    };
    for (const std::string& text : cases) {
        EXPECT_THROW(buildHelpFile({{"s.txt", text}}), HelpSourceError) << text;
    }
    // 72 characters of code page 437 fit exactly, whatever their UTF-8 length.
    std::string full;
    for (int i = 0; i < 72; ++i) {
        full += "\xE2\x96\x91"; // light shade
    }
    EXPECT_EQ(buildHelpFile({{"s.txt", "@topic 1-1 x\n" + full + "\n"}}), std::string(72, '\xB0'));
}

TEST(BuildHelp, DeliveredHelpFileHoldsTheMenuTopic) {
    std::ifstream in(VESK_BINARY_DIR "/delivered/VESK.HLP", std::ios::binary);
    ASSERT_TRUE(in) << "the build makes delivered/VESK.HLP";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string file = bytes.str();
    ASSERT_EQ(file.size() % 72, 0u);
    ASSERT_GE(file.size(), 16u * 72);
    EXPECT_NE(file.substr(72, 72).find("main menu"), std::string::npos);
}
