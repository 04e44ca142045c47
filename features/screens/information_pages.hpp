// The pages features shows through the page viewer: the two information
// pages of the data file "dati.vsk" in the 13-line window, and the help of
// the program (records 71-80 of the help file) in the 8-line window.
#pragma once

#include <string>

namespace vesk::features {

struct FeaturesState;

/// A range of records: firstRecord to endRecord - 1.
struct RecordRange {
    double endRecord;
    double firstRecord;
};

/// The information pages' file (looked up without regard to letter case).
inline constexpr char kPagesFileName[] = "dati.vsk";

/// "Drawing the Moon": records 152-200 of dati.vsk (49 lines).
inline constexpr RecordRange kDrawingTheMoon{201, 152};
/// "Apparitions and disappearances": records 122-145 of dati.vsk (24 lines).
inline constexpr RecordRange kApparitions{146, 122};
/// The program's help: records 71-80 of the help file (10 lines).
inline constexpr RecordRange kFeaturesHelp{81, 71};

/// Shows an information page of dati.vsk in the 13-line scrolling window
/// until the user leaves it.
void showInformationPage(FeaturesState& state, const RecordRange& page);

/// Shows the program's help in the 8-line scrolling window; `helpFileName`
/// is the help file as the form spells it ("Vesk.hlp", "Vesk.Hlp").
void showFeaturesHelp(FeaturesState& state, const std::string& helpFileName);

} // namespace vesk::features
