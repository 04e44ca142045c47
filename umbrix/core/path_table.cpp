// The path table as text and back; see path_table.hpp.
#include "umbrix/core/path_table.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

namespace vesk::umbrix {

// Turns an eclipse path into tab-separated text and reads that text back, strictly: one malformed
// line makes the whole result nothing. Numbers pass through shortestNumber and numberField, so a
// finite value survives the round trip, and an optional value that is absent becomes an empty
// field that still holds its column. pathFileText puts the request line and, for an eclipse, a
// line with its kind and gamma in front of the table; readPathFile takes these off in the same
// order before it hands the rest to readPathTable.
const char* const pathTableHeader =
    "kind\thourUt\tlatitude\tlongitude\tnorthLatitude\tnorthLongitude\tsouthLatitude\t"
    "southLongitude\twidthKm\tdurationSeconds";

namespace {

// Kind and hour, three latitude and longitude pairs, width and duration: 2 + 6 + 2. The header
// text, the writer and the reader must all change together with this number.
constexpr std::size_t columnCount = 10;

std::vector<std::string> splitAt(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator)) {
        fields.push_back(field);
    }
    // getline gives no empty field after a final separator, so it is added here. A row without a
    // duration ends in a tab and would otherwise split into 9 fields instead of 10 and be refused.
    if (!line.empty() && line.back() == separator) {
        fields.emplace_back();
    }
    return fields;
}

std::string optionalNumber(const std::optional<double>& value) {
    return value ? shortestNumber(*value) : std::string();
}

// Both fields are written even when the point is absent, as two bare tabs, so the columns after it
// keep their places.
void appendPoint(std::string& line, const std::optional<GeoPoint>& point) {
    line += '\t' + optionalNumber(point ? std::optional(point->latitude) : std::nullopt);
    line += '\t' + optionalNumber(point ? std::optional(point->longitude) : std::nullopt);
}

/// An optional field: empty is nothing; false when it is not a number.
bool readOptional(const std::string& text, std::optional<double>& value) {
    if (text.empty()) {
        value.reset();
        return true;
    }
    value = numberField(text);
    return value.has_value();
}

// Accepts two numbers or two empty fields; a latitude without its longitude, or the reverse, is
// refused. The point is changed only on success.
bool readPoint(const std::string& latitude, const std::string& longitude,
               std::optional<GeoPoint>& point) {
    std::optional<double> lat, lon;
    if (!readOptional(latitude, lat) || !readOptional(longitude, lon) ||
        lat.has_value() != lon.has_value()) {
        return false;
    }
    point.reset();
    if (lat) {
        point = GeoPoint{*lat, *lon};
    }
    return true;
}

// Compares with the names pathRowKindName gives, the same function the writer uses, so both
// directions share one spelling. A new kind must be added to this list or its rows will not read
// back.
std::optional<PathRowKind> kindOf(const std::string& name) {
    for (PathRowKind kind : {PathRowKind::central, PathRowKind::greatest,
                             PathRowKind::penumbraNorth, PathRowKind::penumbraSouth}) {
        if (pathRowKindName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace

std::string shortestNumber(double value) {
    if (value == 0) {
        return "0"; // also for -0
    }
    char buffer[64];
    // The shortest round-trip form of a double takes about 24 characters at most, so the buffer
    // cannot run out and the error code needs no check. to_chars also ignores the locale, which
    // keeps the decimal point a point.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    return std::string(buffer, end);
}

std::optional<double> numberField(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" is caught by stop != end. It
    // also accepts "inf" and "nan", which only the isfinite test turns away.
    if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::vector<PathRow> pathRowsInOrder(const EclipsePath& path) {
    std::vector<PathRow> rows = path.central;
    // The greatest row is added unconditionally, so the table of an eclipse has at least one row;
    // readPathFile relies on this to tell an eclipse from none.
    rows.push_back(path.greatest);
    rows.insert(rows.end(), path.penumbraNorth.begin(), path.penumbraNorth.end());
    rows.insert(rows.end(), path.penumbraSouth.begin(), path.penumbraSouth.end());
    return rows;
}

std::string pathTableText(const EclipsePath& path) {
    std::string text = std::string(pathTableHeader) + "\n";
    for (const PathRow& row : pathRowsInOrder(path)) {
        std::string line = pathRowKindName(row.kind) + '\t' + shortestNumber(row.hourUt);
        appendPoint(line, row.point);
        appendPoint(line, row.north);
        appendPoint(line, row.south);
        line += '\t' + optionalNumber(row.widthKm);
        line += '\t' + optionalNumber(row.durationSeconds);
        text += line + '\n';
    }
    return text;
}

std::optional<std::vector<PathRow>> readPathTable(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    // The header must match exactly; a carriage return left at the end of the line is enough to
    // refuse the text.
    if (!std::getline(in, line) || line != pathTableHeader) {
        return std::nullopt;
    }
    std::vector<PathRow> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = splitAt(line, '\t');
        // A blank line splits into no fields and so fails here too. The newline that ends the last
        // row starts no further line, so it does no harm.
        if (f.size() != columnCount) {
            return std::nullopt;
        }
        PathRow row;
        const std::optional<PathRowKind> kind = kindOf(f[0]);
        const std::optional<double> hour = numberField(f[1]);
        if (!kind || !hour || !readPoint(f[2], f[3], row.point) ||
            !readPoint(f[4], f[5], row.north) || !readPoint(f[6], f[7], row.south) ||
            !readOptional(f[8], row.widthKm) || !readOptional(f[9], row.durationSeconds)) {
            return std::nullopt;
        }
        row.kind = *kind;
        row.hourUt = *hour;
        rows.push_back(row);
    }
    return rows;
}

std::string requestLine(const PathRequest& request) {
    return "request\t" + std::to_string(request.year) + '\t' + std::to_string(request.month) +
           '\t' + std::to_string(request.day) + '\t' + shortestNumber(request.hourUt) + '\t' +
           shortestNumber(request.deltaTSeconds);
}

std::optional<PathRequest> readRequestLine(const std::string& line) {
    const std::vector<std::string> f = splitAt(line, '\t');
    // The word "request" and five values make six fields; this test must come first because the
    // loop below reads up to f[5].
    if (f.size() != 6 || f[0] != "request") {
        return std::nullopt;
    }
    std::optional<double> values[5];
    for (int i = 0; i < 5; ++i) {
        values[i] = numberField(f[i + 1]);
        if (!values[i]) {
            return std::nullopt;
        }
    }
    // Whole numbers of the ranges DATI.DAT holds, checked before they are
    // made ints (a value beyond an int's range has no int).
    for (int i = 0; i < 3; ++i) {
        if (*values[i] != std::trunc(*values[i]) || std::fabs(*values[i]) > 1e6) {
            return std::nullopt;
        }
    }
    if (*values[1] < 1 || *values[1] > 12 || *values[2] < 1 || *values[2] > 31) {
        return std::nullopt;
    }
    PathRequest r;
    r.year = static_cast<int>(*values[0]);
    r.month = static_cast<int>(*values[1]);
    r.day = static_cast<int>(*values[2]);
    r.hourUt = *values[3];
    r.deltaTSeconds = *values[4];
    return r;
}

// Exact comparison of the doubles works even when one request has been through a file, because
// shortestNumber writes text that reads back as the same double.
bool sameRequest(const PathRequest& a, const PathRequest& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hourUt == b.hourUt &&
           a.deltaTSeconds == b.deltaTSeconds;
}

std::string pathFileText(const PathRequest& request, const std::optional<EclipsePath>& path) {
    std::string text = requestLine(request) + "\n";
    if (!path) {
        // With no eclipse the file is the request line and a bare header, which reads back as zero
        // rows and an empty kindText.
        return text + pathTableHeader + "\n";
    }
    text += "eclipse\t" + pathKindText(path->kind) + "\t" + shortestNumber(path->gamma) + "\n";
    return text + pathTableText(*path);
}

std::optional<PathFile> readPathFile(const std::string& text) {
    const std::size_t firstEnd = text.find('\n');
    if (firstEnd == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<PathRequest> request = readRequestLine(text.substr(0, firstEnd));
    if (!request) {
        return std::nullopt;
    }
    PathFile file;
    file.request = *request;
    std::size_t tableStart = firstEnd + 1;
    // The eclipse line is optional, so its first 8 characters, tab included, decide whether it is
    // there. tableStart is at most the text's length, which compare accepts, so a file that ends
    // after the request line reaches readPathTable as empty text and is refused there.
    if (text.compare(tableStart, 8, "eclipse\t") == 0) {
        const std::size_t end = text.find('\n', tableStart);
        if (end == std::string::npos) {
            return std::nullopt;
        }
        const std::vector<std::string> f = splitAt(text.substr(tableStart, end - tableStart), '\t');
        const std::optional<double> gamma = f.size() == 3 ? numberField(f[2]) : std::nullopt;
        // The gamma test also guards f[1], since gamma is set only when there are three fields. An
        // empty kind is refused because an empty kindText stands for no eclipse.
        if (!gamma || f[1].empty()) {
            return std::nullopt;
        }
        file.kindText = f[1];
        file.gamma = *gamma;
        tableStart = end + 1;
    }
    const std::optional<std::vector<PathRow>> rows = readPathTable(text.substr(tableStart));
    // Rows and the eclipse line must come together: rows without a kind, or a kind with a bare
    // header, make the file invalid.
    if (!rows || rows->empty() != file.kindText.empty()) {
        return std::nullopt;
    }
    file.rows = *rows;
    return file;
}

} // namespace vesk::umbrix
