// The field editor: every typed value goes through editField.
#pragma once

#include <string>

namespace vesk::platform {
class Machine;
}

namespace vesk::common {

/// The key that ended editField, by the suite's result code (Enter leaves
/// the result as the caller set it). Any other extended key with scan code
/// 59 or more ends the field too, with the code scan code - 8 (F1 51 ...
/// F10 60): functionKeyResult gives it.
enum class FieldResult : int {
    Enter = 0, ///< as every caller presets it
    End = 1,
    Down = 2,
    PageUp = 3,
    Home = 7,
    Up = 8,
    PageDown = 9,
    Tab = 10,
    ShiftTab = 11,
    Escape = 27,
};

/// The result of an extended key with scan code 59 or more (the function
/// keys and their shifted forms): scan code - 8.
constexpr FieldResult functionKeyResult(int scanCode) {
    return static_cast<FieldResult>(scanCode - 8);
}

/// The stored result code of `result` (Enter 0, Esc 27, F1 51 ...).
constexpr int fieldResultCode(FieldResult result) {
    return static_cast<int>(result);
}

/// How a program's fields are written.
struct FieldEditorOptions {
    /// Each write of the field ends with a line break (skycalc, crescent,
    /// setup); without (umbrix) the text cursor is hidden instead.
    bool lineBreakAfterWrites = true;
};

/// The fill character of empty positions (code 177, "▒").
inline constexpr char kFieldFill = '\xB1';

/// Edits a field of `length` characters at (row, column) until a finishing
/// key. fieldType 1 keeps letters as typed, 2 upper-cases a-z. `text` is the
/// default on entry and the edited text on return, exactly `length`
/// characters, blank-padded (unchanged after Esc). `result` receives the
/// finishing key (left as it was by Enter). The field is drawn in yellow with the cursor cell in
/// cyan (overwrite) or light red (insert) on the current background; on
/// finishing it is rewritten in light red. Every key sounds the silent key
/// click; moving out of the field sounds the error tone.
void editField(platform::Machine& machine, int row, int column, int length, int fieldType,
               std::string& text, FieldResult& result, const FieldEditorOptions& options = {});

} // namespace vesk::common
