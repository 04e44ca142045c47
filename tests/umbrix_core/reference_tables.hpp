// Reading the published tables of tests/reference for the eclipse and sky
// cross-checks: tab-separated data rows, Gregorian dates and clock times.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vesk::umbrix {

/// The fields of one data row, as written (an empty field stays empty).
using TableRow = std::vector<std::string>;

/// Data rows of a reference table: the line of column names, the attribution
/// line (begins with '#') and empty lines are left out.
inline std::vector<TableRow> readReferenceTable(const std::string& name) {
    std::ifstream file(std::string(VESK_REFERENCE_DIR) + "/" + name);
    EXPECT_TRUE(file.good()) << name;
    std::vector<TableRow> rows;
    std::string line;
    std::getline(file, line); // column names
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        TableRow row;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, '\t')) {
            row.push_back(field);
        }
        if (line.back() == '\t') {
            row.emplace_back();
        }
        rows.push_back(row);
    }
    return rows;
}

/// Julian day of a Gregorian date at `hours` after 0h.
inline double gregorianJulianDay(int year, int month, int day, double hours) {
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int century = year / 100;
    const int leap = 2 - century + century / 4;
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + leap -
           1524.5 + hours / 24.0;
}

/// Hours of "HH:MM" or "HH:MM:SS".
inline double clockHours(const std::string& text) {
    int h = 0, m = 0, s = 0;
    std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s);
    return h + m / 60.0 + s / 3600.0;
}

/// Julian day of a row that begins with year, month, day and a clock time.
inline double rowJulianDay(const TableRow& row) {
    return gregorianJulianDay(std::stoi(row[0]), std::stoi(row[1]), std::stoi(row[2]),
                              clockHours(row[3]));
}

} // namespace vesk::umbrix
