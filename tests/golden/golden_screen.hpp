// A text screen as vesk-script dumps it (the text as UTF-8 rows, the colours
// as two hex digits a cell), and the cell-for-cell comparison of two screens.
#pragma once

#include <string>
#include <vector>

namespace vesk::golden {

/// One screen: rows of cells, each cell its character (UTF-8) and its
/// colour pair ("0e": foreground 0, background e).
struct Screen {
    std::vector<std::vector<std::string>> characters; ///< [row][column], UTF-8
    std::vector<std::vector<std::string>> colours;    ///< [row][column], two hex digits
};

/// Reads a screen from the text of a --text dump and of an --attrs dump.
Screen screenFromDumps(const std::string& text, const std::string& attrs);

/// The cells where `actual` differs from `expected`, one line each, "row R,
/// column C: expected 'x' 0e, actual 'y' 0f" (rows and columns from 1), at
/// most `maxLines` of them and then a count of the rest; empty when the
/// screens are the same. A screen of another size is reported as such.
std::string screenDifferences(const Screen& expected, const Screen& actual, int maxLines = 40);

} // namespace vesk::golden
