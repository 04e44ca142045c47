// Sharp scaling of the picture into the window, done in memory: each axis
// is enlarged by the largest whole factor that fits and then smoothly (by
// area) to its final size. At whole factors this is pixel replication
// (every picture pixel an exact block); elsewhere only the window pixels
// where two picture pixels meet are blends of the two, so shaded patterns
// show no stripes and one-pixel strokes all come out equally wide. Pure,
// no SDL.
#pragma once

#include "platform/backend.hpp"
#include "platform/sdl/picture_fit.hpp"

#include <cstdint>
#include <vector>

namespace vesk::platform {

/// Where one window pixel of an axis takes its colour: picture pixels
/// `first` and `second` mixed with `weight`/256 of the second (0 = the
/// first alone).
struct ScaleTap {
    int first = 0;
    int second = 0;
    int weight = 0;
};

/// The taps of an axis of `pictureSize` picture pixels shown over
/// `windowSize` window pixels: enlarged by k = max(1, windowSize /
/// pictureSize) by replication, then to windowSize by area: a window pixel
/// across the edge of two enlarged pixels mixes them by how much of it lies
/// on each, so each picture pixel keeps windowSize / pictureSize window
/// pixels of ink.
std::vector<ScaleTap> sharpScaleTaps(int pictureSize, int windowSize);

/// Draws `picture` sharply scaled into `rect` of a 32-bit 0x00RRGGBB pixel
/// buffer (`target`, `targetPitch` pixels per row), which must hold the
/// rectangle. Pixels outside the rectangle are left alone.
void drawSharplyScaled(const Picture& picture, std::uint32_t* target, int targetPitch,
                       const ScreenRect& rect);

} // namespace vesk::platform
