// Tracing curves through time; see curve_tracing.hpp.
#include "eclipse_geometry/curve_tracing.hpp"

#include <cmath>

namespace vesk::eclipse {

namespace {

/// Halvings of a step at most, where a place moves fast or changes.
constexpr int deepestHalving = 24;

/// A sample of a pair.
struct PairSample {
    double t = 0;
    TracedPlace first, second;
};

PairSample sampleOf(double t, const std::pair<TracedPlace, TracedPlace>& pair) {
    return {t, pair.first, pair.second};
}

/// The instant within (inside, outside) where something found at `inside`
/// and not at `outside` ends, to finestHours: the last instant it is found.
template <typename Found>
double lastFound(const Found& found, double inside, double outside, double finest) {
    while (std::fabs(outside - inside) > finest) {
        const double mid = (inside + outside) / 2;
        (found(mid) ? inside : outside) = mid;
    }
    return inside;
}

/// Samples between a and b (both found) appended to `out` (b last), halving
/// where the places jump or change whether they are kept.
void refinePair(const PairAt& pairAt, const PairSample& a, const PairSample& b,
                const TracingSteps& steps, int depth, std::vector<PairSample>& out) {
    const bool far = mapDistance(a.first.place, b.first.place) > steps.largestDegrees ||
                     mapDistance(a.second.place, b.second.place) > steps.largestDegrees;
    const bool changes = a.first.kept != b.first.kept || a.second.kept != b.second.kept;
    if ((far || changes) && depth < deepestHalving && b.t - a.t > steps.finestHours) {
        const double mid = (a.t + b.t) / 2;
        if (const auto pair = pairAt(mid)) {
            const PairSample m = sampleOf(mid, *pair);
            refinePair(pairAt, a, m, steps, depth + 1, out);
            refinePair(pairAt, m, b, steps, depth + 1, out);
            return;
        }
    }
    out.push_back(b);
}

/// One stretch of a pair: its samples, and whether it meets itself at each end.
struct PairStretch {
    std::vector<PairSample> samples;
    bool meetsAtStart = false, meetsAtEnd = false;
};

/// The lines of one stretch: the first places forward then the second
/// backward, in runs of kept places.
void linesOfStretch(const PairStretch& s, std::vector<GeoLine>& lines) {
    struct Node {
        GeoPoint place;
        bool kept;
        bool cutBefore; ///< no line joins it to the node before
    };
    std::vector<Node> ring;
    for (const PairSample& p : s.samples) {
        ring.push_back({p.first.place, p.first.kept, false});
    }
    for (auto it = s.samples.rbegin(); it != s.samples.rend(); ++it) {
        ring.push_back({it->second.place, it->second.kept, false});
    }
    ring[s.samples.size()].cutBefore = !s.meetsAtEnd;
    std::vector<GeoLine> runs;
    bool open = false;
    for (const Node& n : ring) {
        if (!n.kept || n.cutBefore) {
            open = false;
        }
        if (n.kept) {
            if (!open) {
                runs.emplace_back();
                open = true;
            }
            runs.back().push_back(n.place);
        }
    }
    const bool wraps = s.meetsAtStart && ring.front().kept && ring.back().kept;
    if (wraps && runs.size() == 1 && runs.front().size() == ring.size()) {
        runs.front().push_back(runs.front().front()); // a closed loop
    } else if (wraps && runs.size() > 1) {
        GeoLine& last = runs.back();
        last.insert(last.end(), runs.front().begin(), runs.front().end());
        runs.front() = std::move(last);
        runs.pop_back();
    }
    for (GeoLine& run : runs) {
        if (run.size() >= 2) {
            lines.push_back(std::move(run));
        }
    }
}

} // namespace

double mapDistance(const GeoPoint& a, const GeoPoint& b) {
    const double dLongitude = std::remainder(b.longitude - a.longitude, 360.0);
    return std::hypot(b.latitude - a.latitude, dLongitude);
}

std::vector<GeoLine> tracePair(const PairAt& pairAt, double fromHours, double toHours,
                               const TracingSteps& steps) {
    const auto found = [&](double t) { return pairAt(t).has_value(); };
    std::vector<PairStretch> stretches;
    const int count =
        std::max(1, static_cast<int>(std::ceil((toHours - fromHours) / steps.coarseHours)));
    std::optional<PairSample> last;
    double lastT = fromHours;
    for (int i = 0; i <= count; ++i) {
        const double t = fromHours + (toHours - fromHours) * i / count;
        const auto pair = pairAt(t);
        if (pair && !last) {
            // The pair appears: from the instant it is first found.
            PairStretch s;
            double start = t;
            if (i > 0) {
                start = lastFound(found, t, lastT, steps.finestHours);
                s.meetsAtStart = true;
            }
            s.samples.push_back(sampleOf(start, *pairAt(start)));
            stretches.push_back(std::move(s));
            last = stretches.back().samples.back();
        }
        if (pair) {
            const PairSample now = sampleOf(t, *pair);
            if (now.t > last->t) {
                refinePair(pairAt, *last, now, steps, 0, stretches.back().samples);
            }
            last = now;
        } else if (last) {
            // The pair vanishes: up to the last instant it is found.
            const double end = lastFound(found, last->t, t, steps.finestHours);
            if (end > last->t) {
                refinePair(pairAt, *last, sampleOf(end, *pairAt(end)), steps, 0,
                           stretches.back().samples);
            }
            stretches.back().meetsAtEnd = true;
            last.reset();
        }
        lastT = t;
    }
    std::vector<GeoLine> lines;
    for (const PairStretch& s : stretches) {
        linesOfStretch(s, lines);
    }
    return lines;
}

std::vector<TracedStretch> tracePlace(const PlaceAt& placeAt, double fromHours, double toHours,
                                      const TracingSteps& steps) {
    const auto found = [&](double t) { return placeAt(t).has_value(); };
    std::vector<TracedStretch> stretches;
    const int count =
        std::max(1, static_cast<int>(std::ceil((toHours - fromHours) / steps.coarseHours)));
    // Appends samples between the last one and (t, p), halving where the place jumps.
    const auto refine = [&](auto& self, double ta, GeoPoint pa, double tb, GeoPoint pb,
                            int depth) -> void {
        if (mapDistance(pa, pb) > steps.largestDegrees && depth < deepestHalving &&
            tb - ta > steps.finestHours) {
            const double mid = (ta + tb) / 2;
            if (const auto pm = placeAt(mid)) {
                self(self, ta, pa, mid, *pm, depth + 1);
                self(self, mid, *pm, tb, pb, depth + 1);
                return;
            }
        }
        stretches.back().hours.push_back(tb);
        stretches.back().places.push_back(pb);
    };
    bool inside = false;
    double lastT = fromHours;
    for (int i = 0; i <= count; ++i) {
        const double t = fromHours + (toHours - fromHours) * i / count;
        const std::optional<GeoPoint> p = placeAt(t);
        if (p && !inside) {
            TracedStretch s;
            double start = t;
            if (i > 0) {
                start = lastFound(found, t, lastT, steps.finestHours);
                s.beginsAtEdge = true;
            }
            s.hours.push_back(start);
            s.places.push_back(*placeAt(start));
            stretches.push_back(std::move(s));
            inside = true;
        }
        if (p) {
            TracedStretch& s = stretches.back();
            if (t > s.hours.back()) {
                refine(refine, s.hours.back(), s.places.back(), t, *p, 0);
            }
        } else if (inside) {
            TracedStretch& s = stretches.back();
            const double end = lastFound(found, s.hours.back(), t, steps.finestHours);
            if (end > s.hours.back()) {
                refine(refine, s.hours.back(), s.places.back(), end, *placeAt(end), 0);
            }
            stretches.back().endsAtEdge = true;
            inside = false;
        }
        lastT = t;
    }
    return stretches;
}

} // namespace vesk::eclipse
