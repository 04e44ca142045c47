// The command line of vesk-script.
#pragma once

#include "platform/headless/headless_backend.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace vesk::script {

/// A bad command line; `what()` is the one-line message.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ScriptOptions {
    std::string directory;      ///< empty: the current directory
    platform::ClockStart clock; ///< default 2000-01-01 12:00:00
    bool badToken = false;
    std::string choiceLetter;
    std::string keys; ///< the key script as given
    std::string textFile, attrsFile, pngFile, printerFile, eventsFile;
    bool follow = false;
    bool help = false;
    std::string program;
};

/// Parses the arguments after the program name. Throws UsageError.
ScriptOptions parseScriptOptions(const std::vector<std::string>& arguments);

/// Parses "YYYY-MM-DD HH:MM:SS" (a real date and time). Throws UsageError.
platform::ClockStart parseClock(const std::string& text);

/// The usage text printed by --help.
std::string usageText();

} // namespace vesk::script
