// The keys of the sky view, the automatic latitude search and the choice
// line, with the saved picture of the text form.
#include "tests/umbrix_sky/sky_run.hpp"
#include "umbrix/screens/sky_screens.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace vesk::umbrix::testing {
namespace {

/// The form for the total solar eclipse of 21 August 2017 seen from Casper,
/// Wyoming, at totality.
const std::string kCasperTotality = formKeys("1042.6", "-106.31", "42.87");

/// The form for 21 August 2017 at `time`, longitude and latitude, then `keys`.
std::string onCasperEclipse(const std::string& time, const std::string& keys,
                            const std::string& longitude = "", const std::string& latitude = "") {
    // An empty longitude or latitude becomes a bare Enter, so the field keeps the site SkyRun
    // sets, 12.5 E and 41.9 N. A case that names no site therefore runs in zone +1.
    return formKeys(time, longitude, latitude) + keys;
}

// The plain function keys step the local time: F3 and F4 by 0.1 minute up and down, F5 and F6 by 1
// minute, F7 and F8 by 5 minutes down and up. A step past midnight must change the date as well as
// the hour, and unlike a step in longitude it is not refused.
TEST(SkyKeys, TimeStepsCarryIntoTheHourAndTheDate) {
    struct Case {
        const char* time;
        const char* keys;
        double hour, minutes;
        const char* header; ///< date and local time of header line 1
    };
    // Times are typed as hours and minutes run together. 2359.5 plus 5 minutes is 0h 4.5m of the
    // 22nd; 000.05 less 0.1 is -0.05 minute, which becomes 23h 59.95m of the 20th. Letter A is
    // code 65 and acts as F7, just as B acts as F8.
    const Case cases[] = {
        {"2359.5", "{F8}", 0, 4.5, "D.: 8/22/2017    L.T.: 0h 4.5m"},
        {"2359.5", "B", 0, 4.5, "D.: 8/22/2017    L.T.: 0h 4.5m"}, // "B" is code 66, F8
        // 59.95 minutes are shown as 59.9: 60.0 would be the next hour.
        {"000.05", "{F4}", 23, 59.95, "D.: 8/20/2017    L.T.:23h59.9m U.T.:22h59.9m"},
        {"1200", "{F3}", 12, 0.1, "D.: 8/21/2017    L.T.:12h 0.1m"},
        {"1200", "{F5}{F5}", 12, 2, "D.: 8/21/2017    L.T.:12h 2.0m"},
        {"1200", "{F6}", 11, 59, "D.: 8/21/2017    L.T.:11h59.0m"},
        {"1200", "{F7}", 11, 55, "D.: 8/21/2017    L.T.:11h55.0m"},
        {"1200", "A", 11, 55, "D.: 8/21/2017    L.T.:11h55.0m"},
    };
    // The Universal Time checked at the end is not folded into 0 to 24. In the first case it is 0
    // + 4.5/60 - 1 = -0.925 hours, because the moment may lie before the midnight of the new local
    // date.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.time) + c.keys);
        SkyRun r(onCasperEclipse(c.time, c.keys));
        r.openEclipse(2017, false, 8);
        EXPECT_EQ(r.state.sky.input.localHour, c.hour);
        EXPECT_NEAR(r.state.sky.input.localMinutes, c.minutes, 1e-9);
        const std::string header = c.header;
        // The expected header is plain ASCII, so its length in bytes is also the number of cells
        // to read.
        EXPECT_EQ(r.text(1, 1, static_cast<int>(header.size())), header);
        EXPECT_EQ(r.beeps(), 0);
        // The moment moved with the steps: U.T. = local time - zone (+1).
        EXPECT_NEAR(r.state.sky.moment.universalHours, c.hour + c.minutes / 60 - 1, 1e-9);
    }
}

// Ctrl with a function key steps the latitude. From 88, Ctrl-F8 adds 5 and would give 93, so the
// value is held at 89.99999, just short of the pole, with a beep. Pressing it again beeps again
// and leaves the latitude there. Ctrl-F7 takes 5 away and gives 83.
TEST(SkyKeys, LatitudeStepsStopAtThePoleWithABeep) {
    struct Case {
        const char* keys;
        double latitude;
        int beeps;
    };
    const Case cases[] = {
        {"{C-F8}", 89.99999, 1},
        {"{C-F8}{C-F8}", 89.99999, 2},
        {"{C-F7}", 83, 0},
        {"{C-F3}{C-F6}", 87.667, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SkyRun r(onCasperEclipse("1042.6", c.keys, "-106.31", "88"));
        r.openEclipse(2017, false, 8);
        EXPECT_NEAR(r.state.sky.input.latitude, c.latitude, 1e-9);
        EXPECT_EQ(r.beeps(), c.beeps);
    }
    SkyRun r(onCasperEclipse("1042.6", "{C-F8}", "-106.31", "88"));
    r.openEclipse(2017, false, 8);
    // The held value 89.99999 is shown to two decimals, hence +90.00. The count 16 is in screen
    // cells: φ fills one cell though it takes two bytes in UTF-8.
    EXPECT_EQ(r.text(1, 65, 16), "-106.31 φ:+90.00");
}

// Alt with a function key steps the longitude. The instant stays fixed while the site moves, so a
// change of zone has to be taken up by the local hour.
TEST(SkyKeys, LongitudeStepsMoveTheLocalClockWithTheZone) {
    struct Case {
        const char* time;
        const char* keys;
        double longitude, hour;
        int beeps;
    };
    // From 7.4 E, five degrees east is 12.4 E in zone +1. At 23h that would need hour 24, and here
    // the step is refused as a whole: longitude and hour both stay and one beep sounds, with no
    // carry into the next date.
    const Case cases[] = {
        {"1200", "{A-F8}", 12.4, 13, 0}, // zone 0 to +1: the local hour one higher
        {"2300", "{A-F8}", 7.4, 23, 1},  // 24h would be out of the day: refused
        {"1200", "{A-F7}", 2.4, 12, 0},  // still zone 0
        {"1200", "{A-F3}{A-F6}", 7.067, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.time) + c.keys);
        SkyRun r(onCasperEclipse(c.time, c.keys, "7.4"));
        r.openEclipse(2017, false, 8);
        EXPECT_NEAR(r.state.sky.input.longitude, c.longitude, 1e-9);
        EXPECT_EQ(r.state.sky.input.localHour, c.hour);
        EXPECT_EQ(r.beeps(), c.beeps);
        // The U.T. of the moment never changes.
        EXPECT_NEAR(r.state.sky.moment.universalHours, std::stod(c.time) / 100, 1e-9);
    }
}

// The two search keys are meant for solar eclipses. On a lunar one they count as unknown keys,
// like x, so three keys give three beeps.
TEST(SkyKeys, OtherKeysBeepAndTheSearchKeysBeepOnALunarEclipse) {
    SkyRun lunar(formKeys("2118") + "{C-F9}{A-F9}x");
    lunar.openEclipse(2018, true, 7);
    EXPECT_EQ(lunar.beeps(), 3);
    // This tone marks the end of a search in the tests below. Its absence, with the latitude
    // unchanged, shows that no search began.
    EXPECT_EQ(lunar.events("tone 140 4"), 0);
    EXPECT_NEAR(lunar.state.sky.input.latitude, 41.9, 1e-12);
}

/// The annular eclipse of 26 February 2017 (gamma < 0) from 30 W at noon,
/// searched from latitude +40.
std::string southernSearch(const std::string& time, const std::string& keys) {
    return formKeys(time, "-30", "40") + keys;
}

// The search starts at +40 and goes south in steps of 0.33333 degree until the discs touch. The
// script ends in a wait and not in another key, since a key would interrupt the search.
TEST(SkyKeys, AutomaticSearchWalksSouthUntilTheMoonTouchesTheSun) {
    SkyRun r(southernSearch("1252", "{C-F9}{Wait 2}"));
    // Choosing and opening are separate here so that the sign of gamma can be checked before the
    // keys run. The southward walk expected below rests on a negative gamma.
    r.chooseEclipse(2017, false, 2);
    ASSERT_LT(
        r.state.search.eclipseTable[static_cast<std::size_t>(r.state.search.selectedEclipse - 1)]
            .gamma,
        0);
    r.open();
    const SkySession& s = r.state.sky;
    // The 130 is the way from +40 to the south pole, 40 + 90 degrees. 130 / 0.33333 is 390.004, so
    // the limit is 390 + 1.
    EXPECT_EQ(s.searchLimit, 391); // INT(130 / 0.33333) + 1
    EXPECT_LE(s.view.separation, s.sky.sunSemidiameter + s.sky.moonSemidiameter);
    // The latitude must lie a whole number of steps from the start, and that number must equal the
    // search's own count, which is kept after a find.
    const double steps = (40 - s.input.latitude) / 0.33333;
    EXPECT_NEAR(steps, std::round(steps), 1e-6);
    EXPECT_EQ(s.searchCount, std::lround(steps));
    EXPECT_GT(steps, 1);
    // A find is told by the tone alone. A search that runs out adds two beeps, as the next test
    // shows.
    EXPECT_EQ(r.beeps(), 0);
    EXPECT_EQ(r.events("tone 140 4"), 1);
    EXPECT_FALSE(s.searchActive);
    EXPECT_EQ(r.text(30, 1, 11), "  VISIBLE  ");
}

// All steps are used without contact. The latitude then ends at the equator and not at the last
// one tried, and the count goes back to 0.
TEST(SkyKeys, AutomaticSearchEndsWhenItsStepsAreUsedUp) {
    // At 3h local the Sun is down everywhere along 30 W: the discs never meet.
    SkyRun r(southernSearch("0300", "{A-F9}{Wait 2}"));
    r.openEclipse(2017, false, 2);
    const SkySession& s = r.state.sky;
    EXPECT_EQ(s.searchLimit, 391);
    EXPECT_EQ(s.searchCount, 0); // reset for the next search
    // 390 steps reach -89.9987, the 391st passes the pole: the equator.
    EXPECT_EQ(s.input.latitude, 0);
    EXPECT_EQ(r.beeps(), 2);
    EXPECT_EQ(r.events("tone 140 4"), 1);
}

// At 3h the search can't find anything, so stopping early can only come from the x. The search
// takes that key for itself: there is no beep, although x beeps as an unknown key in the plain
// view.
TEST(SkyKeys, AnyKeyInterruptsTheAutomaticSearch) {
    SkyRun r(southernSearch("0300", "{C-F9}{Wait 0.05}x"));
    r.openEclipse(2017, false, 2);
    const SkySession& s = r.state.sky;
    const double steps = (40 - s.input.latitude) / 0.33333;
    EXPECT_NEAR(steps, std::round(steps), 1e-6);
    // The number of steps depends on how far the search gets during the wait, so it is only
    // bounded: clearly under way, and well short of the limit of 391.
    EXPECT_GT(steps, 5);
    EXPECT_LT(steps, 200);
    EXPECT_EQ(r.beeps(), 0);
    EXPECT_EQ(r.events("tone 140 4"), 1);
    // The view shows the latitude reached.
    EXPECT_EQ(r.text(1, 74, 1), ":");
    // The header shows two decimals, so it may differ from the stored latitude by up to half a
    // hundredth.
    EXPECT_NEAR(std::stod(r.text(1, 75, 6)), s.input.latitude, 0.005);
}

// Esc leaves the view for the choice line and T asks for the trace. For the solar case the T leads
// away, yet the line stays on the screen to be read; for the lunar case it must start nothing.
TEST(SkyKeys, ChoiceLineOffersTheTraceOnlyForACentralSolarEclipse) {
    struct Case {
        float year;
        bool lunar;
        int month;
        const char* time;
        int column;
        const char* line;
    };
    const Case cases[] = {
        {2017, false, 8, "1042.6", 26, "<F10> = Graphic     Trace  "},
        {2018, true, 7, "2118", 30, "<F10> = Graphic "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        SkyRun r(formKeys(c.time) + "{Esc}T");
        r.openEclipse(c.year, c.lunar, c.month);
        const std::string keys = "Date  CHoice  <ESC> Menu  Change (+/-) time and/or the site  ";
        EXPECT_EQ(r.text(21, 8, static_cast<int>(keys.size())), keys);
        // The letter to press is light red (12) and the rest of the word light cyan (11). In
        // "CHoice" the key is H, because C already stands for Change.
        EXPECT_EQ(r.foreground(21, 8), 12);
        EXPECT_EQ(r.foreground(21, 9), 11);
        EXPECT_EQ(r.text(22, c.column, static_cast<int>(std::string(c.line).size())), c.line);
        EXPECT_EQ(r.foreground(22, c.column + 1), 12);
        EXPECT_EQ(r.text(23, 21, 40), "For more information you must press <F1>");
        EXPECT_EQ(r.text(12, 1, 1), "╔");
        EXPECT_EQ(r.text(1, 1, 3), "   "); // the view is gone
        if (c.lunar) {
            EXPECT_EQ(r.events("start MAPPA") + r.events("command ECLIPSE"), 0);
        }
    }
}

// Both forms are run because the text form writes scr.tmp on reaching the choice line. It must be
// gone by the time the map takes over, while DATI.DAT must be left behind.
TEST(SkyKeys, TraceOnTheChoiceLineHandsACentralEclipseToTheMap) {
    for (int mode : {12, 13}) {
        SCOPED_TRACE(mode);
        SkyRun r(kCasperTotality + "{Esc}t", mode);
        r.openEclipse(2017, false, 8);
        ASSERT_TRUE(r.outcome.transfer.has_value());
        EXPECT_EQ(r.outcome.transfer->name, "MAPPA");
        EXPECT_EQ(r.events("command ECLIPSE"), 1);
        EXPECT_TRUE(std::filesystem::exists("DATI.DAT"));
        EXPECT_FALSE(std::filesystem::exists("scr.tmp"));
    }
}

TEST(SkyKeys, ChoiceLineKeysLeadOn) {
    struct Case {
        const char* key;
        UmbrixScreen next;
        bool joinToList;
    };
    const Case cases[] = {
        {"H", UmbrixScreen::eclipseList, true},
        {"d", UmbrixScreen::searchScreen, true},
        {"{Esc}", UmbrixScreen::startScreen, false},
    };
    // formKeys("") is six bare Enters, which pass through the reopened form with all its values
    // kept and lead back to the view.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // "C" first clears joinToList; the key under test sets it or not.
        SkyRun r(formKeys("1042.6") + "{Esc}C" + formKeys("") + "{Esc}" + c.key);
        r.openEclipse(2017, false, 8);
        ASSERT_TRUE(r.next.has_value());
        EXPECT_EQ(*r.next, c.next);
        EXPECT_EQ(r.state.sky.joinToList, c.joinToList);
    }
}

// Plus and minus count from the eclipse's own date, not from the date last shown. Plus twice
// therefore stays on the 22nd, and plus then minus gives the 20th, not the 21st.
TEST(SkyKeys, ChangeKeysReopenTheFormForTheDateOrTheDayAfterOrBefore) {
    struct Case {
        std::string keys;
        const char* date;
    };
    const std::string view = kCasperTotality;
    const Case cases[] = {
        {view + "{Esc}c", "Date: 8/21/2017"},
        {view + "{Esc}+", "Date: 8/22/2017"},
        {view + "{Esc}+" + formKeys("") + "{Esc}+", "Date: 8/22/2017"}, // not two days on
        {view + "{Esc}-", "Date: 8/20/2017"},
        {view + "{Esc}+" + formKeys("") + "{Esc}-", "Date: 8/20/2017"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The last Enter passes the time field only. The keys then run out inside the form, which
        // leaves it on the screen to be read.
        SkyRun r(c.keys + "{Enter}");
        r.openEclipse(2017, false, 8);
        EXPECT_EQ(r.text(14, 3, 15), c.date);
        EXPECT_EQ(r.text(12, 1, 1), "╔"); // drawn alone, not joined to the list
        EXPECT_FALSE(r.state.sky.joinToList);
        // The stepped site and time stay; an empty time keeps it.
        EXPECT_EQ(r.text(16, 52, 7), "-106.31");
    }
}

// F5 takes 42.6 minutes to 43.6 and Ctrl-F5 takes latitude 42.87 to 43.37. The form reopened with
// C must offer these stepped values, not those first typed.
TEST(SkyKeys, TheStepsPersistIntoTheFormAgain) {
    SkyRun r(kCasperTotality + "{F5}{C-F5}{Esc}C{Enter}{Enter}");
    r.openEclipse(2017, false, 8);
    EXPECT_EQ(r.text(16, 32, 7), "10h43.6");
    EXPECT_EQ(r.text(16, 72, 5), "43.37");
}

TEST(SkyKeys, F10OnTheChoiceLineInVgaDrawsTheViewAgain) {
    SkyRun r(kCasperTotality + "{Esc}{F10}");
    r.openEclipse(2017, false, 8);
    EXPECT_EQ(r.text(1, 1, 13), "D.: 8/21/2017");
    EXPECT_EQ(r.text(30, 1, 11), "  VISIBLE  ");
    EXPECT_FALSE(std::filesystem::exists("scr.tmp")); // the VGA form saves nothing
}

// Whole pictures are compared, so anything the help leaves behind shows up. F3 then F4 adds and
// takes away 0.1 minute, which forces new drawing yet must end in the same picture.
TEST(SkyKeys, HelpOnTheSkyViewGivesTheViewBack) {
    SkyRun back(kCasperTotality + "{F1}{Esc}");
    back.openEclipse(2017, false, 8);
    SkyRun plain(kCasperTotality);
    plain.openEclipse(2017, false, 8);
    EXPECT_EQ(back.run.machine.composePicture().pixels, plain.run.machine.composePicture().pixels);
    // The plot's window is set again: a step draws the view as before.
    SkyRun stepped(kCasperTotality + "{F1}{Esc}{F3}{F4}");
    stepped.openEclipse(2017, false, 8);
    EXPECT_EQ(stepped.run.machine.composePicture().pixels,
              plain.run.machine.composePicture().pixels);
}

// ---- the saved picture of the text form --------------------------------------

/// The text-form view of the Casper totality, drawn in-process.
struct TextFormView {
    // The form is bypassed: input, constants and moment are set directly, so the key script is
    // left entirely for the choice line. The picture is kept before any of those keys is read.
    explicit TextFormView(const std::string& keys) : r(keys, 13) {
        r.chooseEclipse(2017, false, 8);
        r.state.sky.input = {10, 42.6, -106.31, 42.87, 1013, 18, 0};
        r.state.sky.inputStarted = true;
        r.state.sky.constants = viewConstantsFor(13);
        // Index 1 is slot 2 of the table, the August eclipse chosen above. The two must be changed
        // together.
        r.state.sky.moment = deriveMoment(r.state.sky.input, r.state.search.eclipseTable[1].jde, 0,
                                          r.state.search.deltaTDays);
        r.runPiece([&] {
            // The circumstances come first, because drawing uses the positions and the view they
            // leave in the state.
            computeSkyCircumstances(r.state, true);
            drawSkyView(r.state);
        });
        shown = r.run.machine.composePicture().pixels;
    }
    Choice choose() {
        // This starting value is what the caller gets when the keys run out before the choice line
        // returns.
        Choice choice = Choice::eclipseList;
        r.runPiece([&] { choice = showChoiceLine(r.state); });
        return choice;
    }
    void comeBack() {
        r.runPiece([&] { returnToSkyView(r.state); });
    }
    std::vector<std::uint32_t> picture() const { return r.run.machine.composePicture().pixels; }

    SkyRun r;
    std::vector<std::uint32_t> shown;
};

// The plotted Moon is shifted by 0.3 degree after the picture is saved. A picture equal to the
// first one can then only have been restored, not drawn anew.
TEST(SavedPicture, F10PutsTheSavedPictureBackWithoutComputing) {
    TextFormView t("{F10}");
    ASSERT_EQ(t.choose(), Choice::skyView);
    EXPECT_TRUE(std::filesystem::exists("scr.tmp"));
    // A computation now would draw the Moon elsewhere.
    t.r.state.sky.view.moonPlotAzimuth += 0.3;
    t.comeBack();
    EXPECT_EQ(t.picture(), t.shown);
    EXPECT_EQ(t.r.run.machine.screenForm(), platform::ScreenForm::TwoColour);
}

TEST(SavedPicture, KeptInMemoryWhenScrTmpCannotBeWritten) {
    std::filesystem::create_directory("scr.tmp"); // not a file that can be written
    TextFormView t("{F10}");
    ASSERT_EQ(t.choose(), Choice::skyView);
    t.r.state.sky.view.moonPlotAzimuth += 0.3;
    t.comeBack();
    EXPECT_EQ(t.picture(), t.shown);
}

// The file is spoilt after the choice line has written it: overwritten for "garbage", removed for
// the empty text. The view's numbers are left alone here, so a fresh drawing must match the first
// one.
TEST(SavedPicture, DrawnAgainWhenScrTmpCannotBeReadBack) {
    for (const char* damage : {"garbage", ""}) {
        SCOPED_TRACE(damage);
        TextFormView t("{F10}");
        ASSERT_EQ(t.choose(), Choice::skyView);
        if (*damage != 0) {
            vesk::testing::writeFile("scr.tmp", damage);
        } else {
            std::filesystem::remove("scr.tmp");
        }
        t.comeBack();
        EXPECT_EQ(t.picture(), t.shown);
        // The return must also end normally, without an unreadable file stopping the run.
        EXPECT_EQ(t.r.outcome.returned, true);
    }
}

TEST(SavedPicture, EscOnTheChoiceLineDeletesScrTmp) {
    TextFormView t("{Esc}");
    EXPECT_EQ(t.choose(), Choice::startScreen);
    EXPECT_FALSE(std::filesystem::exists("scr.tmp"));
    EXPECT_EQ(t.r.events("delete scr.tmp"), 1);
    // Once deleted, the file must also leave the list of temporary files, which the exit path
    // works from.
    EXPECT_TRUE(t.r.frame.temporaryFiles.empty());
}

// With no keys the run ends while the choice line waits, so the screen stays as drawn and the
// returned choice means nothing. The file is still listed for deletion at exit.
TEST(SavedPicture, ChoiceLineOfTheTextFormIsInTextMode) {
    TextFormView t("");
    t.choose();
    EXPECT_EQ(t.r.run.machine.screenForm(), platform::ScreenForm::Text);
    EXPECT_EQ(t.r.text(12, 1, 2), "╔═");
    EXPECT_EQ(t.r.text(21, 8, 4), "Date");
    // The exit path of the program deletes it too.
    ASSERT_EQ(t.r.frame.temporaryFiles.size(), 1u);
    EXPECT_EQ(t.r.frame.temporaryFiles[0], "scr.tmp");
}

} // namespace
} // namespace vesk::umbrix::testing
