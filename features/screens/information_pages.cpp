// The pages features shows through the page viewer; see information_pages.hpp.
#include "features/screens/information_pages.hpp"

#include "common/page_viewer.hpp"
#include "features/screens/features_state.hpp"

namespace vesk::features {

// Record ranges of the program's pages and help are handed to the common page viewer, which takes
// the end record before the first.
void showInformationPage(FeaturesState& state, const common::RecordRange& page) {
    common::ViewerOptions pages = state.frame.options.helpViewer;
    // Only this copy changes layout, so the help keeps its own window while the page inherits the
    // other viewer options.
    pages.layout = kFeaturesPages.layout;
    common::viewRecords(state.frame, page.endRecord, page.firstRecord, kPagesFileName, pages);
}

void showFeaturesHelp(FeaturesState& state, const std::string& helpFileName) {
    common::viewRecords(state.frame, kFeaturesHelpRange.endRecord, kFeaturesHelpRange.firstRecord,
                        helpFileName);
}

} // namespace vesk::features
