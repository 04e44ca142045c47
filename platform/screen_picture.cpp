// Keeping the screen as a picture (see screen_picture.hpp).
#include "platform/screen_picture.hpp"

#include "platform/picture_png.hpp"

#include <system_error>

namespace vesk::platform {

std::string saveScreenPicture(const Picture& picture, const std::tm& when,
                              const std::string& programName, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        return "Screen not saved: " + folder.string() + ": " + ec.message();
    }
    const fs::path path = freePrintoutPath(
        folder, printoutFileName(when, programName.empty() ? "screen" : programName, ".png"));
    // Written under a name of its own and renamed when whole, so that an
    // interrupted write never leaves half a picture under the final name.
    const fs::path part = path.string() + ".part";
    std::string error;
    if (!writeScreenPng(part.string(), picture, &error)) {
        fs::remove(part, ec);
        return "Screen not saved: " + error;
    }
    fs::rename(part, path, ec);
    if (ec) {
        fs::remove(part, ec);
        return "Screen not saved: " + path.string() + ": " + ec.message();
    }
    return "Saved: " + path.string();
}

} // namespace vesk::platform
