// Names of the current directory's files matched without regard to letter
// case: resolving a name, asking whether a file exists, deleting one.
#include "platform/files.hpp"

#include "platform/file_io.hpp"

#include <filesystem>

namespace vesk::platform {

namespace fs = std::filesystem;
using file_io::sameWithoutCase;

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

bool nameInUse(const std::string& name) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(resolveFileName(name), ec));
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

} // namespace vesk::platform
