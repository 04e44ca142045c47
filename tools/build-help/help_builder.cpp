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
    std::string where;                ///< source:line of its header
    std::vector<std::string> records; ///< code page 437, unpadded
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
    t.where = source + ":" + std::to_string(line);
    return t;
}

} // namespace

std::string buildHelpFile(const std::vector<HelpSource>& sources) {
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
