// The path table of a solar eclipse as text, and the path file that carries
// it from ECLIPSE to MAPPA: tab-separated, a header line, then the central
// rows, the greatest row and the penumbral limits, each row ending with the
// ephemeris that answered and the ΔT used; the file adds the request, the
// kind of eclipse and its Besselian elements. Both read back.
#pragma once

#include "eclipse_geometry/besselian_elements.hpp"
#include "eclipse_geometry/solar_path.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vesk::eclipse {

/// The file ECLIPSE writes and MAPPA reads.
inline constexpr char pathFileName[] = "TRACCIA.DAT";

/// The column names of the path table, tab-separated.
extern const char* const pathTableHeader;

/// A whole text as a finite double (no blanks, no leading "+"); nothing
/// for any other text.
std::optional<double> numberField(const std::string& text);

/// The path table: the header line, then one line per row (central rows,
/// greatest, penumbraNorth rows, penumbraSouth rows), each ended by "\n";
/// degrees, hours, kilometres and seconds in their shortest form, then the
/// path's ephemeris ("jpl" or "analytic") and ΔT in seconds.
std::string pathTableText(const EclipsePath& path);

/// Every row of a path, in the order of the table.
std::vector<PathRow> pathRowsInOrder(const EclipsePath& path);

/// The rows of a path table read back, with the ephemeris and ΔT of its
/// rows; nothing when the text is not a path table (wrong header, a wrong
/// number of fields, a bad number or kind, rows that disagree on the
/// ephemeris or ΔT).
struct PathTable {
    std::vector<PathRow> rows;
    std::string ephemeris;    ///< empty when there are no rows
    double deltaTSeconds = 0; ///< 0 when there are no rows
};
std::optional<PathTable> readPathTable(const std::string& text);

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
    std::string kindText;     ///< pathKindText of the eclipse; empty when there is none
    double gamma = 0;         ///< least distance of the axis from the Earth's centre, Earth radii
    std::string ephemeris;    ///< "jpl" or "analytic"; empty when there is no eclipse
    double deltaTSeconds = 0; ///< T.T. - U.T. of the path
    std::optional<BesselianPolynomials> elements; ///< present with the eclipse
    std::vector<PathRow> rows; ///< empty when no eclipse lies near the requested moment
};

/// The text of the path file for a request and its path with its elements
/// (none: no eclipse near that moment): the request line; then the line
/// "eclipse", kind and gamma, the elements' line "elements" (reference
/// Julian day, half span in hours, ΔT, degree, residual) and one line per
/// polynomial (its name, then its coefficients from the constant on); then
/// the path table.
std::string pathFileText(const PathRequest& request, const EclipsePath* path,
                         const BesselianPolynomials* elements);

/// A path file read back; nothing when the text is not one.
std::optional<PathFile> readPathFile(const std::string& text);

} // namespace vesk::eclipse
