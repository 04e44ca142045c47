// umbrix's search screen; see search_screen.hpp.
#include "umbrix/screens/search_screen.hpp"

#include "common/field_editor.hpp"
#include "common/key_pause.hpp"
#include "common/number_templates.hpp"
#include "common/startup.hpp"
#include "common/text_windows.hpp"
#include "platform/machine.hpp"
#include "platform/number_form.hpp"
#include "umbrix/screens/help_hint.hpp"
#include "umbrix/screens/text_form.hpp"

#include <string>

namespace vesk::umbrix {

namespace {

using platform::Colour;
using platform::Machine;
using platform::TrapKey;

/// The years the search accepts, as typed.
constexpr float kFirstYear = -4713;
constexpr float kLastYear = 6500;

/// Seconds the "not found" message stands before the search screen returns.
constexpr double kNotFoundSeconds = 5;

constexpr char kEsc[] = "\x1b";

/// The frame of the search screen with the help hint: a titled window in
/// the text form, a plain menu box in the VGA form.
void drawSearchFrame(UmbrixState& state) {
    Machine& m = state.frame.machine;
    if (state.vgaForm()) {
        common::drawMenuBox(m, 2, 8, 14, 63, 0, 0);
    } else {
        drawWhiteWindow(m, 2, 14, 8, 63, "SEARCH OF ECLIPSES");
    }
    showHelpHint(m, 7, 20);
}

/// Asks "Solar or Lunar Eclipses (S/L) ?" until "S", "L" (either case) or
/// Esc; every other key is ignored. Sets the body and writes "SUN" or
/// "MOON" over the mark; false after Esc.
bool askBody(UmbrixState& state) {
    Machine& m = state.frame.machine;
    helpOnF1(state.frame, kBodyQuestionHelp);
    m.locate(3, 19);
    m.showCursor(false);
    m.setForeground(Colour::yellow);
    m.print("Solar or Lunar Eclipses (S/L) ?   \xB2        "); // ▓ at column 53
    m.setForeground(Colour::white);
    std::string key;
    do {
        key = platform::upperKey(m.waitKey());
    } while (key != "S" && key != "L" && key != kEsc);
    m.enableTrap(TrapKey::F1, false);
    if (key == kEsc) {
        return false;
    }
    state.search.body = key == "L" ? Body::moon : Body::sun;
    m.locate(3, 53);
    m.print(state.search.body == Body::moon ? "MOON" : "SUN");
    return true;
}

/// Asks for the year until one from -4713 to 6500 is accepted with Enter
/// (stored in `typedYear`; true) or the entry is left with Esc (false). A
/// year outside the range beeps; it and any other finishing key ask again,
/// with an empty field.
bool askYear(UmbrixState& state, float& typedYear) {
    Machine& m = state.frame.machine;
    common::FieldEditorOptions options;
    options.lineBreakAfterWrites = state.frame.options.fieldLineBreaks;
    while (true) {
        m.locate(5, 19);
        m.showCursor(false);
        m.setForeground(Colour::yellow);
        m.print("Input a year between -4713 and 6500 ");
        helpOnF1(state.frame, kYearEntryHelp);
        std::string text;
        common::FieldResult resultCode = common::FieldResult::Enter;
        common::editField(m, 5, 55, 5, 2, text, resultCode, options);
        if (resultCode == common::FieldResult::Escape) {
            return false;
        }
        if (resultCode != common::FieldResult::Enter) {
            continue;
        }
        typedYear = static_cast<float>(platform::readNumber(text));
        if (typedYear < kFirstYear || typedYear > kLastYear) {
            m.beep();
            continue;
        }
        return true;
    }
}

/// The Sun/Moon question, then the year entry; Esc in the year entry asks
/// the question again (its old answer blanked, the year line left on the
/// screen). False when the question is left with Esc.
bool askBodyAndYear(UmbrixState& state, float& typedYear) {
    while (askBody(state)) {
        if (askYear(state, typedYear)) {
            return true;
        }
    }
    return false;
}

/// The answer to a search that found nothing: a beep, the message at row
/// 15 in black on light grey (on light grey over the VGA form's picture as
/// well), and a pause of five seconds that a key ends early (the key is
/// dropped).
void showNotFound(UmbrixState& state) {
    Machine& m = state.frame.machine;
    m.beep();
    m.locate(15, 21);
    m.setColour(Colour::black, Colour::lightGrey);
    m.printOnBackground(
        "ECLIPSES NOT FOUND FOR THE YEAR " +
            common::formatNumberPlain(state.search.displayYear, common::NumberPrecision::Single),
        true);
    m.setColour(Colour::lightGrey, Colour::black);
    common::pauseUnlessKey(m, kNotFoundSeconds);
}

} // namespace

UmbrixScreen runSearchScreen(UmbrixState& state) {
    Machine& m = state.frame.machine;
    while (true) {
        clearEclipseTable(state.search);
        drawSearchFrame(state);
        float typedYear = 0;
        if (!askBodyAndYear(state, typedYear)) {
            if (state.vgaForm()) {
                return UmbrixScreen::startScreen;
            }
            common::returnToMenu(state.frame);
        }
        m.enableTrap(TrapKey::F1, false); // no help while the search runs
        if (searchEclipses(typedYear, state.search)) {
            state.search.selectedEclipse = 1;
            return UmbrixScreen::eclipseList;
        }
        showNotFound(state);
    }
}

} // namespace vesk::umbrix
