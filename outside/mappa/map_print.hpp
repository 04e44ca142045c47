// "P" on the map: the path table on the printer, its headings repeated on
// every page, then the local circumstances of the place the panel
// describes, closed by the printed footer.
#pragma once

#include "outside/mappa/mappa_state.hpp"

#include <string>
#include <vector>

namespace vesk::outside {

/// Lines of a printed page, the footer's room left (the printer's page holds 60).
inline constexpr int printedPageLines = 56;

/// A line of the printed table and the heading that goes over it at the
/// top of a page.
struct PrintedLine {
    std::string text;                 ///< UTF-8, without its line end
    std::vector<std::string> heading; ///< repeated on a page this line opens
};

/// The lines of the printed path table.
std::vector<PrintedLine> pathTableLines(const MapPath& path);

/// The table's lines and then the `closing` lines cut into pages of
/// printedPageLines: each page after the first opens with `title`
/// "(continued)", a blank line and the heading of its first line; the closing
/// lines stay on one page when they fit on one.
std::vector<std::vector<std::string>> printedPages(const std::vector<PrintedLine>& lines,
                                                   const std::vector<std::string>& closing,
                                                   const std::string& title);

/// Prints the pages, a form feed between two, then the printed footer.
void printPathTable(MappaState& state);

} // namespace vesk::outside
