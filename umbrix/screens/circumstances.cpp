// The circumstance screens of one eclipse in turn: the form, the sky view
// with its keys, the choice line, and the form again after "C", "+", "-".
#include "umbrix/screens/circumstances.hpp"

#include "umbrix/screens/sky_screens.hpp"

namespace vesk::umbrix {

namespace {

/// The sky view and its keys until the choice line leaves it for another
/// screen; F10 there brings the view back.
Choice runSkyView(UmbrixState& state) {
    for (;;) {
        const std::string key = waitSkyKey(state);
        if (key != "\x1b") {
            dispatchSkyKey(state, key);
            continue;
        }
        const Choice choice = showChoiceLine(state);
        if (choice != Choice::skyView) {
            return choice;
        }
        returnToSkyView(state);
    }
}

} // namespace

UmbrixScreen openCircumstancesForm(UmbrixState& state) {
    for (;;) {
        if (runCircumstancesForm(state) == FormOutcome::backToList) {
            return UmbrixScreen::eclipseList;
        }
        computeSkyCircumstances(state, true);
        drawSkyView(state);
        switch (runSkyView(state)) {
        case Choice::changeForm:
            state.formOpening = FormOpening::changeKey;
            break;
        case Choice::plusForm:
            state.formOpening = FormOpening::plusKey;
            break;
        case Choice::minusForm:
            state.formOpening = FormOpening::minusKey;
            break;
        case Choice::eclipseList:
        case Choice::skyView:
            return UmbrixScreen::eclipseList;
        case Choice::searchScreen:
            return UmbrixScreen::searchScreen;
        case Choice::startScreen:
            return UmbrixScreen::startScreen;
        }
    }
}

} // namespace vesk::umbrix
