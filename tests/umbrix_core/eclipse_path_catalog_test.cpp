// The path of every central solar eclipse of 1701-2200 against NASA's
// catalog (tests/reference, Espenak, NASA GSFC): the point of greatest
// eclipse, the path width and the central duration, once with the suite's
// own T.D.T. - U.T. (what a user sees) and once with the catalog's (the
// geometry alone). The figures asserted are those measured; the worst cases
// are explained beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/delta_t.hpp"
#include "tests/support/reference_table.hpp"
#include "umbrix/core/eclipse_path.hpp"

namespace vesk::umbrix {
namespace {

constexpr double pi = 3.14159265358979323846;

/// Great-circle distance in km between two places (degrees), on a sphere of 6371 km.
double distanceKm(double lat1, double lon1, double lat2, double lon2) {
    const double r = pi / 180;
    const double a =
        std::pow(std::sin((lat2 - lat1) * r / 2), 2) +
        std::cos(lat1 * r) * std::cos(lat2 * r) * std::pow(std::sin((lon2 - lon1) * r / 2), 2);
    return 2 * 6371.0 * std::asin(std::sqrt(a));
}

/// Median, 90th percentile and largest of the absolute values.
struct Spread {
    double median = 0, p90 = 0, worst = 0;
    std::string worstLabel;
    std::size_t count = 0;
};

struct Sample {
    double value;
    std::string label;
};

Spread spreadOf(std::vector<Sample> samples) {
    Spread s;
    s.count = samples.size();
    if (samples.empty()) {
        return s;
    }
    for (Sample& x : samples) {
        x.value = std::fabs(x.value);
    }
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.value < b.value; });
    s.median = samples[samples.size() / 2].value;
    s.p90 = samples[samples.size() * 9 / 10].value;
    s.worst = samples.back().value;
    s.worstLabel = samples.back().label;
    return s;
}

struct Comparison {
    Spread place, width, duration;
    int missing = 0; ///< central eclipses whose axis misses the Earth here
};

Comparison compareWithCatalog(bool catalogDeltaT) {
    std::vector<Sample> place, width, duration;
    Comparison c;
    for (const reference::Row& f : reference::readTable("nasa_solar_eclipses_1701_2200.tsv")) {
        const std::string& type = f[5];
        const std::string& suffix = f[6];
        if (type == "P" || suffix == "+" || suffix == "-") {
            continue; // partial, or non-central
        }
        PathRequest r;
        r.year = std::stoi(f[0]);
        r.month = std::stoi(f[1]);
        r.day = std::stoi(f[2]);
        const double catalogDT = std::stod(f[4]);
        r.deltaTSeconds =
            catalogDeltaT ? catalogDT : astro::deltaTForYear(static_cast<float>(r.year)) * 86400.0;
        r.hourUt = reference::clockHours(f[3]) - r.deltaTSeconds / 3600.0;
        const std::string label = f[0] + "-" + f[1] + "-" + f[2] + " " + type + suffix;
        const std::optional<EclipsePath> path = computeEclipsePath(r);
        if (!path || !path->greatest.durationSeconds) {
            ++c.missing;
            continue;
        }
        const GeoPoint g = *path->greatest.point;
        place.push_back(
            {distanceKm(g.latitude, g.longitude, std::stod(f[9]), std::stod(f[10])), label});
        if (!f[13].empty() && path->greatest.widthKm) {
            width.push_back({*path->greatest.widthKm - std::stod(f[13]), label});
        }
        if (!f[14].empty()) {
            duration.push_back({*path->greatest.durationSeconds - std::stod(f[14]), label});
        }
    }
    c.place = spreadOf(place);
    c.width = spreadOf(width);
    c.duration = spreadOf(duration);
    return c;
}

void report(const char* what, const Comparison& c) {
    std::printf("%s: %zu eclipses, %d without central line\n", what, c.place.count, c.missing);
    std::printf("  place km:    median %.1f  90%% %.1f  worst %.1f (%s)\n", c.place.median,
                c.place.p90, c.place.worst, c.place.worstLabel.c_str());
    std::printf("  width km:    median %.2f  90%% %.2f  worst %.2f (%s) of %zu\n", c.width.median,
                c.width.p90, c.width.worst, c.width.worstLabel.c_str(), c.width.count);
    std::printf("  duration s:  median %.2f  90%% %.2f  worst %.2f (%s) of %zu\n",
                c.duration.median, c.duration.p90, c.duration.worst, c.duration.worstLabel.c_str(),
                c.duration.count);
}

/// The measured spread, as printed: median, 90% and worst, each to half a
/// unit of its last printed digit (`half`).
void expectSpread(const Spread& s, double median, double p90, double worst, double half,
                  const char* what) {
    EXPECT_LE(s.median, median + half) << what;
    EXPECT_LE(s.p90, p90 + half) << what;
    EXPECT_LE(s.worst, worst + half) << what;
}

/// Width and duration depend on the geometry alone, not on T.D.T. - U.T.
/// Path width, km: the worst, 1985 November 12 (gamma -0.98, a path of some
/// 690 km over Antarctica), is a grazing path, where the band on the ground
/// stretches by 1/zeta and the tangent-plane width differs most from one
/// measured between the limits on the curved ground. Central duration, s:
/// the worst, 2033 March 30 (gamma 0.98), grazes too: there the shadow's
/// speed over the ground changes fastest.
void expectWidthAndDuration(const Comparison& c) {
    expectSpread(c.width, 0.30, 1.05, 27.41, 0.005, "width");
    expectSpread(c.duration, 0.27, 0.53, 0.86, 0.005, "duration");
}

TEST(EclipsePathCatalog, GeometryWithTheCatalogsDeltaT) {
    const Comparison c = compareWithCatalog(true);
    report("catalog delta T", c);
    EXPECT_EQ(c.place.count, 754u);
    EXPECT_EQ(c.missing, 0);
    // Point of greatest eclipse, km. The Moon's place carries no annual
    // aberration (it travels with the Earth), which halved the median from
    // 15.6 km. The worst, 1845 May 6 (annular with no northern limit), is a
    // grazing eclipse: the axis meets the Earth near its limb, where a shift
    // of the axis on the plane moves the point on the ground many times over.
    expectSpread(c.place, 8.2, 16.8, 126.2, 0.05, "place");
    expectWidthAndDuration(c);
}

TEST(EclipsePathCatalog, WhatAUserSeesWithTheSuitesDeltaT) {
    const Comparison c = compareWithCatalog(false);
    report("suite delta T", c);
    EXPECT_EQ(c.missing, 0);
    // The suite's T.D.T. - U.T. moves the ground track along the longitudes
    // by 15" of arc per second of difference. That difference is large from
    // 2010 on (70 to 105 s above the catalog's), and with the Moon no longer
    // 20" behind its place it is no longer partly made up for: the median
    // improves (from 17.2 km), the far end widens (from 28.4 and 114.9 km;
    // worst 2044 February 28, annular with no southern limit).
    expectSpread(c.place, 11.0, 40.2, 141.9, 0.05, "place");
    expectWidthAndDuration(c);
}

} // namespace
} // namespace vesk::umbrix
