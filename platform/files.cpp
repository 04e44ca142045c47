// Files of the current directory: case-free names, comma-separated fields,
// record files and atomic rewrites.
#include "platform/files.hpp"

#include "platform/number_form.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk::platform {

namespace fs = std::filesystem;

namespace {

/// The most a file of the suite may hold (its largest, a record file of help
/// pages, holds far less): anything longer is not read whole into memory.
constexpr std::size_t kLargestFileBytes = 64u << 20;

bool sameWithoutCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string errorText() {
    return std::strerror(errno);
}

/// True when errno says that writing is not permitted (rather than failed).
bool writeRefused() {
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

/// Writes all bytes to a file descriptor; false on failure.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

/// Opens `path` with `flags` (O_CREAT makes a missing file, mode 0644) as long
/// as it is a regular file, following links: a FIFO, a device, a socket or a
/// directory of the name is no file of the suite. Opening never blocks (a FIFO
/// without a writer would wait forever). Throws FileError naming `name`.
int openRegularFile(const std::string& path, int flags, const std::string& name) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        const bool refused = writeRefused();
        throw FileError("cannot open file " + name + ": " + errorText(), refused);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw FileError("not a file: " + name);
    }
    // Reads and writes of a regular file wait for the disk as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

/// The path a rewrite of `path` replaces: the end of its chain of symbolic
/// links (each relative link taken from its own folder), so that the file a
/// link names is rewritten and the link stays. `path` itself when it is no
/// link; after too many links, the last one reached.
fs::path rewriteTargetOf(const fs::path& path) {
    fs::path current = path;
    std::error_code ec;
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(current, ec)); ++hop) {
        const fs::path link = fs::read_symlink(current, ec);
        if (ec) {
            break;
        }
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return current;
}

/// True when `leaf` is a temporary file of a rewrite of `target`: a dot,
/// the target's name in any letter case, a dot and six letters or digits.
bool isRewriteTemporary(const std::string& leaf, const std::string& target) {
    if (leaf.size() != target.size() + 8 || leaf[0] != '.' || leaf[target.size() + 1] != '.') {
        return false;
    }
    if (!sameWithoutCase(leaf.substr(1, target.size()), target)) {
        return false;
    }
    return std::all_of(leaf.end() - 6, leaf.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

} // namespace

std::string resolveFileName(const std::string& name) {
    fs::path given(name);
    fs::path directory = given.has_parent_path() ? given.parent_path() : fs::path(".");
    std::string leaf = given.filename().string();
    std::error_code ec;
    if (fs::exists(given, ec)) {
        return name;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, ec)) {
        std::string candidate = entry.path().filename().string();
        if (sameWithoutCase(candidate, leaf)) {
            return given.has_parent_path() ? (directory / candidate).string() : candidate;
        }
    }
    return name;
}

bool fileExists(const std::string& name) {
    std::error_code ec;
    return fs::is_regular_file(resolveFileName(name), ec);
}

std::string readWholeFile(const std::string& name) {
    const int fd = openRegularFile(resolveFileName(name), O_RDONLY, name);
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 || content.size() + static_cast<std::size_t>(n) > kLargestFileBytes) {
            ::close(fd);
            throw FileError((n < 0 ? "cannot read file " : "file is too large: ") + name);
        }
        if (n == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

void writeWholeFile(const std::string& name, const std::string& bytes) {
    const int fd = openRegularFile(resolveFileName(name), O_WRONLY | O_CREAT | O_TRUNC, name);
    bool ok = writeAll(fd, bytes);
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        throw FileError("cannot write file " + name);
    }
}

void appendToFile(const std::string& name, const std::string& bytes) {
    const int fd = openRegularFile(resolveFileName(name), O_WRONLY | O_CREAT | O_APPEND, name);
    bool ok = writeAll(fd, bytes);
    ::close(fd);
    if (!ok) {
        throw FileError("cannot write file " + name);
    }
}

void rewriteFileAtomically(const std::string& name, const std::string& content) {
    fs::path target = rewriteTargetOf(resolveFileName(name));
    fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // A read-only file stays as it is, as if it were opened for writing.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
        const bool refused = writeRefused();
        throw FileError("cannot write file " + name + ": " + errorText(), refused);
    }
    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string pattern = (directory / hidden).string();
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        const bool refused = writeRefused();
        throw FileError("cannot write file " + name + ": " + errorText(), refused);
    }
    ::fchmod(fd, 0644);
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temporary.data(), target.c_str()) != 0) {
        const bool refused = writeRefused();
        std::string reason = errorText();
        ::unlink(temporary.data());
        throw FileError("cannot write file " + name + ": " + reason, refused);
    }
    // Make the rename itself durable.
    int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

int removeStaleRewrites(const std::string& name) {
    fs::path given(name);
    fs::path directory = given.has_parent_path() ? given.parent_path() : fs::path(".");
    const std::string leaf = given.filename().string();
    std::vector<fs::path> stale;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, ec)) {
        std::error_code typeError;
        if (isRewriteTemporary(entry.path().filename().string(), leaf) &&
            entry.is_regular_file(typeError)) {
            stale.push_back(entry.path());
        }
    }
    int removed = 0;
    for (const fs::path& path : stale) {
        removed += fs::remove(path, ec) ? 1 : 0;
    }
    return removed;
}

bool deleteFileNamed(const std::string& name) {
    std::string path = resolveFileName(name);
    std::error_code ec;
    // Only files: a directory of the same name is left alone.
    if (fs::is_directory(fs::symlink_status(path, ec))) {
        return false;
    }
    return fs::remove(path, ec);
}

// ---- FieldReader -----------------------------------------------------------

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

// ---- RecordFile ------------------------------------------------------------

RecordFile::RecordFile(std::string content) : content_(std::move(content)) {}

RecordFile RecordFile::open(const std::string& name) {
    if (!fileExists(name)) {
        appendToFile(name, "");
    }
    return RecordFile(readWholeFile(name));
}

std::string RecordFile::readRecord(long number) const {
    std::string record(kRecordLength, ' ');
    if (number < 1) {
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
    return static_cast<long>((content_.size() + kRecordLength - 1) / kRecordLength);
}

std::string RecordFile::toRecord(const std::string& text) {
    std::string record = text.substr(0, kRecordLength);
    record.resize(kRecordLength, ' ');
    return record;
}

} // namespace vesk::platform
