// The path core on single eclipses (2017, 2024, 2026 against NASA's catalog,
// a partial and a non-central one, no eclipse at all), the path table read
// back, and the line of DATI.DAT with its edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "umbrix/core/dati_file.hpp"
#include "umbrix/core/eclipse_path.hpp"
#include "umbrix/core/path_table.hpp"

namespace vesk::umbrix {
namespace {

double distanceKm(GeoPoint a, double lat, double lon) {
    const double r = 3.14159265358979323846 / 180;
    const double h = std::pow(std::sin((lat - a.latitude) * r / 2), 2) +
                     std::cos(a.latitude * r) * std::cos(lat * r) *
                         std::pow(std::sin((lon - a.longitude) * r / 2), 2);
    return 2 * 6371.0 * std::asin(std::sqrt(h));
}

TEST(EclipsePath, GreatEclipsesOfTheDecadeAgainstNasa) {
    // NASA: greatest eclipse (0.1 degree), width (km), duration (s), catalog
    // T.D.T. - U.T.; the bounds are the differences measured here, rounded
    // up (NASA's places are rounded to 0.1 degree, some 6-11 km).
    struct Case {
        PathRequest request;
        double lat, lon, width, duration;
        double placeKm, widthKm, durationS;
    };
    const Case cases[] = {
        {{2017, 8, 21, 18.4, 70}, 37.0, -87.7, 115, 160, 5.9, 0.3, 0.1},
        {{2024, 4, 8, 18.3, 74}, 25.3, -104.1, 198, 268, 16.4, 0.5, 0.2},
        {{2026, 8, 12, 17.75, 75}, 65.2, -25.2, 294, 138, 2.9, 0.6, 0.3},
    };
    for (const Case& c : cases) {
        const std::optional<EclipsePath> path = computeEclipsePath(c.request);
        ASSERT_TRUE(path) << c.request.year;
        EXPECT_EQ(path->kind, PathKind::total);
        const PathRow& g = path->greatest;
        ASSERT_TRUE(g.point && g.widthKm && g.durationSeconds && g.north && g.south);
        EXPECT_LE(distanceKm(*g.point, c.lat, c.lon), c.placeKm) << c.request.year;
        EXPECT_NEAR(*g.widthKm, c.width, c.widthKm) << c.request.year;
        EXPECT_NEAR(*g.durationSeconds, c.duration, c.durationS) << c.request.year;
        // The limits lie across the path, half the width from the centre.
        EXPECT_NEAR(distanceKm(*g.north, g.point->latitude, g.point->longitude), *g.widthKm / 2,
                    *g.widthKm * 0.05);
        EXPECT_GT(g.north->latitude, g.south->latitude);
        // Central rows at whole minutes, in time order, around greatest eclipse.
        ASSERT_GT(path->central.size(), 60u);
        for (std::size_t i = 0; i < path->central.size(); ++i) {
            const double minutes = path->central[i].hourUt * 60;
            EXPECT_NEAR(minutes, std::round(minutes), 1e-9);
            if (i > 0) {
                EXPECT_NEAR(path->central[i].hourUt - path->central[i - 1].hourUt, 1 / 60.0, 1e-9);
            }
        }
        EXPECT_LT(path->central.front().hourUt, g.hourUt);
        EXPECT_GT(path->central.back().hourUt, g.hourUt);
        EXPECT_FALSE(path->penumbraSouth.empty());
    }
}

TEST(EclipsePath, TheStartingHourDoesNotMoveGreatestEclipse) {
    const auto a = computeEclipsePath({2024, 4, 8, 18.3, 74});
    const auto b = computeEclipsePath({2024, 4, 8, 17.9, 74});
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->greatest.hourUt, b->greatest.hourUt, 1e-6);
    EXPECT_EQ(a->central.size(), b->central.size());
}

TEST(EclipsePath, PartialAndNonCentralEclipsesHaveNoCentralLine) {
    // 2022 October 25: partial (gamma 1.07); 2043 April 9: total, non-central
    // (gamma 1.01; NASA "T-" with its greatest eclipse at 61.3 N 151.9 E).
    const auto partial = computeEclipsePath({2022, 10, 25, 11.0, 69});
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->kind, PathKind::partial);
    EXPECT_TRUE(partial->central.empty());
    ASSERT_TRUE(partial->greatest.point);
    EXPECT_FALSE(partial->greatest.widthKm);
    EXPECT_FALSE(partial->penumbraNorth.empty() && partial->penumbraSouth.empty());

    const auto grazing = computeEclipsePath({2043, 4, 9, 18.9, 85});
    ASSERT_TRUE(grazing);
    EXPECT_EQ(grazing->kind, PathKind::nonCentralTotal);
    EXPECT_TRUE(grazing->central.empty());
    ASSERT_TRUE(grazing->greatest.point);
    EXPECT_LE(distanceKm(*grazing->greatest.point, 61.3, 151.9), 60.0);
}

TEST(EclipsePath, NoEclipseNearTheMomentGivesNothing) {
    EXPECT_FALSE(computeEclipsePath({2017, 8, 7, 18.0, 70})); // a full moon (lunar eclipse)
    EXPECT_FALSE(computeEclipsePath({2017, 8, 21, 6.0, 70})); // twelve hours early
    EXPECT_FALSE(computeEclipsePath({2017, 7, 23, 9.8, 70})); // a new moon far from a node
}

TEST(PathTable, ReadsBackWhatItWrites) {
    const auto path = computeEclipsePath({2017, 8, 21, 18.4, 70});
    ASSERT_TRUE(path);
    const std::string text = pathFileText(path->request, path);
    const std::optional<PathFile> file = readPathFile(text);
    ASSERT_TRUE(file);
    EXPECT_TRUE(sameRequest(file->request, path->request));
    EXPECT_EQ(file->kindText, "Total");
    const std::vector<PathRow> rows = pathRowsInOrder(*path);
    ASSERT_EQ(file->rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(file->rows[i].kind, rows[i].kind);
        EXPECT_EQ(file->rows[i].hourUt, rows[i].hourUt);
        EXPECT_EQ(file->rows[i].point->latitude, rows[i].point->latitude);
        EXPECT_EQ(file->rows[i].north.has_value(), rows[i].north.has_value());
        EXPECT_EQ(file->rows[i].widthKm, rows[i].widthKm);
    }
    // Greatest follows the central rows; the penumbral rows come last.
    EXPECT_EQ(file->rows[path->central.size()].kind, PathRowKind::greatest);
    EXPECT_EQ(file->rows.back().kind, PathRowKind::penumbraSouth);
    // Damage of any kind is refused.
    for (const std::string& damaged :
         {text.substr(0, text.size() / 2) + "x\n", text.substr(text.find('\n') + 1),
          std::string("request\t2017\t8\t21\t18.4\n") + text.substr(text.find('\n') + 1),
          text + "central\t1\t2\n"}) {
        EXPECT_FALSE(readPathFile(damaged));
    }
    // No eclipse: the request and an empty table.
    const std::optional<PathFile> none = readPathFile(pathFileText(path->request, std::nullopt));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->rows.empty());
}

TEST(PathTable, ARequestLineHoldsWholeNumbersOfDatiRanges) {
    // Numbers far beyond an int are refused before they would be made one.
    for (const char* line : {"request\t1e54\t8\t21\t18.4\t70", "request\t2017\t-1e54\t21\t18.4\t70",
                             "request\t2017\t8\t9e18\t18.4\t70", "request\t2017.5\t8\t21\t18.4\t70",
                             "request\t2017\t13\t21\t18.4\t70", "request\t2017\t8\t0\t18.4\t70"}) {
        EXPECT_FALSE(readRequestLine(line)) << line;
    }
    const std::optional<PathRequest> r = readRequestLine("request\t-4713\t1\t31\t-2.5\t1e5");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->year, -4713);
    EXPECT_EQ(r->day, 31);
    EXPECT_EQ(r->deltaTSeconds, 1e5);
}

TEST(DatiFile, TheLineOfTheFiveValues) {
    // 11.5 h T.D.T. with 64 s: field 4 is 11.48222..., field 5 is 64.
    const PathRequest v = datiValuesOf(2017, 8, 21, 11.5, 64.0 / 86400.0);
    const std::string line = datiLine(v);
    EXPECT_EQ(line,
              " 2017          8             21            11.482222222222223          64\r\n");
    // An eclipse of the early years at 0h15m T.D.T. with half an hour of
    // T.D.T. - U.T.: field 4 is negative, without a zero before the point.
    const PathRequest early = datiValuesOf(1000, 3, 3, 0.25, 1800.0 / 86400.0);
    EXPECT_EQ(datiLine(early), " 1000          3             3            -.25           1800\r\n");
    // Found by fuzzing: a value of 64 digits or more (read from a damaged
    // file) is written whole too.
    const PathRequest huge{24, 2, 24, 1e90, -1.7976931348623157e308};
    // Every field starts a column of 14 characters; ECLIPSE reads the five back.
    for (const PathRequest& r : {v, early, huge}) {
        const std::optional<PathRequest> back = readDatiText(datiLine(r));
        ASSERT_TRUE(back);
        EXPECT_TRUE(sameRequest(*back, r));
    }
}

TEST(DatiFile, ReadingRefusesWhatIsNotFiveNumbers) {
    for (const char* text :
         {"", " 2017 8 21 18.4\r\n", " 2017 8 21 18.4 70 1\r\n", " 2017 8.5 21 18.4 70\r\n",
          " 2017 13 21 18.4 70\r\n", " 2017 8 21 18,4 70\r\n", " 2017 8 21 nan 70\r\n"}) {
        EXPECT_FALSE(readDatiText(text)) << text;
    }
    // The number-reading rule would join "2017 8" into 20178: the fields are
    // split at blanks first.
    const std::optional<PathRequest> r = readDatiText("2017 8 21 -.5 70\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->year, 2017);
    EXPECT_EQ(r->month, 8);
    EXPECT_EQ(r->hourUt, -0.5);
}

} // namespace
} // namespace vesk::umbrix
