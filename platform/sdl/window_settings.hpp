// The window backend's own settings file: where the window stood, its size
// and whether it filled the screen, kept between sessions. It is the
// window's, not the suite's configuration: one small text file in the
// user's configuration folder, "vesk/window.conf" under $XDG_CONFIG_HOME
// (or ~/.config), written when a window closes and read when a program is
// started without a placement handed on.
//
//     x=120
//     y=80
//     width=1280
//     height=960
//     fullscreen=0
#pragma once

#include "platform/backend.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace vesk::platform {

/// The settings file's text for `placement`.
std::string formatWindowSettings(const WindowPlacement& placement);

/// The placement the text holds; nothing unless width and height are both
/// there and positive. Unknown lines are ignored; a missing position is -1
/// (centred), a missing fullscreen line is false.
std::optional<WindowPlacement> parseWindowSettings(const std::string& text);

/// $XDG_CONFIG_HOME/vesk/window.conf, or ~/.config/vesk/window.conf when
/// that variable is unset or not an absolute path; empty when neither
/// variable is usable.
std::filesystem::path windowSettingsPath();

/// The most the settings file may hold: its five lines take a few dozen bytes.
inline constexpr std::size_t kLargestSettingsBytes = 64 * 1024;

/// The saved placement, if the file is a regular file (or a link to one) of
/// at most kLargestSettingsBytes that holds one; never waits on it.
std::optional<WindowPlacement> loadWindowSettings();

/// Saves `placement`, replacing the file atomically (rewriteFileAtomically's
/// rule and temporaries, stale ones of an earlier session removed first) so
/// that a program ending meanwhile leaves either the old or the new file.
/// Failures are silent: the next session then opens at the first size.
void saveWindowSettings(const WindowPlacement& placement);

} // namespace vesk::platform
