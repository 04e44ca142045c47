// Names of printout files (see printout_file.hpp).
#include "platform/printout_file.hpp"

#include <cctype>
#include <cstdio>

namespace vesk::platform {

std::string printoutFileName(const std::tm& when, const std::string& programName,
                             const std::string& extension) {
    char stamp[80];
    // tm counts years from 1900 and months from 0, hence the offsets; zero padding makes names
    // sort by time.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d_", when.tm_year + 1900,
                  when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    std::string name = stamp;
    for (const char c : programName) {
        // Without the cast, a negative char would be undefined behaviour in isalnum.
        const bool kept = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        name += kept ? c : '_';
    }
    return name + extension;
}

std::filesystem::path freePrintoutPath(const std::filesystem::path& folder,
                                       const std::string& name) {
    std::filesystem::path path = folder / name;
    // Split once, before the loop, so that suffixes don't pile up: a.pdf leads to a-2.pdf, then
    // a-3.pdf, not a-2-3.pdf.
    const std::string stem = path.stem().string();
    const std::string extension = path.extension().string();
    std::error_code error;
    // With an error_code, a failed lookup gives false instead of throwing, which ends the search.
    for (int n = 2; std::filesystem::exists(path, error); ++n) {
        path = folder / (stem + "-" + std::to_string(n) + extension);
    }
    return path;
}

} // namespace vesk::platform
