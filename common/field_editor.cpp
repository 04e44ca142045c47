// The field editor: typing, editing and leaving a field; see field_editor.hpp.
#include "common/field_editor.hpp"

#include "common/number_templates.hpp"
#include "platform/machine.hpp"

#include <optional>

namespace vesk::common {

using platform::Colour;

namespace {

// Both strings go to Machine::play. The click sounds once for each key editField reads; the tone
// sounds only when displayField has to pull the position back into the field.
constexpr char kKeyClick[] = "o0l64n0"; // a rest: a short silent pause
constexpr char kErrorTone[] = "o0l16c";

/// Editor state, fresh on every call.
struct FieldEditor {
    platform::Machine& machine;
    // The length is at least 1 here, since editField raises smaller values before it builds the
    // editor.
    int row, column, length;
    const FieldEditorOptions& options;
    // After each displayField the buffer holds exactly length characters. Between two draws an
    // edit may leave it one shorter or one longer.
    std::string buffer;
    // Counted from 1, so the buffer index is position - 1. An edit or arrow key may push it to 0
    // or length + 1, and the next displayField brings it back.
    int position = 1;
    bool insertMode = false;
};

// An all-blank text is handled apart because substr would throw if it were given npos as its
// start.
std::string withoutLeadingBlanks(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

void writeAt(FieldEditor& e, int column, const std::string& text) {
    e.machine.locate(e.row, column);
    if (!e.options.lineBreakAfterWrites) {
        e.machine.showCursor(false);
    }
    e.machine.print(text, e.options.lineBreakAfterWrites);
}

/// Keeps the position inside the field, pads the buffer and draws it.
void displayField(FieldEditor& e) {
    if (e.position < 1) {
        e.machine.play(kErrorTone);
        e.position = 1;
    }
    // Typing in the last cell also ends up here: in a field of 10 the position becomes 11, the
    // tone sounds and the position returns to 10.
    if (e.position > e.length) {
        e.machine.play(kErrorTone);
        e.position = e.length;
    }
    // Appending a full length of fill and then cutting handles short and long buffers alike. With
    // length 5, "  AB" becomes "AB" and three fill characters, while six characters after an
    // insert lose the last one.
    e.buffer =
        (withoutLeadingBlanks(e.buffer) + std::string(e.length, kFieldFill)).substr(0, e.length);
    e.machine.setForeground(Colour::yellow);
    writeAt(e, e.column, e.buffer);
    // The cursor cell is drawn second, over the yellow text, so this order of writes must stay.
    e.machine.setForeground(e.insertMode ? Colour::lightRed : Colour::cyan);
    writeAt(e, e.column + e.position - 1, e.buffer.substr(e.position - 1, 1));
    if (e.options.lineBreakAfterWrites) {
        // The text cursor, where a program shows it (setup), waits under the
        // field's cursor cell, not at the start of the row the write broke to.
        e.machine.locate(e.row, e.column + e.position - 1);
    }
}

// Leaves the buffer one character short. The displayField that follows closes the gap with a fill
// character at the right end.
void removeAtPosition(FieldEditor& e) {
    if (e.position >= 1 && e.position <= static_cast<int>(e.buffer.size())) {
        e.buffer.erase(e.position - 1, 1);
    }
}

/// The result of a finishing extended key, or nothing when the key does not finish.
std::optional<FieldResult> finishingResult(int scanCode) {
    // The named keys have to be matched before the default, because several of their scan codes
    // are also 59 or more and would otherwise come back as scan code - 8.
    switch (scanCode) {
    case platform::scan::End:
        return FieldResult::End;
    case platform::scan::Down:
        return FieldResult::Down;
    case platform::scan::PgUp:
        return FieldResult::PageUp;
    case platform::scan::Home:
        return FieldResult::Home;
    case platform::scan::Up:
        return FieldResult::Up;
    case platform::scan::PgDn:
        return FieldResult::PageDown;
    case platform::scan::ShiftTab:
        return FieldResult::ShiftTab;
    default:
        if (scanCode >= 59) {
            return functionKeyResult(scanCode);
        }
        return std::nullopt;
    }
}

} // namespace

void editField(platform::Machine& machine, int row, int column, int length, int fieldType,
               std::string& text, FieldResult& result, const FieldEditorOptions& options) {
    if (length < 1) {
        length = 1;
    }
    FieldEditor e{machine, row, column, length, options, withoutLeadingBlanks(text)};
    displayField(e);
    bool escaped = false;
    while (true) {
        const std::string key = machine.waitKey();
        machine.play(kKeyClick);
        // Right, Left, Ins and Del are tested before finishingResult, whose default branch would
        // take their scan codes for finishing keys.
        if (const int scanCode = platform::scanCodeOf(key); scanCode != 0) {
            if (scanCode == platform::scan::Right) {
                ++e.position;
            } else if (scanCode == platform::scan::Left) {
                --e.position;
            } else if (scanCode == platform::scan::Ins) {
                e.insertMode = !e.insertMode;
            } else if (scanCode == platform::scan::Del) {
                removeAtPosition(e);
            } else if (const auto finished = finishingResult(scanCode)) {
                result = *finished;
                break;
            } else {
                continue; // other extended keys (Alt+letter ...) do nothing
            }
            displayField(e);
            continue;
        }
        if (key.empty()) {
            continue;
        }
        const char c = key[0];
        if (c == '\r') {
            break; // Enter: the result stays as the caller set it
        }
        if (c == 27) {
            result = FieldResult::Escape;
            escaped = true;
            break;
        }
        if (c == '\t') {
            result = FieldResult::Tab;
            break;
        }
        // Backspace steps left and then deletes there: with "ABC" and position 3 it moves to 2 and
        // removes the B. At position 1 there is no step, so it removes the character under the
        // cursor, as Del does.
        if (c == '\b') {
            if (e.position > 1) {
                --e.position;
            }
            removeAtPosition(e);
        } else {
            // Only the bytes a to z change, by the fixed distance of 32 between the cases (97
            // becomes 65). Other letters of the code page stay as typed.
            const char typed =
                (fieldType == 2 && c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
            if (e.insertMode) {
                // The buffer is now one too long; displayField cuts off its last character, so
                // inserting into a full field loses the character at the right end.
                e.buffer.insert(static_cast<std::size_t>(e.position - 1), 1, typed);
            } else {
                // The index is valid because the preceding displayField padded the buffer and
                // clamped the position.
                e.buffer[static_cast<std::size_t>(e.position - 1)] = typed;
            }
            ++e.position;
        }
        displayField(e);
    }
    // After Esc the caller's text must stay untouched, so the fill characters become blanks only
    // on the other ways out.
    if (!escaped) {
        for (char& ch : e.buffer) {
            if (ch == kFieldFill) {
                ch = ' ';
            }
        }
        text = e.buffer;
    }
    // The two backslashes count as positions, so length - 2 blanks between them give a string
    // field of exactly length characters: for length 5 there are 3 blanks.
    const std::string fieldTemplate =
        length > 2
            ? std::string("\\") + std::string(static_cast<std::size_t>(length - 2), ' ') + "\\"
            : "&";
    machine.setForeground(Colour::lightRed);
    writeAt(e, column, formatWithTemplate(fieldTemplate, {e.buffer}));
}

} // namespace vesk::common
