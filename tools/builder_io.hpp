// Reading sources and writing delivered files: what every data builder does,
// with the platform's whole-file reading and atomic rewrite.
#pragma once

#include "platform/files.hpp"

#include <iostream>
#include <string>

namespace vesk::tools {

/// Reads the whole file at `path` into `text`; false when it cannot be read.
inline bool readWholeFile(const std::string& path, std::string& text) {
    try {
        text = platform::readWholeFile(path);
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}

/// Replaces `target` with `bytes` atomically, so a failed build never leaves
/// half a file. Returns the exit status of the builder named `tool`: 0, or 1
/// after a one-line message.
inline int writeDeliveredFile(const char* tool, const std::string& target,
                              const std::string& bytes) {
    try {
        platform::rewriteFileAtomically(target, bytes);
        return 0;
    } catch (const platform::FileError& e) {
        std::cerr << tool << ": " << e.what() << "\n";
        return 1;
    }
}

} // namespace vesk::tools
