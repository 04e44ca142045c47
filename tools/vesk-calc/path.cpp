// vesk-calc path: the path of a solar eclipse from the five values of
// DATI.DAT, as ECLIPSE computes it (JPL's ephemeris, the observed ΔT or the
// one given with --delta-t), and its KML and GeoJSON forms.
#include "tools/vesk-calc/subcommand.hpp"

#include "calendar/date_rules.hpp"
#include "eclipse_geometry/from_ephemeris.hpp"
#include "eclipse_geometry/path_maps.hpp"
#include "eclipse_geometry/path_table.hpp"

#include <fstream>
#include <iostream>
#include <string>

namespace vesk::calc {

namespace {

/// The largest T.D.T. - U.T. accepted, seconds, and the hours it moves U.T.
constexpr double largestDeltaTSeconds = 1e6;
constexpr double largestHourShift = largestDeltaTSeconds / 3600.0;

void writeFile(const std::string& name, const std::string& text) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        throw UsageError{"cannot write " + name};
    }
}

int runPath(const Arguments& args) {
    Arguments values;
    std::string kmlFile, geojsonFile;
    std::optional<double> deltaT;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool option = args[i] == "--kml" || args[i] == "--geojson" || args[i] == "--delta-t";
        if (option && i + 1 >= args.size()) {
            throw UsageError{args[i] + (args[i] == "--delta-t" ? " needs a number of seconds"
                                                               : " needs a file name")};
        }
        if (args[i] == "--delta-t") {
            deltaT =
                parseInRange(args[++i], "--delta-t", -largestDeltaTSeconds, largestDeltaTSeconds);
        } else if (option) {
            (args[i] == "--kml" ? kmlFile : geojsonFile) = args[i + 1];
            ++i;
        } else {
            values.push_back(args[i]);
        }
    }
    if (values.size() != 5) {
        throw UsageError{"expected year, month, day, hoursUt and deltaTSeconds"};
    }
    eclipse::PathRequest request;
    request.year = static_cast<int>(parseIntegerInRange(values[0], "the year", -4713, 6500));
    request.month = static_cast<int>(parseIntegerInRange(values[1], "the month", 1, 12));
    request.day = static_cast<int>(parseIntegerInRange(values[2], "the day", 1, 31));
    // The date must exist (astronomical years: 0 is 1 BC), or no eclipse is
    // looked for at all.
    const calendar::DateCheck date =
        calendar::checkDateRules(request.day, request.month, request.year, false);
    if (!date.valid()) {
        throw UsageError{invalidDateMessage(date)};
    }
    // The hour is not reduced (as in DATI.DAT), so it reaches as far outside
    // 0-24 as the caller's ΔT moves it.
    request.hourUt = parseInRange(values[3], "hoursUt", -largestHourShift, 24 + largestHourShift);
    request.deltaTSeconds =
        parseInRange(values[4], "deltaTSeconds", -largestDeltaTSeconds, largestDeltaTSeconds);
    std::optional<eclipse::ComputedPath> computed;
    try {
        ephemeris::Ephemeris ephemeris;
        computed = eclipse::computePath(ephemeris, request, deltaT);
    } catch (const ephemeris::EphemerisError& e) {
        throw UsageError{e.what()};
    }
    if (!computed) {
        throw UsageError{"no solar eclipse within six hours of that moment"};
    }
    if (!kmlFile.empty() || !geojsonFile.empty()) {
        const eclipse::PathCurves curves = eclipse::pathCurvesOf(computed->elements.elements);
        if (!kmlFile.empty()) {
            writeFile(kmlFile, eclipse::pathKml(computed->path, &curves));
        }
        if (!geojsonFile.empty()) {
            writeFile(geojsonFile, eclipse::pathGeoJson(computed->path, &curves));
        }
    }
    std::cout << eclipse::pathTableText(computed->path);
    return 0;
}

const Registration registration{Subcommand{
    "path",
    "path <year> <month> <day> <hoursUt> <deltaTSeconds> [--delta-t SECONDS] [--kml FILE] "
    "[--geojson FILE]",
    "central line, limits and greatest eclipse of a solar eclipse, as ECLIPSE writes them",
    &runPath}};

} // namespace

} // namespace vesk::calc
