// Every lunar eclipse of NASA's catalog 1701-2200 (tests/reference, F.
// Espenak, NASA GSFC): the semi-durations of the partial and the total
// phase, the magnitudes, gamma and the instant of greatest eclipse. The
// catalog gives the semi-durations in whole minutes and the instant in U.T.
// to the minute, without its ΔT: the ΔT of its solar eclipses (the same
// canon), taken between the two nearest, turns it into T.T.
#include "eclipse_geometry/from_ephemeris.hpp"

#include "tests/eclipse_geometry/catalog_statistics.hpp"
#include "tests/support/reference_table.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace vesk::eclipse {
namespace {

using testing::Difference;
using testing::spreadOf;

/// The catalog's ΔT at a Julian day, between the solar eclipses around it.
class CatalogDeltaT {
  public:
    CatalogDeltaT() {
        for (const reference::Row& f : reference::readTable("nasa_solar_eclipses_1701_2200.tsv")) {
            points_.emplace_back(reference::rowJulianDay(f), std::stod(f[4]));
        }
    }
    double at(double jd) const {
        for (std::size_t i = 1; i < points_.size(); ++i) {
            if (points_[i].first >= jd) {
                const auto& [a, da] = points_[i - 1];
                const auto& [b, db] = points_[i];
                return da + (jd - a) / (b - a) * (db - da);
            }
        }
        return points_.back().second;
    }

  private:
    std::vector<std::pair<double, double>> points_;
};

struct Comparison {
    std::size_t eclipses = 0, missing = 0;
    std::vector<Difference> partial, total, instant, umbral, penumbral, gamma;
};

Comparison compare(ShadowEnlargement rule) {
    Comparison c;
    const CatalogDeltaT catalogDeltaT;
    ephemeris::Ephemeris ephemeris;
    for (const reference::Row& f : reference::readTable("nasa_lunar_eclipses_1701_2200.tsv")) {
        ++c.eclipses;
        const double jdUt = reference::rowJulianDay(f);
        const double deltaT = catalogDeltaT.at(jdUt);
        const std::string label = f[0] + "-" + f[1] + "-" + f[2] + " " + f[4] + f[5];
        std::optional<LunarElements> l =
            lunarElementsNear(ephemeris, jdUt + deltaT / 86400.0, deltaT);
        if (!l) {
            ++c.missing;
            continue;
        }
        if (rule != suiteShadowRule) {
            ephemeris::Source source = ephemeris::Source::jpl;
            l->shadow = fitLunarShadow(
                [&](double jdTt) { return placesFromEphemeris(ephemeris, jdTt, deltaT, source); },
                l->shadow.referenceJdTt, l->shadow.halfSpanHours, deltaT, rule);
        }
        const LunarCircumstances e = lunarCircumstances(l->shadow);
        c.instant.push_back({(l->greatestJdTt - deltaT / 86400.0 - jdUt) * 1440.0, label});
        c.umbral.push_back({e.umbralMagnitude - std::stod(f[8]), label});
        c.penumbral.push_back({e.penumbralMagnitude - std::stod(f[7]), label});
        c.gamma.push_back({e.gamma - std::stod(f[6]), label});
        if (!f[9].empty()) {
            c.partial.push_back({e.partialSemiDurationMinutes - std::stod(f[9]), label});
        }
        if (!f[10].empty()) {
            c.total.push_back({e.totalSemiDurationMinutes - std::stod(f[10]), label});
        }
    }
    return c;
}

double mean(const std::vector<Difference>& d) {
    double sum = 0;
    for (const Difference& x : d) {
        sum += x.value;
    }
    return sum / static_cast<double>(d.size());
}

// The semi-durations within 0.1 min of the catalog's for at least 95%: the
// catalog rounds them to whole minutes, so a semi-duration within 0.1 min
// of the truth lies within 0.6 min of the catalog's figure. As measured,
// 3 of the 765 partial phases (all within 0.68 min) and none of the 359
// total phases lie beyond; the spreads (median about 0.25, 90% about 0.45)
// are those of the rounding itself.
TEST(LunarCatalog, SemiDurationsOfThePartialAndTotalPhases) {
    const Comparison c = compare(suiteShadowRule);
    EXPECT_EQ(c.eclipses, 1210u);
    EXPECT_EQ(c.missing, 0u);
    testing::report("partial semi-duration", c.partial, 0.6);
    testing::report("total semi-duration", c.total, 0.6);
    testing::report("umbral magnitude", c.umbral, 0.0015);
    testing::report("penumbral magnitude", c.penumbral, 0.0015);
    testing::report("gamma", c.gamma, 0.001);
    testing::report("instant (min)", c.instant, 1.0);
    ASSERT_EQ(c.partial.size(), 765u);
    ASSERT_EQ(c.total.size(), 359u);
    EXPECT_GE(testing::shareWithin(c.partial, 0.6), 0.95) << testing::beyond(c.partial, 0.6);
    EXPECT_GE(testing::shareWithin(c.total, 0.6), 0.95) << testing::beyond(c.total, 0.6);
    EXPECT_LE(spreadOf(c.partial).worst, 0.69);
    EXPECT_LE(spreadOf(c.total).worst, 0.56);
    // The magnitudes to their three decimals, gamma and the instant to the
    // catalog's own rounding and a little more.
    EXPECT_LE(spreadOf(c.umbral).worst, 0.0013);
    EXPECT_LE(spreadOf(c.penumbral).worst, 0.0014);
    EXPECT_LE(spreadOf(c.gamma).worst, 0.001);
    EXPECT_LE(spreadOf(c.instant).worst, 0.9);
}

// Danjon's rule, the Five Millennium Canon's, makes the magnitudes smaller
// by about 0.005 (umbral) and 0.026 (penumbral), as the canon says; the
// catalog's are those of Chauvenet's rule, which the suite therefore takes.
TEST(LunarCatalog, DanjonsRuleGivesTheCanonsSmallerMagnitudes) {
    const Comparison c = compare(ShadowEnlargement::danjon);
    EXPECT_NEAR(mean(c.umbral), -0.005, 0.001);
    EXPECT_NEAR(mean(c.penumbral), -0.026, 0.002);
    EXPECT_LT(testing::shareWithin(c.partial, 0.6), 0.8);
}

} // namespace
} // namespace vesk::eclipse
