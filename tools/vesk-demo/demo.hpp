// vesk-demo: a short tour of the Machine, one page per key.
#pragma once

#include "platform/machine.hpp"

namespace vesk::demo {

/// Shows the text page, the 640x480 page (palette change, tone and tune)
/// and the 640x200 page, each until a key is pressed; Esc leaves at once.
void runDemo(platform::Machine& machine);

} // namespace vesk::demo
