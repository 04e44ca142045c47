// The records a screen shows through the page viewer, and the layout they
// are shown in. Each program keeps the ranges of its screens in one table of
// its own (a header of its screens folder, free of the Machine); the screens
// pass its entries to the viewer, and the help builder checks the delivered
// record files against the same tables.
#pragma once

#include <span>

namespace vesk::common {

/// The three layouts of the page viewer.
enum class ViewerLayout {
    Scroll8,  ///< 8 lines, scroll bar and mouse (help in crescent, skycalc, features)
    Scroll13, ///< 13 lines, as Scroll8 (information pages of features)
    Paged9    ///< 9 lines a page, keyboard only (help in umbrix)
};

/// Records firstRecord to endRecord - 1 of a record file, shown by one screen.
struct RecordRange {
    int firstRecord;
    int endRecord;      ///< the record after the last one shown
    const char* screen; ///< the screen that shows them, for messages ("the sky view")
};

/// The ranges one program shows from one record file, all in one layout.
struct RecordRangeTable {
    const char* program; ///< "umbrix"
    ViewerLayout layout;
    std::span<const RecordRange> ranges;
};

} // namespace vesk::common
