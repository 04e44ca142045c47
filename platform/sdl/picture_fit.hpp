// Where the picture stands in the window: the 4:3 arithmetic of the display.
//
// Every screen form is shown at the 4:3 shape of the monitor it was made
// for: 640x480 as is, 640x400 and 640x200 stretched vertically. The picture
// fills the largest 4:3 rectangle of the window, centred, the rest black.
// Pure arithmetic, no SDL call.
#pragma once

namespace vesk::platform {

/// The smallest window: the 640x480 picture at its own size.
inline constexpr int kMinimumWindowWidth = 640;
inline constexpr int kMinimumWindowHeight = 480;

/// A rectangle in window or drawable pixels.
struct ScreenRect {
    int x = 0, y = 0;
    int width = 0, height = 0;
};

/// The largest 4:3 rectangle centred in a drawable area of
/// `areaWidth` x `areaHeight` pixels (empty when the area is).
ScreenRect fitPictureRect(int areaWidth, int areaHeight);

/// A point of the window (`windowX`, `windowY`, in pixels of the area the
/// rectangle was fitted to) as a pixel of a `pictureWidth` x `pictureHeight`
/// picture shown in `rect`. Points outside the picture are clamped to its
/// edge.
void pictureFromWindow(const ScreenRect& rect, int pictureWidth, int pictureHeight, int windowX,
                       int windowY, int& pictureX, int& pictureY);

/// The first window size on a display whose usable area is
/// `usableWidth` x `usableHeight`: twice 640x480 when that fits, otherwise
/// the largest 4:3 size within nine tenths of the area. Never larger than
/// the area.
void firstWindowSize(int usableWidth, int usableHeight, int& width, int& height);

} // namespace vesk::platform
