// vesk-calc path run as a user runs it: the table with the ephemeris and the
// ΔT it used, --delta-t, the refusals, the analytic fallback, and the KML
// and GeoJSON files read back with an XML and a JSON parser.
#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vesk {
namespace {

using commandline::CommandRun;

CommandRun runCalc(const std::string& arguments) {
    return commandline::runCommand(commandline::veskCalcCommand(arguments) + " 2>&1");
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::vector<std::string>> tableRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string f; std::getline(split, f, '\t');) {
            fields.push_back(f);
        }
        if (!line.empty() && line.back() == '\t') {
            fields.emplace_back();
        }
        rows.push_back(fields);
    }
    return rows;
}

TEST(VeskCalcPath, TableOfThe2024Eclipse) {
    const CommandRun r = runCalc("path 2024 4 8 18.3 74");
    ASSERT_EQ(r.status, 0);
    const auto rows = tableRows(r.output);
    ASSERT_GT(rows.size(), 100u);
    EXPECT_EQ(r.output.substr(0, r.output.find('\n')),
              "kind\thourUt\tlatitude\tlongitude\tnorthLatitude\tnorthLongitude\tsouthLatitude\t"
              "southLongitude\twidthKm\tdurationSeconds\tephemeris\tdeltaTSeconds");
    // central rows, one greatest row, then penumbraNorth and penumbraSouth rows.
    std::string order;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 12u) << i;
        EXPECT_EQ(rows[i][10], "jpl");
        // The observed ΔT of 2024 April 8, not the 74 s handed over.
        EXPECT_NEAR(std::stod(rows[i][11]), 69, 1);
        const char k = rows[i][0] == "central"         ? 'c'
                       : rows[i][0] == "greatest"      ? 'g'
                       : rows[i][0] == "penumbraNorth" ? 'n'
                       : rows[i][0] == "penumbraSouth" ? 's'
                                                       : '?';
        if (order.empty() || order.back() != k) {
            order.push_back(k);
        }
        if (k == 'n' || k == 's') {
            EXPECT_TRUE(rows[i][4].empty() && rows[i][8].empty() && rows[i][9].empty());
        }
    }
    EXPECT_EQ(order, "cgns");
}

TEST(VeskCalcPath, TakesTheHourUnreducedAsDatiHoldsIt) {
    // 18.3 h of 8 April is -5.7 h of 9 April: the same path, its hours 24 less.
    const CommandRun day = runCalc("path 2024 4 8 18.3 74");
    const CommandRun next = runCalc("path 2024 4 9 -5.7 74");
    ASSERT_EQ(next.status, 0) << next.output;
    const auto a = tableRows(day.output), b = tableRows(next.output);
    ASSERT_EQ(a.size(), b.size());
    const auto greatest = [](const std::vector<std::vector<std::string>>& rows) {
        return *std::find_if(rows.begin(), rows.end(),
                             [](const auto& row) { return row[0] == "greatest"; });
    };
    EXPECT_NEAR(std::stod(greatest(b)[1]), std::stod(greatest(a)[1]) - 24, 1e-6);
    EXPECT_NEAR(std::stod(greatest(b)[2]), std::stod(greatest(a)[2]), 1e-6);
    EXPECT_EQ(runCalc("path 2024 4 9 -300 74").status, 2);
}

std::vector<std::string> greatestRow(const std::string& output) {
    for (const auto& row : tableRows(output)) {
        if (row[0] == "greatest") {
            return row;
        }
    }
    return {};
}

// 2017 August 21 with the observed ΔT (69 s) and with the catalog's 70 s:
// the T.D.T. of greatest eclipse stays, its U.T. moves by the difference
// and the path by 15" of longitude a second; NASA's point of greatest
// eclipse (37.0° N, 87.7° W with 70 s) within its rounding; with the
// smaller ΔT the Earth has turned further and the path lies further west.
TEST(VeskCalcPath, TheObservedDeltaTOrTheOneGiven) {
    const CommandRun observed = runCalc("path 2017 8 21 18.4 150");
    const CommandRun given = runCalc("path 2017 8 21 18.4 150 --delta-t 70");
    ASSERT_EQ(observed.status, 0) << observed.output;
    ASSERT_EQ(given.status, 0) << given.output;
    const std::vector<std::string> a = greatestRow(observed.output), b = greatestRow(given.output);
    ASSERT_EQ(a.size(), 12u);
    ASSERT_EQ(b.size(), 12u);
    const double observedDeltaT = std::stod(a[11]);
    EXPECT_NEAR(observedDeltaT, 69, 1);
    EXPECT_EQ(b[11], "70");
    EXPECT_NEAR((std::stod(a[1]) - std::stod(b[1])) * 3600, 70 - observedDeltaT, 0.01);
    EXPECT_NEAR(std::stod(b[2]), 37.0, 0.05);
    EXPECT_NEAR(std::stod(b[3]), -87.7, 0.05);
    EXPECT_NEAR(std::stod(a[3]) - std::stod(b[3]), (observedDeltaT - 70) * 15.04 / 3600, 0.0005);
    EXPECT_EQ(runCalc("path 2017 8 21 18.4 150 --delta-t").status, 2);
    EXPECT_EQ(runCalc("path 2017 8 21 18.4 150 --delta-t x").status, 2);
}

// A year beyond the installed files is refused in one line; with the
// 1800-2400 files alone, 1500 and 2500 come from the analytic ephemeris.
TEST(VeskCalcPath, YearsBeyondTheFilesRefusedOrAnalytic) {
    const CommandRun far = runCalc("path 5600 6 1 12 0");
    EXPECT_EQ(far.status, 2);
    EXPECT_NE(far.output.find("vesk-calc: no ephemeris of the"), std::string::npos) << far.output;
    EXPECT_NE(far.output.find("AD 5600"), std::string::npos) << far.output;
    EXPECT_EQ(std::count(far.output.begin(), far.output.end(), '\n'), 1);

    const std::filesystem::path folder =
        std::filesystem::path(VESK_BINARY_DIR) / "tests" / "eclipse_geometry" / "calc-basic-only";
    std::filesystem::create_directories(folder);
    for (const char* name : {"sepl_18.se1", "semo_18.se1"}) {
        std::filesystem::remove(folder / name);
        std::filesystem::create_symlink(std::filesystem::path("/usr/share/libswe/ephe") / name,
                                        folder / name);
    }
    const std::string basic = "SE_EPHE_PATH=" + folder.string() + " ";
    // The annular eclipses of 27 May 1500 and 1 March 2500 as umbrix lists them.
    for (const char* arguments : {"path 1500 5 27 23.74 292", "path 2500 3 1 14.1 855"}) {
        const CommandRun r =
            commandline::runCommand(basic + commandline::veskCalcCommand(arguments) + " 2>&1");
        ASSERT_EQ(r.status, 0) << arguments << r.output;
        EXPECT_EQ(greatestRow(r.output).at(10), "analytic") << arguments;
        EXPECT_EQ(greatestRow(runCalc(arguments).output).at(10), "jpl") << arguments;
    }
    const CommandRun recent =
        commandline::runCommand(basic + commandline::veskCalcCommand("path 2017 8 21 18.4 70"));
    EXPECT_EQ(greatestRow(recent.output).at(10), "jpl");
}

TEST(VeskCalcPath, RefusesAMomentWithoutEclipseAndBadArguments) {
    const CommandRun none = runCalc("path 2024 4 20 12 74");
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.output.find("vesk-calc: no solar eclipse within six hours"), std::string::npos);
    EXPECT_EQ(std::count(none.output.begin(), none.output.end(), '\n'), 1);
    for (const char* bad : {"path 2024 4 8 18.3", "path 2024 13 8 18.3 74", "path 2024 4 8 x 74",
                            "path 2024 4 8 18.3 74 --kml", "path 99999999999 4 8 18.3 74"}) {
        EXPECT_EQ(runCalc(bad).status, 2) << bad;
    }
    // A date that does not exist is refused as such, not searched.
    struct Refusal {
        const char* arguments;
        const char* said;
    };
    for (const Refusal& r : {Refusal{"path 2017 2 30 12 70", "February has at most 29 days"},
                             Refusal{"path 2017 4 31 12 70", "have 30 days"},
                             Refusal{"path 2023 2 29 12 70", "divisible by 4"},
                             Refusal{"path 1900 2 29 12 70", "divisible by 400"}}) {
        const CommandRun run = runCalc(r.arguments);
        EXPECT_EQ(run.status, 2) << r.arguments;
        EXPECT_NE(run.output.find("vesk-calc: invalid date: "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(r.said), std::string::npos) << run.output;
    }
    EXPECT_EQ(runCalc("path 2024 2 29 12 70").output.find("invalid date"), std::string::npos);
}

TEST(VeskCalcPath, KmlAndGeoJsonReadBack) {
    const std::string dir = std::filesystem::temp_directory_path() / "vesk_path_maps";
    std::filesystem::create_directories(dir);
    const std::string kml = dir + "/2017.kml", geojson = dir + "/2017.geojson";
    const CommandRun r = runCalc("path 2017 8 21 18.4 70 --kml " + kml + " --geojson " + geojson);
    ASSERT_EQ(r.status, 0);
    const auto rows = tableRows(r.output);
    std::size_t central = 0;
    for (const auto& row : rows) {
        central += row[0] == "central";
    }

    // GeoJSON: a FeatureCollection of four lines and areas, the curves
    // beside the path and one point, with what computed them.
    const nlohmann::json json = nlohmann::json::parse(fileText(geojson));
    ASSERT_EQ(json["type"], "FeatureCollection");
    EXPECT_EQ(json["ephemeris"], "jpl");
    EXPECT_NEAR(json["deltaTSeconds"].get<double>(), 69, 1);
    std::map<std::string, nlohmann::json> byName;
    std::map<std::string, nlohmann::json> properties;
    for (const auto& f : json["features"]) {
        byName[f["properties"]["name"]] = f["geometry"];
        properties[f["properties"]["name"]] = f["properties"];
    }
    ASSERT_EQ(byName.size(), 11u);
    // The curves: lines of several pieces, none stepping across the
    // antimeridian (a piece that reaches it ends on it).
    const char* curves[] = {"Eclipse begins or ends at sunrise or sunset",
                            "Maximum eclipse at sunrise or sunset",
                            "Magnitude 0.2",
                            "Magnitude 0.4",
                            "Magnitude 0.6",
                            "Magnitude 0.8"};
    for (const char* name : curves) {
        SCOPED_TRACE(name);
        ASSERT_EQ(byName[name]["type"], "MultiLineString");
        ASSERT_GE(byName[name]["coordinates"].size(), 2u);
        for (const auto& piece : byName[name]["coordinates"]) {
            ASSERT_GE(piece.size(), 2u);
            for (std::size_t i = 1; i < piece.size(); ++i) {
                EXPECT_LE(std::fabs(piece[i][0].get<double>() - piece[i - 1][0].get<double>()),
                          180);
            }
        }
    }
    EXPECT_EQ(properties["Magnitude 0.6"]["magnitude"], 0.6);
    EXPECT_FALSE(properties["Maximum eclipse at sunrise or sunset"].contains("magnitude"));
    // The western loop of 2017 crosses the antimeridian over the Pacific:
    // some piece ends on it.
    bool onTheAntimeridian = false;
    for (const auto& piece : byName[curves[0]]["coordinates"]) {
        onTheAntimeridian = onTheAntimeridian || std::fabs(piece.back()[0].get<double>()) == 180;
    }
    EXPECT_TRUE(onTheAntimeridian);
    EXPECT_EQ(byName["Central line"]["type"], "LineString");
    EXPECT_EQ(byName["Central line"]["coordinates"].size(), central);
    const auto& ring = byName["Umbral path"]["coordinates"][0];
    EXPECT_EQ(byName["Umbral path"]["type"], "Polygon");
    EXPECT_EQ(ring.front(), ring.back()); // closed
    const auto& g = byName["Greatest eclipse"]["coordinates"];
    EXPECT_NEAR(g[0].get<double>(), -87.67, 0.05); // longitude first
    EXPECT_NEAR(g[1].get<double>(), 36.97, 0.05);
    EXPECT_EQ(byName["Northern limit of the penumbra"]["type"], "LineString");
    EXPECT_EQ(byName["Southern limit of the penumbra"]["type"], "LineString");

    // KML: the same placemarks, coordinates "longitude,latitude".
    xmlDocPtr doc = xmlReadFile(kml.c_str(), nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr);
    xmlXPathContextPtr xpath = xmlXPathNewContext(doc);
    xmlXPathRegisterNs(xpath, BAD_CAST "k", BAD_CAST "http://www.opengis.net/kml/2.2");
    const auto count = [&](const char* expression) {
        xmlXPathObjectPtr result = xmlXPathEvalExpression(BAD_CAST expression, xpath);
        const int n = result && result->nodesetval ? result->nodesetval->nodeNr : -1;
        xmlXPathFreeObject(result);
        return n;
    };
    EXPECT_EQ(count("//k:Placemark"), 11);
    EXPECT_EQ(count("//k:Placemark[k:name='Eclipse begins or ends at sunrise or "
                    "sunset']/k:MultiGeometry/k:LineString"),
              2); // the western and eastern loops
    EXPECT_EQ(count("//k:Placemark[k:name='Magnitude 0.4']/k:MultiGeometry/k:LineString"), 2);
    EXPECT_EQ(count("/k:kml/k:Document/k:description"), 1);
    EXPECT_EQ(count("//k:Placemark[k:name='Central line']/k:LineString"), 1);
    EXPECT_EQ(count("//k:Placemark[k:name='Umbral path']/k:Polygon//k:LinearRing"), 1);
    EXPECT_EQ(count("//k:Placemark[k:name='Greatest eclipse']/k:Point"), 1);
    xmlXPathObjectPtr point = xmlXPathEvalExpression(
        BAD_CAST "string(//k:Placemark[k:name='Greatest eclipse']//k:coordinates)", xpath);
    double lon = 0, lat = 0;
    ASSERT_EQ(std::sscanf(reinterpret_cast<const char*>(point->stringval), "%lf,%lf", &lon, &lat),
              2);
    EXPECT_NEAR(lon, g[0].get<double>(), 1e-12);
    EXPECT_NEAR(lat, g[1].get<double>(), 1e-12);
    xmlXPathFreeObject(point);
    xmlXPathFreeContext(xpath);
    xmlFreeDoc(doc);
}

} // namespace
} // namespace vesk
