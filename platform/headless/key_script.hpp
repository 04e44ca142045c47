// Key scripts: the scripted input of a headless run.
//
// Characters are typed as they stand (UTF-8 is typed as code page 437).
// Braces name keys: {Enter} {Esc} {Tab} {S-Tab} {Bksp} {Ins} {Del} {Home}
// {End} {Up} {Down} {Left} {Right} {PgUp} {PgDn} {F1} ... {F10}, function
// keys with S-, C- or A- for Shift, Ctrl and Alt ({C-F3}); {Mouse X Y B}
// puts the pointer at X,Y (mouse-driver coordinates) with buttons B (0, 1
// left, 2 right, 3 both); {Wait S} lets S seconds pass; {PrtSc} (or {C-F12})
// is the Print Screen key, which saves the screen as a picture and never
// reaches the program; {{ and }} type a brace.
// Key names are matched without letter case.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace vesk::platform {

/// One step of a key script.
struct ScriptItem {
    enum class Kind { Key, Mouse, Wheel, Wait, ScreenPicture } kind = Kind::Key;
    std::string key;    ///< Key: the key string (one byte, or "\0" + scan code)
    int x = 0, y = 0;   ///< Mouse: position in driver coordinates
    int buttons = 0;    ///< Mouse: bit 0 left, bit 1 right
    int steps = 0;      ///< Wheel: notches, positive towards the user
    double seconds = 0; ///< Wait: seconds to let pass
};

/// A malformed key script; `what()` says where and why.
struct KeyScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Parses a key script into its steps. Throws KeyScriptError.
std::vector<ScriptItem> parseKeyScript(const std::string& script);

} // namespace vesk::platform
