// Reading sources and writing delivered files: what every data builder does.
#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace vesk::tools {

/// Reads the whole file at `path` into `text`; false when it cannot be read.
inline bool readWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

/// Writes `bytes` beside `target` and renames the result into place, so a
/// failed build never leaves half a file. Returns the exit status of the
/// builder named `tool`: 0, or 1 after a one-line message.
inline int writeDeliveredFile(const char* tool, const std::filesystem::path& target,
                              const std::string& bytes) {
    const std::filesystem::path partial = target.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << tool << ": cannot write " << partial << "\n";
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::cerr << tool << ": cannot replace " << target << ": " << error.message() << "\n";
        return 1;
    }
    return 0;
}

} // namespace vesk::tools
