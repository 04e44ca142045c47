// The pages features shows through the page viewer (features_records.hpp):
// the two information pages of the data file "dati.vsk" in the 13-line
// window, and the help of the program in the 8-line window.
#pragma once

#include "features/screens/features_records.hpp"

#include <string>

namespace vesk::features {

struct FeaturesState;

/// The information pages' file (looked up without regard to letter case).
inline constexpr char kPagesFileName[] = "dati.vsk";

/// Shows an information page of dati.vsk in the 13-line scrolling window
/// until the user leaves it.
void showInformationPage(FeaturesState& state, const common::RecordRange& page);

/// Shows the program's help in the 8-line scrolling window; `helpFileName`
/// is the help file as the form spells it ("Vesk.hlp", "Vesk.Hlp").
void showFeaturesHelp(FeaturesState& state, const std::string& helpFileName);

} // namespace vesk::features
