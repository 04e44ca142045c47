// The circumstances form: its lines, fields, refusals and Esc paths. The
// site is 12.5 E, 41.9 N (zone +1) unless a field says otherwise.
#include "tests/umbrix_sky/sky_run.hpp"
#include "umbrix/screens/sky_screens.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace vesk::umbrix::testing {
namespace {

/// The fill character of an empty field position, as UTF-8.
const std::string kFill = "▒";

/// A table of one hand-made eclipse at `jde` of year `searchYear`.
void oneEclipseAt(SkyRun& r, double jde, float searchYear) {
    r.state.search.body = Body::sun;
    r.state.search.searchYear = searchYear;
    r.state.search.eclipseTable[0].jde = jde;
    r.state.search.eclipseCount = 1;
    r.state.search.selectedEclipse = 1;
}

TEST(CircumstancesForm, LinesOfASolarEclipseUnderTheList) {
    // Stops while the latitude is edited: the U.T. line is written.
    SkyRun r("1430{Enter}{Enter}");
    r.openEclipse(2017, false, 8);
    EXPECT_EQ(r.text(12, 1, 3), "╠══");
    EXPECT_EQ(r.text(12, 80, 1), "╣");
    EXPECT_EQ(r.text(14, 3, 19), "Date: 8/21/2017    ");
    EXPECT_EQ(r.foreground(14, 3), 14);
    EXPECT_EQ(r.text(14, 22, 38), "U.T.:13h30.0m T.D.T.- U.T.=   +2.5071m");
    // The moment's JDE overwrites the number after "JD:".
    EXPECT_EQ(r.text(14, 61, 18), "JD: 2457987.064241");
    EXPECT_EQ(r.text(16, 3, 28), "Hour and minute L.T.(HHMM.D)");
    EXPECT_EQ(r.foreground(16, 3), 3);
    EXPECT_EQ(r.text(16, 32, 7), "14h30.0");
    EXPECT_EQ(r.foreground(16, 32), 12);
    EXPECT_EQ(r.text(16, 40, 11), "Longitude  ");
    EXPECT_EQ(r.text(16, 61, 18), "Latitude   41.9" + kFill + kFill + kFill);
    EXPECT_EQ(r.text(23, 25, 40), "For more information you must press <F1>");
    EXPECT_EQ(r.foreground(23, 25), 12);
    // A solar eclipse shows no phase lines.
    EXPECT_EQ(r.text(20, 3, 30), std::string(30, ' '));
    EXPECT_EQ(r.beeps(), 0);
}

// The labels from the latitude on name no colour of their own: they take
// the one then current, the yellow of the U.T. line before the latitude,
// the light red the field editor leaves after it.
TEST(CircumstancesForm, LabelsWithoutAColourOfTheirOwnTakeTheCurrentOne) {
    const struct {
        const char* keys;
        int row, column;
        const char* label;
        int colour;
    } cases[] = {
        {"1430{Enter}{Enter}", 16, 61, "Latitude  ", 14},
        {"1430{Enter}{Enter}{Enter}{Enter}{Enter}", 16, 61, "Latitude  ", 14},
        {"1430{Enter}{Enter}{Enter}{Enter}{Enter}", 18, 3, "Atmospheric pressure - mb ", 12},
        {"1430{Enter}{Enter}{Enter}{Enter}{Enter}", 18, 38, "Temp.  ± °C", 12},
        {"1430{Enter}{Enter}{Enter}{Enter}{Enter}", 18, 58, "Height in m. ", 12},
        {"1430{Enter}{Enter}{Enter}{Esc}", 16, 61, "Latitude  ", 12}, // back from the pressure
        {"1430{Enter}{Enter}{Enter}{Esc}", 18, 3, "Atmospheric pressure - mb ", 12},
        {"1430{Enter}{Enter}{Esc}", 16, 40, "Longitude  ", 3}, // named: cyan
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " " + c.label);
        SkyRun r(c.keys);
        r.openEclipse(2017, false, 8);
        const std::string label = c.label;
        const auto cells =
            std::count_if(label.begin(), label.end(), [](char b) { return (b & 0xC0) != 0x80; });
        EXPECT_EQ(r.text(c.row, c.column, static_cast<int>(cells)), label);
        EXPECT_EQ(r.foreground(c.row, c.column), c.colour);
    }
}

TEST(CircumstancesForm, TimeFieldReadsHoursFromTheFirstTwoCharacters) {
    struct Case {
        const char* typed;
        bool accepted;
        const char* echo;
    };
    const Case cases[] = {
        {"2400", false, ""}, {"2359.9", true, "23h59.9"}, {"0760", false, ""},
        {"930", false, ""},  {"0930", true, " 9h30.0"},   {"", true, " 0h 0.0"},
        {"-100", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SkyRun r(std::string(c.typed) + "{Enter}");
        r.openEclipse(2017, false, 8);
        EXPECT_EQ(r.beeps(), c.accepted ? 0 : 1);
        if (c.accepted) {
            EXPECT_EQ(r.text(16, 32, 7), c.echo);
            EXPECT_EQ(r.text(16, 52, 4), "12.5"); // the longitude is asked
        } else {
            EXPECT_EQ(r.text(16, 32, 2), kFill + kFill); // asked again, empty
            EXPECT_EQ(r.state.sky.input.localHour, 0);   // a refused time is not kept
        }
    }
}

TEST(CircumstancesForm, FieldLimits) {
    struct Case {
        std::string keys;
        int beeps;
    };
    const std::string time = "1200{Enter}";
    const Case cases[] = {
        {time + typed("180"), 0},
        {time + typed("-180"), 0},
        {time + typed("180.01"), 1},
        {time + typed("-180.01"), 1},
        {time + typed(""), 1}, // an empty longitude
        {time + "{Enter}" + typed("89.999"), 0},
        {time + "{Enter}" + typed("-89.999"), 0},
        {time + "{Enter}" + typed("90"), 1},
        {time + "{Enter}" + typed("") + typed("979"), 1}, // empty latitude is 0
        {time + "{Enter}{Enter}" + typed("980") + typed("60") + typed("12000"), 0},
        {time + "{Enter}{Enter}" + typed("1046"), 1},
        {time + "{Enter}{Enter}{Enter}" + typed("-61"), 1},
        {time + "{Enter}{Enter}{Enter}{Enter}" + typed("12001"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SkyRun r(c.keys);
        r.openEclipse(2017, false, 8);
        EXPECT_EQ(r.beeps(), c.beeps);
    }
}

TEST(CircumstancesForm, EscWalksBackOneFieldAndLeavesToTheListFromTheTime) {
    SkyRun r("1200{Enter}" + typed("20") + "{Esc}{Esc}{Esc}");
    r.openEclipse(2017, false, 8);
    ASSERT_TRUE(r.next.has_value());
    EXPECT_EQ(*r.next, UmbrixScreen::eclipseList);
    EXPECT_EQ(r.state.sky.input.longitude, 20);           // accepted values stay
    EXPECT_FALSE(r.run.machine.cellAt(1, 1).code != ' '); // never reached the view
}

TEST(CircumstancesForm, TabInTheHeightFieldAsksAgainElsewhereItActsAsEnter) {
    SkyRun r("1200{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}");
    r.openEclipse(2017, false, 8);
    // Time to temperature ended with Tab; the height field is asked again.
    EXPECT_EQ(r.text(18, 72, 1), "0");
    EXPECT_EQ(r.text(1, 1, 3), "   ");
    EXPECT_FALSE(r.next.has_value());
}

TEST(CircumstancesForm, MidnightOfTheDateOfTheJde) {
    struct Case {
        double jde;
        const char* julianDay;
        const char* date;
    };
    const Case cases[] = {
        {2457987.5, "JD: 2457987.5", "Date: 8/22/2017"},  // fraction 0.5: this midnight
        {2457987.49, "JD: 2457986.5", "Date: 8/21/2017"}, // just before: the one before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jde);
        SkyRun r("");
        oneEclipseAt(r, c.jde, 2017);
        r.open();
        EXPECT_EQ(r.text(14, 61, 13), c.julianDay);
        EXPECT_EQ(r.text(14, 3, 15), c.date);
    }
}

TEST(CircumstancesForm, YearsBeforeOneAreShownWithBc) {
    struct Case {
        float typedYear;
        int month;
        const char* date;
    };
    // Typed -585 is astronomical -584; typed -1 is astronomical 0.
    for (const Case& c : {Case{-585, 5, "Date: 5/28/ 585 BC"}, Case{-1, 0, "/   1 BC"}}) {
        SCOPED_TRACE(c.typedYear);
        SkyRun r("");
        if (c.month != 0) {
            r.openEclipse(c.typedYear, false, c.month);
            EXPECT_EQ(r.text(14, 3, 18), c.date);
        } else {
            r.state.search.body = Body::sun;
            ASSERT_TRUE(searchEclipses(c.typedYear, r.state.search));
            r.open();
            EXPECT_EQ(r.text(14, 13, 8), c.date);
        }
    }
}

TEST(CircumstancesForm, LocalHalfPastMidnightAtSevenAndAHalfEastIsTheDayBeforeInUt) {
    SkyRun r("0030{Enter}" + typed("7.5"));
    r.openEclipse(2017, false, 8);
    EXPECT_EQ(r.state.sky.moment.zoneOffset, 1);
    EXPECT_DOUBLE_EQ(r.state.sky.moment.universalHours, -0.5);
    EXPECT_EQ(r.text(14, 22, 13), "U.T.:23h30.0m");
    EXPECT_LT(r.state.sky.moment.momentJde, r.state.sky.moment.midnightJd);
    EXPECT_EQ(r.text(14, 65, 14), "2457986.480908"); // 20 August, 23h30 U.T. + T.D.T. - U.T.
}

TEST(CircumstancesForm, PhaseTimesOfATotalLunarEclipse) {
    struct Case {
        float year;
        int month;
        const char* partial;
        const char* total;
    };
    const Case cases[] = {
        // 27 July 2018, greatest 20h23.1 T.D.T. (worked by hand from u, gamma, M').
        {2018, 7, "Partial phase begin.(T.D.T.) 18h26.2 Partial phase end   (T.D.T.) 22h20.1",
         "Total phase begin.  (T.D.T.) 19h31.8 Total phase end     (T.D.T.) 21h14.5"},
        // 9 November 2003, greatest 1h20.4: the partial phase begins the day before.
        {2003, 11, "Partial phase begin.(T.D.T.) 23h35.4 Partial phase end   (T.D.T.)  3h 5.3",
         "Total phase begin.  (T.D.T.)  1h 9.5 Total phase end     (T.D.T.)  1h31.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        SkyRun r("");
        r.openEclipse(c.year, true, c.month);
        EXPECT_EQ(r.text(20, 3, 73), c.partial);
        EXPECT_EQ(r.text(21, 3, 73), c.total);
        EXPECT_EQ(r.foreground(20, 3), 11);
        EXPECT_EQ(r.foreground(20, 32), 12);
        EXPECT_EQ(r.state.search.lastPhaseClass, PhaseClass::total);
    }
}

TEST(CircumstancesForm, PartialLunarEclipseShowsNoPhaseLines) {
    SkyRun r("");
    r.chooseEclipse(2019, true, 7); // 16 July 2019, partial
    r.open();
    EXPECT_EQ(r.state.search.lastPhaseClass, PhaseClass::partial);
    EXPECT_EQ(r.text(20, 3, 30), std::string(30, ' '));
}

TEST(CircumstancesForm, AcceptedHeightWritesTheWaitBanner) {
    for (int mode : {12, 13}) {
        SCOPED_TRACE(mode);
        SkyRun r(formKeys("1200", "", "", "", "", "100"), mode);
        r.chooseEclipse(2017, false, 8);
        FormOutcome outcome = FormOutcome::backToList;
        r.runPiece([&] { outcome = runCircumstancesForm(r.state); });
        EXPECT_EQ(outcome, FormOutcome::accepted);
        EXPECT_EQ(r.text(mode == 12 ? 29 : 25, 11, 59),
                  "                      W A I T ......                       ");
        EXPECT_NEAR(r.state.sky.moment.horizonDip, -19.3 / 60, 1e-12);
    }
}

} // namespace
} // namespace vesk::umbrix::testing
