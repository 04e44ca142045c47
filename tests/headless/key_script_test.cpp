// Key scripts: every key name, the mouse and wait items, and malformed scripts.
#include "platform/headless/key_script.hpp"

#include "platform/machine.hpp"

#include <gtest/gtest.h>

namespace vesk::platform {
namespace {

std::vector<std::string> keysOf(const std::string& script) {
    std::vector<std::string> keys;
    for (const ScriptItem& item : parseKeyScript(script)) {
        EXPECT_EQ(item.kind, ScriptItem::Kind::Key) << script;
        keys.push_back(item.key);
    }
    return keys;
}

TEST(KeyScript, NamedKeysGiveTheirKeyStrings) {
    struct Case {
        const char* script;
        std::string key;
    } cases[] = {
        {"{Enter}", "\r"},
        {"{Esc}", "\x1b"},
        {"{Tab}", "\t"},
        {"{Bksp}", "\b"},
        {"{S-Tab}", extendedKey(15)},
        {"{Ins}", extendedKey(82)},
        {"{Del}", extendedKey(83)},
        {"{Home}", extendedKey(71)},
        {"{End}", extendedKey(79)},
        {"{Up}", extendedKey(72)},
        {"{Down}", extendedKey(80)},
        {"{Left}", extendedKey(75)},
        {"{Right}", extendedKey(77)},
        {"{PgUp}", extendedKey(73)},
        {"{PgDn}", extendedKey(81)},
        {"{F1}", extendedKey(59)},
        {"{F10}", extendedKey(68)},
        {"{S-F1}", extendedKey(84)},
        {"{S-F10}", extendedKey(93)},
        {"{C-F3}", extendedKey(96)},
        {"{A-F9}", extendedKey(112)},
        {"{a-f10}", extendedKey(113)},
        {"{ENTER}", "\r"},
        {"{{", "{"},
        {"}}", "}"},
        {"°", "\xF8"},
        {"±", "\xF1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keysOf(c.script), std::vector<std::string>{c.key}) << c.script;
    }
    EXPECT_EQ(keysOf("ab 1{Enter}{{x}}"),
              (std::vector<std::string>{"a", "b", " ", "1", "\r", "{", "x", "}"}));
    EXPECT_TRUE(parseKeyScript("").empty());
}

TEST(KeyScript, MouseAndWaitItems) {
    std::vector<ScriptItem> items = parseKeyScript("{Mouse 320 100 1}{wait 1.5}{Mouse  0 0 0 }");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, ScriptItem::Kind::Mouse);
    EXPECT_EQ(items[0].x, 320);
    EXPECT_EQ(items[0].y, 100);
    EXPECT_EQ(items[0].buttons, 1);
    EXPECT_EQ(items[1].kind, ScriptItem::Kind::Wait);
    EXPECT_DOUBLE_EQ(items[1].seconds, 1.5);
    EXPECT_EQ(items[2].kind, ScriptItem::Kind::Mouse);
    EXPECT_EQ(items[2].buttons, 0);
}

TEST(KeyScript, WheelItems) {
    const std::vector<ScriptItem> items = parseKeyScript("{Wheel 3}{wheel -2}");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, ScriptItem::Kind::Wheel);
    EXPECT_EQ(items[0].steps, 3);
    EXPECT_EQ(items[1].steps, -2);
}

TEST(KeyScript, PrintScreenIsAnItemOfItsOwnNotAKey) {
    const std::vector<ScriptItem> items = parseKeyScript("a{PrtSc}{c-f12}{prtsc}");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].kind, ScriptItem::Kind::Key);
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_EQ(items[i].kind, ScriptItem::Kind::ScreenPicture);
        EXPECT_TRUE(items[i].key.empty());
    }
    EXPECT_THROW(parseKeyScript("{PrtSc 2}"), KeyScriptError);
    EXPECT_THROW(parseKeyScript("{F12}"), KeyScriptError);
}

TEST(KeyScript, MalformedScriptsAreRefusedWithTheirPlace) {
    const char* bad[] = {
        "{Enter",          // unclosed
        "ab{",             // unclosed at the end
        "{Ent{er}",        // a brace inside a name
        "}",               // a lone closing brace
        "{}",              // no name
        "{Return}",        // unknown name
        "{F0}",            // no such function key
        "{F11}",           //
        "{F01}",           //
        "{X-F1}",          // unknown prefix
        "{C-Up}",          // prefixes belong to function keys
        "{Mouse 1 2}",     // too few numbers
        "{Mouse 1 2 3 4}", // too many
        "{Mouse a 2 0}",   // not a number
        "{Mouse 640 0 0}", // off the screen
        "{Mouse 0 0 4}",   // no such buttons
        "{Wheel}",         // no notches
        "{Wheel 0}",       // a turn of nothing
        "{Wheel up}",      //
        "{Wheel 101}",     // more than a hundred
        "{Wait}",          // no seconds
        "{Wait -1}",       // negative
        "{Wait soon}",     //
        "{Enter x}",       // a key takes no argument
        "\xFF",            // not UTF-8
        "\xC3",            // cut UTF-8
        "€",               // not a code page 437 character
    };
    for (const char* script : bad) {
        EXPECT_THROW(parseKeyScript(script), KeyScriptError) << script;
    }
    try {
        parseKeyScript("abc{Nope}");
        FAIL();
    } catch (const KeyScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("character 4"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("{Nope}"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace vesk::platform
