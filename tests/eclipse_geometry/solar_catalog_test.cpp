// Every central solar eclipse of NASA's catalog 1701-2200 (tests/reference,
// F. Espenak, NASA GSFC, from the Five Millennium Canon), computed with the
// catalog's ΔT: the instant, gamma and the point of greatest eclipse, the
// Sun's altitude there, the width of the path and the central duration.
// The catalog rounds the place to 0.1°, the altitude to whole degrees, the
// width to the kilometre, the duration and the instant to the second.
#include "eclipse_geometry/from_ephemeris.hpp"

#include "tests/eclipse_geometry/catalog_statistics.hpp"
#include "tests/support/reference_table.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vesk::eclipse {
namespace {

using testing::Difference;
using testing::spreadOf;

struct Comparison {
    std::size_t central = 0, missing = 0;
    double worstResidual = 0;
    int highestDegree = 0;
    std::vector<Difference> instant, gamma;                ///< every central eclipse
    std::vector<Difference> latitude, longitude, altitude; ///< |gamma| < 0.9
    std::vector<Difference> width, duration;               ///< |gamma| < 0.9
};

const Comparison& comparison() {
    static const Comparison c = [] {
        Comparison c;
        ephemeris::Ephemeris ephemeris;
        for (const reference::Row& f : reference::readTable("nasa_solar_eclipses_1701_2200.tsv")) {
            const std::string& type = f[5];
            const std::string& suffix = f[6];
            if (type == "P" || suffix == "+" || suffix == "-") {
                continue; // partial, or non-central
            }
            ++c.central;
            const double catalogDeltaT = std::stod(f[4]);
            const double tdHours = reference::clockHours(f[3]);
            PathRequest r{std::stoi(f[0]), std::stoi(f[1]), std::stoi(f[2]),
                          tdHours - catalogDeltaT / 3600.0, catalogDeltaT};
            const std::string label = f[0] + "-" + f[1] + "-" + f[2] + " " + type + suffix;
            const std::optional<ComputedPath> computed = computePath(ephemeris, r, catalogDeltaT);
            if (!computed || !computed->path.greatest.durationSeconds) {
                ++c.missing;
                continue;
            }
            const EclipsePath& path = computed->path;
            const BesselianPolynomials& e = computed->elements.elements;
            c.worstResidual = std::max(c.worstResidual, e.residualXY);
            c.highestDegree = std::max(c.highestDegree, e.degree);
            const double greatestHours =
                (computed->elements.greatestJdTt - requestMidnightJd(r)) * 24.0;
            c.instant.push_back({(greatestHours - tdHours) * 3600.0, label});
            const double gamma = std::stod(f[7]);
            c.gamma.push_back({path.gamma - gamma, label});
            if (std::fabs(gamma) >= 0.9) {
                continue;
            }
            const GeoPoint& g = *path.greatest.point;
            c.latitude.push_back({g.latitude - std::stod(f[9]), label});
            c.longitude.push_back({std::remainder(g.longitude - std::stod(f[10]), 360.0), label});
            c.altitude.push_back({path.sunAltitude - std::stod(f[11]), label});
            if (!f[13].empty()) {
                c.width.push_back({*path.greatest.widthKm - std::stod(f[13]), label});
            }
            if (!f[14].empty()) {
                c.duration.push_back({*path.greatest.durationSeconds - std::stod(f[14]), label});
            }
        }
        return c;
    }();
    return c;
}

TEST(SolarCatalog, EveryCentralEclipseFoundWithElementsWithinTheirResidual) {
    const Comparison& c = comparison();
    EXPECT_EQ(c.central, 754u);
    EXPECT_EQ(c.missing, 0u);
    std::printf("elements: largest residual of x, y %.2e Earth radii, highest degree %d\n",
                c.worstResidual, c.highestDegree);
    EXPECT_LT(c.worstResidual, largestFitResidual);
    testing::report("instant (s)", c.instant, 1.0);
    testing::report("gamma", c.gamma, 0.00015);
    // The catalog's instant is to the second, its gamma to 0.0001.
    EXPECT_LE(spreadOf(c.instant).worst, 1.0);
    EXPECT_LE(spreadOf(c.gamma).worst, 0.00015);
}

// Greatest eclipse within the catalog's rounding of 0.1° (a place within
// 0.05° of the truth rounds to one within 0.1°) for every eclipse of
// |gamma| < 0.9; the Sun's altitude there within the half degree of its
// rounding to whole degrees.
TEST(SolarCatalog, PointOfGreatestEclipseAndTheSunsAltitude) {
    const Comparison& c = comparison();
    testing::report("latitude (deg)", c.latitude, 0.1);
    testing::report("longitude (deg)", c.longitude, 0.1);
    testing::report("Sun's altitude (deg)", c.altitude, 0.5);
    ASSERT_EQ(c.latitude.size(), 680u);
    EXPECT_GE(testing::shareWithin(c.latitude, 0.1), 0.95);
    EXPECT_GE(testing::shareWithin(c.longitude, 0.1), 0.95);
    // As measured: every one within 0.06°, the rounding's 0.05 and 0.01 more.
    EXPECT_LE(spreadOf(c.latitude).worst, 0.06) << testing::beyond(c.latitude, 0.06);
    EXPECT_LE(spreadOf(c.longitude).worst, 0.06) << testing::beyond(c.longitude, 0.06);
    EXPECT_LE(spreadOf(c.altitude).worst, 0.51) << testing::beyond(c.altitude, 0.51);
}

// Width within 1 km and central duration within 1 s for at least 95%. The
// widths beyond 1 km (18 of 680, the worst 2.4 km) all belong to eclipses
// of |gamma| above 0.72 with the Sun at 26-43° and paths of 200-720 km: the
// width is taken across the path on the tangent plane at the point of
// greatest eclipse, and there the ground curves away under the wide,
// slanting shadow; the two ways of measuring it part by 0.2-0.4%.
TEST(SolarCatalog, WidthOfThePathAndCentralDuration) {
    const Comparison& c = comparison();
    testing::report("width (km)", c.width, 1.0);
    testing::report("duration (s)", c.duration, 1.0);
    EXPECT_GE(testing::shareWithin(c.width, 1.0), 0.95) << testing::beyond(c.width, 1.0);
    EXPECT_GE(testing::shareWithin(c.duration, 1.0), 0.95) << testing::beyond(c.duration, 1.0);
    const testing::Spread width = spreadOf(c.width), duration = spreadOf(c.duration);
    EXPECT_LE(width.median, 0.30);
    EXPECT_LE(width.p90, 0.56);
    EXPECT_LE(width.worst, 2.41);
    EXPECT_LE(duration.median, 0.26);
    EXPECT_LE(duration.p90, 0.47);
    EXPECT_LE(duration.worst, 0.71);
}

} // namespace
} // namespace vesk::eclipse
