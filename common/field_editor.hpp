// The field editor: every typed value goes through editField.
#pragma once

#include <string>

namespace vesk::platform {
class Machine;
}

namespace vesk::common {

/// Result codes of editField (Enter leaves the code as the caller set it).
namespace fieldResult {
constexpr int enter = 0; ///< as every caller presets it
constexpr int end = 1;
constexpr int down = 2;
constexpr int pageUp = 3;
constexpr int home = 7;
constexpr int up = 8;
constexpr int pageDown = 9;
constexpr int tab = 10;
constexpr int shiftTab = 11;
constexpr int escape = 27;
// Any other extended key with scan code 59 or more gives scan code - 8
// (F1 51 ... F10 60).
} // namespace fieldResult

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
/// characters, blank-padded (unchanged after Esc). `resultCode` receives the
/// finishing key's code. The field is drawn in yellow with the cursor cell in
/// cyan (overwrite) or light red (insert) on the current background; on
/// finishing it is rewritten in light red. Every key sounds the silent key
/// click; moving out of the field sounds the error tone.
void editField(platform::Machine& machine, int row, int column, int length, int fieldType,
               std::string& text, int& resultCode, const FieldEditorOptions& options = {});

} // namespace vesk::common
