// The site-choice screen: the list of 24 observing sites, the choice of one
// by its number, and the typing of the user's own site into entry 23 or 24.
#pragma once

#include <string>

namespace vesk::setup {

struct SetupState;

/// Clears the screen and draws the frame of the site screen: the menu box
/// (rows 1-18), the title with the version number, the column heads and the
/// yellow divider at column 39.
void drawSiteScreen(SetupState& state);

/// Reads LOCALITA.ITA into state.sites; when it cannot be opened the
/// missing-part stop follows.
void loadSiteList(SetupState& state);

/// Writes the entries the list file supplied: 1-12 at rows 6-17, column 3,
/// 13-24 at rows 6-17, column 42; odd entries light red, even ones yellow.
void showSiteList(SetupState& state);

/// The prompt under the list (rows 21 and 22) with the cursor shown.
void drawSitePrompt(SetupState& state);

/// The site number typed at row 22, column 66: asked again, without a beep,
/// until it rounds to a number from 1 to 24.
int readSiteNumber(SetupState& state);

/// The site number that a typed text gives (halves rounded to even), or 0
/// when the text is refused (empty, value 0 or not a number, outside 1-24).
int siteNumberFromText(const std::string& text);

/// The user's own site in entry `number` (23 or 24): name, longitude and
/// latitude typed in its line of the list, Esc stepping back one field.
/// True when all three are accepted and the list file rewritten; false on
/// Esc in the name (back to the site number).
bool editOwnSite(SetupState& state, int number);

/// The whole site choice: number, own site when 23 or 24, then the site
/// record takes the chosen entry's longitude, latitude and name. An entry
/// that is no usable site (usableSite) is refused with a beep.
void chooseSite(SetupState& state);

} // namespace vesk::setup
