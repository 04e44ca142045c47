// The screens of setup: the site choice, the own site, the video and mouse
// questions, and what the answers leave in COORDGEO.
#include "platform/cp437.hpp"
#include "setup/site_choice.hpp"
#include "setup/video_mouse.hpp"
#include "tests/setup/setup_fixture.hpp"

#include <gtest/gtest.h>

using namespace vesk::testing;
using vesk::platform::cp437FromUtf8;

namespace {

/// Beeps, the refusals of the fields (the key click and the editor's error
/// tone are music strings, not beeps).
int beeps(const HeadlessRun& run) {
    return run.countEvents("beep");
}

bool videoQuestionShown(const HeadlessRun& run) {
    return run.text(9, 24, 31) == "What video mode are you using ?";
}

} // namespace

TEST(SetupScreens, SiteScreenShowsTheListInItsColours) {
    SetupDirectory dir;
    HeadlessRun run("");
    runSetup(run);
    EXPECT_TRUE(run.backend.scriptUsedUp()); // waiting at the site number
    EXPECT_EQ(run.text(1, 1, 3), cp437FromUtf8("╔══"));
    EXPECT_EQ(run.text(2, 2, 77), "               LA VESK - Version 2.03 - Configuration program"
                                  "                ");
    EXPECT_EQ(run.foreground(2, 2), 15);
    EXPECT_EQ(run.background(2, 2), 13);
    EXPECT_EQ(run.text(4, 2, 8), "  CITY  ");
    EXPECT_EQ(run.background(4, 2), 11);
    EXPECT_EQ(run.text(5, 39, 1), cp437FromUtf8("╦"));
    EXPECT_EQ(run.text(12, 39, 1), cp437FromUtf8("║"));
    EXPECT_EQ(run.text(18, 39, 1), cp437FromUtf8("╩"));
    EXPECT_EQ(run.foreground(12, 39), 14);
    // Entry 1 in light red, entry 2 in yellow; 13 at the top of the right half.
    EXPECT_EQ(run.text(6, 3, 34), " 1) Rome         +12.496  +41.9028");
    EXPECT_EQ(run.foreground(6, 3), 12);
    EXPECT_EQ(run.text(7, 3, 34), " 2) Greenwich     -0.002  +51.4778");
    EXPECT_EQ(run.foreground(7, 3), 14);
    EXPECT_EQ(run.text(6, 42, 34), "13) New York     -74.006  +40.7128");
    EXPECT_EQ(run.text(16, 42, 34), std::string(34, ' ')); // 23 and 24 are not in the list
    EXPECT_EQ(run.text(21, 3, 40), "Choose the number of your observing site");
    EXPECT_EQ(run.text(22, 3, 37), "23 to 24 to input your primary place:");
    EXPECT_EQ(run.text(22, 66, 2), "\xB1\xB1"); // the empty number field
}

// The text cursor shown from the prompt on stands under the field's cursor
// cell while a field waits for a key, never alone at the start of the row
// below the field.
TEST(SetupScreens, TheTextCursorWaitsInTheField) {
    SetupDirectory dir;
    const struct {
        const char* keys;
        int row, column;
    } cases[] = {
        {"", 22, 66},                        // the site number
        {"4", 22, 67},                       // its second position
        {"1{Enter}", 12, 53},                // the video mode
        {"1{Enter}{Enter}", 14, 53},         // the mouse
        {"23{Enter}{Right}{Right}", 16, 48}, // the own site's name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessRun run(c.keys);
        runSetup(run);
        ASSERT_TRUE(run.backend.scriptUsedUp());
        EXPECT_EQ(run.machine.cursorRow(), c.row);
        EXPECT_EQ(run.machine.cursorColumn(), c.column);
    }
    // In the picture of the site number's wait: no cursor lines in the first
    // cell of row 23, under the prompt.
    HeadlessRun run("");
    runSetup(run);
    const vesk::platform::Picture picture = run.machine.composePicture();
    int lit = 0;
    for (int y = 22 * 16; y < 23 * 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            lit += picture.pixels[static_cast<std::size_t>(y) * 640 + x] != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(lit, 0);
}

TEST(SetupScreens, AnswersArePrefilledFromTheSiteFile) {
    struct Case {
        const char* name;
        std::optional<std::string> siteFile;
        char video, mouse;
    };
    const Case cases[] = {
        {"no site file", std::nullopt, '1', 'N'},
        {"empty site file", std::string(), '1', 'N'},
        {"five fields, MCGA", std::string("1,2,\"Old\",\"Vers.1.00\",13\r\n"), '2', 'N'},
        {"five fields, VGA", std::string("1,2,\"Old\",\"Vers.1.00\",12"), '1', 'N'},
        {"complete, mouse", siteLine(13, -1), '2', 'Y'},
    };
    for (const Case& c : cases) {
        SetupDirectory dir(deliveredSiteList(), c.siteFile ? &*c.siteFile : nullptr);
        HeadlessRun atVideo("1{Enter}");
        runSetup(atVideo);
        EXPECT_TRUE(videoQuestionShown(atVideo)) << c.name;
        EXPECT_EQ(atVideo.text(12, 53, 1), std::string(1, c.video)) << c.name;
        HeadlessRun atMouse("1{Enter}{Enter}");
        runSetup(atMouse);
        EXPECT_EQ(atMouse.text(14, 25, 27), "Do you want to use mouse ? ") << c.name;
        EXPECT_EQ(atMouse.text(14, 53, 1), std::string(1, c.mouse)) << c.name;
        // Nothing is written before the questions are answered; setup's
        // reading has created the file (empty) when it was missing.
        ASSERT_TRUE(fileThere("COORDGEO")) << c.name;
        EXPECT_EQ(readFile("COORDGEO"), c.siteFile.value_or("")) << c.name;
    }
}

TEST(SetupScreens, FirstRunWithoutSiteFileWritesItWholeAndStartsVesk) {
    SetupDirectory dir;
    HeadlessRun run("1{Enter}{Enter}{Enter}");
    const Outcome outcome = runSetup(run);
    ASSERT_TRUE(outcome.transfer.has_value());
    EXPECT_EQ(outcome.transfer->name, "VESK");
    const std::string line = readFile("COORDGEO");
    EXPECT_EQ(line,
              expectedSiteLine("12.4964,41.9028,\"Rome      \"", 12, calibratedPasses(line), 0));
    // The closing line, black on cyan, on a cleared screen.
    EXPECT_EQ(run.text(1, 1, 38), "  La Vesk Vers.2.03 - The Vesk project");
    EXPECT_EQ(run.foreground(1, 1), 0);
    EXPECT_EQ(run.background(1, 1), 3);
    EXPECT_EQ(run.text(2), std::string(80, ' '));
    EXPECT_EQ(run.background(2, 1), 0);
    EXPECT_EQ(beeps(run), 0);
}

TEST(SetupScreens, OldSiteFileKeepsNothingButWhatTheAnswersSay) {
    // Five fields of an older version: the version text is never written back.
    const std::string old = "-0.5,2,\"Old   \",\"Vers.1.00\",13\r\n";
    SetupDirectory dir(deliveredSiteList(), &old);
    HeadlessRun run("9{Enter}{Enter}y{Enter}");
    ASSERT_TRUE(runSetup(run).transfer.has_value());
    const std::string line = readFile("COORDGEO");
    EXPECT_EQ(line,
              expectedSiteLine("18.4241,-33.9249,\"Cape Town \"", 13, calibratedPasses(line), -1));
}

TEST(SetupScreens, TenLineListShowsTenAndFifteenIsAnEmptySite) {
    SetupDirectory dir(numberedSiteList(10));
    HeadlessRun atNumber("");
    runSetup(atNumber);
    EXPECT_EQ(atNumber.text(15, 3, 34), "10) Site 10      +10.000  -10.0000");
    EXPECT_EQ(atNumber.text(16, 3, 34), std::string(34, ' '));
    EXPECT_EQ(atNumber.text(6, 42, 34), std::string(34, ' '));

    HeadlessRun run("15{Enter}{Enter}{Enter}");
    ASSERT_TRUE(runSetup(run).transfer.has_value());
    const std::string line = readFile("COORDGEO");
    EXPECT_EQ(line, expectedSiteLine("0,0,\"          \"", 12, calibratedPasses(line), 0));
    EXPECT_EQ(readFile("LOCALITA.ITA"), numberedSiteList(10)); // only an own site rewrites it
}

TEST(SetupScreens, SiteNumbersOutsideTheListAreIgnoredSilently) {
    SetupDirectory dir;
    HeadlessRun run("0{Enter}A{Enter}25{Enter}-3{Enter}{Enter}{Esc}");
    runSetup(run);
    EXPECT_FALSE(videoQuestionShown(run));
    EXPECT_EQ(run.text(22, 66, 2), "\xB1\xB1"); // asked again, empty
    EXPECT_EQ(beeps(run), 0);
    HeadlessRun then("0{Enter}25{Enter}4{Enter}{Enter}{Enter}");
    ASSERT_TRUE(runSetup(then).transfer.has_value());
    EXPECT_EQ(readFile("COORDGEO").substr(0, 28), "13.405,52.52,\"Berlin    \",\"V");
}

TEST(SetupScreens, SiteNumberTextRules) {
    // Every text the field of two characters can hold falls in one of these.
    const std::pair<const char*, int> cases[] = {
        {"1 ", 1}, {"24", 24}, {"23", 23}, {"0 ", 0}, {"A ", 0}, {"25", 0}, {"-3", 0},
        {"  ", 0}, {".4", 0},  {".5", 0},  {".6", 1}, {"2A", 2}, {"E5", 0}, {"+7", 7},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(vesk::setup::siteNumberFromText(text), number) << text;
    }
}

TEST(SetupScreens, OwnSiteEscStepsBackOneFieldAtATime) {
    SetupDirectory dir;
    // 23: Esc in the name goes back to the number; the name, then Esc in the
    // latitude goes back to the longitude and Esc there to the name, which
    // is edited again before the longitude and latitude are accepted.
    HeadlessRun run("23{Enter}{Esc}23{Enter}ab{Enter}10{Enter}{Esc}{Esc}X{Enter}{Enter}5{Enter}"
                    "{Enter}{Enter}");
    ASSERT_TRUE(runSetup(run).transfer.has_value());
    std::string expectedList = deliveredSiteList();
    expectedList += "\"XB        \",10,5\r\n\"          \",0,0\r\n";
    EXPECT_EQ(readFile("LOCALITA.ITA"), expectedList);
    const std::string line = readFile("COORDGEO");
    EXPECT_EQ(line, expectedSiteLine("10,5,\"XB        \"", 12, calibratedPasses(line), 0));
    EXPECT_EQ(beeps(run), 0);
}

TEST(SetupScreens, OwnSiteFieldsRefuseWithABeep) {
    SetupDirectory dir(numberedSiteList(3));
    // Entry 24: an empty name, a name with a double quote, longitude 180.001
    // and latitude 89.9991 are refused; 180 and 89.999 are accepted.
    HeadlessRun run("24{Enter}{Enter}A\"B{Enter}ok{Enter}180.001{Enter}180{Enter}"
                    "89.9991{Enter}89.999{Enter}");
    runSetup(run);
    EXPECT_EQ(beeps(run), 4);
    EXPECT_TRUE(videoQuestionShown(run));
    EXPECT_EQ(run.text(17, 42, 2), "24");
    std::string expectedList =
        "\"Site 1    \",1,-1\r\n\"Site 2    \",2,-2\r\n\"Site 3    \",3,-3\r\n";
    for (int n = 4; n <= 23; ++n) {
        expectedList += "\"          \",0,0\r\n";
    }
    expectedList += "\"OK        \",180,89.999\r\n";
    EXPECT_EQ(readFile("LOCALITA.ITA"), expectedList); // 24 lines from 3
    // Again in 24, its name now "OK": the lowest values are accepted.
    HeadlessRun negative("24{Enter}{Enter}-180{Enter}-89.999{Enter}");
    runSetup(negative);
    EXPECT_EQ(beeps(negative), 0);
    EXPECT_TRUE(videoQuestionShown(negative));
}

TEST(SetupScreens, VideoAnswers) {
    using vesk::setup::screenModeFromAnswer;
    EXPECT_EQ(screenModeFromAnswer("1"), 12);
    EXPECT_EQ(screenModeFromAnswer("2"), 13);
    EXPECT_EQ(screenModeFromAnswer("1.6"), 13); // value + 11, rounded
    EXPECT_EQ(screenModeFromAnswer("1.5"), 12); // 12.5 goes to the even 12
    for (const char* refused : {"3", "0", "A", " ", "", "-1"}) {
        EXPECT_FALSE(screenModeFromAnswer(refused).has_value()) << refused;
    }

    SetupDirectory dir;
    // The field holds one character: typing 1.6 leaves 6, refused like 3.
    HeadlessRun run("1{Enter}1.6{Enter}3{Enter}");
    runSetup(run);
    EXPECT_EQ(beeps(run), 2);
    EXPECT_EQ(run.text(12, 53, 1), "1"); // offered again with the same default
    HeadlessRun mcga("1{Enter}1.6{Enter}2{Enter}{Enter}");
    ASSERT_TRUE(runSetup(mcga).transfer.has_value());
    EXPECT_EQ(readFile("COORDGEO").substr(0, 44),
              "12.4964,41.9028,\"Rome      \",\"Vers.2.03\",13,");
}

TEST(SetupScreens, MouseAnswers) {
    struct Case {
        const char* keys;
        int beeps;
        const char* enabled;
    };
    const Case cases[] = {
        {"y{Enter}", 0, ",-1,"},
        {"Y{Enter}", 0, ",-1,"},
        {"{Enter}", 0, ",0,"},
        {"X{Enter}1{Enter}{Del}{Enter}n{Enter}", 3, ",0,"},
    };
    for (const Case& c : cases) {
        SetupDirectory dir;
        HeadlessRun run(std::string("1{Enter}{Enter}") + c.keys);
        ASSERT_TRUE(runSetup(run).transfer.has_value()) << c.keys;
        EXPECT_EQ(beeps(run), c.beeps) << c.keys;
        EXPECT_NE(readFile("COORDGEO").find(c.enabled), std::string::npos) << c.keys;
    }
}

TEST(SetupScreens, EscOnMouseGoesBackToVideoAndEscThereStartsAgain) {
    SetupDirectory dir;
    // MCGA chosen, then Esc on the mouse: the video question is pre-filled
    // with the new answer.
    HeadlessRun back("5{Enter}2{Enter}{Esc}");
    runSetup(back);
    EXPECT_EQ(back.text(12, 53, 1), "2");
    // Esc on the video question: the site screen again, the site choice and
    // the MCGA answer dropped (the site file is read anew).
    HeadlessRun again("5{Enter}2{Enter}{Esc}{Esc}");
    runSetup(again);
    EXPECT_FALSE(videoQuestionShown(again));
    EXPECT_EQ(again.text(22, 66, 2), "\xB1\xB1");
    EXPECT_EQ(again.text(10, 3, 34), " 5) Moscow       +37.617  +55.7558");
    HeadlessRun finished("5{Enter}2{Enter}{Esc}{Esc}7{Enter}{Enter}{Enter}");
    ASSERT_TRUE(runSetup(finished).transfer.has_value());
    const std::string line = readFile("COORDGEO");
    EXPECT_EQ(line,
              expectedSiteLine("31.2357,30.0444,\"Cairo     \"", 12, calibratedPasses(line), 0));
}
