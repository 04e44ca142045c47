// Reading cases.tsv: seven tab-separated fields a line.
#include "tests/golden/golden_cases.hpp"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace vesk::golden {

namespace {

// Turns the text of cases.tsv into GoldenCase records. readGoldenCases cuts the text into lines
// and each line into fields with split, checks the name, then hands the second field to
// readOptions, which splits it again at commas and sets the flags. A line that fails a check adds
// one message to `problems` and is skipped, so a single call can report several bad lines.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    // getline gives no part after a final separator: "a\t" would yield one field, and the empty
    // one added here makes it two.
    if (!text.empty() && text.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

bool isCaseName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

/// Sets the flags of `c` from the options field; false on an unknown word.
bool readOptions(const std::string& field, GoldenCase& c, std::string& problem) {
    if (field == "-") {
        return true;
    }
    for (const std::string& word : split(field, ',')) {
        if (word == "picture") {
            c.picture = true;
        } else if (word == "strips") {
            c.strips = true;
        } else if (word == "follow") {
            c.follow = true;
        } else {
            problem = "unknown option \"" + word + "\" (picture, strips, follow or -)";
            return false;
        }
    }
    // Tested after the loop, so the order of the words is free: "strips,picture" passes.
    if (c.strips && !c.picture) {
        problem = "\"strips\" without \"picture\"";
        return false;
    }
    return true;
}

} // namespace

std::vector<GoldenCase> readGoldenCases(const std::string& text,
                                        std::vector<std::string>& problems) {
    std::vector<GoldenCase> cases;
    std::set<std::string> names;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::string where = "cases.tsv line " + std::to_string(lineNumber) + ": ";
        const std::vector<std::string> f = split(line, '\t');
        if (f.size() != 7) {
            problems.push_back(where + "not seven tab-separated fields");
            continue;
        }
        // f[1] is passed over here; the flags keep their default false until readOptions sets
        // them.
        GoldenCase c{f[0], f[2], f[3], f[4], f[5], f[6]};
        std::string problem;
        if (!isCaseName(c.name)) {
            problem = "the name \"" + c.name + "\" is not letters, digits and _";
        } else if (!names.insert(c.name).second) {
            problem = "the name " + c.name + " is used twice";
        }
        // readOptions runs only while `problem` is empty, so the name's problem is the one
        // reported when both fields are bad.
        if (!problem.empty() || !readOptions(f[1], c, problem)) {
            problems.push_back(where + problem);
            continue;
        }
        cases.push_back(c);
    }
    return cases;
}

} // namespace vesk::golden
