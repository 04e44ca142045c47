// Atomic rewrites (a temporary file beside the old one, flushed, then renamed
// over it) and the removal of temporaries an interrupted rewrite left behind.
#include "platform/files.hpp"

#include "platform/file_io.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk::platform {

namespace fs = std::filesystem;
using file_io::errnoReason;
using file_io::fail;
using file_io::sameWithoutCase;
using file_io::writeAll;
using file_io::writeRefused;

namespace {

/// The path a rewrite of `path` replaces: the end of its chain of symbolic
/// links (each relative link taken from its own folder), so that the file a
/// link names is rewritten and the link stays. `path` itself when it is no
/// link. Only asked for a path the file rule accepts (the chain ends at a
/// regular file).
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

void rewriteFileAtomically(const std::string& name, const std::string& content) {
    replaceFileAtomically(resolveFileName(name), content);
}

void replaceFileAtomically(const std::string& path, const std::string& content) {
    const file_io::Standing standing = file_io::standingOf(path);
    if (!standing.refusal.empty()) {
        fail("write", path, standing.refusal);
    }
    const fs::path target = standing.missing ? fs::path(path) : rewriteTargetOf(path);
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // A read-only file stays as it is, as if it were opened for writing.
    if (!standing.missing && ::access(target.c_str(), W_OK) != 0) {
        const bool refused = writeRefused();
        fail("write", path, errnoReason(), refused);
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
        fail("write", path, errnoReason(), refused);
    }
    ::fchmod(fd, 0644);
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temporary.data(), target.c_str()) != 0) {
        const bool refused = writeRefused();
        const std::string reason = errnoReason();
        ::unlink(temporary.data());
        fail("write", path, reason, refused);
    }
    // Make the rename itself durable.
    int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

namespace {

/// Removes the temporaries of rewrites of `leaf` in `directory`; how many.
int removeTemporariesIn(const fs::path& directory, const std::string& leaf) {
    std::vector<fs::path> stale;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, ec)) {
        // Only what a rewrite makes: a regular file, never a link.
        std::error_code typeError;
        if (isRewriteTemporary(entry.path().filename().string(), leaf) &&
            fs::is_regular_file(entry.symlink_status(typeError))) {
            stale.push_back(entry.path());
        }
    }
    int removed = 0;
    for (const fs::path& path : stale) {
        removed += fs::remove(path, ec) ? 1 : 0;
    }
    return removed;
}

} // namespace

int removeStaleRewrites(const std::string& name) {
    const fs::path given(name);
    const fs::path directory = given.has_parent_path() ? given.parent_path() : fs::path(".");
    int removed = removeTemporariesIn(directory, given.filename().string());
    // A name that links to a file is rewritten beside that file.
    const std::string resolved = resolveFileName(name);
    const file_io::Standing standing = file_io::standingOf(resolved);
    if (!standing.missing && standing.refusal.empty()) {
        const fs::path target = rewriteTargetOf(resolved);
        if (target != fs::path(resolved)) {
            removed +=
                removeTemporariesIn(target.has_parent_path() ? target.parent_path() : fs::path("."),
                                    target.filename().string());
        }
    }
    return removed;
}

} // namespace vesk::platform
