// The printed path table; see map_print.hpp.
#include "outside/mappa/map_print.hpp"

#include "common/page_viewer.hpp"
#include "outside/mappa/local_panel.hpp"

#include "outside/mappa/map_text.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "platform/number_form.hpp"

#include <cstdio>

namespace vesk::outside {

namespace {

using eclipse::GeoPoint;
using eclipse::PathRow;

/// "37°03'N  87°47'W", or blanks of the same width.
std::string placeColumn(const std::optional<GeoPoint>& place) {
    // Sixteen characters, not bytes: the degree sign takes two bytes in UTF-8, but one once
    // printPathTable has converted the line.
    if (!place) {
        return std::string(16, ' ');
    }
    return latitudeText(place->latitude) + " " + longitudeText(place->longitude);
}

// Serves both the greatest eclipse and the rows of the table, so its column widths must agree with
// the heading in pathTableLines.
std::string centralLine(const PathRow& row) {
    std::string line = clockText(row.hourUt) + "  " + placeColumn(row.point) + "  " +
                       placeColumn(row.north) + "  " + placeColumn(row.south);
    // Stays empty unless both width and duration are known; a width of 97.6 km prints as 98,
    // right-aligned in four places.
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

// Any value other than "jpl" gets the analytic wording.
std::string ephemerisText(const std::string& ephemeris) {
    return ephemeris == "jpl" ? "JPL's ephemeris DE431"
                              : "the analytic ephemeris (no JPL file for that year)";
}

} // namespace

// Pairs each line with the heading to repeat should that line open a new page; printedPages does
// the breaking.
std::vector<PrintedLine> pathTableLines(const MapPath& path) {
    const eclipse::PathRequest& r = path.file.request;
    std::vector<PrintedLine> lines = {
        {path.file.kindText + " eclipse of the Sun, " + dateText(r.year, r.month, r.day), {}},
        {"Times in U.T. (T.D.T. - U.T. = " + deltaTText(path.file.deltaTSeconds) + " s), from " +
             ephemerisText(path.file.ephemeris),
         {}},
        {"", {}},
    };
    lines.push_back({"Greatest eclipse", {}});
    lines.push_back({centralLine(path.greatest), {}});
    lines.push_back({"", {}});
    if (path.central.empty()) {
        lines.push_back({"The axis of the shadow misses the Earth: no central line.", {}});
    } else {
        // Each heading over its column: the time, three places, the width,
        // the central duration; repeated at the top of every page.
        const std::string heading =
            "   U.T.      Central line     Northern limit    Southern limit "
            "  km Duration";
        // The heading line carries no heading itself, otherwise it would appear twice when it
        // falls at the top of a page.
        lines.push_back({heading, {}});
        for (const PathRow& row : path.central) {
            lines.push_back({centralLine(row), {heading}});
        }
    }
    // The pairs hold pointers to the two lists, so no rows are copied; an empty list loses its
    // title too.
    for (const auto& [title, rows] :
         {std::pair{"Northern limit of the partial eclipse", &path.penumbraNorth},
          std::pair{"Southern limit of the partial eclipse", &path.penumbraSouth}}) {
        if (rows->empty()) {
            continue;
        }
        lines.push_back({"", {}});
        lines.push_back({title, {}});
        const std::string continued = std::string(title) + " (continued)";
        for (const PathRow& row : *rows) {
            lines.push_back({clockText(row.hourUt) + "  " + placeColumn(row.point), {continued}});
        }
    }
    return lines;
}

// Breaks the table into pages, then adds the closing lines. The first page gets no added title,
// because the caller passes the table's own first line as `title`.
std::vector<std::vector<std::string>> printedPages(const std::vector<PrintedLine>& lines,
                                                   const std::vector<std::string>& closing,
                                                   const std::string& title) {
    std::vector<std::vector<std::string>> pages(1);
    // Counts on the last page at each call, so the result is fresh after newPage.
    const auto room = [&] { return printedPageLines - static_cast<int>(pages.back().size()); };
    // A continued page spends two lines on the title and a blank before its headings: with one
    // heading line, printedPageLines - 3 remain for rows.
    const auto newPage = [&](const std::vector<std::string>& heading) {
        pages.emplace_back();
        pages.back().push_back(title + " (continued)");
        pages.back().emplace_back();
        for (const std::string& h : heading) {
            pages.back().push_back(h);
        }
    };
    for (const PrintedLine& line : lines) {
        if (room() < 1) {
            newPage(line.heading);
        }
        pages.back().push_back(line.text);
    }
    // The local circumstances stay together on one page when they fit on one.
    const int closingLines = static_cast<int>(closing.size()) + 1;
    // The 2 stands for the title and blank of a new page. A closing of 20 lines counts as 21 with
    // its separating blank: with 15 lines left it moves to a new page, with 30 left it follows on.
    // One too long for any page also follows on and is broken in the loop below.
    if (room() < closingLines && closingLines <= printedPageLines - 2) {
        newPage({});
    } else {
        pages.back().emplace_back();
    }
    for (const std::string& line : closing) {
        if (room() < 1) {
            newPage({});
        }
        pages.back().push_back(line);
    }
    return pages;
}

// Needs `state.path` to be set, as it is dereferenced at once.
void printPathTable(MappaState& state) {
    platform::Machine& m = state.frame.machine;
    const MapPath& path = *state.path;
    // The chosen entry has no coordinates when it stands for the site, so they come from the
    // frame.
    const ChosenPlace place = state.chosen.isSite ? ChosenPlace{true, state.frame.site.latitude,
                                                                state.frame.site.longitude}
                                                  : state.chosen;
    // Taking front() is sound because pathTableLines starts with the line of kind and date
    // whatever the path holds.
    const std::vector<std::vector<std::string>> pages =
        printedPages(pathTableLines(path), localPrintLines(path, placeCircumstances(state, place)),
                     pathTableLines(path).front().text);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The form feed goes between pages, so no blank sheet comes before the first.
        if (p > 0) {
            m.printerWrite("\f");
        }
        for (const std::string& line : pages[p]) {
            // Text stays UTF-8 up to here and is converted line by line, each ended with a
            // carriage return and line feed.
            m.printerWrite(platform::cp437FromUtf8(line) + "\r\n");
        }
    }
    common::printFooter(m, state.frame.versionNumber());
}

} // namespace vesk::outside
