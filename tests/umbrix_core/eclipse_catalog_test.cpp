// Cross-check of the eclipse search against the NASA catalogs of 1701-2200
// (tests/reference). The figures asserted here are those the search gives
// today; each miss, extra and type disagreement is explained below from the
// method itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "astro/delta_t.hpp"
#include "tests/support/reference_table.hpp"
#include "umbrix/core/eclipse_search.hpp"

namespace vesk::umbrix {
namespace {

enum class Kind { penumbral, partial, total, centralTotal, centralAnnular, hybrid, nonCentral };

const char* kindName(Kind k) {
    switch (k) {
    case Kind::penumbral:
        return "penumbral";
    case Kind::partial:
        return "partial";
    case Kind::total:
        return "total";
    case Kind::centralTotal:
        return "central total";
    case Kind::centralAnnular:
        return "central annular";
    case Kind::hybrid:
        return "hybrid";
    case Kind::nonCentral:
        return "non-central total/annular";
    }
    return "?";
}

struct Eclipse {
    double jde = 0; // dynamical time
    double u = 0, magnitude = 0;
    Kind kind = Kind::partial;
    double gamma = 0;
    std::string label; // date as written, for messages
};

/// Catalog rows: year month day time type suffix gamma ... (TD for the Sun,
/// UT for the Moon, which is moved to dynamical time with deltaTForYear).
std::vector<Eclipse> readCatalog(const std::string& file, bool lunar) {
    std::vector<Eclipse> rows;
    for (const reference::Row& f : reference::readTable(file)) {
        const int year = std::stoi(f[0]);
        Eclipse e;
        e.jde = reference::rowJulianDay(f);
        const std::string type = lunar ? f[4] : f[5];
        const std::string suffix = lunar ? f[5] : f[6];
        e.gamma = std::stod(lunar ? f[6] : f[7]);
        if (lunar) {
            e.jde += astro::deltaTForYear(static_cast<float>(year));
            e.kind = type == "N" ? Kind::penumbral : type == "P" ? Kind::partial : Kind::total;
        } else {
            const bool nonCentral = suffix == "+" || suffix == "-";
            e.kind = type == "P"                                  ? Kind::partial
                     : (type == "T" || type == "A") && nonCentral ? Kind::nonCentral
                     : type == "T"                                ? Kind::centralTotal
                     : type == "A"                                ? Kind::centralAnnular
                                                                  : Kind::hybrid;
        }
        e.label = f[0] + "-" + f[1] + "-" + f[2] + " " + type + suffix;
        rows.push_back(e);
    }
    return rows;
}

Kind kindOfType(EclipseType type) {
    switch (type) {
    case EclipseType::penumbralPartial:
        return Kind::penumbral;
    case EclipseType::lunarTotal:
        return Kind::total;
    case EclipseType::totalCentral:
        return Kind::centralTotal;
    case EclipseType::annularCentral:
    case EclipseType::annular:
        return Kind::centralAnnular;
    case EclipseType::annularTotal:
        return Kind::hybrid;
    case EclipseType::partialAnnularNotCentral:
        return Kind::nonCentral;
    default:
        return Kind::partial; // umbral partial, partial with the total phase not central
    }
}

/// The search's eclipses dated 1701-2200.
std::vector<Eclipse> searchCenturies(bool lunar) {
    std::vector<Eclipse> found;
    EclipseSearchState state;
    state.body = lunar ? Body::moon : Body::sun;
    for (int year = 1701; year <= 2200; ++year) {
        searchEclipses(static_cast<float>(year), state);
        for (int i = 0; i < state.eclipseCount; ++i) {
            const EclipseRecord& r = state.eclipseTable[i];
            found.push_back({r.jde, r.u, r.magnitude, kindOfType(r.type), r.gamma,
                             std::to_string(r.year) + "-" + std::to_string(r.month) + "-" +
                                 std::to_string(r.day)});
        }
    }
    return found;
}

struct CrossCheck {
    int catalog = 0, found = 0;
    std::vector<std::string> missed, extra;
    std::map<std::pair<Kind, Kind>, int> types; // (catalog, search) -> count
    std::vector<double> minutes;                // search - catalog, matched pairs
    std::vector<std::string> typeDisagreements;
};

CrossCheck crossCheck(bool lunar, const std::string& file) {
    const std::vector<Eclipse> catalog = readCatalog(file, lunar);
    const std::vector<Eclipse> ours = searchCenturies(lunar);
    CrossCheck result;
    result.catalog = static_cast<int>(catalog.size());
    std::vector<bool> used(ours.size(), false);
    for (const Eclipse& c : catalog) {
        std::size_t best = ours.size();
        for (std::size_t i = 0; i < ours.size(); ++i) {
            if (!used[i] && std::fabs(ours[i].jde - c.jde) <= 1.0 &&
                (best == ours.size() ||
                 std::fabs(ours[i].jde - c.jde) < std::fabs(ours[best].jde - c.jde))) {
                best = i;
            }
        }
        if (best == ours.size()) {
            // The lunation the search examined for this eclipse.
            const double offset = lunar ? 0.5 : 0.0;
            const double k = std::round((c.jde - 2415020.75933) / 29.53058868 - offset) + offset;
            const LunationCircumstances l = lunationCircumstances(k);
            char detail[160];
            std::snprintf(detail, sizeof detail,
                          " gamma %.4f; search gamma %.4f u %.4f limit %.4f sinF %.3f", c.gamma,
                          l.gamma, l.u, 1.5432 + l.u, std::sin(l.f));
            result.missed.push_back(c.label + detail);
            continue;
        }
        used[best] = true;
        ++result.found;
        result.minutes.push_back((ours[best].jde - c.jde) * 1440.0);
        ++result.types[{c.kind, ours[best].kind}];
        if (c.kind != ours[best].kind) {
            result.typeDisagreements.push_back(
                c.label + " gamma " + std::to_string(c.gamma) + ": " + kindName(ours[best].kind) +
                ", gamma " + std::to_string(ours[best].gamma) + " u " +
                std::to_string(ours[best].u) + " mag " + std::to_string(ours[best].magnitude));
        }
    }
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (!used[i]) {
            result.extra.push_back(ours[i].label + " " + kindName(ours[i].kind) + " gamma " +
                                   std::to_string(ours[i].gamma) + " u " +
                                   std::to_string(ours[i].u) + " mag " +
                                   std::to_string(ours[i].magnitude));
        }
    }
    return result;
}

/// Distribution of the time difference search - catalog, minutes.
struct TimeSpread {
    double medianAbs = 0, p90Abs = 0, maxAbs = 0, meanSigned = 0;
};

TimeSpread timeSpread(const std::vector<double>& minutes) {
    std::vector<double> a;
    double sum = 0;
    for (double m : minutes) {
        a.push_back(std::fabs(m));
        sum += m;
    }
    std::sort(a.begin(), a.end());
    return {a[a.size() / 2], a[a.size() * 9 / 10], a.back(), sum / minutes.size()};
}

/// The date part ("1935-1-5") of each label.
std::vector<std::string> dates(const std::vector<std::string>& labels) {
    std::vector<std::string> result;
    for (const std::string& l : labels) {
        result.push_back(l.substr(0, l.find(' ')));
    }
    return result;
}

/// Prints the figures, so that a failing run shows what changed.
void report(const CrossCheck& r) {
    const TimeSpread t = timeSpread(r.minutes);
    std::printf("catalog %d found %d missed %zu extra %zu\n", r.catalog, r.found, r.missed.size(),
                r.extra.size());
    std::printf("|search - catalog| minutes: median %.2f, 90%% %.2f, max %.2f; mean signed %.2f\n",
                t.medianAbs, t.p90Abs, t.maxAbs, t.meanSigned);
    for (const auto& [k, n] : r.types) {
        std::printf("  catalog %-26s search %-26s %d\n", kindName(k.first), kindName(k.second), n);
    }
    for (const std::string& s : r.missed) {
        std::printf("  missed %s\n", s.c_str());
    }
    for (const std::string& s : r.extra) {
        std::printf("  extra %s\n", s.c_str());
    }
    for (const std::string& s : r.typeDisagreements) {
        std::printf("  type %s\n", s.c_str());
    }
}

using TypeCounts = std::map<std::pair<Kind, Kind>, int>;

TEST(EclipseCatalog, SolarEclipses1701To2200) {
    const CrossCheck r = crossCheck(false, "nasa_solar_eclipses_1701_2200.tsv");
    report(r);
    EXPECT_EQ(r.catalog, 1180);
    EXPECT_EQ(r.found, 1179);
    // Physical bound of the misses and extras: only grazing eclipses, whose
    // gamma lies within a few thousandths of the limit 1.5432 + u, can fall on
    // the wrong side of it (the method's gamma differs from the catalog's by
    // up to 0.005 here); any other miss is a fault.
    // Missed: the lunation of 1935 January 5 has gamma -1.5411 with u -0.0046,
    // just beyond the limit 1.5432 + u = 1.5386; the catalog's gamma is -1.5381,
    // a grazing partial eclipse.
    EXPECT_EQ(dates(r.missed), std::vector<std::string>({"1935-1-5"}));
    // Extra: grazing partials inside the method's limit whose real gamma lies
    // outside: 1718 March 31 (gamma -1.5602, u 0.0172, magnitude 0.0003) and
    // 1787 July 14 (gamma -1.5284, u -0.0131, magnitude 0.0034).
    EXPECT_EQ(dates(r.extra), std::vector<std::string>({"1718-3-31", "1787-7-14"}));

    // Type agreement 1168 of 1179. The disagreements all sit at a border of
    // the classification, where the method's gamma or u differs from the
    // catalog's by a few thousandths:
    // - hybrid or not, u against 0 and omega = 0.00464 cos(asin gamma): 1703-1-17
    //   (u -0.00019), 1825-12-9 (u -0.00010) and 2172-10-17 (u -0.00004) come out
    //   total; 1894-4-6 (u 0.00382, omega 0.00379) annular; 1704-11-27 (u 0.00342,
    //   omega 0.00344) and 1948-5-9 (u 0.00421, omega 0.00422) hybrid;
    // - central or not, |gamma| against 0.9972: 1750-7-3 (catalog partial,
    //   gamma -0.9985; method -0.9949) and 2159-1-19 (catalog non-central A+,
    //   0.9974; method 0.9950) come out central annular; 2003-5-31 (catalog
    //   central An, 0.9960; method 0.9984) non-central;
    // - non-central band 0.9972 + |u|: 1957-10-23 (catalog T-, method gamma
    //   -1.0045 beyond 1.0031) partial; 2086-12-6 (catalog partial, gamma
    //   1.0194; method 1.0161 inside 1.0179) non-central.
    const TypeCounts expected = {
        {{Kind::partial, Kind::partial}, 410},
        {{Kind::partial, Kind::centralAnnular}, 1},
        {{Kind::partial, Kind::nonCentral}, 1},
        {{Kind::centralTotal, Kind::centralTotal}, 325},
        {{Kind::centralAnnular, Kind::centralAnnular}, 375},
        {{Kind::centralAnnular, Kind::hybrid}, 2},
        {{Kind::centralAnnular, Kind::nonCentral}, 1},
        {{Kind::hybrid, Kind::centralTotal}, 3},
        {{Kind::hybrid, Kind::centralAnnular}, 1},
        {{Kind::hybrid, Kind::hybrid}, 47},
        {{Kind::nonCentral, Kind::partial}, 1},
        {{Kind::nonCentral, Kind::centralAnnular}, 1},
        {{Kind::nonCentral, Kind::nonCentral}, 11},
    };
    EXPECT_EQ(r.types, expected);
    EXPECT_EQ(dates(r.typeDisagreements),
              std::vector<std::string>({"1703-1-17", "1704-11-27", "1750-7-3", "1825-12-9",
                                        "1894-4-6", "1948-5-9", "1957-10-23", "2003-5-31",
                                        "2086-12-6", "2159-1-19", "2172-10-17"}));

    // Greatest eclipse: the truncated series of the method against the full
    // theory, both in dynamical time. The pins are the measured figures: a
    // change that moves them is either a regression (toward the bound) or an
    // improvement (away from it), to be judged and pinned anew.
    const TimeSpread t = timeSpread(r.minutes);
    EXPECT_NEAR(t.medianAbs, 1.99, 0.005);
    EXPECT_NEAR(t.p90Abs, 4.39, 0.005);
    EXPECT_NEAR(t.maxAbs, 7.03, 0.005);
    EXPECT_NEAR(t.meanSigned, 0.02, 0.005);
    // Physical bound, 8 min: what the method's correction of the mean phase
    // leaves out of the full theory of the phases (Meeus, Astronomical
    // Algorithms, 2nd ed., ch. 49: the terms below 0.0004 day and the 14
    // planetary terms, together at most 0.0033 day = 4.8 min), the rounding
    // of its coefficients to 0.0001 day (0.9 min) and the step from the
    // syzygy to greatest eclipse that the method models only in part.
    EXPECT_LT(t.maxAbs, 8.0);
}

TEST(EclipseCatalog, LunarEclipses1701To2200) {
    const CrossCheck r = crossCheck(true, "nasa_lunar_eclipses_1701_2200.tsv");
    report(r);
    EXPECT_EQ(r.catalog, 1210);
    EXPECT_EQ(r.found, 1186);
    // Physical bound of the misses: only penumbral eclipses beyond the solar
    // limit the search applies to the Moon (|gamma| above 1.5432 + u, a
    // penumbral magnitude below 0.15) may be missed; an umbral one, never.
    // Missed: 24 faint penumbral eclipses (catalog |gamma| 1.533 to 1.592,
    // penumbral magnitude at most 0.12). The search drops a lunation when
    // |gamma| > 1.5432 + u, the limit of a solar eclipse, for the Moon too;
    // each of these has its method gamma beyond that limit (1843-7-11: 1.5460
    // against 1.5450; 1864-10-15: 1.5443 against 1.5365; ...).
    EXPECT_EQ(dates(r.missed),
              std::vector<std::string>({"1702-8-7",  "1712-6-19",  "1752-4-28",  "1781-10-2",
                                        "1839-2-28", "1843-7-11",  "1864-4-22",  "1864-10-15",
                                        "1872-6-21", "1882-10-26", "1893-9-25",  "1933-2-10",
                                        "1951-2-21", "1958-4-4",   "1969-8-27",  "2013-5-25",
                                        "2016-8-18", "2027-7-18",  "2042-10-28", "2060-11-8",
                                        "2096-6-6",  "2107-5-7",   "2147-9-9",   "2194-3-7"}));
    EXPECT_TRUE(r.extra.empty());

    // Type agreement 1177 of 1186. The nine others are umbral magnitudes at a
    // border: catalog totals of umbral magnitude 1.000 to 1.006 that the
    // method puts at 0.992 to 0.999 (1856-10-13, 2015-4-4, 2155-9-11,
    // 2196-7-10) come out partial; catalog umbral partials of magnitude 0.001
    // to 0.007 whose method umbral magnitude is just below 0 (1890-11-26,
    // 1900-6-13, 1988-3-3, 2042-9-29, 2157-2-24) come out penumbral.
    const TypeCounts expected = {
        {{Kind::penumbral, Kind::penumbral}, 421}, {{Kind::partial, Kind::penumbral}, 5},
        {{Kind::partial, Kind::partial}, 401},     {{Kind::total, Kind::partial}, 4},
        {{Kind::total, Kind::total}, 355},
    };
    EXPECT_EQ(r.types, expected);

    // The catalog gives universal time to the minute; it was moved to
    // dynamical time with deltaTForYear, whose difference from the catalog's
    // own Delta T shows in the mean.
    // The pins are the measured figures, as for the Sun.
    const TimeSpread t = timeSpread(r.minutes);
    EXPECT_NEAR(t.medianAbs, 1.50, 0.005);
    EXPECT_NEAR(t.p90Abs, 3.36, 0.005);
    EXPECT_NEAR(t.maxAbs, 6.17, 0.005);
    EXPECT_NEAR(t.meanSigned, -0.41, 0.005);
    // Physical bound, 9.5 min: the 8 min of the solar case, the catalog's
    // whole minutes (0.5 min) and the difference between deltaTForYear and
    // the catalog's own ΔT (under 1 min in 1701-2200, which is what moves the
    // mean).
    EXPECT_LT(t.maxAbs, 9.5);
}

} // namespace
} // namespace vesk::umbrix
