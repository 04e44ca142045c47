// Fuzz target: the site builder on a source of any text. It either refuses
// the source cleanly or builds a list that setup reads back the same.
#include "setup/site_list.hpp"
#include "tools/build-sites/site_source.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    vesk::setup::SiteList list;
    try {
        list = vesk::tools::readSiteSource(bytes);
    } catch (const vesk::tools::SiteSourceError&) {
        return 0;
    }
    const vesk::setup::SiteList back =
        vesk::setup::readSiteList(vesk::tools::buildSiteListFile(list));
    if (back.entriesRead != list.entriesRead) {
        std::abort();
    }
    for (int i = 0; i < list.entriesRead; ++i) {
        const auto& a = list.entries[static_cast<std::size_t>(i)];
        const auto& b = back.entries[static_cast<std::size_t>(i)];
        if (a.longitude != b.longitude || a.latitude != b.latitude) {
            std::abort();
        }
    }
    return 0;
}
