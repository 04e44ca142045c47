// DATI.DAT as text and back; see dati_file.hpp.
#include "umbrix/core/dati_file.hpp"

#include "eclipse_geometry/path_table.hpp"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace vesk::umbrix {

// For 12h and a deltaTDays of 0.00075 this gives 11.982 hours and 64.8 seconds. The date stays
// that of dynamical time, so the hour must not be wrapped.
PathRequest datiValuesOf(int year, int month, int day, double hourTdt, double deltaTDays) {
    return PathRequest{year, month, day, hourTdt - 24.0 * deltaTDays, 86400.0 * deltaTDays};
}

std::string datiNumber(double value) {
    // Catches -0.0 as well, which compares equal to 0.
    if (value == 0) {
        return " 0";
    }
    // The fixed form of the largest double takes 309 digits.
    char buffer[400];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    (void)ec;
    std::string digits(buffer, end);
    // The digits come from the absolute value, so the zero is at the front: 0.25 becomes \".25\"
    // before the sign or blank is added.
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') {
        digits.erase(0, 1);
    }
    return (value < 0 ? "-" : " ") + digits;
}

std::string datiLine(const PathRequest& values) {
    const double numbers[] = {static_cast<double>(values.year), static_cast<double>(values.month),
                              static_cast<double>(values.day), values.hourUt, values.deltaTSeconds};
    std::string line;
    for (int i = 0; i < 5; ++i) {
        line += datiNumber(numbers[i]);
        if (i < 4) {
            // This blank goes in before the padding, so a number that fills its column still stays
            // apart from the next: 14 characters become 15, then 28.
            line += ' ';
            while (line.size() % datiColumnWidth != 0) {
                line += ' ';
            }
        }
    }
    return line + "\r\n";
}

std::optional<PathRequest> readDatiText(const std::string& text) {
    // With no line end, find_first_of returns npos and the whole text is taken.
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    std::istringstream in(line);
    std::vector<double> numbers;
    for (std::string field; in >> field;) {
        const std::optional<double> value = eclipse::numberField(field);
        if (!value) {
            return std::nullopt;
        }
        numbers.push_back(*value);
    }
    if (numbers.size() != 5) {
        return std::nullopt;
    }
    for (int i = 0; i < 3; ++i) {
        // Must come before the casts below, since converting a double outside the range of int is
        // undefined. NaN fails too, as it never equals its own truncation.
        if (numbers[i] != std::trunc(numbers[i]) || std::fabs(numbers[i]) > 1e6) {
            return std::nullopt;
        }
    }
    PathRequest r;
    r.year = static_cast<int>(numbers[0]);
    r.month = static_cast<int>(numbers[1]);
    r.day = static_cast<int>(numbers[2]);
    r.hourUt = numbers[3];
    r.deltaTSeconds = numbers[4];
    if (r.month < 1 || r.month > 12 || r.day < 1 || r.day > 31) {
        return std::nullopt;
    }
    return r;
}

} // namespace vesk::umbrix
