// The command line of vesk-script.
#include "tools/vesk-script/options.hpp"

#include <gtest/gtest.h>

namespace vesk::script {
namespace {

TEST(ScriptOptions, ReadsEveryOption) {
    // `--bad-token` and `--follow` take no value: the word after each must be read as the next
    // option or as the program name.
    ScriptOptions o =
        parseScriptOptions({"--dir",       "d",        "--clock", "2024-02-29 23:59:58",
                            "--bad-token", "--choice", "A",       "--keys",
                            "x{Enter}",    "--text",   "t",       "--attrs",
                            "a",           "--png",    "p",       "--printer",
                            "pr",          "--events", "e",       "--follow",
                            "skycalc"});
    EXPECT_EQ(o.directory, "d");
    EXPECT_EQ(o.clock.year, 2024);
    EXPECT_EQ(o.clock.day, 29);
    EXPECT_EQ(o.clock.second, 58);
    EXPECT_TRUE(o.badToken);
    EXPECT_EQ(o.choiceLetter, "A");
    EXPECT_EQ(o.keys, "x{Enter}");
    // Joined into one string, so a value stored in the wrong field shows in a single comparison.
    EXPECT_EQ(o.textFile + "|" + o.attrsFile + "|" + o.pngFile + "|" + o.printerFile + "|" +
                  o.eventsFile,
              "t|a|p|pr|e");
    EXPECT_TRUE(o.follow);
    EXPECT_EQ(o.program, "skycalc");

    // With the program name alone, the clock defaults to noon in 2000, and the optional settings
    // stay off or empty.
    ScriptOptions plain = parseScriptOptions({"menu"});
    EXPECT_EQ(plain.clock.year, 2000);
    EXPECT_EQ(plain.clock.hour, 12);
    EXPECT_FALSE(plain.badToken);
    EXPECT_TRUE(plain.choiceLetter.empty());
}

TEST(ScriptOptions, RefusesBadArguments) {
    // The clock entries sit just past the limits: 30 February even in a leap year, 29 February in
    // a common year, hour 24, minute 60. The later ones break the fixed layout, with unpadded
    // fields or a T for the space.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--keys"},
        {"--frobnicate", "menu"},
        {"menu", "setup"},
        {"--choice", "AB", "menu"},
        {"--dir", "", "menu"},
        {"--clock", "2024-02-30 10:00:00", "menu"},
        {"--clock", "2023-02-29 10:00:00", "menu"},
        {"--clock", "2024-01-01 24:00:00", "menu"},
        {"--clock", "2024-01-01 10:60:00", "menu"},
        {"--clock", "2024-1-1 10:00:00", "menu"},
        {"--clock", "2024-01-01T10:00:00", "menu"},
        {"--clock", "yesterday", "menu"},
    };
    for (const std::vector<std::string>& arguments : bad) {
        // The empty list has no first element to print, hence the substitute label.
        EXPECT_THROW(parseScriptOptions(arguments), UsageError)
            << (arguments.empty() ? "(none)" : arguments[0]);
    }
}

} // namespace
} // namespace vesk::script
