// Key script parser (see key_script.hpp for the notation).
#include "platform/headless/key_script.hpp"

#include "platform/cp437.hpp"
#include "platform/machine.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace vesk::platform {

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) {
        // std::tolower is undefined for negative values other than EOF, and a plain char above
        // 0x7F may be negative, so the byte goes through unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

/// The key string of a named key ({Enter}, {C-F3}); empty when unknown.
std::string namedKey(const std::string& name) {
    // Names here must be in lower case, because the lookup uses the lowered name; {ENTER} and
    // {Enter} therefore find the same entry. The map is built once, on the first call.
    static const std::map<std::string, std::string> plain = {
        {"enter", "\r"},
        {"esc", "\x1b"},
        {"tab", "\t"},
        {"bksp", "\b"},
        {"s-tab", extendedKey(scan::ShiftTab)},
        {"ins", extendedKey(scan::Ins)},
        {"del", extendedKey(scan::Del)},
        {"home", extendedKey(scan::Home)},
        {"end", extendedKey(scan::End)},
        {"up", extendedKey(scan::Up)},
        {"down", extendedKey(scan::Down)},
        {"left", extendedKey(scan::Left)},
        {"right", extendedKey(scan::Right)},
        {"pgup", extendedKey(scan::PgUp)},
        {"pgdn", extendedKey(scan::PgDn)},
    };
    std::string lower = lowerCase(name);
    if (auto it = plain.find(lower); it != plain.end()) {
        return it->second;
    }
    // What is left can only be a function key. The prefix selects the code of F1 in that shift
    // state and the number is added to it, which relies on the ten codes of each group being
    // consecutive: "C-F3" gives CtrlF1 + 3 - 1.
    int first = scan::F1;
    std::string rest = lower;
    if (rest.size() > 2 && rest[1] == '-') {
        switch (rest[0]) {
        case 's':
            first = scan::ShiftF1;
            break;
        case 'c':
            first = scan::CtrlF1;
            break;
        case 'a':
            first = scan::AltF1;
            break;
        default:
            return {};
        }
        rest = rest.substr(2);
    }
    if (rest.size() < 2 || rest[0] != 'f') {
        return {};
    }
    int number = 0;
    const char* begin = rest.data() + 1;
    const char* end = rest.data() + rest.size();
    auto [stop, ec] = std::from_chars(begin, end, number);
    // from_chars stops quietly at the first non-digit, so "f1x" is caught by stop != end. The test
    // of rest[1] rejects leading zeros, as in "f01", which would otherwise pass as F1.
    if (ec != std::errc() || stop != end || number < 1 || number > 10 || rest[1] == '0') {
        return {};
    }
    return extendedKey(first + number - 1);
}

/// Splits on blanks.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;) {
        result.push_back(word);
    }
    return result;
}

// True only if the whole text is one decimal int: "", "12x", "+5" and values that overflow all
// fail.
bool parseWhole(const std::string& text, int& value) {
    auto [stop, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && stop == text.data() + text.size();
}

// from_chars also reads "inf" and "nan" as numbers, so a successful parse is not enough; the value
// must be finite and lie between 0 and 1e7.
bool parseSeconds(const std::string& text, double& value) {
    auto [stop, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && stop == text.data() + text.size() && std::isfinite(value) &&
           value >= 0 && value <= 1e7;
}

// `position` is a zero-based byte index into the script; the message counts from 1. As this never
// returns, callers need no code after it.
[[noreturn]] void fail(std::size_t position, const std::string& why) {
    throw KeyScriptError("key script, character " + std::to_string(position + 1) + ": " + why);
}

// Turns the text between one pair of braces into an item. The first word, in any case, selects the
// form; `position` is that of the opening brace and serves only the error messages.
ScriptItem parseBraced(const std::string& inside, std::size_t position) {
    std::vector<std::string> parts = words(inside);
    if (parts.empty()) {
        fail(position, "empty key name {}");
    }
    std::string head = lowerCase(parts[0]);
    ScriptItem item;
    if (head == "mouse") {
        if (parts.size() != 4 || !parseWhole(parts[1], item.x) || !parseWhole(parts[2], item.y) ||
            !parseWhole(parts[3], item.buttons)) {
            fail(position, "{Mouse X Y B} needs three whole numbers, got {" + inside + "}");
        }
        // The limits are those of a 640x480 screen, whatever mode the program will be in, since
        // the mode is not known while parsing.
        if (item.x < 0 || item.x > 639 || item.y < 0 || item.y > 479) {
            fail(position, "mouse position out of the screen in {" + inside + "}");
        }
        if (item.buttons < 0 || item.buttons > 3) {
            fail(position, "mouse buttons must be 0, 1, 2 or 3 in {" + inside + "}");
        }
        item.kind = ScriptItem::Kind::Mouse;
        return item;
    }
    if (head == "wheel") {
        // The word count is tested first because {Wheel} alone has no parts[1] to look at.
        const bool negative = parts.size() == 2 && !parts[1].empty() && parts[1][0] == '-';
        int notches = 0;
        if (parts.size() != 2 || !parseWhole(negative ? parts[1].substr(1) : parts[1], notches) ||
            notches == 0 || notches > 100) {
            fail(position, "{Wheel N} needs a whole number of notches from -100 to 100, not 0, "
                           "got {" +
                               inside + "}");
        }
        item.kind = ScriptItem::Kind::Wheel;
        item.steps = negative ? -notches : notches;
        return item;
    }
    if (head == "wait") {
        if (parts.size() != 2 || !parseSeconds(parts[1], item.seconds)) {
            fail(position, "{Wait S} needs a number of seconds, got {" + inside + "}");
        }
        item.kind = ScriptItem::Kind::Wait;
        return item;
    }
    // Only the forms above take arguments, so {Enter 3} is an error rather than a repeated key.
    if (parts.size() != 1) {
        fail(position, "unknown key {" + inside + "}");
    }
    // These must be caught before namedKey, which knows no "prtsc" and rejects function keys above
    // F10.
    if (head == "prtsc" || head == "c-f12") {
        item.kind = ScriptItem::Kind::ScreenPicture;
        return item;
    }
    item.key = namedKey(parts[0]);
    if (item.key.empty()) {
        fail(position, "unknown key {" + inside + "}");
    }
    return item;
}

ScriptItem typedKey(char code) {
    ScriptItem item;
    item.key = std::string(1, code);
    return item;
}

} // namespace

// Items come out in script order, and an empty script gives an empty list. The first error throws,
// so a caller never gets part of a script. Each branch must move `i` past what it used, or the
// loop would not end.
std::vector<ScriptItem> parseKeyScript(const std::string& script) {
    std::vector<ScriptItem> items;
    std::size_t i = 0;
    while (i < script.size()) {
        char c = script[i];
        if (c == '{') {
            // The doubled brace has to be tested before the search for "}", which would take the
            // second "{" for a sign that the first was never closed.
            if (i + 1 < script.size() && script[i + 1] == '{') {
                items.push_back(typedKey('{'));
                i += 2;
                continue;
            }
            std::size_t close = script.find('}', i + 1);
            std::size_t reopen = script.find('{', i + 1);
            // A second "{" before the next "}" means that the first was left open: in "{En{Esc}"
            // the brace at index 3 comes before the "}" at 7, and the error points at character 1.
            if (close == std::string::npos || (reopen != std::string::npos && reopen < close)) {
                fail(i, "unclosed {");
            }
            items.push_back(parseBraced(script.substr(i + 1, close - i - 1), i));
            i = close + 1;
            continue;
        }
        if (c == '}') {
            if (i + 1 < script.size() && script[i + 1] == '}') {
                items.push_back(typedKey('}'));
                i += 2;
                continue;
            }
            fail(i, "a lone } (type a brace as }})");
        }
        // decodeUtf8 advances `i` over the character, so its start is kept for the messages and
        // for cutting out the offending bytes.
        const std::size_t start = i;
        const std::optional<char32_t> character = decodeUtf8(script, i);
        if (!character) {
            fail(start, "not UTF-8 text");
        }
        const std::optional<std::uint8_t> code = cp437FromUnicode(*character);
        if (!code) {
            fail(start,
                 "character \"" + script.substr(start, i - start) + "\" is not on the keyboard");
        }
        // However many UTF-8 bytes the character took, the key is its single code page 437 byte:
        // "é", two bytes in the script, becomes 0x82.
        items.push_back(typedKey(static_cast<char>(*code)));
    }
    return items;
}

} // namespace vesk::platform
