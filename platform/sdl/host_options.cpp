// The command line of the shared block (see host_options.hpp).
#include "platform/sdl/host_options.hpp"

#include <charconv>
#include <string_view>

namespace vesk::platform {
namespace {

// The equals sign is part of each prefix, so cutting the prefix off leaves the bare value, which
// may be empty.
constexpr std::string_view tokenOption = "--vesk-token=";
constexpr std::string_view choiceOption = "--vesk-choice=";
constexpr std::string_view windowOption = "--vesk-window=";

/// Reads "X,Y,W,H,F" (integers; F 0 or 1) into `window`.
bool parseWindow(std::string_view text, WindowPlacement& window) {
    int values[5];
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 5; ++i) {
        // from_chars skips no leading blanks, takes no plus sign and reports a number too large
        // for int through ec, so each of these refuses the whole text.
        const auto [next, ec] = std::from_chars(at, end, values[i]);
        if (ec != std::errc() || next == at) {
            return false;
        }
        at = next;
        // A comma must follow each of the first four numbers. After the fifth, anything left over,
        // as in "1,2,3,4,1,", fails the end test below.
        if (i < 4) {
            if (at == end || *at != ',') {
                return false;
            }
            ++at;
        }
    }
    // Only width and height must not be negative; x and y may be, and a zero size passes.
    if (at != end || values[2] < 0 || values[3] < 0 || (values[4] != 0 && values[4] != 1)) {
        return false;
    }
    // Assigned only once every test has passed, so a refused text leaves the caller's placement as
    // it was.
    window = {values[0], values[1], values[2], values[3], values[4] == 1};
    return true;
}

// The field order must stay that of parseWindow: x -5, y 20, 640 by 480 in full screen gives
// "--vesk-window=-5,20,640,480,1".
std::string windowArgument(const WindowPlacement& w) {
    return std::string(windowOption) + std::to_string(w.x) + "," + std::to_string(w.y) + "," +
           std::to_string(w.width) + "," + std::to_string(w.height) + "," +
           (w.fullscreen ? "1" : "0");
}

} // namespace

bool parseHostOptions(const std::vector<std::string>& arguments, SharedBlock& block,
                      std::string& error) {
    // Options may come in any order, and a repeated one overrides the earlier. An option not given
    // leaves its field in the block alone, and a failure keeps what earlier arguments already set.
    for (const std::string& argument : arguments) {
        const std::string_view a = argument;
        if (a.starts_with(tokenOption)) {
            block.launchToken = a.substr(tokenOption.size());
        } else if (a.starts_with(choiceOption)) {
            block.choiceLetter = a.substr(choiceOption.size());
        } else if (a.starts_with(windowOption)) {
            if (!parseWindow(a.substr(windowOption.size()), block.window)) {
                error = "the window placement \"" + argument +
                        "\" is not X,Y,WIDTH,HEIGHT,FULLSCREEN (integers, fullscreen 0 or 1)";
                return false;
            }
        } else {
            error = "unknown argument \"" + argument +
                    "\": programs of the suite are started by each other "
                    "and take no options of their own";
            return false;
        }
    }
    return true;
}

std::vector<std::string> hostArguments(const SharedBlock& block) {
    return {std::string(tokenOption) + block.launchToken,
            std::string(choiceOption) + block.choiceLetter, windowArgument(block.window)};
}

// With no token or choice argument, parseHostOptions leaves those two fields of the command's
// block untouched.
std::vector<std::string> commandArguments(const WindowPlacement& window) {
    return {windowArgument(window)};
}

} // namespace vesk::platform
