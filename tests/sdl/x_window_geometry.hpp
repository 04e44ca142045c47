// Where the X server has the program's window (not what SDL believes);
// Xlib is kept out of the test's own source, whose names it would clash with.
#pragma once

#include "platform/sdl/picture_fit.hpp"

namespace vesk::platform {

/// The first SDL window's place on the screen and size, as the X server has
/// them; empty when there is no X11 window.
ScreenRect xWindowGeometry();

/// Asks the X server itself to make the first SDL window `width` x `height`,
/// past SDL, as a client or a window manager may.
void resizeXWindow(int width, int height);

} // namespace vesk::platform
