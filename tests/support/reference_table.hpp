// Reading the published tables of tests/reference (tests/reference/README.md):
// tab-separated text, the column names on the first line, attribution lines
// starting with "#".
#pragma once

#include <gtest/gtest.h>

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
        Row fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(field);
        }
        if (line.back() == '\t') {
            fields.emplace_back();
        }
        rows.push_back(fields);
    }
    return rows;
}

/// Hours of a time of day written "HH:MM" or "HH:MM:SS".
inline double clockHours(const std::string& text) {
    int h = 0, m = 0, s = 0;
    std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s);
    return h + m / 60.0 + s / 3600.0;
}

} // namespace vesk::reference
