// vesk-calc path: the path of a solar eclipse from the five values of
// DATI.DAT, as ECLIPSE computes it, and its KML and GeoJSON forms.
#include "tools/vesk-calc/subcommand.hpp"

#include "calendar/date_rules.hpp"
#include "umbrix/core/eclipse_path.hpp"
#include "umbrix/core/path_maps.hpp"
#include "umbrix/core/path_table.hpp"

#include <cstdio>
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
    for (std::size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--kml" || args[i] == "--geojson") && i + 1 < args.size()) {
            (args[i] == "--kml" ? kmlFile : geojsonFile) = args[i + 1];
            ++i;
        } else if (args[i] == "--kml" || args[i] == "--geojson") {
            throw UsageError{args[i] + " needs a file name"};
        } else {
            values.push_back(args[i]);
        }
    }
    if (values.size() != 5) {
        throw UsageError{"expected year, month, day, hoursUt and deltaTSeconds"};
    }
    umbrix::PathRequest request;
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
    // ΔT over the years of the suite stays within a few days; the hour is
    // not reduced (as in DATI.DAT), so it reaches as far outside 0-24 as ΔT.
    request.hourUt = parseInRange(values[3], "hoursUt", -largestHourShift, 24 + largestHourShift);
    request.deltaTSeconds =
        parseInRange(values[4], "deltaTSeconds", -largestDeltaTSeconds, largestDeltaTSeconds);
    const std::optional<umbrix::EclipsePath> path = umbrix::computeEclipsePath(request);
    if (!path) {
        throw UsageError{"no solar eclipse within six hours of that moment"};
    }
    if (!kmlFile.empty()) {
        writeFile(kmlFile, umbrix::pathKml(*path));
    }
    if (!geojsonFile.empty()) {
        writeFile(geojsonFile, umbrix::pathGeoJson(*path));
    }
    std::cout << umbrix::pathTableText(*path);
    return 0;
}

const Registration registration{Subcommand{
    "path", "path <year> <month> <day> <hoursUt> <deltaTSeconds> [--kml FILE] [--geojson FILE]",
    "central line, limits and greatest eclipse of a solar eclipse, as ECLIPSE writes them",
    &runPath}};

} // namespace

} // namespace vesk::calc
