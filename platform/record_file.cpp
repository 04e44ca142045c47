// Files of fixed 72-byte records numbered from 1 (help and information pages).
#include "platform/files.hpp"

#include <algorithm>

namespace vesk::platform {

RecordFile::RecordFile(std::string content) : content_(std::move(content)) {}

RecordFile RecordFile::open(const std::string& name) {
    // A name with no file gets an empty append first, so the read below has a file to open.
    if (!fileExists(name)) {
        appendToFile(name, "");
    }
    return RecordFile(readWholeFile(name));
}

std::string RecordFile::readRecord(long number) const {
    // Starting from 72 blanks, any part the content does not cover reads as spaces. With 100 bytes
    // the bound is 100 / 72 + 1 = 2, so record 3 comes back blank, and record 2 copies 28 bytes
    // and keeps 44 spaces.
    std::string record(kRecordLength, ' ');
    // Beyond the end (checked before multiplying, which could wrap round).
    if (number < 1 || static_cast<std::size_t>(number - 1) >= content_.size() / kRecordLength + 1) {
        return record;
    }
    std::size_t start = static_cast<std::size_t>(number - 1) * kRecordLength;
    if (start < content_.size()) {
        std::size_t length = std::min(kRecordLength, content_.size() - start);
        record.replace(0, length, content_, start, length);
    }
    return record;
}

long RecordFile::recordCount() const {
    // Rounds up so a short last record counts: 73 bytes give 2, none give 0.
    return static_cast<long>((content_.size() + kRecordLength - 1) / kRecordLength);
}

std::string RecordFile::toRecord(const std::string& text) {
    std::string record = text.substr(0, kRecordLength);
    record.resize(kRecordLength, ' ');
    return record;
}

} // namespace vesk::platform
