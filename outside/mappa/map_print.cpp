// The printed path table; see map_print.hpp.
#include "outside/mappa/map_print.hpp"

#include "common/page_viewer.hpp"
#include "outside/mappa/local_panel.hpp"
#include "outside/mappa/map_text.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

#include <cstdio>

namespace vesk::outside {

namespace {

using eclipse::GeoPoint;
using eclipse::PathRow;

/// "37°03'N  87°47'W", or blanks of the same width.
std::string placeColumn(const std::optional<GeoPoint>& place) {
    if (!place) {
        return std::string(16, ' ');
    }
    return latitudeText(place->latitude) + " " + longitudeText(place->longitude);
}

std::string centralLine(const PathRow& row) {
    std::string line = clockText(row.hourUt) + "  " + placeColumn(row.point) + "  " +
                       placeColumn(row.north) + "  " + placeColumn(row.south);
    char tail[40] = "";
    if (row.widthKm && row.durationSeconds) {
        std::snprintf(tail, sizeof tail, " %4.0f %7s", *row.widthKm,
                      durationText(*row.durationSeconds).c_str());
    }
    return line + tail;
}

std::string deltaTText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

std::string ephemerisText(const std::string& ephemeris) {
    return ephemeris == "jpl" ? "JPL's ephemeris DE431"
                              : "the analytic ephemeris (no JPL file for that year)";
}

} // namespace

std::vector<std::string> pathTableLines(const MapPath& path) {
    const eclipse::PathRequest& r = path.file.request;
    std::vector<std::string> lines = {
        path.file.kindText + " eclipse of the Sun, " + dateText(r.year, r.month, r.day),
        "Times in U.T. (T.D.T. - U.T. = " + deltaTText(path.file.deltaTSeconds) + " s), from " +
            ephemerisText(path.file.ephemeris),
        "",
    };
    lines.push_back("Greatest eclipse");
    lines.push_back(centralLine(path.greatest));
    lines.push_back("");
    if (path.central.empty()) {
        lines.push_back("The axis of the shadow misses the Earth: no central line.");
    } else {
        // Each heading over its column: the time, three places, the width,
        // the duration.
        lines.push_back("   U.T.      Central line     Northern limit    Southern limit "
                        "   km  Length");
        for (const PathRow& row : path.central) {
            lines.push_back(centralLine(row));
        }
    }
    for (const auto& [title, rows] :
         {std::pair{"Northern limit of the partial eclipse", &path.penumbraNorth},
          std::pair{"Southern limit of the partial eclipse", &path.penumbraSouth}}) {
        if (rows->empty()) {
            continue;
        }
        lines.push_back("");
        lines.push_back(title);
        for (const PathRow& row : *rows) {
            lines.push_back(clockText(row.hourUt) + "  " + placeColumn(row.point));
        }
    }
    return lines;
}

void printPathTable(MappaState& state) {
    platform::Machine& m = state.frame.machine;
    std::vector<std::string> lines = pathTableLines(*state.path);
    const common::SiteRecord& site = state.frame.site;
    lines.emplace_back();
    const eclipse::ObservingSite observer = mappaSite(state);
    for (const std::string& line : localPrintLines(
             *state.path, siteCircumstances(*state.path, observer), site.placeName, observer)) {
        lines.push_back(line);
    }
    for (const std::string& line : lines) {
        m.printerWrite(platform::cp437FromUtf8(line) + "\r\n");
    }
    common::printFooter(m, state.frame.versionNumber());
}

} // namespace vesk::outside
