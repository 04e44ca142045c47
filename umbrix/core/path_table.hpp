// The path table of an eclipse as text: tab-separated, a header line, then
// the central rows, the greatest row and the penumbral limits; and the same
// table read back. ECLIPSE writes it (headed by the five values it used),
// vesk-calc prints it and MAPPA reads it.
#pragma once

#include "umbrix/core/eclipse_path.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vesk::umbrix {

/// The file ECLIPSE writes and MAPPA reads: the request line of the five
/// values it used, then the path table.
inline constexpr char pathFileName[] = "TRACCIA.DAT";

/// The column names of the path table, tab-separated.
extern const char* const pathTableHeader;

/// Shortest decimal text that reads back as the same double ("0" for zero).
std::string shortestNumber(double value);

/// A whole text as a finite double (no blanks, no leading "+"); nothing
/// for any other text.
std::optional<double> numberField(const std::string& text);

/// The path table: the header line, then one line per row (central rows,
/// greatest, penumbraNorth rows, penumbraSouth rows), each ended by "\n";
/// degrees, hours, kilometres and seconds in their shortest form.
std::string pathTableText(const EclipsePath& path);

/// Every row of a path, in the order of the table.
std::vector<PathRow> pathRowsInOrder(const EclipsePath& path);

/// The rows of a path table read back; nothing when the text is not a path
/// table (wrong header, a wrong number of fields, a bad number or kind).
std::optional<std::vector<PathRow>> readPathTable(const std::string& text);

/// The five values as one line of the path file: "request" and the values,
/// tab-separated, in their shortest form.
std::string requestLine(const PathRequest& request);

/// The five values of a request line; nothing when the line is not one (the
/// year, month and day must be whole numbers of the ranges DATI.DAT holds).
std::optional<PathRequest> readRequestLine(const std::string& line);

/// True when both requests hold the same five values.
bool sameRequest(const PathRequest& a, const PathRequest& b);

/// What a path file holds.
struct PathFile {
    PathRequest request;
    std::string kindText;      ///< pathKindText of the eclipse; empty when there is none
    double gamma = 0;          ///< least distance of the axis from the Earth's centre, Earth radii
    std::vector<PathRow> rows; ///< empty when no eclipse lies near the requested moment
};

/// The text of the path file for a request and its path (none: no eclipse
/// near that moment): the request line, the line "eclipse", kind and gamma
/// (when there is one), then the path table.
std::string pathFileText(const PathRequest& request, const std::optional<EclipsePath>& path);

/// A path file read back; nothing when the text is not one.
std::optional<PathFile> readPathFile(const std::string& text);

} // namespace vesk::umbrix
