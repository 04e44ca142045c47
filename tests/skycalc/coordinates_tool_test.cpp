// The coordinates tool end to end ("A" and "E"). The site file holds 12.5 E,
// 41.9 N and the clock starts at 1 January 2000, 12:00:00 local time (zone
// +1, so 11h UT): the local sidereal time is then 18.528 hours (18h 31m 40.7s).
#include "tests/skycalc/skycalc_run.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vesk::skycalc::testing {
namespace {

// Date, time, longitude and latitude at their defaults.
const std::string kSiteDefaults = "{Enter}{Enter}{Enter}{Enter}";

// Reads the 12 cells from column 41, where the result values start. atof stops at the degree sign
// and gives 0 for cells without a number, so a check against 0 would also pass on a blank row.
double valueAt(const SkycalcRun& run, int row) {
    return std::atof(run.text(row, 41, 12).c_str());
}

// The two Enters accept the date and the time, so the screen is caught with the longitude field
// open. Input values start in column 51, where the later tests read them back.
TEST(CoordinatesTool, InputScreenShowsPromptsDefaultsAndHelpLine) {
    const SkycalcRun run = runSkycalc({"A", "{Enter}{Enter}"});
    const std::string title = "╡ TRANSFORMATION FROM EQUATORIAL COORDINATES TO HORIZONTAL ONES ╞";
    EXPECT_EQ(run.cellsFor(1, 8, title), title);
    EXPECT_EQ(run.text(3, 15, 50), "Input the date  (MMDD±Y...)       >  1/ 1/ 2000   ");
    EXPECT_EQ(run.text(5, 15, 47), "Input the time in L.T. (HHMMSS)   > 12h  0m  0s");
    // The longitude field is being edited with the site's value as default.
    EXPECT_EQ(run.text(7, 15, 43), "Input your longitude   (±180.00)  > 12.5▒▒▒");
    EXPECT_EQ(run.text(11, 15, 35), "Input the R.A. (HHMMSS)           >");
    EXPECT_EQ(run.text(13, 15, 35), "Input the declination   (±89.99)  >");
    EXPECT_EQ(run.text(15, 21, 36), "  For more information press <F1>.  ");
    EXPECT_EQ(run.foreground(3, 15), 11);
    EXPECT_EQ(run.foreground(15, 23), 12);
    EXPECT_EQ(run.beeps(), 0);
}

TEST(CoordinatesTool, StarOnTheMeridianIsDueSouthAtNinetyMinusLatitude) {
    // R.A. 18h 31m 41s is the sidereal time: hour angle about 0.
    const SkycalcRun run = runSkycalc({"A", kSiteDefaults + typed("183141") + typed("0")});
    EXPECT_EQ(run.text(2, 26, 29), "TRANSFORMATION OF COORDINATES");
    EXPECT_EQ(run.text(7, 4, 48), "Right Ascension                      18h 31m 41s");
    EXPECT_EQ(run.text(8, 4, 44), "Declination                           +0.00°");
    // Azimuth counts from north through east, so due south is 180. The typed R.A. is 0.3 s off the
    // sidereal time of 18h 31m 40.7s, about 0.001° of hour angle and 0.002° of azimuth at this
    // height, well inside the tolerance.
    EXPECT_NEAR(valueAt(run, 13), 180, 0.01);
    // On the meridian at declination 0 the height is 90 - 41.9 = 48.1 degrees.
    EXPECT_EQ(run.text(14, 4, 45), "Height above the horizon             +48.100°");
    EXPECT_EQ(run.foreground(14, 4), 11);
    EXPECT_EQ(run.foreground(14, 42), 12);
    EXPECT_EQ(run.text(25, 4, 25), "F2 = Main menu   <P>rint ");
}

// R.A. is sidereal time minus hour angle. A point on the horizon due east has an hour angle of
// -6h: 18h 31m 40.7s + 6h passes 24h and wraps to 0h 31m 40.7s. Due west it is +6h, which gives
// 12h 31m 40.7s. Both show 40 s, the fraction being cut, and both lie on the equator, at
// declination 0.
TEST(CoordinatesTool, HorizonDueEastAndDueWestAreSixHoursFromTheSiderealTime) {
    struct Case {
        const char* azimuth;
        const char* rightAscension;
    };
    for (const Case& c : {Case{"90", " 0h 31m 40s"}, Case{"270", "12h 31m 40s"}}) {
        SCOPED_TRACE(c.azimuth);
        const SkycalcRun run = runSkycalc({"E", kSiteDefaults + typed(c.azimuth) + typed("0")});
        EXPECT_EQ(run.text(7, 41, 11), c.rightAscension);
        EXPECT_EQ(run.text(8, 41, 7), " +0.00°");
        EXPECT_EQ(run.text(14, 41, 8), " +0.000°");
    }
}

// Capital and small P both print the whole page, footer included, and the tool stays on the result
// screen waiting for the next key.
TEST(CoordinatesTool, PrintoutHasEveryLineAndTheFooterOncePerPress) {
    const SkycalcRun run = runSkycalc({"E", kSiteDefaults + typed("90") + typed("0") + "Pp"});
    // The printer gets the octet F8 where the screen shows a degree sign. A hex escape in C++
    // takes in every hex digit after it, so text starting with one of 0-9 or A-F may not follow F8
    // directly within the same literal.
    const std::string page = "Longitude of the observing site       +12.50\xF8\r\n"
                             "Latitude of the observing site       +41.90\xF8\r\n"
                             "\r\n"
                             "Right Ascension                       0h 31m 40s\r\n"
                             "Declination                           +0.00\xF8\r\n"
                             "\r\n"
                             "Date                                  1 / 1 / 2000    \r\n"
                             "Time                                 12h  0m  0s\r\n"
                             "\r\n"
                             "Azimuth                               +90.000\xF8\r\n"
                             "Height above the horizon              +0.000\xF8\r\n" +
                             footerBytes();
    EXPECT_EQ(run.printer, page + page);
    EXPECT_EQ(run.status, "waiting");
}

// The last Enter is pressed on the result screen; the empty printer shows that leaving prints
// nothing.
TEST(CoordinatesTool, AnyOtherKeyOnTheResultScreenReturnsToMenu) {
    const SkycalcRun run = runSkycalc({"A", kSiteDefaults + typed("") + typed("") + "{Enter}"});
    EXPECT_EQ(run.status, "started: menu");
    EXPECT_EQ(run.printer, "");
}

TEST(CoordinatesTool, EmptyRightAscensionAndDeclinationReadAsZero) {
    const SkycalcRun run = runSkycalc({"A", kSiteDefaults + typed("") + typed("")});
    EXPECT_EQ(run.text(7, 41, 11), " 0h  0m  0s");
    EXPECT_EQ(run.text(8, 41, 7), " +0.00°");
}

TEST(CoordinatesTool, OutOfRangeValuesBeepAndTheFieldIsEditedAgain) {
    struct Case {
        const char* name;
        std::string keys; // ends in the field that follows the refused one
        int beeps;
        int row; // the accepted value's row on the input screen
        const char* shown;
    };
    // Each refused entry costs one beep, and the next entry goes into the same field. The latitude
    // limit is below 90 itself, not the 89.99 of the prompt: 89.999 is accepted and shows rounded
    // as +90.00°. For the time, hour 24, minute 60 and second 60 are refused in turn, which makes
    // three beeps. 29 February 2000 passes as a leap day.
    const Case cases[] = {
        {"longitude", "{Enter}{Enter}" + typed("180.01") + typed("120.5"), 1, 7, "+120.50°"},
        {"latitude", "{Enter}{Enter}{Enter}" + typed("90") + typed("89.999"), 1, 9, "+90.00°"},
        {"time", "{Enter}" + typed("240000") + typed("236000") + typed("235960") + typed("235959"),
         3, 5, "23h 59m 59s"},
        {"date without sign", typed("01012000") + typed("0229+2000"), 1, 3, " 2/29/ 2000"},
        {"31 February", typed("0231+1991") + typed("0228+1991"), 2, 3, " 2/28/ 1991"},
        {"year 0", typed("0101+0") + typed("0101-1"), 1, 3, " 1/ 1/    1 BC"},
        {"before 4713 BC", typed("0101-4714") + typed("0101-4713"), 1, 3, " 1/ 1/ 4713 BC"},
        {"R.A.", kSiteDefaults + typed("240000") + typed("010203"), 1, 11, " 1h  2m  3s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SkycalcRun run = runSkycalc({"A", c.keys});
        EXPECT_EQ(run.beeps(), c.beeps);
        EXPECT_EQ(run.cellsFor(c.row, 51, c.shown), c.shown);
    }
    // The last fields lead to the result screen, where the values show.
    const SkycalcRun declination =
        runSkycalc({"A", kSiteDefaults + "{Enter}" + typed("-90") + typed("-45")});
    // The one beep is for -90; the R.A. before it was left empty and is accepted as zero.
    EXPECT_EQ(declination.beeps(), 1);
    EXPECT_EQ(declination.cellsFor(8, 41, "-45.00°"), "-45.00°");
    const SkycalcRun horizontal = runSkycalc(
        {"E", kSiteDefaults + typed("360") + typed("359.999") + typed("90") + typed("45")});
    // One beep is for azimuth 360, which would repeat 0, and one for height 90; 359.999 and 45 are
    // then accepted.
    EXPECT_EQ(horizontal.beeps(), 2);
    EXPECT_EQ(horizontal.cellsFor(13, 41, "+359.999°"), "+359.999°");
    EXPECT_EQ(horizontal.cellsFor(14, 41, "+45.000°"), "+45.000°");
}

TEST(CoordinatesTool, EscStepsBackOneFieldAndLeavesFromTheDate) {
    // Esc in the height: the azimuth is edited again from an empty field.
    const SkycalcRun back = runSkycalc({"E", kSiteDefaults + typed("123") + "{Esc}"});
    // All seven cells show the filler, so the 123 accepted before is gone from the field.
    EXPECT_EQ(back.text(11, 51, 7), "▒▒▒▒▒▒▒");
    // Esc from the time, then from the date: back to menu.
    EXPECT_EQ(runSkycalc({"A", "{Enter}{Esc}{Esc}"}).status, "started: menu");
}

TEST(CoordinatesTool, YearBeforeTheCommonEraIsShownAsBC) {
    // The typed year counts B.C. years directly, with no year 0 between: -44 is 44 BC here, while
    // the result screen below keeps the number as -44.
    const SkycalcRun input = runSkycalc({"A", typed("0315-44")});
    EXPECT_EQ(input.text(3, 51, 14), " 3/15/   44 BC");
    const SkycalcRun run =
        runSkycalc({"A", typed("0315-44") + "{Enter}{Enter}{Enter}" + typed("") + typed("")});
    EXPECT_EQ(run.text(10, 4, 53), "Date                                  3 / 15 /-44    ");
}

TEST(CoordinatesTool, TypedSiteReplacesTheSiteOfTheFile) {
    const SkycalcRun run = runSkycalc(
        {"A", "{Enter}{Enter}" + typed("-75.25") + typed("-33.5") + typed("") + typed("")});
    // West and south are typed and shown as negative numbers, without letters.
    EXPECT_EQ(run.cellsFor(4, 4, "Longitude of the observing site       -75.25°"),
              "Longitude of the observing site       -75.25°");
    EXPECT_EQ(run.cellsFor(5, 4, "Latitude of the observing site       -33.50°"),
              "Latitude of the observing site       -33.50°");
}

} // namespace
} // namespace vesk::skycalc::testing
