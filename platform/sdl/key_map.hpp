// From SDL key events to the Machine's key strings.
//
// The window delivers keys the way the PC keyboard did: a printable
// character as itself (code page 437), every other key as a zero character
// followed by its scan code. Printable characters come from SDL's text
// events, so the user's keyboard layout, Shift and Caps Lock give the
// characters printed on the keys; the key-down event supplies everything
// that is not text (Enter, Esc, Tab, Backspace, the editing, arrow and
// function keys, the keypad without Num Lock, Ctrl with a letter).
//
// Pure functions of the event fields: no SDL call happens here.
#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::platform {

/// What a key-down event asks of the window.
enum class KeyDownAction {
    None,             ///< nothing (the key types text, or has no meaning)
    Deliver,          ///< hand `key` to the Machine
    ToggleFullscreen, ///< Alt+Enter: switch between window and full screen
    SaveScreenPicture ///< Print Screen or Ctrl+F12: keep the screen as a picture
};

struct KeyDownResult {
    KeyDownAction action = KeyDownAction::None;
    std::string key;        ///< the key string when action is Deliver
    bool dropsText = false; ///< the text event that follows this key is not typed
};

/// Maps one key-down event: `scancode` (physical key) and `keycode` (the
/// layout's meaning) as SDL reports them, `modifiers` the SDL_Keymod bits.
/// F1-F10 give scan codes 59-68, with Shift 84-93, with Ctrl 94-103, with Alt
/// 104-113 (Alt before Ctrl before Shift, as the PC's keyboard routine).
/// Alt with a letter or a digit gives the PC's Alt code of the key (Alt+Q 16
/// ... Alt+M 50, Alt+1 120 ... Alt+0 129) in place of the text the desktop
/// sends for it; with Ctrl as well it is AltGr and types its text.
KeyDownResult mapKeyDown(SDL_Scancode scancode, SDL_Keycode keycode, std::uint16_t modifiers);

/// Turns the UTF-8 text of an SDL text event into key strings, one per
/// character, in order. Characters outside code page 437 are dropped.
std::vector<std::string> keysFromText(std::string_view utf8Text);

} // namespace vesk::platform
