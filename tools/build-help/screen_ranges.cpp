// The record ranges the screens show, from the programs' tables; see
// screen_ranges.hpp.
#include "tools/build-help/screen_ranges.hpp"

#include "crescent/screens/crescent_help.hpp"
#include "features/screens/features_records.hpp"
#include "outside/mappa/mappa_help.hpp"
#include "outside/menu.hpp"
#include "skycalc/screens/skycalc_help.hpp"
#include "umbrix/screens/help_ranges.hpp"

#include <algorithm>
#include <cctype>

namespace vesk::tools {

namespace {

// Chooses, by the bare name of the output file in any letter case, the record tables that its text
// is checked against. The comparison tests sizes first, because std::equal reads as many
// characters of b as a has.
bool sameNameWithoutCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

std::vector<common::RecordRangeTable> rangesShownFrom(const std::string& fileName) {
    if (sameNameWithoutCase(fileName, "VESK.HLP")) {
        return {outside::kMenuHelp,      umbrix::kUmbrixHelp,     skycalc::kSkycalcHelp,
                crescent::kCrescentHelp, features::kFeaturesHelp, outside::kMappaHelp};
    }
    if (sameNameWithoutCase(fileName, "dati.vsk")) {
        return {features::kFeaturesPages};
    }
    // Any other name gets an empty list, with which buildHelpFile skips the range and page checks
    // but still checks the sources themselves.
    return {};
}

} // namespace vesk::tools
