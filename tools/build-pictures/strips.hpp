// The picture strips of the picture menu screens, painted on canvases of
// their exact sizes (460 x 161, 460 x 160, 460 x 161, top to bottom).
#pragma once

#include "tools/build-pictures/canvas.hpp"
#include "tools/build-pictures/moon_map.hpp"

#include <array>

namespace vesk::tools {

/// The sizes of the three strips, top to bottom (pixels).
inline constexpr std::array<std::array<int, 2>, 3> kStripSizes = {
    {{460, 161}, {460, 160}, {460, 161}}};

/// The Moon strips, in the eleven greys: the phases from crescent to last
/// quarter; a close view along the terminator; the full Moon between a young
/// and an old crescent in earthshine.
std::array<Canvas, 3> paintMoonStrips(const MoonMap& map);

/// The eclipse strips, in the standard colours with colour 8 nearly black:
/// a total solar eclipse with its corona and prominences; the stages of a
/// total lunar eclipse; a partial eclipse of the setting Sun over the sea.
std::array<Canvas, 3> paintEclipseStrips(const MoonMap& map);

/// Scatters `count` stars over the canvas where it is still black, their
/// brightness (display level) up to `brightest`.
void scatterStars(Canvas& canvas, int count, float brightest, std::uint64_t seed);

} // namespace vesk::tools
