// SDL key events to the Machine's key strings.
#include "platform/sdl/key_map.hpp"

#include "platform/machine.hpp"

#include <gtest/gtest.h>

namespace vesk::platform {
namespace {

// One row of the table: a key-down event as SDL reports it and the result expected from
// mapKeyDown. The key stays empty unless the action is Deliver, and the first field only names the
// row when a check fails.
struct KeyDownCase {
    const char* what;
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    std::uint16_t modifiers;
    KeyDownAction action;
    std::string key;
};

// Shortens the rows. Since the expected string is built by extendedKey itself, the table checks
// the code numbers and not how the string is put together.
std::string ext(int code) {
    return extendedKey(code);
}

// Function key codes run in blocks of ten: F1 to F10 start at 59 alone, 84 with Shift, 94 with
// Ctrl and 104 with Alt. F5 is the fifth, so Ctrl+F5 is 94 + 4 = 98 and Alt+F5 is 104 + 4 = 108.
// With several modifiers held, Alt is taken before Ctrl and Ctrl before Shift. Ctrl with a letter
// gives its place in the alphabet instead, so Ctrl+Z is 26, written \x1a.
TEST(KeyMap, KeyDownEventsGiveThePcKeys) {
    const auto D = KeyDownAction::Deliver;
    // None does not mean that the key is lost: letters, digits and keypad keys under Num Lock
    // arrive as text events, and delivering them here as well would type them twice. F11 and a
    // modifier alone give nothing here either.
    const auto N = KeyDownAction::None;
    // Some rows differ only by modifier, so the order of the tests in mapKeyDown matters. Ctrl+Alt
    // with a letter is AltGr and must be left to the text event, while Ctrl+Alt with a function
    // key still gives the Alt code. Enter with Alt switches fullscreen and must not also reach the
    // program as a carriage return. F12 does nothing alone but saves the screen with Ctrl. The
    // keypad digits act as cursor keys only while Num Lock is off.
    const KeyDownCase cases[] = {
        {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, D, "\r"},
        {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, D, "\r"},
        {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, D, "\x1b"},
        {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, D, "\t"},
        {"Shift+Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, D, ext(15)},
        {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, D, "\b"},
        {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, D, ext(59)},
        {"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, D, ext(68)},
        {"Shift+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT, D, ext(84)},
        {"Shift+F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_RSHIFT, D, ext(93)},
        {"Ctrl+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LCTRL, D, ext(94)},
        {"Ctrl+F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_RCTRL, D, ext(103)},
        {"Alt+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LALT, D, ext(104)},
        {"Alt+F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_RALT, D, ext(113)},
        {"Alt wins over Ctrl and Shift", SDL_SCANCODE_F5, SDLK_F5,
         KMOD_LALT | KMOD_LCTRL | KMOD_LSHIFT, D, ext(108)},
        {"Ctrl wins over Shift", SDL_SCANCODE_F5, SDLK_F5, KMOD_LCTRL | KMOD_LSHIFT, D, ext(98)},
        {"Caps Lock leaves F-keys alone", SDL_SCANCODE_F2, SDLK_F2, KMOD_CAPS, D, ext(60)},
        {"F11 has no meaning", SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, N, ""},
        {"F12 has no meaning", SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, N, ""},
        {"Print Screen keeps the screen", SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_NONE,
         KeyDownAction::SaveScreenPicture, ""},
        {"Shift+Print Screen too", SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_LSHIFT,
         KeyDownAction::SaveScreenPicture, ""},
        {"Ctrl+F12 for keyboards without it", SDL_SCANCODE_F12, SDLK_F12, KMOD_RCTRL,
         KeyDownAction::SaveScreenPicture, ""},
        {"Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, D, ext(71)},
        {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, D, ext(72)},
        {"PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, D, ext(73)},
        {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, D, ext(75)},
        {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, D, ext(77)},
        {"End", SDL_SCANCODE_END, SDLK_END, KMOD_NONE, D, ext(79)},
        {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, D, ext(80)},
        {"PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, D, ext(81)},
        {"Ins", SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, D, ext(82)},
        {"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, D, ext(83)},
        {"Shift+Up is Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_LSHIFT, D, ext(72)},
        {"Ctrl+Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, D, ext(115)},
        {"Ctrl+PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_LCTRL, D, ext(132)},
        {"keypad 8 without Num Lock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, D, ext(72)},
        {"keypad 3 without Num Lock", SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_NONE, D, ext(81)},
        {"keypad 0 without Num Lock", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NONE, D, ext(82)},
        {"keypad . without Num Lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE, D,
         ext(83)},
        {"keypad 8 with Num Lock types text", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, N, ""},
        {"keypad 5 without Num Lock", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, N, ""},
        {"keypad + types text", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NONE, N, ""},
        {"letters type text", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, N, ""},
        {"Shift+letter types text", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, N, ""},
        {"digits type text", SDL_SCANCODE_1, SDLK_1, KMOD_NONE, N, ""},
        {"Ctrl+A", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, D, "\x01"},
        {"Ctrl+Z", SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL, D, "\x1a"},
        {"Ctrl+Alt+Q is AltGr text", SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_LALT, N, ""},
        {"AltGr as the mode key types text", SDL_SCANCODE_Q, SDLK_q, KMOD_MODE, N, ""},
        {"Alt+Q", SDL_SCANCODE_Q, SDLK_q, KMOD_LALT, D, ext(16)},
        {"Alt+A", SDL_SCANCODE_A, SDLK_a, KMOD_LALT, D, ext(30)},
        {"Alt+L", SDL_SCANCODE_L, SDLK_l, KMOD_RALT, D, ext(38)},
        {"Alt+Shift+Z", SDL_SCANCODE_Z, SDLK_z, KMOD_LALT | KMOD_LSHIFT, D, ext(44)},
        {"Alt+M", SDL_SCANCODE_M, SDLK_m, KMOD_LALT, D, ext(50)},
        {"Alt+1", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, D, ext(120)},
        {"Alt+0", SDL_SCANCODE_0, SDLK_0, KMOD_LALT, D, ext(129)},
        {"modifier alone", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, N, ""},
        {"Alt+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, KeyDownAction::ToggleFullscreen,
         ""},
        {"Alt+keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT,
         KeyDownAction::ToggleFullscreen, ""},
    };
    for (const KeyDownCase& c : cases) {
        const KeyDownResult r = mapKeyDown(c.scancode, c.keycode, c.modifiers);
        // Action and key are checked separately, so a key filled in beside an action that delivers
        // nothing fails too.
        EXPECT_EQ(r.action, c.action) << c.what;
        EXPECT_EQ(r.key, c.key) << c.what;
    }
}

TEST(KeyMap, OnlyAltCodesStandInForTheDesktopsText) {
    // The desktop sends the letter of Alt+letter as text as well; the Alt
    // code replaces it. Every other key leaves text events alone.
    EXPECT_TRUE(mapKeyDown(SDL_SCANCODE_D, SDLK_d, KMOD_LALT).dropsText);
    EXPECT_TRUE(mapKeyDown(SDL_SCANCODE_5, SDLK_5, KMOD_RALT).dropsText);
    // Alt+F3 also delivers a code, but a function key types no letter, so there is no text to
    // drop.
    EXPECT_FALSE(mapKeyDown(SDL_SCANCODE_F3, SDLK_F3, KMOD_LALT).dropsText);
    EXPECT_FALSE(mapKeyDown(SDL_SCANCODE_D, SDLK_d, KMOD_LCTRL).dropsText);
    // Right Alt together with Ctrl is AltGr: the text event carries the only character this key
    // gives, and dropping it would lose the key.
    EXPECT_FALSE(mapKeyDown(SDL_SCANCODE_D, SDLK_d, KMOD_LCTRL | KMOD_RALT).dropsText);
    EXPECT_FALSE(mapKeyDown(SDL_SCANCODE_D, SDLK_d, KMOD_NONE).dropsText);
}

// Text events carry UTF-8, and each character becomes one key string holding a single code page
// 437 byte: the two bytes C2 B0 of the degree sign become F8. What the code page lacks is left out
// without stopping the rest, so x, euro sign, y still gives x and y.
TEST(KeyMap, TextEventsGiveCodePage437Characters) {
    struct Case {
        const char* text;
        // The expected keys, one string for each character and in typing order; empty when the
        // whole text is dropped.
        std::vector<std::string> keys;
    };
    // The last row splits its literal because a hex escape takes in every hex digit after it, and
    // b is one. The row shows that an invalid byte is skipped alone and reading goes on with the
    // next one.
    const Case cases[] = {
        {"a", {"a"}},
        {"A", {"A"}}, // Shift or Caps Lock: the text event carries the capital
        {"7", {"7"}},
        {" ", {" "}},
        {"-.,+", {"-", ".", ",", "+"}}, // several characters, in order
        {"\xC2\xB0", {"\xF8"}},         // degree sign
        {"\xC2\xB1", {"\xF1"}},         // plus-minus
        {"\xC3\xA9", {"\x82"}},         // e acute of an Italian keyboard
        {"\xE2\x82\xAC", {}},           // euro sign: not in the code page
        {"x\xE2\x82\xACy", {"x", "y"}},
        {"\x01", {}}, // control characters come from key-down events
        {"\xC3", {}}, // a broken sequence is dropped
        {"\xFF"
         "b",
         {"b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keysFromText(c.text), c.keys) << c.text;
    }
}

} // namespace
} // namespace vesk::platform
