// Builds a record file of the suite from its readable sources: the help
// file VESK.HLP from data/help/, the information pages dati.vsk of features
// from data/features/ (each page a topic of its records).
//
// A source is UTF-8 text, one line per record. A line
//     @topic FIRST-LAST name of the topic
// starts a topic that fills records FIRST to LAST (numbered from 1); the
// lines after it, up to the next "@topic" or the end of the source, are its
// records in order. A topic may hold fewer lines than its range (the rest
// stays blank) but not more. The help file holds fixed 72-byte records in
// code page 437, blank-padded; records no topic fills are blank.
#pragma once

#include "common/help_ranges.hpp"

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vesk::tools {

/// A fault in a help source; what() names the source and line.
struct HelpSourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One source: its name (for messages) and its UTF-8 text.
struct HelpSource {
    std::string name;
    std::string text;
};

/// The bytes of the help file built from `sources` (records 1 to the last
/// record of any topic). Throws HelpSourceError on a line longer than 72
/// characters, a character outside code page 437 or a control character, a
/// text line before the first topic, a bad "@topic" line, a topic with more
/// lines than its range, or two topics whose ranges overlap.
///
/// With `shown`, the ranges the screens show from this file, it also throws
/// on a topic no screen shows, on text outside the records the screens pass
/// (a window that shows more lines than its range would show it, but the
/// printout of the range leaves it out), on text a window shows below a
/// range shorter than itself, and on a thin page: every page of a range as
/// the viewer turns it carries at least six lines of text, the last page at
/// least three (or all its lines, when it has fewer).
std::string buildHelpFile(const std::vector<HelpSource>& sources,
                          std::span<const common::RecordRangeTable> shown = {});

} // namespace vesk::tools
