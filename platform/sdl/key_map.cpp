// From SDL key events to the Machine's key strings (see key_map.hpp).
#include "platform/sdl/key_map.hpp"

#include "platform/cp437.hpp"
#include "platform/machine.hpp"

namespace vesk::platform {
namespace {

/// One editing or arrow key: its scan code alone and with Ctrl.
struct EditingKey {
    SDL_Scancode scancode;
    SDL_Scancode keypadScancode; ///< the keypad key that acts the same without Num Lock
    int plainScanCode;
    int ctrlScanCode;
};

constexpr EditingKey editingKeys[] = {
    {SDL_SCANCODE_HOME, SDL_SCANCODE_KP_7, scan::Home, 119},
    {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8, scan::Up, 141},
    {SDL_SCANCODE_PAGEUP, SDL_SCANCODE_KP_9, scan::PgUp, 132},
    {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4, scan::Left, 115},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6, scan::Right, 116},
    {SDL_SCANCODE_END, SDL_SCANCODE_KP_1, scan::End, 117},
    {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2, scan::Down, 145},
    {SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_KP_3, scan::PgDn, 118},
    {SDL_SCANCODE_INSERT, SDL_SCANCODE_KP_0, scan::Ins, 146},
    {SDL_SCANCODE_DELETE, SDL_SCANCODE_KP_PERIOD, scan::Del, 147},
};

KeyDownResult deliver(std::string key) {
    return {KeyDownAction::Deliver, std::move(key)};
}

/// PC scan codes of the letter keys A..Z (the row of the key on the board).
constexpr int letterScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

/// The PC's Alt code of a letter or digit key, or 0 for any other key.
int altScanCode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return letterScanCodes[scancode - SDL_SCANCODE_A];
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
        return 120 + (scancode - SDL_SCANCODE_1); // Alt+1 120 ... Alt+9 128, Alt+0 129
    }
    return 0;
}

/// F1..F10 as 0..9, or -1 for any other key.
int functionKeyIndex(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
        return scancode - SDL_SCANCODE_F1;
    }
    return -1;
}

} // namespace

KeyDownResult mapKeyDown(SDL_Scancode scancode, SDL_Keycode keycode, std::uint16_t modifiers) {
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    const bool alt = (modifiers & KMOD_ALT) != 0;
    const bool numLock = (modifiers & KMOD_NUM) != 0;

    if (const int f = functionKeyIndex(scancode); f >= 0) {
        if (alt) {
            return deliver(extendedKey(scan::AltF1 + f));
        }
        if (ctrl) {
            return deliver(extendedKey(scan::CtrlF1 + f));
        }
        if (shift) {
            return deliver(extendedKey(scan::ShiftF1 + f));
        }
        return deliver(extendedKey(scan::F1 + f));
    }

    // Print Screen, and Ctrl+F12 for keyboards without it: the screen is
    // kept as a picture; the program never sees the key.
    if (scancode == SDL_SCANCODE_PRINTSCREEN || (scancode == SDL_SCANCODE_F12 && ctrl)) {
        return {KeyDownAction::SaveScreenPicture, {}};
    }

    switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        if (alt) {
            return {KeyDownAction::ToggleFullscreen, {}};
        }
        return deliver(ctrl ? "\n" : "\r");
    case SDL_SCANCODE_ESCAPE:
        return deliver("\x1b");
    case SDL_SCANCODE_BACKSPACE:
        return deliver(ctrl ? "\x7f" : "\b");
    case SDL_SCANCODE_TAB:
        if (alt) {
            return {};
        }
        return deliver(shift ? extendedKey(scan::ShiftTab) : "\t");
    default:
        break;
    }

    for (const EditingKey& k : editingKeys) {
        const bool keypad = scancode == k.keypadScancode;
        if (scancode == k.scancode || (keypad && !numLock)) {
            return deliver(extendedKey(ctrl ? k.ctrlScanCode : k.plainScanCode));
        }
    }

    // Alt with a letter or digit: the key's Alt code, and the letter the
    // desktop types for it is dropped (AltGr, reported as Ctrl+Alt or as the
    // mode key, types its text).
    if (alt && !ctrl && (modifiers & KMOD_MODE) == 0) {
        if (const int code = altScanCode(scancode); code != 0) {
            KeyDownResult r = deliver(extendedKey(code));
            r.dropsText = true;
            return r;
        }
    }

    // Ctrl with a letter gives the control character of the letter (Ctrl+A 1
    // ... Ctrl+Z 26); SDL sends no text for these. With Alt as well it is
    // AltGr on some systems, which types text instead.
    if (ctrl && !alt && keycode >= SDLK_a && keycode <= SDLK_z) {
        return deliver(std::string(1, static_cast<char>(keycode - SDLK_a + 1)));
    }
    return {};
}

std::vector<std::string> keysFromText(std::string_view utf8Text) {
    std::vector<std::string> keys;
    std::size_t at = 0;
    while (at < utf8Text.size()) {
        const std::optional<char32_t> character = decodeUtf8(utf8Text, at);
        if (!character || *character < 0x20 || *character == 0x7F) {
            continue; // broken sequences are dropped; control keys come from key-down events
        }
        if (const auto code = cp437FromUnicode(*character)) {
            keys.emplace_back(1, static_cast<char>(*code));
        }
    }
    return keys;
}

} // namespace vesk::platform
