// vesk-print's reading of a printer capture file: the bytes a printout sent
// to the printer, as the pages a printer would put them on, within the
// bounds of a real printout.
#pragma once

#include "platform/printout/printer_stream.hpp"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::print {

/// The most pages a capture may make (the suite's longest printouts take a
/// few dozen): a capture asking for more is refused, not drawn.
inline constexpr std::size_t kMostPages = 5000;

/// The largest capture file read: 5,000 full pages of 80 columns with their
/// line ends and control codes fit well inside it.
inline constexpr std::size_t kLargestCaptureBytes = 64u << 20;

/// A capture that makes no printout; what() says why, for the user.
struct CaptureRefusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The pages of a capture's bytes. Throws CaptureRefusal when nothing on
/// them is printed (an empty capture, or one of blanks, line ends and form
/// feeds only) and when they would be more than kMostPages.
std::vector<platform::PrintedPage> capturePages(std::string_view bytes);

} // namespace vesk::print
