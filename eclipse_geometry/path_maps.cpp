// KML and GeoJSON forms of an eclipse path; see path_maps.hpp.
#include "eclipse_geometry/path_maps.hpp"

#include "eclipse_geometry/path_table.hpp"
#include "platform/number_form.hpp"

#include <cmath>
#include <vector>

namespace vesk::eclipse {

namespace {

using Line = std::vector<GeoPoint>;

/// One named line or area of the path.
struct PathFeature {
    // Written into the XML and the JSON exactly as it stands, so a new name must hold no character
    // that either format needs escaped, such as an ampersand or a double quote.
    std::string name;
    Line points;
    bool area = false; ///< a closed polygon
};

/// One named set of curves beside the path.
struct CurveFeature {
    std::string name;
    std::vector<Line> lines;
    double magnitude = 0; ///< of a line of equal magnitude; 0 for the others
};

// Gathers the two horizon sets and then one set per magnitude, in the order in which both writers
// list them. The 0 given to the horizon sets marks them as having no magnitude.
std::vector<CurveFeature> curveFeaturesOf(const PathCurves& curves) {
    std::vector<CurveFeature> features = {
        {"Eclipse begins or ends at sunrise or sunset", curves.horizon.risingSetting, 0},
        {"Maximum eclipse at sunrise or sunset", curves.horizon.maximumOnHorizon, 0},
    };
    for (const MagnitudeLine& m : curves.magnitudes) {
        // The lines north of the path come first and the southern ones are appended below, so both
        // sides share one feature: 0.4 gives a single "Magnitude 0.4".
        CurveFeature f{"Magnitude " + platform::shortestNumber(m.magnitude), m.north, m.magnitude};
        f.lines.insert(f.lines.end(), m.south.begin(), m.south.end());
        features.push_back(std::move(f));
    }
    std::vector<CurveFeature> kept;
    for (CurveFeature& f : features) {
        // A set without lines is dropped, so a magnitude the eclipse never reaches leaves no empty
        // feature behind.
        if (!f.lines.empty()) {
            kept.push_back(std::move(f));
        }
    }
    return kept;
}

/// The line cut where it crosses the antimeridian (a step of more than half
/// a turn in longitude), each cut ending on the meridian 180 at the
/// latitude where the step crosses it.
std::vector<Line> cutAtAntimeridian(const Line& line) {
    // Starts with one empty piece so that pieces.back() is valid from the first point on.
    std::vector<Line> pieces(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Longitudes jump by nearly 360 degrees where a line passes the meridian 180, so the
        // shorter way between two neighbours is taken as the real one. From 179 to -178 the
        // difference is 357, which means a step of 3 degrees across the meridian.
        if (i > 0 && std::fabs(line[i].longitude - line[i - 1].longitude) > 180) {
            const GeoPoint& a = line[i - 1];
            const GeoPoint& b = line[i];
            // The side of the meridian on which the step begins: 180 when coming from eastern
            // longitudes, -180 from western ones. The next piece opens on the opposite sign.
            const double east = a.longitude > 0 ? 180.0 : -180.0;
            // Shifting b by a full turn makes the step continuous for the interpolation. From
            // latitude 10, longitude 179 to latitude 13, longitude -178, b becomes 182, f = 1/3
            // and the cut lies at latitude 11: one piece ends at (11, 180) and the next begins at
            // (11, -180).
            const double bUnwrapped = b.longitude + (a.longitude > 0 ? 360.0 : -360.0);
            const double f = (east - a.longitude) / (bUnwrapped - a.longitude);
            const double latitude = a.latitude + f * (b.latitude - a.latitude);
            pieces.back().push_back({latitude, east});
            pieces.emplace_back();
            pieces.back().push_back({latitude, -east});
        }
        pieces.back().push_back(line[i]);
    }
    std::vector<Line> kept;
    for (Line& piece : pieces) {
        // A line needs two points, so shorter pieces go; an empty input, which leaves the one
        // empty piece, gives no pieces at all.
        if (piece.size() >= 2) {
            kept.push_back(std::move(piece));
        }
    }
    return kept;
}

// The member pointer picks which optional point of a row to collect, so one function serves the
// central line and all the limits. Rows without that point are skipped, and the points on either
// side of them become neighbours.
Line pointsOf(const std::vector<PathRow>& rows, std::optional<GeoPoint> PathRow::*member) {
    Line line;
    for (const PathRow& row : rows) {
        if (row.*member) {
            line.push_back(*(row.*member));
        }
    }
    return line;
}

/// The umbral path: the northern limit in time order, the southern limit back.
Line umbralArea(const EclipsePath& path) {
    Line area = pointsOf(path.central, &PathRow::north);
    const Line south = pointsOf(path.central, &PathRow::south);
    // With too few points on either limit there is no area to enclose; the empty line is then
    // dropped by featuresOf.
    if (area.size() < 2 || south.size() < 2) {
        return {};
    }
    // Running the southern limit backwards keeps the outline from crossing itself: N1 N2 N3 and S1
    // S2 S3 become N1 N2 N3 S3 S2 S1, and N1 is repeated because a ring in KML and GeoJSON must
    // end where it starts.
    area.insert(area.end(), south.rbegin(), south.rend());
    area.push_back(area.front());
    return area;
}

std::vector<PathFeature> featuresOf(const EclipsePath& path) {
    std::vector<PathFeature> features = {
        {"Central line", pointsOf(path.central, &PathRow::point), false},
        {"Umbral path", umbralArea(path), true},
        {"Northern limit of the penumbra", pointsOf(path.penumbraNorth, &PathRow::point), false},
        {"Southern limit of the penumbra", pointsOf(path.penumbraSouth, &PathRow::point), false},
    };
    std::vector<PathFeature> kept;
    for (const PathFeature& f : features) {
        // Fewer than two points make no line, so a partial eclipse without central points simply
        // lacks those features.
        if (f.points.size() >= 2) {
            kept.push_back(f);
        }
    }
    return kept;
}

// Longitude goes first, as both KML and GeoJSON require, although GeoPoint is filled latitude
// first.
std::string coordinateText(const GeoPoint& p, const char* separator) {
    return platform::shortestNumber(p.longitude) + separator + platform::shortestNumber(p.latitude);
}

std::string titleOf(const EclipsePath& path) {
    const PathRequest& r = path.request;
    // Month and day are padded to two digits by hand: month 4 and day 8 end the title in "-04-08".
    return pathKindText(path.kind) + " solar eclipse of " + std::to_string(r.year) + "-" +
           (r.month < 10 ? "0" : "") + std::to_string(r.month) + "-" + (r.day < 10 ? "0" : "") +
           std::to_string(r.day);
}

/// What the path was computed with, in words.
std::string computedWith(const EclipsePath& path) {
    return "Ephemeris " + path.ephemeris + ", T.D.T. - U.T. " +
           platform::shortestNumber(path.deltaTSeconds) + " s";
}

} // namespace

PathCurves pathCurvesOf(const BesselianPolynomials& elements) {
    return {horizonCurves(elements), magnitudeLines(elements)};
}

// Null curves leave out the curve placemarks; the rest of the document is the same.
std::string pathKml(const EclipsePath& path, const PathCurves* curves) {
    std::string kml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n"
                      "<name>" +
                      titleOf(path) + "</name>\n<description>" + computedWith(path) +
                      "</description>\n";
    for (const PathFeature& f : featuresOf(path)) {
        std::string coordinates;
        for (const GeoPoint& p : f.points) {
            coordinates += coordinateText(p, ",") + " ";
        }
        kml += "<Placemark><name>" + f.name + "</name>";
        if (f.area) {
            kml += "<Polygon><outerBoundaryIs><LinearRing><coordinates>" + coordinates +
                   "</coordinates></LinearRing></outerBoundaryIs></Polygon>";
        } else {
            kml += "<LineString><tessellate>1</tessellate><coordinates>" + coordinates +
                   "</coordinates></LineString>";
        }
        kml += "</Placemark>\n";
    }
    if (curves) {
        for (const CurveFeature& f : curveFeaturesOf(*curves)) {
            kml += "<Placemark><name>" + f.name + "</name><MultiGeometry>";
            for (const Line& line : f.lines) {
                kml += "<LineString><tessellate>1</tessellate><coordinates>";
                for (const GeoPoint& p : line) {
                    kml += coordinateText(p, ",") + " ";
                }
                kml += "</coordinates></LineString>";
            }
            kml += "</MultiGeometry></Placemark>\n";
        }
    }
    if (path.greatest.point) {
        kml += "<Placemark><name>Greatest eclipse</name><Point><coordinates>" +
               coordinateText(*path.greatest.point, ",") + "</coordinates></Point></Placemark>\n";
    }
    return kml + "</Document>\n</kml>\n";
}

std::string pathGeoJson(const EclipsePath& path, const PathCurves* curves) {
    std::vector<std::string> features;
    for (const PathFeature& f : featuresOf(path)) {
        std::string coordinates;
        for (const GeoPoint& p : f.points) {
            // The text being still empty marks the first point, which alone goes without a leading
            // comma.
            coordinates += (coordinates.empty() ? "[" : ",[") + coordinateText(p, ",") + "]";
        }
        // A polygon has one bracket level more than a line because its coordinates are a list of
        // rings, here just the outer one.
        const std::string geometry =
            f.area ? "{\"type\":\"Polygon\",\"coordinates\":[[" + coordinates + "]]}"
                   : "{\"type\":\"LineString\",\"coordinates\":[" + coordinates + "]}";
        features.push_back("{\"type\":\"Feature\",\"properties\":{\"name\":\"" + f.name +
                           "\"},\"geometry\":" + geometry + "}");
    }
    if (curves) {
        for (const CurveFeature& f : curveFeaturesOf(*curves)) {
            std::string lines;
            for (const Line& whole : f.lines) {
                // Unlike in the KML, each curve is cut at the antimeridian, so one curve may add
                // several members to the MultiLineString.
                for (const Line& line : cutAtAntimeridian(whole)) {
                    std::string coordinates;
                    for (const GeoPoint& p : line) {
                        coordinates +=
                            (coordinates.empty() ? "[" : ",[") + coordinateText(p, ",") + "]";
                    }
                    lines += (lines.empty() ? "[" : ",[") + coordinates + "]";
                }
            }
            const std::string magnitude =
                f.magnitude > 0 ? ",\"magnitude\":" + platform::shortestNumber(f.magnitude) : "";
            features.push_back(
                "{\"type\":\"Feature\",\"properties\":{\"name\":\"" + f.name + "\"" + magnitude +
                "},\"geometry\":{\"type\":\"MultiLineString\",\"coordinates\":[" + lines + "]}}");
        }
    }
    if (path.greatest.point) {
        features.push_back("{\"type\":\"Feature\",\"properties\":{\"name\":\"Greatest eclipse\"},"
                           "\"geometry\":{\"type\":\"Point\",\"coordinates\":[" +
                           coordinateText(*path.greatest.point, ",") + "]}}");
    }
    std::string json = "{\"type\":\"FeatureCollection\",\"name\":\"" + titleOf(path) +
                       "\",\"ephemeris\":\"" + path.ephemeris +
                       "\",\"deltaTSeconds\":" + platform::shortestNumber(path.deltaTSeconds) +
                       ",\"features\":[\n";
    // JSON allows no comma after the last element, so the features are collected first and joined
    // here.
    for (std::size_t i = 0; i < features.size(); ++i) {
        json += features[i] + (i + 1 < features.size() ? ",\n" : "\n");
    }
    return json + "]}\n";
}

} // namespace vesk::eclipse
