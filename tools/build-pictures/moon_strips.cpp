// The Moon strips: the surface map lit for the phases, a close view near the
// terminator, the full Moon with the crescents.
#include "tools/build-pictures/strips.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::tools {

namespace {

/// The eleven greys, black and white: every colour of the grey palette.
IndexSet greys() {
    return indexSet({0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13});
}

/// Eases the highlights towards the brightest grey but one (level 41 of
/// 63): the step from there to white is the palette's largest, and white
/// dots scattered through the bright highlands would read as glitter.
Canvas withSoftHighlights(Canvas canvas) {
    constexpr float knee = 0.5f, slope = 0.5f;
    const auto ease = [](float v) { return v > knee ? knee + (v - knee) * slope : v; };
    canvas.transform([&](Colour c) { return Colour{ease(c.red), ease(c.green), ease(c.blue)}; });
    return canvas;
}

Canvas phasesStrip(const MoonMap& map) {
    Canvas canvas(kStripSizes[0][0], kStripSizes[0][1], greys());
    scatterStars(canvas, 60, 0.45f, 11);
    const float angles[5] = {42, 90, 135, 180, 270};
    for (int i = 0; i < 5; ++i) {
        paintMoon(canvas, map,
                  {.centreX = 46.0f + 92 * i,
                   .centreY = 80.5f,
                   .radius = 40,
                   .sunAngle = angles[i],
                   .earthshine = i == 0 ? 0.008f : 0.0f,
                   .relief = 3,
                   .exposure = 0.6f});
    }
    return canvas;
}

Canvas terminatorStrip(const MoonMap& map) {
    Canvas canvas(kStripSizes[1][0], kStripSizes[1][1], greys());
    scatterStars(canvas, 25, 0.4f, 23);
    paintMoon(canvas, map,
              {.centreX = 130,
               .centreY = 30,
               .radius = 310,
               .sunAngle = 98,
               .relief = 10,
               .exposure = 0.62f});
    // Seen close, the surface's own contrast is brought out.
    canvas.transform([](Colour c) {
        return c.red > 0.02f ? greyColour(std::clamp((c.red - 0.32f) * 1.5f + 0.3f, 0.02f, 0.7f))
                             : c;
    });
    return canvas;
}

Canvas fullMoonStrip(const MoonMap& map) {
    Canvas canvas(kStripSizes[2][0], kStripSizes[2][1], greys());
    scatterStars(canvas, 70, 0.5f, 37);
    paintMoon(canvas, map,
              {.centreX = 230, .centreY = 80.5f, .radius = 76, .sunAngle = 180, .exposure = 0.7f});
    for (const float angle : {32.0f, 328.0f}) {
        paintMoon(canvas, map,
                  {.centreX = angle < 180 ? 72.0f : 388.0f,
                   .centreY = 80.5f,
                   .radius = 46,
                   .sunAngle = angle,
                   .earthshine = 0.008f,
                   .relief = 3,
                   .exposure = 0.65f});
    }
    return canvas;
}

} // namespace

std::array<Canvas, 3> paintMoonStrips(const MoonMap& map) {
    return {withSoftHighlights(phasesStrip(map)), withSoftHighlights(terminatorStrip(map)),
            withSoftHighlights(fullMoonStrip(map))};
}

void scatterStars(Canvas& canvas, int count, float brightest, std::uint64_t seed) {
    NumberSource numbers(seed);
    for (int i = 0; i < count; ++i) {
        const int x = static_cast<int>(numbers.next() * canvas.width());
        const int y = static_cast<int>(numbers.next() * canvas.height());
        const float t = numbers.next();
        const float level = brightest * (0.25f + 0.75f * t * t * t);
        Colour& pixel = canvas.at(x, y);
        if (pixel.red + pixel.green + pixel.blue < 0.05f) {
            pixel = pixel + greyColour(level);
        }
    }
}

} // namespace vesk::tools
