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
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            Colour& c = canvas.at(x, y);
            const auto ease = [](float v) { return v > knee ? knee + (v - knee) * slope : v; };
            c = {ease(c.red), ease(c.green), ease(c.blue)};
        }
    }
    return canvas;
}

Canvas phasesStrip(const MoonMap& map) {
    Canvas canvas(kStripSizes[0][0], kStripSizes[0][1], greys());
    scatterStars(canvas, 60, 0.45f, 11);
    const float angles[5] = {42, 90, 135, 180, 270};
    for (int i = 0; i < 5; ++i) {
        MoonView view;
        view.centreX = 46 + 92 * i;
        view.centreY = 80.5f;
        view.radius = 40;
        view.sunAngle = angles[i];
        view.earthshine = i == 0 ? 0.008f : 0.0f;
        view.relief = 3;
        view.exposure = 0.6f;
        paintMoon(canvas, map, view);
    }
    return canvas;
}

Canvas terminatorStrip(const MoonMap& map) {
    Canvas canvas(kStripSizes[1][0], kStripSizes[1][1], greys());
    scatterStars(canvas, 25, 0.4f, 23);
    MoonView view;
    view.centreX = 130;
    view.centreY = 30;
    view.radius = 310;
    view.sunAngle = 98;
    view.relief = 10;
    view.exposure = 0.62f;
    paintMoon(canvas, map, view);
    // Seen close, the surface's own contrast is brought out.
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            Colour& c = canvas.at(x, y);
            if (c.red > 0.02f) {
                c = greyColour(std::clamp((c.red - 0.32f) * 1.5f + 0.3f, 0.02f, 0.7f));
            }
        }
    }
    return canvas;
}

Canvas fullMoonStrip(const MoonMap& map) {
    Canvas canvas(kStripSizes[2][0], kStripSizes[2][1], greys());
    scatterStars(canvas, 70, 0.5f, 37);
    MoonView full;
    full.centreX = 230;
    full.centreY = 80.5f;
    full.radius = 76;
    full.sunAngle = 180;
    full.exposure = 0.7f;
    paintMoon(canvas, map, full);
    for (const float angle : {32.0f, 328.0f}) {
        MoonView crescent;
        crescent.centreX = angle < 180 ? 72 : 388;
        crescent.centreY = 80.5f;
        crescent.radius = 46;
        crescent.sunAngle = angle;
        crescent.earthshine = 0.008f;
        crescent.relief = 3;
        crescent.exposure = 0.65f;
        paintMoon(canvas, map, crescent);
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
