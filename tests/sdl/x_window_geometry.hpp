// Where the X server has the program's window (not what SDL believes);
// Xlib is kept out of the test's own source, whose names it would clash with.
#pragma once

#include "platform/sdl/picture_fit.hpp"

namespace vesk::platform {

/// The first SDL window's place on the screen and size, as the X server has
/// them; empty when there is no X11 window.
ScreenRect xWindowGeometry();

} // namespace vesk::platform
