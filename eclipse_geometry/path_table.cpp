// The path table and the path file as text and back; see path_table.hpp.
#include "eclipse_geometry/path_table.hpp"

#include "platform/number_form.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

namespace vesk::eclipse {

// Turns an eclipse path and its elements into tab-separated text and parses that text back. The
// writers build lines from small field helpers, and the readers mirror them field by field, so a
// change of order or count on one side must be made on the other. The path file reader moves a
// single offset through the text: request line, then the optional eclipse block, and what remains
// goes to the table reader. Readers return nothing at the first field that does not fit, never a
// partial result.
const char* const pathTableHeader =
    "kind\thourUt\tlatitude\tlongitude\tnorthLatitude\tnorthLongitude\tsouthLatitude\t"
    "southLongitude\twidthKm\tdurationSeconds\tephemeris\tdeltaTSeconds";

namespace {

// Must equal the number of names in pathTableHeader: kind and hour, three points of two fields
// each, width, duration, ephemeris and ΔT, 2 + 6 + 2 + 2 = 12. The table reader indexes fields 0
// to 11 on the strength of it.
constexpr std::size_t columnCount = 12;

/// The polynomials of the elements in the order the file writes them.
struct NamedPolynomial {
    const char* name;
    TimePolynomial BesselianPolynomials::*member;
};
// Both the writer and the reader walk this array, so its order and names are part of the file
// format: reordering or renaming an entry makes files already written unreadable.
constexpr NamedPolynomial elementPolynomials[] = {
    {"x", &BesselianPolynomials::x},         {"y", &BesselianPolynomials::y},
    {"z", &BesselianPolynomials::z},         {"d", &BesselianPolynomials::d},
    {"mu", &BesselianPolynomials::mu},       {"l1", &BesselianPolynomials::l1},
    {"l2", &BesselianPolynomials::l2},       {"tanF1", &BesselianPolynomials::tanF1},
    {"tanF2", &BesselianPolynomials::tanF2},
};

// An empty line gives no fields at all, not one empty field; adjacent separators give an empty
// field between them.
std::vector<std::string> splitAt(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator)) {
        fields.push_back(field);
    }
    // std::getline reports no field after a final separator, so "a\t" would give one field instead
    // of two. Adding the empty one keeps the count right for a line that ends in an empty column.
    if (!line.empty() && line.back() == separator) {
        fields.emplace_back();
    }
    return fields;
}

std::string optionalNumber(const std::optional<double>& value) {
    return value ? platform::shortestNumber(*value) : std::string();
}

// A missing point still adds its two tabs with nothing after them, so the later columns keep their
// places.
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

// Both fields empty means no point and is accepted; one filled and one empty is refused. `point`
// is changed only on success.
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

// Compares with the names pathRowKindName gives, the same ones the table writer uses, so the
// spelling lives in one place. A new kind must also be added to this list or its rows will be
// refused.
std::optional<PathRowKind> kindOf(const std::string& name) {
    for (PathRowKind kind : {PathRowKind::central, PathRowKind::greatest,
                             PathRowKind::penumbraNorth, PathRowKind::penumbraSouth}) {
        if (pathRowKindName(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

/// The next line of `text` from `at` (without its "\n"), or nothing at its end.
std::optional<std::string> nextLine(const std::string& text, std::size_t& at) {
    // Only text ended by "\n" counts as a line, so a last line cut short reads as nothing. `at`
    // then stays put; otherwise it moves just past the "\n" and may equal the text's length.
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    std::string line = text.substr(at, end - at);
    at = end + 1;
    return line;
}

/// The elements' block: its head line, then one line per polynomial.
std::string elementsText(const BesselianPolynomials& e) {
    std::string text = "elements\t" + platform::shortestNumber(e.referenceJdTt) + '\t' +
                       platform::shortestNumber(e.halfSpanHours) + '\t' +
                       platform::shortestNumber(e.deltaTSeconds) + '\t' + std::to_string(e.degree) +
                       '\t' + platform::shortestNumber(e.residualXY) + '\n';
    for (const NamedPolynomial& p : elementPolynomials) {
        text += p.name;
        // The parentheses are needed because .* binds more loosely than the dot. All coefficients
        // are written, and the reader wants exactly degree + 1 of them for each polynomial.
        for (double c : (e.*p.member).coefficients) {
            text += '\t' + platform::shortestNumber(c);
        }
        text += '\n';
    }
    return text;
}

std::optional<BesselianPolynomials> readElements(const std::string& text, std::size_t& at) {
    const std::optional<std::string> head = nextLine(text, at);
    if (!head) {
        return std::nullopt;
    }
    const std::vector<std::string> f = splitAt(*head, '\t');
    if (f.size() != 6 || f[0] != "elements") {
        return std::nullopt;
    }
    std::optional<double> values[5];
    for (int i = 0; i < 5; ++i) {
        values[i] = numberField(f[static_cast<std::size_t>(i) + 1]);
        if (!values[i]) {
            return std::nullopt;
        }
    }
    BesselianPolynomials e;
    e.referenceJdTt = *values[0];
    e.halfSpanHours = *values[1];
    e.deltaTSeconds = *values[2];
    e.degree = static_cast<int>(*values[3]);
    e.residualXY = *values[4];
    // The conversion to int drops a fraction, so comparing back with the double catches it: 2.5
    // becomes 2, which differs, and the block is refused.
    if (e.degree != *values[3] || e.degree < 0 || e.degree > 24 || e.halfSpanHours <= 0) {
        return std::nullopt;
    }
    for (const NamedPolynomial& p : elementPolynomials) {
        const std::optional<std::string> line = nextLine(text, at);
        if (!line) {
            return std::nullopt;
        }
        const std::vector<std::string> c = splitAt(*line, '\t');
        // The name and the coefficients of powers 0 to degree make degree + 2 fields: a degree of
        // 3 needs 5. The name must be the one expected at this place, so swapped lines are
        // refused.
        if (c.size() != static_cast<std::size_t>(e.degree) + 2 || c[0] != p.name) {
            return std::nullopt;
        }
        for (std::size_t i = 1; i < c.size(); ++i) {
            const std::optional<double> v = numberField(c[i]);
            if (!v) {
                return std::nullopt;
            }
            (e.*p.member).coefficients.push_back(*v);
        }
    }
    return e;
}

} // namespace

std::optional<double> numberField(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so `stop` must reach the end: "1.5x"
    // is refused. It also accepts "inf" and "nan", which isfinite turns away.
    if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::vector<PathRow> pathRowsInOrder(const EclipsePath& path) {
    // The greatest row is added whether or not there are central rows, so a path has at least one
    // row; readPathFile relies on this to tell an eclipse from none.
    std::vector<PathRow> rows = path.central;
    rows.push_back(path.greatest);
    rows.insert(rows.end(), path.penumbraNorth.begin(), path.penumbraNorth.end());
    rows.insert(rows.end(), path.penumbraSouth.begin(), path.penumbraSouth.end());
    return rows;
}

std::string pathTableText(const EclipsePath& path) {
    std::string text = std::string(pathTableHeader) + "\n";
    // The same text ends each row, which is what lets the reader demand equal ephemeris and ΔT
    // throughout.
    const std::string computedWith =
        '\t' + path.ephemeris + '\t' + platform::shortestNumber(path.deltaTSeconds);
    for (const PathRow& row : pathRowsInOrder(path)) {
        std::string line = pathRowKindName(row.kind) + '\t' + platform::shortestNumber(row.hourUt);
        appendPoint(line, row.point);
        appendPoint(line, row.north);
        appendPoint(line, row.south);
        line += '\t' + optionalNumber(row.widthKm);
        line += '\t' + optionalNumber(row.durationSeconds);
        text += line + computedWith + '\n';
    }
    return text;
}

std::optional<PathTable> readPathTable(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != pathTableHeader) {
        return std::nullopt;
    }
    PathTable table;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = splitAt(line, '\t');
        // Checked before any field is indexed. A blank line has no fields and so makes the whole
        // table unreadable.
        if (f.size() != columnCount) {
            return std::nullopt;
        }
        PathRow row;
        const std::optional<PathRowKind> kind = kindOf(f[0]);
        const std::optional<double> hour = numberField(f[1]);
        const std::optional<double> deltaT = numberField(f[11]);
        if (!kind || !hour || !readPoint(f[2], f[3], row.point) ||
            !readPoint(f[4], f[5], row.north) || !readPoint(f[6], f[7], row.south) ||
            !readOptional(f[8], row.widthKm) || !readOptional(f[9], row.durationSeconds) ||
            (f[10] != "jpl" && f[10] != "analytic") || !deltaT) {
            return std::nullopt;
        }
        // The first row sets the ephemeris and ΔT and later rows must match it exactly; equal text
        // parses to equal doubles, so no tolerance is needed.
        if (table.rows.empty()) {
            table.ephemeris = f[10];
            table.deltaTSeconds = *deltaT;
        } else if (f[10] != table.ephemeris || *deltaT != table.deltaTSeconds) {
            return std::nullopt;
        }
        row.kind = *kind;
        row.hourUt = *hour;
        table.rows.push_back(row);
    }
    return table;
}

std::string requestLine(const PathRequest& request) {
    return "request\t" + std::to_string(request.year) + '\t' + std::to_string(request.month) +
           '\t' + std::to_string(request.day) + '\t' + platform::shortestNumber(request.hourUt) +
           '\t' + platform::shortestNumber(request.deltaTSeconds);
}

std::optional<PathRequest> readRequestLine(const std::string& line) {
    const std::vector<std::string> f = splitAt(line, '\t');
    if (f.size() != 6 || f[0] != "request") {
        return std::nullopt;
    }
    std::optional<double> values[5];
    for (int i = 0; i < 5; ++i) {
        values[i] = numberField(f[static_cast<std::size_t>(i) + 1]);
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

// Exact comparison, with no tolerance on the hour or ΔT: any difference makes the requests
// distinct.
bool sameRequest(const PathRequest& a, const PathRequest& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hourUt == b.hourUt &&
           a.deltaTSeconds == b.deltaTSeconds;
}

std::string pathFileText(const PathRequest& request, const EclipsePath* path,
                         const BesselianPolynomials* elements) {
    std::string text = requestLine(request) + "\n";
    // Without an eclipse the file is the request line and a table header with no rows, which
    // readPathFile accepts as a valid answer.
    if (path == nullptr || elements == nullptr) {
        return text + pathTableHeader + "\n";
    }
    text += "eclipse\t" + pathKindText(path->kind) + "\t" + platform::shortestNumber(path->gamma) +
            "\n";
    text += elementsText(*elements);
    return text + pathTableText(*path);
}

std::optional<PathFile> readPathFile(const std::string& text) {
    std::size_t at = 0;
    const std::optional<std::string> first = nextLine(text, at);
    if (!first) {
        return std::nullopt;
    }
    const std::optional<PathRequest> request = readRequestLine(*first);
    if (!request) {
        return std::nullopt;
    }
    PathFile file;
    file.request = *request;
    // The block is optional, so its tag is looked at without moving `at`; when absent, the table
    // is read from the same place.
    if (text.compare(at, 8, "eclipse\t") == 0) {
        const std::optional<std::string> line = nextLine(text, at);
        if (!line) {
            return std::nullopt;
        }
        const std::vector<std::string> f = splitAt(*line, '\t');
        // With any other number of fields gamma stays empty, and the test below then stops before
        // it touches f[1].
        const std::optional<double> gamma = f.size() == 3 ? numberField(f[2]) : std::nullopt;
        if (!gamma || f[1].empty()) {
            return std::nullopt;
        }
        file.kindText = f[1];
        file.gamma = *gamma;
        file.elements = readElements(text, at);
        if (!file.elements) {
            return std::nullopt;
        }
    }
    const std::optional<PathTable> table = readPathTable(text.substr(at));
    // Rows and an eclipse kind must come together: a kind with no rows, or rows with no kind, is
    // refused.
    if (!table || table->rows.empty() != file.kindText.empty()) {
        return std::nullopt;
    }
    file.rows = table->rows;
    file.ephemeris = table->ephemeris;
    file.deltaTSeconds = table->deltaTSeconds;
    // The elements and the table each carry ΔT, and a file where the two differ is refused, since
    // the rows would not belong to those elements.
    if (file.elements && file.elements->deltaTSeconds != file.deltaTSeconds) {
        return std::nullopt;
    }
    return file;
}

} // namespace vesk::eclipse
