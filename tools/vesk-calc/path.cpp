// vesk-calc path: the path of a solar eclipse from the five values of
// DATI.DAT, as ECLIPSE computes it, and its KML and GeoJSON forms.
#include "tools/vesk-calc/subcommand.hpp"

#include "umbrix/core/eclipse_path.hpp"
#include "umbrix/core/path_maps.hpp"
#include "umbrix/core/path_table.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace vesk::calc {

namespace {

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
    const long long year = parseInteger(values[0], "the year");
    if (year < -4713 || year > 6500) {
        throw UsageError{"the year must lie from -4713 to 6500, not '" + values[0] + "'"};
    }
    umbrix::PathRequest request;
    request.year = static_cast<int>(year);
    request.month = static_cast<int>(parseInteger(values[1], "the month"));
    request.day = static_cast<int>(parseInteger(values[2], "the day"));
    request.hourUt = parseNumber(values[3], "hoursUt");
    request.deltaTSeconds = parseNumber(values[4], "deltaTSeconds");
    if (request.month < 1 || request.month > 12 || request.day < 1 || request.day > 31) {
        throw UsageError{"the month must be 1 to 12 and the day 1 to 31"};
    }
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
