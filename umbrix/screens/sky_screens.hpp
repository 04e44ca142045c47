// The routines the circumstance screens share among themselves: the form,
// the computation of a moment, the sky view, its keys, the automatic
// latitude search and the choice line. openCircumstancesForm
// (circumstances.hpp) runs them in turn.
#pragma once

#include "umbrix/screens/help_hint.hpp"

#include "umbrix/screens/umbrix_state.hpp"

#include <string>

namespace vesk::umbrix {

// ---- small pieces (sky_screen_kit.cpp) -----------------------------------

/// The eclipse the screens show: slot search.selectedEclipse of the table.
const EclipseRecord& selectedRecord(const UmbrixState& state);

/// True when the list is a lunar one (the screens draw the Earth's shadow).
bool lunarEclipses(const UmbrixState& state);

/// The last text row of the display form: 30 in VGA, 25 in the text form.
int bottomRow(const UmbrixState& state);

/// Writes cp437 `text` at (row, column) in colour `foreground` on black.
void writeAt(platform::Machine& machine, int row, int column, int foreground,
             const std::string& text);

/// The year as the screens show it: astronomical year y for y >= 1, 1 - y
/// (followed by "BC") for y <= 0.
double shownYear(double astronomicalYear);

/// Minutes of a clock as a template with `decimals` decimals writes them:
/// rounded, but never up to 60, which would belong to the next hour (and
/// maybe the next date): 59.95 is shown as 59.9, not 60.0.
double shownMinutes(double minutes, int decimals);

/// The window of the form and of the choice line over rows 12 to 24: the
/// menu box in VGA, a double-bordered white window in the text form.
void drawFormWindow(UmbrixState& state);

// ---- the form (circumstances_form.cpp) ------------------------------------

/// How the user left the form.
enum class FormOutcome { backToList, accepted };

/// Draws the form for the opening in state.formOpening and asks its fields;
/// on acceptance writes the "W A I T" banner (the computation follows).
FormOutcome runCircumstancesForm(UmbrixState& state);

/// The form's derived values of the moment after a time step, without any
/// field asked: zone, U.T., moment in T.D.T. for the stepped midnight and
/// local time.
void deriveSteppedMoment(UmbrixState& state);

// ---- the moment and the view (sky_view.cpp) ---------------------------------

/// Positions and plot of the moment: fullRecompute for a new moment (form,
/// time step), site-only for a new site (latitude, longitude, search step).
void computeSkyCircumstances(UmbrixState& state, bool fullRecompute);

/// Clears the screen into the graphics form of the display and draws the
/// whole sky view; the plot's viewport and world window stay set.
void drawSkyView(UmbrixState& state);

/// Sets the plot's viewport and the world window of the computed view.
void setPlotWindow(UmbrixState& state);

// ---- the keys of the view (sky_keys.cpp) ------------------------------------

/// Arms F1 for the sky view's help and waits for a key; returns it.
std::string waitSkyKey(UmbrixState& state);

/// Acts on a key of the sky view other than Esc: a step of time, latitude
/// or longitude, or the automatic search, each followed by the computation
/// and the drawing; any other key beeps.
void dispatchSkyKey(UmbrixState& state, const std::string& key);

/// The automatic latitude search of a solar eclipse (automatic_search.cpp):
/// walks the latitude until the Moon touches the Sun, the steps are used up
/// or a key is pressed; then draws the view and sounds the end tone.
void runAutomaticSearch(UmbrixState& state);

/// One step of the automatic search (automatic_search.cpp): the latitude
/// moves by searchStep (to 0 beyond +-89.99999 degrees) and the site-only
/// computation follows. False when the search ends here: the Moon touches
/// the Sun, or the steps are used up (two beeps, the count back to 0).
bool automaticSearchStep(UmbrixState& state);

// ---- the choice line (choice_line.cpp) ------------------------------------

/// What the choice line chose.
enum class Choice {
    skyView,
    changeForm,
    plusForm,
    minusForm,
    eclipseList,
    searchScreen,
    startScreen
};

/// Leaves the sky view for the choice line (saving the picture in the text
/// form) and waits for its keys; "T" hands a traceable eclipse to the map.
Choice showChoiceLine(UmbrixState& state);

/// Brings the sky view back after F10 on the choice line: drawn again in
/// VGA, the saved picture put back in the text form.
void returnToSkyView(UmbrixState& state);

} // namespace vesk::umbrix
