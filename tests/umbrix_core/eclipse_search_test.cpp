// Tests of umbrix's eclipse search and its classification.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/delta_t.hpp"
#include "astro/julian_day.hpp"
#include "umbrix/core/eclipse_search.hpp"
#include "umbrix/screens/eclipse_texts.hpp"

namespace vesk::umbrix {
namespace {

// Checks the search that lists one year's eclipses, and the classifiers that turn gamma and u into
// type, visible side and magnitude. The search tests fill a state, mostly through search(), and
// compare its table with expected slots; the classifier tests skip the search and pass chosen
// gamma and u directly. A sweep from year -4713 to 6500 ties the yearly lists together, so that an
// eclipse near New Year can be neither dropped nor dated in the wrong year.
std::string pad32(const std::string& text) {
    // The subtraction is unsigned, so the text may have at most 32 characters. "TOTAL ECLIPSE "
    // has 14 and gets 18 blanks.
    return text + std::string(32 - text.size(), ' ');
}

EclipseSearchState search(float typedYear, bool lunar) {
    EclipseSearchState state;
    state.body = lunar ? Body::moon : Body::sun;
    searchEclipses(typedYear, state);
    return state;
}

/// Expected contents of one slot of the table.
struct Slot {
    int day, month, hourWhole;
    double minutes;
    const char* type;
    const char* visibility;
    double magnitude;
};

void expectTable(const EclipseSearchState& s, const std::vector<Slot>& slots,
                 PhaseClass phaseClass) {
    // A wrong count ends this helper before slots beyond the found eclipses are read; the calling
    // test goes on.
    ASSERT_EQ(s.eclipseCount, static_cast<int>(slots.size()));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const EclipseRecord& r = s.eclipseTable[i];
        const Slot& e = slots[i];
        SCOPED_TRACE("slot " + std::to_string(i + 1));
        EXPECT_EQ(r.day, e.day);
        EXPECT_EQ(r.month, e.month);
        // The record holds the search year, not the displayed one: typed -4713 is stored as -4712.
        EXPECT_EQ(r.year, std::lround(s.searchYear));
        EXPECT_EQ(r.hourWhole, e.hourWhole);
        EXPECT_NEAR(r.minutes, e.minutes, 0.005);
        EXPECT_EQ(typeTextOf(r.type), pad32(e.type));
        EXPECT_EQ(visibilityTextOf(r.visibleSide), e.visibility);
        EXPECT_NEAR(r.magnitude, e.magnitude, 0.0005);
        EXPECT_EQ(r.phaseClass, phaseClass);
        // The hour is a single-precision value widened; minutes follow from it.
        EXPECT_EQ(r.hourTdt, static_cast<double>(static_cast<float>(r.hourTdt)));
        // For 1991 January 15 the hour is about 23.8608 and the whole hour 23, and 0.8608 * 60
        // gives the 51.65 minutes.
        EXPECT_DOUBLE_EQ(r.minutes, (r.hourTdt - r.hourWhole) * 60);
        EXPECT_GE(r.moonMeanAnomaly, 0);
        EXPECT_LT(r.moonMeanAnomaly, 6.28318530717958);
    }
}

// BC counting has no year 0, so a negative typed year is searched one higher: -4713 becomes -4712.
// Typed 0 is taken as 1 BC and shares search year 0 and display year -1 with typed -1.
TEST(EclipseSearch, YearNumbering) {
    const struct {
        float typed, search, display;
        const char* era;
    } cases[] = {
        {-1, 0, -1, "BC"},           {0, 0, -1, "BC"}, {-2, -1, -2, "BC"},
        {-4713, -4712, -4713, "BC"}, {1, 1, 1, "  "},  {6500, 6500, 6500, "  "},
    };
    for (const auto& c : cases) {
        EclipseSearchState s;
        setSearchYear(s, c.typed);
        EXPECT_EQ(s.searchYear, c.search) << c.typed;
        EXPECT_EQ(s.displayYear, c.display) << c.typed;
        EXPECT_EQ(eraMarkOf(s.searchYear), c.era) << c.typed;
        EXPECT_EQ(s.deltaTDays, astro::deltaTForYear(c.search)) << c.typed;
    }
}

TEST(EclipseSearch, TypingMinusOneAndZeroSearchTheSameYear) {
    for (bool lunar : {false, true}) {
        const EclipseSearchState a = search(-1, lunar);
        const EclipseSearchState b = search(0, lunar);
        // Without this, two empty tables would pass as equal.
        ASSERT_GT(a.eclipseCount, 0);
        ASSERT_EQ(a.eclipseCount, b.eclipseCount);
        for (int i = 0; i < a.eclipseCount; ++i) {
            EXPECT_EQ(a.eclipseTable[i].jde, b.eclipseTable[i].jde);
            EXPECT_EQ(a.eclipseTable[i].year, 0);
        }
    }
}

TEST(EclipseSearch, SolarEclipsesOf1991) {
    const EclipseSearchState s = search(1991, false);
    expectTable(s,
                {{15, 1, 23, 51.65, "ANNULAR CENTRAL ", "       SOUTH", 1},
                 {11, 7, 19, 7.77, "TOTAL CENTRAL  ", "       SOUTH", 1}},
                PhaseClass::solar);
    EXPECT_EQ(s.lastPhaseClass, PhaseClass::solar);
}

TEST(EclipseSearch, LunarEclipsesOf1991) {
    const EclipseSearchState s = search(1991, true);
    const char* penumbra = "PARTIAL ECLIPSE OF PENUMBRA";
    expectTable(s,
                {{30, 1, 5, 59.41, penumbra, "        S,N ", 0.876},
                 {27, 6, 3, 13.70, penumbra, "        S,N ", 0.302},
                 {26, 7, 18, 9.72, penumbra, "        S,N ", 0.252},
                 {21, 12, 10, 35.09, "PARTIAL ECLIPSE OF UMBRA", "        S,N ", 0.078}},
                PhaseClass::partial);
    EXPECT_EQ(s.lastPhaseClass, PhaseClass::partial);
    EXPECT_EQ(s.body, Body::moon);
}

TEST(EclipseSearch, SolarEclipsesOf1935SkipTheJanuaryLunationBeyondTheLimit) {
    const EclipseSearchState s = search(1935, false);
    const char* partial = "PARTIAL, TOTAL NOT CENTRAL";
    expectTable(s,
                {{3, 2, 16, 13.54, partial, "       NORTH", 0.740},
                 {30, 6, 20, 0.96, partial, "       NORTH", 0.333},
                 {30, 7, 9, 18.94, partial, "       SOUTH", 0.237},
                 {25, 12, 17, 57.44, "ANNULAR CENTRAL ", "       SOUTH", 1}},
                PhaseClass::solar);
    // New moon 433 after 1900 January 0: 1935 January 5.
    const LunationCircumstances l = lunationCircumstances(433);
    EXPECT_EQ(l.date.day, 5);
    EXPECT_EQ(l.date.month, 1);
    EXPECT_NEAR(l.gamma, -1.5411, 0.00005);
    EXPECT_NEAR(l.u, -0.0046, 0.00005);
    // The limit moves with u: 1.5432 - 0.0046 = 1.5386, and 1.5411 lies just above it. Held
    // against 1.5432 alone, this new moon would have become a fifth eclipse in the list.
    EXPECT_GT(std::fabs(l.gamma), 1.5432 + l.u);
}

TEST(EclipseSearch, NegativeSineOfLatitudeArgumentIsLeftToTheGammaLimit) {
    // New moon 1133: 1991 August 10, far from the node on the side sin F < 0.
    const LunationCircumstances l = lunationCircumstances(1133);
    EXPECT_EQ(l.date.day, 10);
    EXPECT_EQ(l.date.month, 8);
    EXPECT_NEAR(std::sin(l.f), -0.515, 0.0005);
    // 2.44 is far above a limit near 1.54, so the gamma test alone rejects this new moon; the 1991
    // list above has no August entry.
    EXPECT_NEAR(l.gamma, -2.44, 0.005);
}

TEST(EclipseSearch, TotalLunarEclipsesOf2000) {
    const EclipseSearchState s = search(2000, true);
    ASSERT_EQ(s.eclipseCount, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(typeTextOf(s.eclipseTable[i].type), pad32("TOTAL ECLIPSE "));
        EXPECT_EQ(s.eclipseTable[i].phaseClass, PhaseClass::total);
    }
    EXPECT_EQ(s.eclipseTable[0].day, 21);
    EXPECT_EQ(s.eclipseTable[0].month, 1);
    EXPECT_EQ(s.eclipseTable[1].day, 16);
    EXPECT_EQ(s.eclipseTable[1].month, 7);
    EXPECT_EQ(s.lastPhaseClass, PhaseClass::total);
}

// One state serves both searches. The lunar search of 2000 leaves two total eclipses and the solar
// one of 1991 finds two as well, so a count of 4 would mean that old slots were kept, and a phase
// class of total that the old value was.
TEST(EclipseSearch, ANewSearchEmptiesTheTableAndThePhaseClass) {
    EclipseSearchState s;
    s.body = Body::moon;
    searchEclipses(2000, s);
    s.body = Body::sun;
    searchEclipses(1991, s);
    EXPECT_EQ(s.eclipseCount, 2);
    EXPECT_EQ(s.lastPhaseClass, PhaseClass::solar);
    EXPECT_EQ(s.eclipseTable[0].phaseClass, PhaseClass::solar);
}

TEST(EclipseSearch, FirstYearOfTheRange) {
    const EclipseSearchState sun = search(-4713, false);
    const EclipseSearchState moon = search(-4713, true);
    EXPECT_EQ(sun.displayYear, -4713);
    EXPECT_EQ(eraMarkOf(sun.searchYear), "BC");
    for (const EclipseSearchState* s : {&sun, &moon}) {
        ASSERT_GE(s->eclipseCount, 2);
        EXPECT_EQ(s->eclipseTable[0].year, -4712);
        EXPECT_EQ(astro::calendarFromJde(s->eclipseTable[0].jde).year, -4712);
    }
}

// The first lunation examined lies before the year's first new or full moon;
// from 1900 + 1 / (0.00023 * 2) years on floor(k0) + 1 no longer did.
TEST(EclipseSearch, TheLunarEclipseOf2048January1IsInThe2048List) {
    // Whole lunation numbers are new moons, such as 433 above, and halves are full moons. 1830.5
    // lunations of 29.530589 days make about 54055.7 days, which lead from the start of January
    // 1900 to 2048 January 1. Starting one lunation later would miss this eclipse.
    EXPECT_EQ(firstLunation(2048, true), 1830.5);
    const EclipseSearchState y2047 = search(2047, true);
    const EclipseSearchState y2048 = search(2048, true);
    ASSERT_EQ(y2047.eclipseCount, 2);
    EXPECT_EQ(y2047.eclipseTable[1].month, 7); // 2047 ends with July 7
    ASSERT_EQ(y2048.eclipseCount, 3);
    EXPECT_EQ(y2048.eclipseTable[0].day, 1);
    EXPECT_EQ(y2048.eclipseTable[0].month, 1);
    EXPECT_EQ(typeTextOf(y2048.eclipseTable[0].type), pad32("TOTAL ECLIPSE "));
}

// Over the whole range every year has 2 to 5 eclipses of each kind, each dated
// in its year, and no eclipse is lost between two years: consecutive eclipses
// are 1, 5 or 6 lunations apart, never more.
TEST(EclipseSearch, EveryYearOfTheRangeHasTwoToFiveEclipsesAndNoneIsLost) {
    for (bool lunar : {false, true}) {
        SCOPED_TRACE(lunar ? "lunar" : "solar");
        // Zero means that no eclipse has been seen yet. The value is kept from year to year, so
        // gaps across New Year are measured too, and it starts afresh for the other body.
        double previousJde = 0;
        int counts[6] = {};
        for (int year = -4713; year <= 6500; ++year) {
            // Searching both would list one year twice, and the step back in time would fail the
            // gap test below.
            if (year == -1) {
                continue; // the same search as typed year 0
            }
            const EclipseSearchState s = search(static_cast<float>(year), lunar);
            ASSERT_GE(s.eclipseCount, 2) << year;
            // The upper bound also keeps the index into counts below 6.
            ASSERT_LE(s.eclipseCount, 5) << year;
            ++counts[s.eclipseCount];
            for (int i = 0; i < s.eclipseCount; ++i) {
                const double jde = s.eclipseTable[i].jde;
                ASSERT_EQ(astro::calendarFromJde(jde).year, s.searchYear) << year;
                if (previousJde != 0) {
                    // Division by the mean month gives nearly whole numbers: 177.2 days are 6.0
                    // lunations. The bounds leave 0.1 for true months that differ from the mean.
                    const double lunations = (jde - previousJde) / 29.530589;
                    ASSERT_GT(lunations, 0.9) << year;
                    ASSERT_LT(lunations, 6.1) << year;
                }
                previousJde = jde;
            }
        }
        // 11213 searches (typed -1 and 0 are one).
        EXPECT_EQ(counts[2] + counts[3] + counts[4] + counts[5], 11213);
    }
}

// With gamma at 0.3, a growing u walks through annular-total up to omega, plain annular up to
// 0.0047 and annular central above it. For u = 0.005 the non-central band ends at 1.0022, so gamma
// -1.0 falls inside it.
TEST(EclipseClassification, SolarTypesFromGammaAndU) {
    // Partial magnitudes count down from this limit: gamma 1.2 with u 0.01 gives (1.5532 - 1.2) /
    // 0.566 = 0.624. Central eclipses have the fixed magnitude 1.
    const double limit = 1.5432;
    const struct {
        double gamma, u;
        const char* type;
        const char* visibility;
        double magnitude;
    } cases[] = {
        {0.5, -0.01, "TOTAL CENTRAL  ", "       NORTH", 1},
        {-0.5, 0.01, "ANNULAR CENTRAL ", "       SOUTH", 1},
        {0.3, 0.0, "ANNULAR TOTAL ", "       NORTH", 1},    // u exactly 0
        {0.3, 0.0040, "ANNULAR TOTAL ", "       NORTH", 1}, // u below omega 0.004426
        {0.3, 0.0046, "ANNULAR", "       NORTH", 1},        // u above omega
        {0.3, 0.0047, "ANNULAR", "       NORTH", 1},        // top of the hybrid band
        {0.3, 0.00471, "ANNULAR CENTRAL ", "       NORTH", 1},
        // Non-central band 0.9972 .. 0.9972 + |u|, whatever the sign of u.
        {0.9972, -0.005, "PARTIAL, ANNULAR NOT CENTR.", "       NORTH",
         (limit - 0.005 - 0.9972) / (0.546 - 0.01)},
        {-1.0, 0.005, "PARTIAL, ANNULAR NOT CENTR.", "       SOUTH",
         (limit + 0.005 - 1.0) / (0.546 + 0.01)},
        {1.2, 0.01, "PARTIAL, TOTAL NOT CENTRAL   ", "       NORTH",
         (limit + 0.01 - 1.2) / (0.546 + 0.02)},
    };
    for (const auto& c : cases) {
        EclipseClass k;
        classifySolar(c.gamma, c.u, k);
        EXPECT_EQ(typeTextOf(k.type), pad32(c.type)) << c.gamma << " " << c.u;
        EXPECT_EQ(visibilityTextOf(k.visibleSide), c.visibility) << c.gamma << " " << c.u;
        EXPECT_DOUBLE_EQ(k.magnitude, c.magnitude) << c.gamma << " " << c.u;
    }
}

TEST(EclipseClassification, LunarTypesAndPhaseClass) {
    const struct {
        double gamma, u;
        const char* type;
        PhaseClass phaseClass;
        double magnitude;
    } cases[] = {
        {0.3, 0.01, "TOTAL ECLIPSE ", PhaseClass::total, (1.0129 - 0.01 - 0.3) / 0.545},
        {-0.8, 0.0, "PARTIAL ECLIPSE OF UMBRA", PhaseClass::partial, (1.0129 - 0.8) / 0.545},
        {1.2, 0.01, "PARTIAL ECLIPSE OF PENUMBRA", PhaseClass::partial,
         (1.5572 + 0.01 - 1.2) / 0.545},
    };
    for (const auto& c : cases) {
        EclipseClass k;
        // No case expects solar, so a match shows that the call itself has set the argument.
        PhaseClass lastPhaseClass = PhaseClass::solar;
        classifyLunar(c.gamma, c.u, k, lastPhaseClass);
        EXPECT_EQ(typeTextOf(k.type), pad32(c.type)) << c.gamma;
        EXPECT_EQ(visibilityTextOf(k.visibleSide), "        S,N ");
        EXPECT_EQ(lastPhaseClass, c.phaseClass) << c.gamma;
        EXPECT_DOUBLE_EQ(k.magnitude, c.magnitude) << c.gamma;
    }
}

} // namespace
} // namespace vesk::umbrix
