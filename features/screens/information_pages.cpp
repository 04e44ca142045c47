// The pages features shows through the page viewer; see information_pages.hpp.
#include "features/screens/information_pages.hpp"

#include "common/page_viewer.hpp"
#include "features/screens/features_state.hpp"

namespace vesk::features {

void showInformationPage(FeaturesState& state, const RecordRange& page) {
    common::ViewerOptions pages = state.frame.options.helpViewer;
    pages.layout = common::ViewerLayout::Scroll13;
    common::viewRecords(state.frame, page.endRecord, page.firstRecord, kPagesFileName, pages);
}

void showFeaturesHelp(FeaturesState& state, const std::string& helpFileName) {
    common::viewRecords(state.frame, kFeaturesHelp.endRecord, kFeaturesHelp.firstRecord,
                        helpFileName);
}

} // namespace vesk::features
