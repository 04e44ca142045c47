// The screens of MAPPA; see map_drawing.hpp.
#include "outside/mappa/map_drawing.hpp"

#include "outside/mappa/map_curves.hpp"
#include "outside/mappa/map_lines.hpp"
#include "outside/mappa/map_text.hpp"
#include "outside/mappa/place_panel.hpp"
#include "platform/colour.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vesk::outside {

namespace {

using eclipse::GeoPoint;
using eclipse::PathRow;
using platform::Colour;

// The loops start at -180 and -60, so the step has to divide 60 for lines to fall on the Greenwich
// meridian and the equator.
constexpr int graticuleStep = 30; ///< degrees between graticule lines

/// Writes `utf8` from (row, column) in `fg` on `bg`: over the map too its
/// cells stand on `bg`.
void printAt(platform::Machine& m, int row, int column, const std::string& utf8, Colour fg,
             Colour bg) {
    // A column below 1 is moved to the first one, so a caller may compute a position that falls
    // off the left edge.
    m.locate(row, std::max(1, column));
    m.setColour(fg, bg);
    m.printOnBackground(platform::cp437FromUtf8(utf8));
}

/// Land and sea, pixel by pixel: each row of pixels finds the shoreline
/// crossings of each bin once and fills between them.
void drawLandAndSea(MappaState& state) {
    const MapView& view = state.view;
    platform::PixelBlock block;
    block.width = mapWidth;
    block.height = mapHeight;
    // Everything starts as sea, and only polar and land pixels are written afterwards. Without
    // coast data the map is therefore plain sea between the poles.
    block.pixels.assign(static_cast<std::size_t>(mapWidth * mapHeight), mapColour::sea);
    for (int py = 0; py < mapHeight; ++py) {
        const double latitude = view.latitudeAt(mapTop + py);
        std::uint8_t* row = &block.pixels[static_cast<std::size_t>(py * mapWidth)];
        // Rows at or beyond a pole have no ground to show. Leaving them here also keeps 90 -
        // latitude between 0 and 180 for the bin row below.
        if (std::fabs(latitude) >= 90.0) {
            std::fill(row, row + mapWidth, static_cast<std::uint8_t>(mapColour::polar));
            continue;
        }
        if (!state.coast) {
            continue;
        }
        const coast::CoastData& coast = *state.coast;
        // Bin rows count from the north pole southward: with bins of 10 degrees, latitude 35.5
        // gives 5.45 and so row 5. The minimum keeps a quotient that rounds up to the number of
        // rows inside the last one.
        const int binRow =
            std::min(coast.down - 1, static_cast<int>((90.0 - latitude) / coast.binDegrees));
        // The crossings hold for one latitude only, so the store is made anew for each row of
        // pixels. A bin column is worked out when the first pixel falls in it, so a zoomed map
        // computes only the columns it shows.
        std::vector<std::optional<coast::CoastRowCrossings>> crossings(
            static_cast<std::size_t>(coast.across));
        for (int px = 0; px < mapWidth; ++px) {
            // Bin columns count eastward from longitude 0, so a western longitude is turned into 0
            // to 360 first: -75 becomes 285.
            double longitude = std::fmod(view.longitudeAt(mapLeft + px) + 360.0, 360.0);
            const int column =
                std::min(coast.across - 1, static_cast<int>(longitude / coast.binDegrees));
            std::optional<coast::CoastRowCrossings>& c =
                crossings[static_cast<std::size_t>(column)];
            if (!c) {
                c = coast::crossingsAlong(coast, binRow, column, latitude);
            }
            // Crossings are compared as degrees from the bin's western edge, and the binary search
            // needs them in ascending order.
            const double x = longitude - column * coast.binDegrees;
            const auto before = std::lower_bound(c->longitudes.begin(), c->longitudes.end(), x);
            // Each crossing passed from the bin's western edge switches between sea and land, so
            // an odd count reverses what the edge is. With sea at the edge and crossings at 1.2
            // and 3.4, a pixel at 2.0 has passed one and is land, and a pixel at 4.0 has passed
            // two and is sea again.
            if (c->westIsLand != ((before - c->longitudes.begin()) % 2 == 1)) {
                row[px] = mapColour::land;
            }
        }
    }
    state.frame.machine.drawBlock(mapLeft, mapTop, block);
}

/// A polyline through the places, broken where it crosses the map's edge
/// (a step of more than half the world's width).
void drawPolyline(platform::Machine& m, const MapView& view, const std::vector<GeoPoint>& places,
                  int colour, bool thick = false) {
    // Starting at the second place makes an empty list or a single place draw nothing.
    for (std::size_t i = 1; i < places.size(); ++i) {
        const double x1 = view.xOf(places[i - 1].longitude), y1 = view.yOf(places[i - 1].latitude);
        const double x2 = view.xOf(places[i].longitude), y2 = view.yOf(places[i].latitude);
        if (std::fabs(x2 - x1) > 180.0 * view.scale()) {
            continue; // the two ends lie on either side of the map's edge
        }
        m.line(x1, y1, x2, y2, colour);
        if (thick) {
            m.line(x1, y1 + 1, x2, y2 + 1, colour);
        }
    }
}

void drawCoastOutlines(MappaState& state) {
    if (!state.coast) {
        return;
    }
    platform::Machine& m = state.frame.machine;
    for (const coast::CoastBin& bin : state.coast->bins) {
        // Each segment is a polyline of its own, so no stray line joins the end of one to the
        // start of the next.
        for (const std::vector<coast::CoastPoint>& segment : bin.segments) {
            std::vector<GeoPoint> places;
            places.reserve(segment.size());
            for (const coast::CoastPoint& p : segment) {
                places.push_back({p.latitude, p.longitude});
            }
            drawPolyline(m, state.view, places, mapColour::coast);
        }
    }
}

/// Dotted lines every 30 degrees, labelled under the map and at its left edge.
void drawGraticule(MappaState& state) {
    platform::Machine& m = state.frame.machine;
    const MapView& view = state.view;
    // 180 degrees is left out because it is the same meridian as -180. Lines outside the view are
    // not tested for; the viewport set by drawMapScreen clips them.
    for (int lon = -180; lon < 180; lon += graticuleStep) {
        const double x = view.xOf(lon);
        for (int y = mapTop; y < mapTop + mapHeight; y += 2) {
            m.point(x, y, mapColour::grid);
        }
    }
    for (int lat = -60; lat <= 60; lat += graticuleStep) {
        const double y = view.yOf(lat);
        for (int x = mapLeft; x < mapLeft + mapWidth; x += 2) {
            m.point(x, y, mapColour::grid);
        }
    }
}

/// The graticule's labels inside the map, in the small font: longitudes
/// along the bottom edge, from west to east where each leaves a gap after
/// the last, and latitudes at the left edge.
void drawGraticuleLabels(MappaState& state, LabelSpace& labels) {
    platform::Machine& m = state.frame.machine;
    const MapView& view = state.view;
    // The first multiple of 30 east of the map's left edge. With -100 at the edge, 80 / 30 rounds
    // down to 2, giving 60 - 180 + 30 = -90. An edge exactly on a multiple starts at the next one,
    // and the multiple itself comes last in the round.
    const int westmost =
        static_cast<int>(std::floor((view.longitudeAt(mapLeft) + 180.0) / graticuleStep)) *
            graticuleStep -
        180 + graticuleStep;
    // The labels are 8 pixels high, which leaves one pixel row free under them.
    const int bottom = mapTop + mapHeight - 9;
    // Twelve steps go once round the world. Going from west to east matters because LabelSpace
    // serves the first to ask: where two labels would collide, the western one stays.
    for (int step = 0; step < 360 / graticuleStep; ++step) {
        const int lon = static_cast<int>(longitudeStep(westmost + step * graticuleStep));
        const double x = view.xOf(lon);
        if (x < mapLeft || x >= mapLeft + mapWidth) {
            continue;
        }
        // "\xF8" is the degree sign of code page 437.
        const std::string text = std::to_string(std::abs(lon)) + "\xF8" +
                                 (lon == 0 || std::abs(lon) == 180 ? ""
                                  : lon < 0                        ? "W"
                                                                   : "E");
        const int width = labelWidth(text);
        // A label whose meridian is close to the edge is pushed inward to stay whole. With the
        // line at mapLeft and a width of 24 it would start 12 pixels outside, where take refuses
        // it; the clamp moves it to mapLeft + 1.
        const int left = std::clamp(static_cast<int>(x) - width / 2, mapLeft + 1,
                                    mapLeft + mapWidth - width - 1);
        if (labels.take(left, bottom, width, 8)) {
            drawSmallLabel(m, left, bottom, text, mapColour::grid, mapColour::polar);
        }
    }
    for (int lat = -60; lat <= 60; lat += graticuleStep) {
        const double y = view.yOf(lat);
        const std::string text = std::to_string(std::abs(lat)) + "\xF8" +
                                 (lat == 0  ? ""
                                  : lat < 0 ? "S"
                                            : "N");
        // The label stands just above its line. Latitudes off the map need no test of their own,
        // since take refuses them; one in the bottom left corner gives way to a longitude label
        // already there.
        const int top = static_cast<int>(y) - 9;
        if (labels.take(mapLeft + 2, top, labelWidth(text), 8)) {
            drawSmallLabel(m, mapLeft + 2, top, text, mapColour::grid, mapColour::polar);
        }
    }
}

std::vector<GeoPoint> placesOf(const std::vector<PathRow>& rows,
                               std::optional<GeoPoint> PathRow::*member) {
    // The member pointer chooses the central place or one of the limits, so one loop serves all
    // three. Rows without that place are dropped and the order is kept, so a line drawn through
    // the result bridges the gap.
    std::vector<GeoPoint> places;
    for (const PathRow& row : rows) {
        if (row.*member) {
            places.push_back(*(row.*member));
        }
    }
    return places;
}

/// A place of the map's kind.
eclipse::GeoPoint mapPlace(const GeoPoint& p) {
    return {p.latitude, p.longitude};
}

/// The rows of the central line with the band's edges there (the central
/// place where a limit is missing, at the ends of the path).
std::vector<TimedPlace> centralPlaces(const std::vector<PathRow>& rows) {
    std::vector<TimedPlace> places;
    for (const PathRow& r : rows) {
        if (r.point) {
            // The fallback gives every kept row both edges. The northern and southern lists of
            // drawUmbralBand thus have equal length and match row by row, and the band narrows to
            // a point where both limits are missing.
            places.push_back({r.hourUt, mapPlace(*r.point), mapPlace(r.north.value_or(*r.point)),
                              mapPlace(r.south.value_or(*r.point))});
        }
    }
    return places;
}

/// The band between the umbral limits, filled as one polygon.
void drawUmbralBand(platform::Machine& m, const MapView& view,
                    const std::vector<TimedPlace>& central) {
    std::vector<eclipse::GeoPoint> north, south;
    for (const TimedPlace& p : central) {
        north.push_back(p.north);
        south.push_back(p.south);
    }
    fillBand(m, view, north, south, mapColour::umbralBand);
}

std::vector<eclipse::GeoPoint> mapPlacesOf(const std::vector<PathRow>& rows,
                                           std::optional<GeoPoint> PathRow::*member) {
    std::vector<eclipse::GeoPoint> places;
    for (const GeoPoint& p : placesOf(rows, member)) {
        places.push_back(mapPlace(p));
    }
    return places;
}

// Needs state.path to be set. The magnitude labels ask for space before the times of the central
// line, so where the two compete the time moves to the other side of its tick or is dropped.
void drawPath(MappaState& state, LabelSpace& labels) {
    platform::Machine& m = state.frame.machine;
    const MapView& view = state.view;
    const MapPath& path = *state.path;
    // The curves are optional; without them the partial limits, the band and the central line are
    // still drawn from the path's own rows.
    if (state.curves) {
        drawHorizonCurves(m, view, *state.curves);
        if (state.showMagnitudes) {
            drawMagnitudeLines(m, view, *state.curves, labels);
        }
    }
    drawGeoLine(m, view, mapPlacesOf(path.penumbraNorth, &PathRow::point),
                curveStyle::partialLimit);
    drawGeoLine(m, view, mapPlacesOf(path.penumbraSouth, &PathRow::point),
                curveStyle::partialLimit);
    const std::vector<TimedPlace> central = centralPlaces(path.central);
    // The band is filled before its limits and the central line, which would otherwise be painted
    // over.
    drawUmbralBand(m, view, central);
    drawPolyline(m, view, placesOf(path.central, &PathRow::north), mapColour::umbralLimit);
    drawPolyline(m, view, placesOf(path.central, &PathRow::south), mapColour::umbralLimit);
    drawPolyline(m, view, placesOf(path.central, &PathRow::point), mapColour::centralLine);
    drawCentralTimes(m, view, central, labels);
}

void drawMarkers(MappaState& state) {
    platform::Machine& m = state.frame.machine;
    const MapView& view = state.view;
    // When the greatest eclipse has no place on the Earth, only the site's mark is drawn.
    if (const std::optional<GeoPoint>& g = state.path->greatest.point) {
        const double x = view.xOf(g->longitude), y = view.yOf(g->latitude);
        m.circle(x, y, 5, mapColour::greatest, 1.0);
        m.line(x - 3, y - 3, x + 3, y + 3, mapColour::greatest);
        m.line(x - 3, y + 3, x + 3, y - 3, mapColour::greatest);
    }
    // The site of the site file keeps its mark even while another point is chosen, so the two can
    // be told apart.
    const double x = view.xOf(state.frame.site.longitude);
    const double y = view.yOf(state.frame.site.latitude);
    m.line(x - 5, y, x + 5, y, mapColour::site);
    m.line(x, y - 5, x, y + 5, mapColour::site);
}

/// The mark of the cross while it moves, or of the point it chose.
void drawChosenMark(MappaState& state) {
    // What was kept from under an earlier mark is out of date here: either the whole map has been
    // painted again, or drawPlaceChange has just erased that mark. Dropping it stops a later erase
    // from putting old pixels back when no new mark is drawn.
    state.crossUnder.held = false;
    if (state.cross.active) {
        drawCrossMark(state.frame.machine, state.cross.x, state.cross.y, state.crossUnder);
    } else if (!state.chosen.isSite) {
        // Rounding down, not toward zero, keeps a position just left of or above pixel 0 outside:
        // -0.5 becomes -1, where a plain cast would give 0.
        const int x = static_cast<int>(std::floor(state.view.xOf(state.chosen.longitude)));
        const int y = static_cast<int>(std::floor(state.view.yOf(state.chosen.latitude)));
        // After a move or zoom the chosen point may lie off the map. It stays chosen, but no mark
        // is drawn.
        if (inMapArea(x, y)) {
            drawCrossMark(state.frame.machine, x, y, state.crossUnder);
        }
    }
}

void drawTitle(MappaState& state) {
    platform::Machine& m = state.frame.machine;
    const MapPath& path = *state.path;
    std::string title(1, ' ');
    title.append(
        titleText(path.file.kindText, path.file.request, path.greatest, path.file.ephemeris));
    title.resize(80, ' ');
    printAt(m, 1, 1, title, Colour::yellow, Colour::black);
}

/// The left half of the panel: the greatest eclipse and what the map shows.
void drawEclipsePanel(MappaState& state) {
    // Each fact has a fixed row, so a missing place or width leaves its row blank and the others
    // do not move up. Texts have the 30 cells of columns 2 to 31; a longer one would run into the
    // frame.
    platform::Machine& m = state.frame.machine;
    const MapPath& path = *state.path;
    const PathRow& g = path.greatest;
    const int top = panelTopRow;
    printAt(m, top, 2, "Greatest (x) " + clockText(g.hourUt) + " U.T.", Colour::white,
            Colour::black);
    if (g.point) {
        printAt(m, top + 1, 2,
                latitudeText(g.point->latitude) + "  " + longitudeText(g.point->longitude),
                Colour::lightGrey, Colour::black);
    }
    char line[80];
    // Width and duration share one row, so both must be known for either to be shown.
    if (g.widthKm && g.durationSeconds) {
        std::snprintf(line, sizeof line, "Width %.0f km  duration %s", *g.widthKm,
                      durationText(*g.durationSeconds).c_str());
        printAt(m, top + 2, 2, line, Colour::lightGrey, Colour::black);
    }
    std::snprintf(line, sizeof line, "Gamma %.4f", path.file.gamma);
    printAt(m, top + 3, 2, line, Colour::lightGrey, Colour::black);
    // The ΔT of every U.T. of the map and of the Earth's rotation under the path.
    std::snprintf(line, sizeof line, "T.D.T.-U.T. %.1f s", path.file.deltaTSeconds);
    printAt(m, top + 4, 2, line, Colour::lightGrey, Colour::black);
    // Rows 5 and 6 of the panel serve two purposes: the reason why there is no central line, or
    // else the hints for F1 and M. With no central rows, a kind of "Partial" gives the plain
    // message and any other kind means that the umbra touches the Earth while its axis misses it.
    if (path.central.empty()) {
        const bool grazing = path.file.kindText != "Partial";
        printAt(m, top + 5, 2, "The shadow's axis misses the", Colour::lightRed, Colour::black);
        printAt(m, top + 6, 2,
                grazing ? "Earth: the umbra grazes it." : "Earth: partial eclipse only.",
                Colour::lightRed, Colour::black);
    } else {
        printAt(m, top + 5, 2, "F1 tells what each line means", Colour::darkGrey, Colour::black);
        printAt(m, top + 6, 2,
                state.showMagnitudes ? "M hides the magnitude lines" : "M shows magnitude lines",
                Colour::darkGrey, Colour::black);
    }
    std::snprintf(line, sizeof line, "Zoom x%d", state.view.zoom);
    printAt(m, top + 7, 2, line, Colour::darkGrey, Colour::black);
}

/// The frames of the two halves of the panel, drawn after their text: along
/// the first and last pixel rows of text rows 22 and 29 (blank in every
/// letter) and in the blank columns beside columns 2-31 and 34-79.
void drawPanelFrames(platform::Machine& m) {
    // At 8 pixels a column, x 3 and 252 fall in the blank columns 1 and 32, and 259 and 636 in
    // columns 33 and 80. The frame has to follow the text because printing fills whole cells with
    // the background and would wipe the parts of the frame that run through them.
    m.box(3, panelFrameTop, 252, panelFrameBottom, static_cast<int>(Colour::darkGrey), false);
    m.box(259, panelFrameTop, 636, panelFrameBottom, static_cast<int>(Colour::darkGrey), false);
}

void drawKeyLine(MappaState& state) {
    // Only drawMapScreen draws this row, so a change of cross.active shows here after a full
    // redraw and not after drawPlaceChange.
    const std::string keys =
        state.cross.active
            ? " \u2190\u2191\u2192\u2193 move the cross  Enter sets the point  Tab or Esc: the "
              "arrows move the map"
            : " Z path +/- zoom W world Tab cross S site M magnitudes H height P print F1 help";
    // Converting comes before padding because each arrow takes three bytes in UTF-8 but one in
    // code page 437. Counted in UTF-8 the row would end short of column 80.
    std::string line = platform::cp437FromUtf8(keys);
    line.resize(80, ' ');
    platform::Machine& m = state.frame.machine;
    m.locate(30, 1);
    m.setColour(Colour::black, Colour::lightGrey);
    m.printOnBackground(line); // black on grey over the picture too
}

} // namespace

void drawMapScreen(MappaState& state) {
    platform::Machine& m = state.frame.machine;
    // The colours are set first so that the screen is cleared to black, not to whatever background
    // was last in use.
    m.setColour(Colour::white, Colour::black);
    m.clearScreen();
    drawLandAndSea(state);
    // The viewport takes the last pixel inside the map, hence the -1. From here to resetViewport
    // the drawing may run past the map without touching the title or the panel.
    m.setViewport(mapLeft, mapTop, mapLeft + mapWidth - 1, mapTop + mapHeight - 1);
    // At lower zooms the edge of the filled land alone shows the coast.
    if (state.view.zoom >= 8) {
        drawCoastOutlines(state);
    }
    drawGraticule(state);
    // A fresh list for each drawing, shared by the three kinds of label in the order they are
    // drawn.
    LabelSpace labels;
    drawPath(state, labels);
    // These come after the path so that the magnitudes and times have first choice of the space.
    drawGraticuleLabels(state, labels);
    // The marks come after all lines and labels so that nothing on the map covers them. The chosen
    // mark is the last of them, so what is kept from under it is the finished map.
    drawMarkers(state);
    drawChosenMark(state);
    // The title, the panel and the key line lie outside the map and would be clipped away if the
    // viewport were still set.
    m.resetViewport();
    drawTitle(state);
    drawEclipsePanel(state);
    drawPlacePanel(state);
    drawPanelFrames(m);
    drawKeyLine(state);
}

// Redraws only what depends on the chosen place, so moving the cross does not repaint land and
// curves. It relies on the picture of an earlier drawMapScreen with the same view; after a move or
// zoom the full drawing is needed.
void drawPlaceChange(MappaState& state) {
    platform::Machine& m = state.frame.machine;
    m.setViewport(mapLeft, mapTop, mapLeft + mapWidth - 1, mapTop + mapHeight - 1);
    // The old mark must go before drawChosenMark, which discards the pixels kept from under it.
    eraseCrossMark(m, state.crossUnder);
    drawChosenMark(state);
    m.resetViewport();
    drawPlacePanel(state);
    // The frames are repeated because the panel's text has just been printed over their lines.
    drawPanelFrames(m);
}

// Uses only the failure lines of the state and neither the path nor the view, so it also works
// when no path could be read.
void drawFailureScreen(MappaState& state) {
    platform::Machine& m = state.frame.machine;
    m.setColour(Colour::white, Colour::black);
    m.clearScreen();
    std::string title = " The map of the eclipse";
    title.resize(80, ' ');
    printAt(m, 1, 1, title, Colour::yellow, Colour::black);
    m.box(60, 150, 580, 300, static_cast<int>(Colour::lightRed), false);
    // The row is raised before each line is printed, so the reasons start at row 13 and row 12
    // stays blank under the message.
    int row = 12;
    printAt(m, 11, 10, "The map cannot be drawn.", Colour::lightRed, Colour::black);
    for (const std::string& line : state.failure) {
        printAt(m, ++row, 10, line.substr(0, 66), Colour::white, Colour::black);
    }
    printAt(m, 30, 1,
            " F1 help  Esc menu                                                              ",
            Colour::black, Colour::lightGrey);
}

} // namespace vesk::outside
