// Fuzz target: the site-file reader and the number-reading rule on any bytes.
#include "common/site_file.hpp"
#include "platform/number_form.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vesk::common;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The number-reading rule reads anything, to a finite value.
    if (!std::isfinite(vesk::platform::readNumber(bytes))) {
        std::abort();
    }

    // The strict reading either fails cleanly or gives nine fields; what it
    // gives is written and read back with the same texts and whole numbers.
    SiteRecord site;
    try {
        site = parseSiteFile(bytes, SiteFileReading{});
    } catch (const SiteFileError&) {
        return 0;
    }
    const SiteRecord back = parseSiteFile(siteFileLine(site), SiteFileReading{});
    const auto sanitized = [](std::string s) {
        for (char& c : s) {
            c = c == '"' ? '\'' : (c == '\r' || c == '\n') ? ' ' : c;
        }
        return s;
    };
    if (back.screenMode != site.screenMode || back.mouseEnabled != site.mouseEnabled ||
        back.versionText != sanitized(site.versionText) ||
        back.pathText != sanitized(site.pathText)) {
        std::abort();
    }

    // The tolerant reading never fails.
    parseSiteFile(bytes, SiteFileReading{9, NumberPrecision::Single, true});
    return 0;
}
