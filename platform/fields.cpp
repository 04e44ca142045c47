// Comma-separated fields: the reader of the site file's and the site list's
// numbers and texts, and the writer of their lines.
#include "platform/files.hpp"

#include "platform/number_form.hpp"

namespace vesk::platform {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

FieldReader::FieldReader(std::string content) : content_(std::move(content)) {}

FieldReader FieldReader::openFile(const std::string& name) {
    return FieldReader(readWholeFile(name));
}

bool FieldReader::atEnd() const {
    for (std::size_t i = position_; i < content_.size(); ++i) {
        char c = content_[i];
        if (!isBlank(c) && !isLineEnd(c) && c != 26) {
            return false;
        }
    }
    return true;
}

std::size_t FieldReader::nextFieldOffset() const {
    if (atEnd()) {
        return content_.size();
    }
    std::size_t at = position_;
    while (at < content_.size() && (isBlank(content_[at]) || isLineEnd(content_[at]))) {
        ++at;
    }
    return at;
}

void FieldReader::skipLeadingBlanks() {
    while (position_ < content_.size() &&
           (isBlank(content_[position_]) || isLineEnd(content_[position_]))) {
        ++position_;
    }
}

void FieldReader::skipDelimiter() {
    // Whatever stands between a field and its delimiter is not part of it.
    while (position_ < content_.size() && content_[position_] != ',' &&
           !isLineEnd(content_[position_])) {
        ++position_;
    }
    lastFieldEnd_ = position_;
    if (position_ >= content_.size()) {
        return;
    }
    if (content_[position_] == ',') {
        ++position_;
        return;
    }
    if (content_[position_] == '\r') {
        ++position_;
        if (position_ < content_.size() && content_[position_] == '\n') {
            ++position_;
        }
        return;
    }
    ++position_; // a lone LF
}

void FieldReader::requireField(const char* what) {
    if (atEnd()) {
        throw FileError(std::string("input past end of file when reading a ") + what);
    }
    skipLeadingBlanks();
}

double FieldReader::readNumber() {
    requireField("number");
    std::size_t start = position_;
    if (content_[position_] == '"') {
        // A quoted field read as a number: its text is read by the rule.
        std::size_t close = content_.find('"', start + 1);
        std::string inside = content_.substr(
            start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
        position_ = close == std::string::npos ? content_.size() : close + 1;
        skipDelimiter();
        return platform::readNumber(inside);
    }
    while (position_ < content_.size() && content_[position_] != ',' &&
           !isLineEnd(content_[position_])) {
        ++position_;
    }
    double value = platform::readNumber(content_.substr(start, position_ - start));
    skipDelimiter();
    return value;
}

std::string FieldReader::readText() {
    requireField("text");
    std::string value;
    if (content_[position_] == '"') {
        std::size_t close = content_.find('"', position_ + 1);
        if (close == std::string::npos) {
            value = content_.substr(position_ + 1);
            position_ = content_.size();
        } else {
            value = content_.substr(position_ + 1, close - position_ - 1);
            position_ = close + 1;
        }
        skipDelimiter();
        return value;
    }
    std::size_t start = position_;
    while (position_ < content_.size() && content_[position_] != ',' &&
           !isLineEnd(content_[position_])) {
        ++position_;
    }
    value = content_.substr(start, position_ - start);
    skipDelimiter();
    return value;
}

// ---- FieldWriter -----------------------------------------------------------

void FieldWriter::separate() {
    if (lineStarted_) {
        content_.push_back(',');
    }
    lineStarted_ = true;
}

void FieldWriter::writeNumber(double value) {
    separate();
    content_ += plainDecimal(value, 17);
}

void FieldWriter::writeSingle(float value) {
    separate();
    content_ += plainDecimal(value, 9);
}

void FieldWriter::writeInteger(long long value) {
    separate();
    content_ += std::to_string(value);
}

void FieldWriter::writeText(const std::string& text) {
    separate();
    content_ += '"';
    content_ += text;
    content_ += '"';
}

void FieldWriter::endLine() {
    content_ += "\r\n";
    lineStarted_ = false;
}

} // namespace vesk::platform
