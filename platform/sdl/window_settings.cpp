// The window's settings file (see window_settings.hpp).
#include "platform/sdl/window_settings.hpp"

#include "platform/files.hpp"

#include <charconv>
#include <cstdlib>
#include <sstream>

namespace vesk::platform {

namespace {

/// The whole of `text` as an int; nothing when it is not one.
std::optional<int> wholeInt(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (text.empty() || ec != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string formatWindowSettings(const WindowPlacement& placement) {
    std::ostringstream out;
    out << "x=" << placement.x << "\ny=" << placement.y << "\nwidth=" << placement.width
        << "\nheight=" << placement.height << "\nfullscreen=" << (placement.fullscreen ? 1 : 0)
        << "\n";
    return out.str();
}

std::optional<WindowPlacement> parseWindowSettings(const std::string& text) {
    WindowPlacement p{-1, -1, 0, 0, false};
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::optional<int> value = wholeInt(line.substr(equals + 1));
        if (!value) {
            continue;
        }
        if (key == "x") {
            p.x = *value;
        } else if (key == "y") {
            p.y = *value;
        } else if (key == "width") {
            p.width = *value;
        } else if (key == "height") {
            p.height = *value;
        } else if (key == "fullscreen") {
            p.fullscreen = *value != 0;
        }
    }
    if (p.width <= 0 || p.height <= 0) {
        return std::nullopt;
    }
    return p;
}

std::filesystem::path windowSettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path folder;
    if (config != nullptr && config[0] == '/') {
        folder = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        folder = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return folder / "vesk" / "window.conf";
}

std::optional<WindowPlacement> loadWindowSettings() {
    const std::filesystem::path path = windowSettingsPath();
    if (path.empty()) {
        return std::nullopt;
    }
    try {
        // By the suite's file rule: a FIFO would hold the window up before
        // it appears, a device never end.
        return parseWindowSettings(readRegularFile(path.string(), kLargestSettingsBytes));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void saveWindowSettings(const WindowPlacement& placement) {
    const std::filesystem::path path = windowSettingsPath();
    if (path.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // What a session ended in the middle of this write left behind.
    removeStaleRewrites(path.string());
    try {
        replaceFileAtomically(path.string(), formatWindowSettings(placement));
    } catch (const FileError&) {
        // The next session opens at the first size.
    }
}

} // namespace vesk::platform
