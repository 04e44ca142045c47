// The path table and the path file written and read back, and the forms of
// them that are refused.
#include "eclipse_geometry/path_table.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vesk::eclipse {
namespace {

// The tests expect three rows in the order central, greatest, penumbra. They also search the
// written text for figures set here, such as 18.4, 115.03 and 68.848, so a change here must be
// made there too.
EclipsePath samplePath() {
    EclipsePath p;
    // The request's ΔT of 150.4 s differs on purpose from the 68.848 s the path was computed with,
    // so a reader that mixed up the two would be caught.
    p.request = {2017, 8, 21, 18.449342727661133, 150.4};
    p.kind = PathKind::total;
    p.gamma = 0.43669;
    p.ephemeris = "jpl";
    p.deltaTSeconds = 68.848;
    PathRow c;
    c.hourUt = 18.4;
    c.point = GeoPoint{37.1, -87.9};
    c.north = GeoPoint{37.6, -87.5};
    c.south = GeoPoint{36.6, -88.2};
    c.widthKm = 115.03;
    c.durationSeconds = 160.2;
    p.central = {c};
    // A copy of the central row: width and duration stay the same, so both rows end in the same
    // text and only kind and hour tell them apart.
    p.greatest = c;
    p.greatest.kind = PathRowKind::greatest;
    p.greatest.hourUt = 18.42;
    // North, south, width and duration stay unset, which makes this the row that tests empty
    // fields.
    PathRow n;
    n.kind = PathRowKind::penumbraNorth;
    n.hourUt = 17.0;
    n.point = GeoPoint{70.0, -120.0};
    p.penumbraNorth = {n};
    return p;
}

BesselianPolynomials sampleElements() {
    BesselianPolynomials e;
    e.referenceJdTt = 2457987.25;
    e.halfSpanHours = 4;
    e.deltaTSeconds = 68.848;
    e.degree = 1;
    e.residualXY = 9.02e-8;
    for (TimePolynomial* p : {&e.x, &e.y, &e.z, &e.d, &e.mu, &e.l1, &e.l2, &e.tanF1, &e.tanF2}) {
        // Two coefficients, as degree 1 needs. Neither 0.1 nor -1/3 is exact in binary, so the
        // equality checked after reading holds only if enough digits are written.
        p->coefficients = {0.1 + e.x.coefficients.size(), -1.0 / 3};
    }
    return e;
}

TEST(PathTable, TheTableAndTheFileReadBackWhatTheyWrite) {
    const EclipsePath path = samplePath();
    const std::string table = pathTableText(path);
    EXPECT_EQ(table.substr(0, table.find('\n')), pathTableHeader);
    EXPECT_NE(table.find("\t115.03\t160.2\tjpl\t68.848\n"), std::string::npos) << table;
    // The ephemeris and ΔT stand at the end of the rows in the text, but are read back as single
    // values of the whole table.
    const std::optional<PathTable> read = readPathTable(table);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ephemeris, "jpl");
    EXPECT_EQ(read->deltaTSeconds, 68.848);
    ASSERT_EQ(read->rows.size(), 3u);
    EXPECT_EQ(read->rows[1].kind, PathRowKind::greatest);
    EXPECT_EQ(read->rows[2].north, std::nullopt);
    EXPECT_EQ(read->rows[0].south->longitude, -88.2);

    const BesselianPolynomials elements = sampleElements();
    const std::optional<PathFile> file = readPathFile(pathFileText(path.request, &path, &elements));
    ASSERT_TRUE(file);
    EXPECT_TRUE(sameRequest(file->request, path.request));
    EXPECT_EQ(file->kindText, "Total");
    EXPECT_EQ(file->gamma, 0.43669);
    EXPECT_EQ(file->ephemeris, "jpl");
    ASSERT_TRUE(file->elements);
    EXPECT_EQ(file->elements->referenceJdTt, 2457987.25);
    EXPECT_EQ(file->elements->mu.coefficients, elements.mu.coefficients);
    EXPECT_EQ(file->elements->tanF2.coefficients, elements.tanF2.coefficients);
    EXPECT_EQ(file->rows.size(), 3u);

    // No eclipse near the moment: the request and an empty table.
    const std::optional<PathFile> none = readPathFile(pathFileText(path.request, nullptr, nullptr));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->rows.empty());
    EXPECT_FALSE(none->elements);
}

TEST(PathTable, RefusesWhatIsNotAPathFile) {
    const EclipsePath path = samplePath();
    const BesselianPolynomials elements = sampleElements();
    const std::string good = pathFileText(path.request, &path, &elements);
    // Each call changes the first match in a fresh copy of the good file, so faults never add up.
    // If the text sought is absent, replace throws std::out_of_range and the test fails instead of
    // trying an unchanged file.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Among the cases without a note: a file cut off before its elements, elements whose ΔT of 70
    // contradicts the rows' 68.848, an unknown polynomial name, and a central row without its
    // hour.
    for (const std::string& bad : {
             std::string(""),
             good.substr(0, good.find("elements")),
             replaced("\tjpl\t68.848\n", "\tjpl\n"),              // a row without its ΔT
             replaced("\tjpl\t68.848\n", "\tmoon\t68.848\n"),     // no such ephemeris
             replaced("\tjpl\t68.848\n", "\tanalytic\t68.848\n"), // rows that disagree
             replaced("elements\t2457987.25\t4\t68.848", "elements\t2457987.25\t4\t70"),
             replaced("\nl2\t", "\nl3\t"),
             replaced("\nmu\t", "\nmu\tx\t"),
             replaced("request\t2017", "request\t2017.5"),
             replaced("central\t18.4", "central\t"),
         }) {
        EXPECT_FALSE(readPathFile(bad)) << bad;
    }
}

} // namespace
TEST(PathTable, ARequestLineHoldsWholeNumbersOfDatiRanges) {
    // Numbers far beyond an int are refused before they would be made one.
    for (const char* line : {"request\t1e54\t8\t21\t18.4\t70", "request\t2017\t-1e54\t21\t18.4\t70",
                             "request\t2017\t8\t9e18\t18.4\t70", "request\t2017.5\t8\t21\t18.4\t70",
                             "request\t2017\t13\t21\t18.4\t70", "request\t2017\t8\t0\t18.4\t70"}) {
        EXPECT_FALSE(readRequestLine(line)) << line;
    }
    // The accepted extremes: a negative year, an hour below 0 and a ΔT in exponent form. Exponents
    // are thus not refused as such; 1e54 above fails as a year for its size.
    const std::optional<PathRequest> r = readRequestLine("request\t-4713\t1\t31\t-2.5\t1e5");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->year, -4713);
    EXPECT_EQ(r->day, 31);
    EXPECT_EQ(r->deltaTSeconds, 1e5);
}

} // namespace vesk::eclipse
