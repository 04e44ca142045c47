// Fuzz target: the site-list reader on any bytes, and the list it gives
// written and read back unchanged (damaged entries keeping their text), the
// written text the same when written once more.
#include "setup/site_list.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vesk::setup;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const SiteList list = readSiteList(bytes);
    if (list.entriesRead < 0 || list.entriesRead > kSiteCount) {
        std::abort();
    }
    // Whatever was read, the written list holds 24 entries that read back
    // with names of 10 characters and exactly the same coordinates.
    const SiteList back = readSiteList(siteListText(list));
    if (back.entriesRead != kSiteCount) {
        std::abort();
    }
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const SiteEntry& a = list.entries[i];
        const SiteEntry& b = back.entries[i];
        if (b.name.size() != kSiteNameLength || a.longitude != b.longitude ||
            a.latitude != b.latitude || a.damagedText != b.damagedText) {
            std::abort();
        }
    }
    if (siteListText(back) != siteListText(list)) {
        std::abort();
    }
    return 0;
}
