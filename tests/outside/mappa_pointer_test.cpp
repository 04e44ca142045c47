// Pointing anywhere on MAPPA's map: Tab gives the arrows to the cross (4
// pixels a press) and the panel follows it, Enter sets the point, a left
// click sets it where the mouse is used, "S" goes back to the site; a point
// inside the path shows its duration, one outside the partial region has
// no eclipse. Run through the headless runner on the eclipse of 2024.
#include "outside/mappa/map_view.hpp"
#include "tests/outside/mappa_run.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace vesk::outside {
namespace {

using testsupport::ProgramRun;

const char* const rome = "12.5,41.9,\"ROMA                \"";
const double dallasLatitude = 32.78, dallasLongitude = -96.80;

/// The map at x4 over Mexico and Texas: zoomed twice about the path's
/// longitude, moved north twice.
const std::string overTexas = "++{Up}{Up}";

struct Place {
    double latitude = 0, longitude = 0;
};

/// The latitude and longitude after the first blank of the panel's first
/// row ("Cross: 22°30'N 104°07'W ..."), as it shows them.
Place placeOnPanel(const ProgramRun& r) {
    const std::string title = r.line(22).substr(33);
    int latD = 0, latM = 0, lonD = 0, lonM = 0;
    char ns = 0, ew = 0;
    const std::size_t at = title.find(' ');
    EXPECT_EQ(std::sscanf(title.c_str() + at, " %d\u00b0%d'%c %d\u00b0%d'%c", &latD, &latM, &ns,
                          &lonD, &lonM, &ew),
              6)
        << title;
    Place p;
    p.latitude = (latD + latM / 60.0) * (ns == 'S' ? -1 : 1);
    p.longitude = (lonD + lonM / 60.0) * (ew == 'W' ? -1 : 1);
    return p;
}

std::string repeated(const std::string& key, long times) {
    std::string keys;
    for (long i = 0; i < times; ++i) {
        keys += key;
    }
    return keys;
}

/// Pixels per degree of the map at x4.
const double scale = mapWidth / 360.0 * 4;

/// The arrows that take the cross from where Tab put it to Dallas.
std::string arrowsToDallas() {
    const ProgramRun start = runMappa(eclipse2024, rome, overTexas + "{Tab}");
    EXPECT_EQ(start.text(22, 34, 7), "Cross: ");
    const Place p = placeOnPanel(start);
    const long right = std::lround((dallasLongitude - p.longitude) * scale / 4);
    const long down = std::lround((p.latitude - dallasLatitude) * scale / 4);
    return repeated(right >= 0 ? "{Right}" : "{Left}", std::labs(right)) +
           repeated(down >= 0 ? "{Down}" : "{Up}", std::labs(down));
}

TEST(MappaPointer, TheCrossFollowsTheArrowsAndEnterSetsThePointOnDallas) {
    const std::string arrows = arrowsToDallas();
    // While the cross moves, the panel is the cross's, and the key line says
    // what the keys do now.
    const ProgramRun moving = runMappa(eclipse2024, rome, overTexas + "{Tab}" + arrows);
    EXPECT_EQ(moving.text(22, 34, 7), "Cross: ");
    EXPECT_EQ(moving.line(30).rfind(" \u2190\u2191\u2192\u2193 move the cross", 0), 0u);
    Place p = placeOnPanel(moving);
    EXPECT_NEAR(p.latitude, dallasLatitude, 2.0 / scale + 0.02);
    EXPECT_NEAR(p.longitude, dallasLongitude, 2.0 / scale + 0.02);
    EXPECT_EQ(moving.text(23, 34, 12), "at sea level");
    EXPECT_EQ(moving.text(22, 68, 12), "L.T.=U.T.-6h");

    // Enter sets it: the point stays, the arrows move the map again.
    const ProgramRun set = runMappa(eclipse2024, rome, overTexas + "{Tab}" + arrows + "{Enter}",
                                    "map_2024_point_dallas.png");
    EXPECT_EQ(set.text(22, 34, 7), "Point: ");
    p = placeOnPanel(set);
    EXPECT_NEAR(p.latitude, dallasLatitude, 2.0 / scale + 0.02);
    EXPECT_EQ(set.text(30, 1, 7), " Z path");
    // Dallas is in the path: its totality, its five contacts, all seen.
    EXPECT_EQ(set.text(23, 65, 9), "Totality ");
    EXPECT_GT(std::stoi(set.text(23, 74, 1)), 2); // about 3m 50s
    const char* labels[] = {"C1 ", "C2 ", "Max", "C3 ", "C4 "};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(set.text(24 + i, 34, 3), labels[i]);
        EXPECT_EQ(set.foreground(24 + i, 34), 11);
    }
    EXPECT_EQ(set.text(29, 34, 19), "Maximum: magnitude ");
    // Central Time: C2 about 13:40 local, 18:40 U.T.
    EXPECT_EQ(set.text(25, 42, 3), "12:");
    EXPECT_EQ(set.text(25, 51, 3), "18:");

    // Moving the map keeps the point; S goes back to the site.
    const ProgramRun moved =
        runMappa(eclipse2024, rome, overTexas + "{Tab}" + arrows + "{Enter}{Left}");
    EXPECT_EQ(moved.text(22, 34, 7), "Point: ");
    const ProgramRun back =
        runMappa(eclipse2024, rome, overTexas + "{Tab}" + arrows + "{Enter}{Left}S");
    EXPECT_EQ(back.text(22, 34, 14), "Site (+): ROMA");
    EXPECT_EQ(back.text(24, 34, 22), "Not visible from here:");
}

TEST(MappaPointer, TabOrEscGiveTheArrowsBackWithoutSettingThePoint) {
    for (const char* leave : {"{Tab}", "{Esc}"}) {
        const ProgramRun r =
            runMappa(eclipse2024, rome, overTexas + "{Tab}{Left}{Left}" + leave + "{Left}");
        EXPECT_EQ(r.status, "waiting") << leave; // Esc left the cross, not the map
        EXPECT_EQ(r.text(22, 34, 14), "Site (+): ROMA") << leave;
        EXPECT_EQ(r.text(30, 1, 7), " Z path") << leave;
    }
    // Esc with the cross gone leaves the map for the menu.
    const ProgramRun left = runMappa(eclipse2024, rome, "{Tab}{Esc}{Esc}");
    EXPECT_EQ(left.status, "started: menu");
}

TEST(MappaPointer, APointOutsideThePartialRegionHasNoEclipse) {
    // From Rome's place on the whole world straight down: the cross stops at
    // the map's bottom edge, in the southern ocean.
    const ProgramRun r = runMappa(eclipse2024, rome, "{Tab}" + repeated("{Down}", 100) + "{Enter}");
    EXPECT_EQ(r.text(22, 34, 7), "Point: ");
    EXPECT_LT(placeOnPanel(r).latitude, -85);
    EXPECT_EQ(r.text(24, 34, 44), "No eclipse here: the Moon passes the Sun by.");
    EXPECT_EQ(r.foreground(24, 34), 12);
}

TEST(MappaPointer, ALeftClickSetsThePointWhereTheMouseIsUsed) {
    // The pixel of Dallas from the cross's place at the map's centre.
    const ProgramRun start = runMappa(eclipse2024, rome, overTexas + "{Tab}");
    const Place centre = placeOnPanel(start);
    const long x =
        std::lround(mapLeft + mapWidth / 2 + (dallasLongitude - centre.longitude) * scale);
    const long y = std::lround(mapTop + mapHeight / 2 - (dallasLatitude - centre.latitude) * scale);
    // The mouse moved there, pressed and let go.
    const std::string at = "{Mouse " + std::to_string(x) + " " + std::to_string(y);
    const std::string click = at + " 0}" + at + " 1}" + at + " 0}";

    const ProgramRun clicked =
        runMappa(eclipse2024, rome, overTexas + click, MappaRunOptions{"", true});
    EXPECT_EQ(clicked.text(22, 34, 7), "Point: ");
    const Place p = placeOnPanel(clicked);
    EXPECT_NEAR(p.latitude, dallasLatitude, 0.3);
    EXPECT_NEAR(p.longitude, dallasLongitude, 0.3);
    EXPECT_EQ(clicked.text(23, 65, 9), "Totality ");
    // A click outside the map chooses nothing; S goes back to the site.
    const ProgramRun panelClick =
        runMappa(eclipse2024, rome,
                 overTexas + click + "{Mouse 400 420 0}{Mouse 400 420 1}{Mouse 400 420 0}",
                 MappaRunOptions{"", true});
    EXPECT_EQ(placeOnPanel(panelClick).latitude, p.latitude);
    const ProgramRun back =
        runMappa(eclipse2024, rome, overTexas + click + "S", MappaRunOptions{"", true});
    EXPECT_EQ(back.text(22, 34, 14), "Site (+): ROMA");

    // Without the mouse in the site file the same click does nothing.
    const ProgramRun noMouse = runMappa(eclipse2024, rome, overTexas + click);
    EXPECT_EQ(noMouse.text(22, 34, 14), "Site (+): ROMA");
    EXPECT_EQ(noMouse.mouseDriverCalls, 0);
}

} // namespace
} // namespace vesk::outside
