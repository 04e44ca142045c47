// Golden screens read, compared cell for cell and written; see
// golden_screen.hpp.
#include "tests/golden/golden_screen.hpp"

#include <sstream>

namespace vesk::golden {

namespace {

// Builds grids of cells from dump texts and lists the cells where two screens differ.
// screenFromDumps cuts both texts into rows, then the text rows into characters and the colour
// rows into pairs of digits, so one row and column index serves both grids. screenDifferences
// reads the grids through cellAt, which answers "(none)" outside them, so rows of unequal length
// can be compared.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// The UTF-8 characters of a line, one string each.
std::vector<std::string> charactersOf(const std::string& line) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        std::size_t length = 1;
        // The lead byte tells how many bytes the character has: E2 gives three. Any byte below C0
        // counts as one, so the loop moves on even at a stray continuation byte.
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        // substr stops at the end of the line, so a character cut off there is kept with the bytes
        // it has.
        characters.push_back(line.substr(i, length));
        i += length;
    }
    return characters;
}

// A last digit without a partner is dropped: "0e0" gives just "0e".
std::vector<std::string> pairsOf(const std::string& line) {
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i + 1 < line.size(); i += 2) {
        pairs.push_back(line.substr(i, 2));
    }
    return pairs;
}

// "(none)" is longer than any character or colour pair, so a missing cell never equals a present
// one.
std::string cellAt(const std::vector<std::vector<std::string>>& grid, std::size_t row,
                   std::size_t column) {
    if (row < grid.size() && column < grid[row].size()) {
        return grid[row][column];
    }
    return "(none)";
}

} // namespace

Screen screenFromDumps(const std::string& text, const std::string& attrs) {
    Screen screen;
    for (const std::string& line : linesOf(text)) {
        screen.characters.push_back(charactersOf(line));
    }
    for (const std::string& line : linesOf(attrs)) {
        screen.colours.push_back(pairsOf(line));
    }
    return screen;
}

std::string screenDifferences(const Screen& expected, const Screen& actual, int maxLines) {
    std::ostringstream out;
    if (expected.characters.size() != actual.characters.size() ||
        expected.colours.size() != actual.colours.size()) {
        out << "expected " << expected.characters.size() << " rows, actual "
            << actual.characters.size() << "\n";
    }
    std::size_t rows = std::max(expected.characters.size(), actual.characters.size());
    int reported = 0;
    int differing = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        std::size_t columns = 0;
        // Takes the widest of the four rows, so a cell that only one grid has is still compared; a
        // grid without this row adds nothing.
        for (const auto* grid :
             {&expected.characters, &actual.characters, &expected.colours, &actual.colours}) {
            if (r < grid->size()) {
                columns = std::max(columns, (*grid)[r].size());
            }
        }
        for (std::size_t c = 0; c < columns; ++c) {
            const std::string expectedChar = cellAt(expected.characters, r, c);
            const std::string actualChar = cellAt(actual.characters, r, c);
            const std::string expectedColour = cellAt(expected.colours, r, c);
            const std::string actualColour = cellAt(actual.colours, r, c);
            if (expectedChar == actualChar && expectedColour == actualColour) {
                continue;
            }
            // Counting goes on past the limit while `reported` stops there; their difference is
            // the rest named at the end.
            ++differing;
            if (reported < maxLines) {
                out << "row " << r + 1 << ", column " << c + 1 << ": expected '" << expectedChar
                    << "' " << expectedColour << ", actual '" << actualChar << "' " << actualColour
                    << "\n";
                ++reported;
            }
        }
    }
    if (differing > reported) {
        out << "... and " << differing - reported << " more differing cells\n";
    }
    return out.str();
}

} // namespace vesk::golden
