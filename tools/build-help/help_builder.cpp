// Builds a record file from its readable sources; see help_builder.hpp.
#include "tools/build-help/help_builder.hpp"

#include "platform/cp437.hpp"
#include "platform/files.hpp"

#include <algorithm>
#include <sstream>

namespace vesk::tools {

namespace {

constexpr std::size_t kRecordLength = platform::RecordFile::kRecordLength;

struct Topic {
    long first = 0;
    long last = 0;
    std::string source;
    int headerLine = 0;
    std::string where;                ///< source:line of its header
    std::vector<std::string> records; ///< code page 437, unpadded

    /// Where record `record` of the topic stands in its source.
    std::string whereIs(long record) const {
        return source + ":" + std::to_string(headerLine + 1 + (record - first));
    }
};

[[noreturn]] void fail(const std::string& source, int line, const std::string& what) {
    throw HelpSourceError(source + ":" + std::to_string(line) + ": " + what);
}

/// Parses "@topic FIRST-LAST name".
Topic parseHeader(const std::string& text, const std::string& source, int line) {
    std::istringstream in(text.substr(6));
    std::string range;
    in >> range;
    const std::size_t dash = range.find('-');
    Topic t;
    try {
        std::size_t used = 0;
        t.first = std::stol(range.substr(0, dash), &used);
        if (dash == std::string::npos || used != dash) {
            throw std::invalid_argument("range");
        }
        t.last = std::stol(range.substr(dash + 1), &used);
        if (used != range.size() - dash - 1) {
            throw std::invalid_argument("range");
        }
    } catch (const std::logic_error&) {
        fail(source, line, "expected \"@topic FIRST-LAST name\", found \"" + text + "\"");
    }
    if (t.first < 1 || t.last < t.first || t.last > 100000) {
        fail(source, line, "bad record range " + range);
    }
    t.source = source;
    t.headerLine = line;
    t.where = source + ":" + std::to_string(line);
    return t;
}

bool blankRecord(const std::string& record) {
    return record.find_first_not_of(' ') == std::string::npos;
}

/// The text of every record, by record number, of the topics.
struct RecordIndex {
    const std::vector<Topic>& topics;

    /// The topic that holds a text line at `record`, or none.
    const Topic* topicWithTextAt(long record) const {
        for (const Topic& t : topics) {
            const long k = record - t.first;
            if (k >= 0 && k < static_cast<long>(t.records.size()) &&
                !blankRecord(t.records[static_cast<std::size_t>(k)])) {
                return &t;
            }
        }
        return nullptr;
    }
    long linesOfText(long first, long end) const {
        long lines = 0;
        for (long record = first; record < end; ++record) {
            lines += topicWithTextAt(record) != nullptr ? 1 : 0;
        }
        return lines;
    }
};

std::string rangeText(long first, long last) {
    return std::to_string(first) + "-" + std::to_string(last);
}

std::string screenText(const common::RecordRangeTable& table, const common::RecordRange& range) {
    return std::string(table.program) + ": " + range.screen + " (records " +
           rangeText(range.firstRecord, range.endRecord - 1) + ")";
}

/// Lines the viewer shows at once in `layout`.
long windowLines(common::ViewerLayout layout) {
    switch (layout) {
    case common::ViewerLayout::Scroll8:
        return 8;
    case common::ViewerLayout::Scroll13:
        return 13;
    case common::ViewerLayout::Paged9:
        break;
    }
    return 9;
}

/// The pages of a range as the viewer turns them, first record and end:
/// in the paged layout nine records a page; in a scrolling one the window
/// that Page Down steps through, the last one ending at the range's end
/// (or, for a range shorter than the window, the window from its first
/// record, showing the records below it too).
std::vector<std::pair<long, long>> pagesOf(const common::RecordRange& range,
                                           common::ViewerLayout layout) {
    const long first = range.firstRecord;
    const long end = range.endRecord;
    const long lines = windowLines(layout);
    std::vector<std::pair<long, long>> pages;
    if (layout == common::ViewerLayout::Paged9) {
        for (long page = first; page < end; page += lines) {
            pages.emplace_back(page, std::min(page + lines, end));
        }
    } else if (end - first <= lines) {
        pages.emplace_back(first, first + lines);
    } else {
        const long maxTop = end - first - lines;
        for (long top = 0; top < maxTop; top += lines) {
            pages.emplace_back(first + top, first + top + lines);
        }
        pages.emplace_back(first + maxTop, end);
    }
    return pages;
}

/// Each topic's text lies within the records that the screens show:
/// neither before the first record a screen passes nor at or past its end
/// record, where the window shows it but the printout of the range leaves
/// it out (or no window shows it at all).
void checkTextWithinRanges(const std::vector<Topic>& topics,
                           std::span<const common::RecordRangeTable> shown) {
    for (const Topic& t : topics) {
        const common::RecordRangeTable* overlapTable = nullptr;
        const common::RecordRange* overlap = nullptr;
        for (const common::RecordRangeTable& table : shown) {
            for (const common::RecordRange& range : table.ranges) {
                if (range.firstRecord <= t.last && range.endRecord - 1 >= t.first) {
                    overlapTable = &table;
                    overlap = &range;
                }
            }
        }
        if (overlap == nullptr) {
            throw HelpSourceError(t.where + ": no screen shows records " +
                                  rangeText(t.first, t.last));
        }
        for (std::size_t k = 0; k < t.records.size(); ++k) {
            const long record = t.first + static_cast<long>(k);
            if (blankRecord(t.records[k])) {
                continue;
            }
            bool inRange = false;
            for (const common::RecordRangeTable& table : shown) {
                for (const common::RecordRange& range : table.ranges) {
                    inRange = inRange || (record >= range.firstRecord && record < range.endRecord);
                }
            }
            if (!inRange) {
                throw HelpSourceError(t.whereIs(record) + ": text at record " +
                                      std::to_string(record) + " lies outside " +
                                      screenText(*overlapTable, *overlap) +
                                      ": keep the topic's text within the records the screen "
                                      "passes");
            }
        }
    }
}

/// Every page of a range carries text: at least six lines on every page but
/// the last, at least three on the last (every line of a last page shorter
/// than that); and a window longer than its range shows blank lines below it.
void checkPages(const RecordIndex& index, std::span<const common::RecordRangeTable> shown) {
    constexpr long kLinesOfAPage = 6;
    constexpr long kLinesOfTheLastPage = 3;
    for (const common::RecordRangeTable& table : shown) {
        for (const common::RecordRange& range : table.ranges) {
            const std::vector<std::pair<long, long>> pages = pagesOf(range, table.layout);
            for (std::size_t p = 0; p < pages.size(); ++p) {
                const auto [first, end] = pages[p];
                const long inRangeEnd = std::min<long>(end, range.endRecord);
                const bool last = p + 1 == pages.size();
                const long lines = index.linesOfText(first, inRangeEnd);
                const long needed =
                    last ? std::min(kLinesOfTheLastPage, inRangeEnd - first) : kLinesOfAPage;
                if (lines < needed) {
                    throw HelpSourceError(
                        "page " + std::to_string(p + 1) + " of " + screenText(table, range) +
                        ", records " + rangeText(first, inRangeEnd - 1) + ", holds " +
                        std::to_string(lines) + " lines of text; " +
                        (last ? "the last page needs " : "a page before the last needs ") +
                        std::to_string(needed));
                }
                for (long record = range.endRecord; record < end; ++record) {
                    if (const Topic* t = index.topicWithTextAt(record)) {
                        throw HelpSourceError(t->whereIs(record) + ": the window of " +
                                              screenText(table, range) + " shows record " +
                                              std::to_string(record) +
                                              " below the range, and it is not blank");
                    }
                }
            }
        }
    }
}

} // namespace

std::string buildHelpFile(const std::vector<HelpSource>& sources,
                          std::span<const common::RecordRangeTable> shown) {
    std::vector<Topic> topics;
    for (const HelpSource& source : sources) {
        std::istringstream in(source.text);
        std::string text;
        int line = 0;
        Topic* current = nullptr;
        while (std::getline(in, text)) {
            ++line;
            if (!text.empty() && text.back() == '\r') {
                text.pop_back();
            }
            if (text.rfind("@topic", 0) == 0 && (text.size() == 6 || text[6] == ' ')) {
                topics.push_back(parseHeader(text, source.name, line));
                current = &topics.back();
                continue;
            }
            if (current == nullptr) {
                if (text.find_first_not_of(' ') == std::string::npos) {
                    continue; // blank lines before the first topic
                }
                fail(source.name, line, "text before the first \"@topic\" line");
            }
            for (unsigned char c : text) {
                if (c < 0x20 || c == 0x7F) {
                    fail(source.name, line, "control character " + std::to_string(c));
                }
            }
            std::string record;
            try {
                record = platform::cp437FromUtf8(text);
            } catch (const std::invalid_argument& e) {
                fail(source.name, line, e.what());
            }
            if (record.size() > kRecordLength) {
                fail(source.name, line,
                     "line of " + std::to_string(record.size()) + " characters (at most 72)");
            }
            current->records.push_back(record);
            const long count = static_cast<long>(current->records.size());
            if (count > current->last - current->first + 1) {
                fail(source.name, line,
                     "topic of " + current->where + " holds more lines than records " +
                         std::to_string(current->first) + "-" + std::to_string(current->last));
            }
        }
    }
    std::sort(topics.begin(), topics.end(),
              [](const Topic& a, const Topic& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < topics.size(); ++i) {
        if (topics[i].first <= topics[i - 1].last) {
            throw HelpSourceError(topics[i].where + ": records overlap the topic of " +
                                  topics[i - 1].where);
        }
    }
    if (!shown.empty()) {
        checkTextWithinRanges(topics, shown);
        checkPages(RecordIndex{topics}, shown);
    }
    const long lastRecord = topics.empty() ? 0 : topics.back().last;
    std::string file(static_cast<std::size_t>(lastRecord) * kRecordLength, ' ');
    for (const Topic& t : topics) {
        for (std::size_t k = 0; k < t.records.size(); ++k) {
            const std::size_t at = (static_cast<std::size_t>(t.first) - 1 + k) * kRecordLength;
            file.replace(at, t.records[k].size(), t.records[k]);
        }
    }
    return file;
}

} // namespace vesk::tools
