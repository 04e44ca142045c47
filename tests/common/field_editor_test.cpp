// Tests of the field editor, typed through the headless backend.
#include "common/field_editor.hpp"
#include "tests/common/headless_fixture.hpp"

#include <gtest/gtest.h>

using namespace vesk::common;
using vesk::testing::HeadlessRun;

namespace {

const std::string fill(1, kFieldFill);
const std::string errorTone = "play o0l16c";

/// Edits a field of `length` at (5, 10) with `keys`; returns text and code.
struct Edited {
    std::string text;
    int code;
};

Edited edit(HeadlessRun& r, int length, int fieldType, std::string text,
            FieldResult preset = FieldResult::Enter) {
    FieldResult result = preset;
    r.run([&] { editField(r.machine, 5, 10, length, fieldType, text, result); });
    return {text, fieldResultCode(result)};
}

} // namespace

TEST(FieldEditor, ResultCodesAndTextUpdates) {
    struct Case {
        const char* keys;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {"{Enter}", 0, "12  "}, {"{Tab}", 10, "12  "},   {"{S-Tab}", 11, "12  "},
        {"{End}", 1, "12  "},   {"{Down}", 2, "12  "},   {"{PgUp}", 3, "12  "},
        {"{Home}", 7, "12  "},  {"{Up}", 8, "12  "},     {"{PgDn}", 9, "12  "},
        {"{F1}", 51, "12  "},   {"{F10}", 60, "12  "},   {"{A-F1}", 96, "12  "},
        {"9{Esc}", 27, " 12"},  {"x{Enter}", 0, "X2  "},
    };
    for (const Case& c : cases) {
        HeadlessRun r(c.keys);
        // Any preset but Enter's shows that the key, not the preset, set the code.
        const Edited e =
            edit(r, 4, 2, " 12", c.code == 0 ? FieldResult::Enter : static_cast<FieldResult>(-5));
        EXPECT_EQ(e.code, c.code) << c.keys;
        EXPECT_EQ(e.text, c.text) << c.keys;
    }
}

TEST(FieldEditor, TheNamedResultsCarryTheStoredCodes) {
    EXPECT_EQ(fieldResultCode(FieldResult::Escape), 27);
    EXPECT_EQ(fieldResultCode(FieldResult::Tab), 10);
    EXPECT_EQ(functionKeyResult(vesk::platform::scan::F1), static_cast<FieldResult>(51));
    EXPECT_EQ(fieldResultCode(functionKeyResult(vesk::platform::scan::F10)), 60);
}

TEST(FieldEditor, EnterOnAnUntouchedFieldPadsTheDefault) {
    HeadlessRun r("{Enter}");
    const Edited e = edit(r, 6, 2, "AB");
    EXPECT_EQ(e.text, "AB    ");
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(r.text(5, 10, 6), "AB    "); // rewritten through its template
    EXPECT_EQ(r.foreground(5, 10), 12);
}

TEST(FieldEditor, EscKeepsTheTextAndShowsTheFill) {
    HeadlessRun r("Z{Esc}");
    const Edited e = edit(r, 5, 2, "AB");
    EXPECT_EQ(e.text, "AB");
    EXPECT_EQ(e.code, 27);
    EXPECT_EQ(r.text(5, 10, 5), "ZB" + fill + fill + fill);
    for (int c = 10; c < 15; ++c) {
        EXPECT_EQ(r.foreground(5, c), 12);
    }
}

TEST(FieldEditor, CursorDisplayAndErrorTones) {
    HeadlessRun r("{Right}");
    r.machine.setBackground(1);
    edit(r, 4, 2, "AB");
    // Waiting after Right: the field in yellow, the cursor cell in cyan, on
    // the background that was current.
    EXPECT_EQ(r.text(5, 10, 4), "AB" + fill + fill);
    EXPECT_EQ(r.foreground(5, 10), 14);
    EXPECT_EQ(r.foreground(5, 11), 3);
    EXPECT_EQ(r.background(5, 11), 1);
    EXPECT_EQ(r.countEvents(errorTone), 0);
    EXPECT_EQ(r.countEvents("play o0l64n0"), 1); // the key click

    HeadlessRun left("{Left}{Left}{Enter}");
    edit(left, 4, 2, "AB");
    EXPECT_EQ(left.countEvents(errorTone), 2);

    HeadlessRun right("{Right}{Right}{Right}{Right}{Ins}");
    edit(right, 3, 2, "AB");
    EXPECT_EQ(right.countEvents(errorTone), 2);
    EXPECT_EQ(right.foreground(5, 12), 12); // insert mode: light red cursor at the last cell
}

TEST(FieldEditor, InsertOverwriteDeleteAndBackspace) {
    struct Case {
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {"xy{Enter}", "XYCD"},                     // overwrite
        {"{Ins}xy{Enter}", "XYAB"},                // insert: the last characters fall off
        {"{Right}{Right}{Right}z{Enter}", "ABCZ"}, // typing into the last position keeps it
        {"{Del}{Enter}", "BCD "},
        {"{Right}{Bksp}{Enter}", "BCD "},
        {"{Bksp}{Enter}", "BCD "}, // at position 1 it removes the first character
        {"{Right}{Right}{Del}{Del}{Enter}", "AB  "},
        {" {Enter}", "BCD "}, // a blank at position 1 disappears
    };
    for (const Case& c : cases) {
        HeadlessRun r(c.keys);
        EXPECT_EQ(edit(r, 4, 2, "ABCD").text, c.text) << c.keys;
    }
    HeadlessRun typed("ab{Enter}");
    EXPECT_EQ(edit(typed, 3, 1, "").text, "ab ");
    HeadlessRun upper("ab{Enter}");
    EXPECT_EQ(edit(upper, 3, 2, "").text, "AB ");
}

TEST(FieldEditor, ExtendedKeysBelowF1DoNothing) {
    std::vector<vesk::platform::ScriptItem> script;
    vesk::platform::ScriptItem altA;
    altA.key = std::string("\0\x1E", 2); // Alt+A
    script.push_back(altA);
    vesk::platform::ScriptItem enter;
    enter.key = "\r";
    script.push_back(enter);
    vesk::platform::HeadlessBackend backend({}, script);
    vesk::platform::Machine machine(backend);
    std::string text = "AB";
    FieldResult result = FieldResult::Enter;
    editField(machine, 1, 1, 3, 2, text, result);
    EXPECT_EQ(text, "AB ");
    EXPECT_EQ(result, FieldResult::Enter);
}
