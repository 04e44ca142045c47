// Reading the published tables of tests/reference (tests/reference/README.md):
// tab-separated text, the column names on the first line, attribution lines
// starting with "#".
#pragma once

#include "tests/support/command_run.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vesk::reference {

/// The fields of one data row, in column order (an empty field stays empty).
using Row = std::vector<std::string>;

/// The data rows of the reference table `name` (a file of tests/reference):
/// the column-name line, empty lines and "#" lines are passed over. A table
/// that cannot be opened is a test failure and gives no rows.
inline std::vector<Row> readTable(const std::string& name) {
    std::ifstream in(std::string(VESK_REFERENCE_DIR) + "/" + name);
    EXPECT_TRUE(in) << name;
    std::vector<Row> rows;
    std::string line;
    std::getline(in, line); // column names
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        rows.push_back(commandline::tabFields(line));
    }
    return rows;
}

/// Hours of a time of day written "HH:MM" or "HH:MM:SS".
inline double clockHours(const std::string& text) {
    int h = 0, m = 0, s = 0;
    std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s);
    return h + m / 60.0 + s / 3600.0;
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

/// Julian day of a row that begins with year, month, day and a clock time.
inline double rowJulianDay(const Row& row) {
    return gregorianJulianDay(std::stoi(row[0]), std::stoi(row[1]), std::stoi(row[2]),
                              clockHours(row[3]));
}

} // namespace vesk::reference
