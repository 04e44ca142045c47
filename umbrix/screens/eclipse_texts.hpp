// The texts the eclipse list writes for a found eclipse: its type (32
// characters), the side it is seen from (12 characters) and the era mark of
// the year ("BC" or two blanks), as the design words them.
#pragma once

#include "umbrix/core/eclipse_search.hpp"

#include <string>

namespace vesk::umbrix {

/// The type's text, blank-filled to 32 characters (all blanks for none).
inline std::string typeTextOf(EclipseType type) {
    const char* text = "";
    switch (type) {
    case EclipseType::none:
        break;
    case EclipseType::partialTotalNotCentral:
        text = "PARTIAL, TOTAL NOT CENTRAL";
        break;
    case EclipseType::partialAnnularNotCentral:
        text = "PARTIAL, ANNULAR NOT CENTR.";
        break;
    case EclipseType::totalCentral:
        text = "TOTAL CENTRAL";
        break;
    case EclipseType::annularCentral:
        text = "ANNULAR CENTRAL";
        break;
    case EclipseType::annularTotal:
        text = "ANNULAR TOTAL";
        break;
    case EclipseType::annular:
        text = "ANNULAR";
        break;
    case EclipseType::penumbralPartial:
        text = "PARTIAL ECLIPSE OF PENUMBRA";
        break;
    case EclipseType::umbralPartial:
        text = "PARTIAL ECLIPSE OF UMBRA";
        break;
    case EclipseType::lunarTotal:
        text = "TOTAL ECLIPSE";
        break;
    }
    std::string result(text);
    result.resize(32, ' ');
    return result;
}

/// The side's text, 12 characters: "       NORTH", "       SOUTH",
/// "        S,N " or all blanks for none.
inline std::string visibilityTextOf(VisibleSide side) {
    switch (side) {
    case VisibleSide::north:
        return "       NORTH";
    case VisibleSide::south:
        return "       SOUTH";
    case VisibleSide::bothSides:
        return "        S,N ";
    case VisibleSide::none:
        break;
    }
    return std::string(12, ' ');
}

/// "BC" for a searched year of 0 or before (astronomical numbering: 1 BC
/// and earlier), two blanks otherwise.
inline std::string eraMarkOf(float searchYear) {
    return searchYear <= 0 ? "BC" : "  ";
}

} // namespace vesk::umbrix
