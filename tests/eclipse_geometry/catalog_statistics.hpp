// Spreads of differences from a catalog: median, 90% and worst of their
// sizes, with the worst case named, and the share within a bound.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace vesk::eclipse::testing {

struct Difference {
    double value = 0;
    std::string label;
};

struct Spread {
    std::size_t count = 0;
    double median = 0, p90 = 0, worst = 0;
    std::string worstLabel;
};

inline Spread spreadOf(std::vector<Difference> d) {
    Spread s;
    s.count = d.size();
    if (d.empty()) {
        return s;
    }
    for (Difference& x : d) {
        x.value = std::fabs(x.value);
    }
    std::sort(d.begin(), d.end(),
              [](const Difference& a, const Difference& b) { return a.value < b.value; });
    s.median = d[d.size() / 2].value;
    s.p90 = d[d.size() * 9 / 10].value;
    s.worst = d.back().value;
    s.worstLabel = d.back().label;
    return s;
}

/// The share of the differences whose size is at most `bound`.
inline double shareWithin(const std::vector<Difference>& d, double bound) {
    const auto n = std::count_if(d.begin(), d.end(),
                                 [&](const Difference& x) { return std::fabs(x.value) <= bound; });
    return d.empty() ? 0.0 : static_cast<double>(n) / static_cast<double>(d.size());
}

/// The labels of the differences beyond `bound`, with their values.
inline std::string beyond(const std::vector<Difference>& d, double bound) {
    std::string text;
    char value[32];
    for (const Difference& x : d) {
        if (std::fabs(x.value) > bound) {
            std::snprintf(value, sizeof value, " %+.3f", x.value);
            text += "  " + x.label + value + "\n";
        }
    }
    return text;
}

inline void report(const char* what, const std::vector<Difference>& d, double bound) {
    const Spread s = spreadOf(d);
    std::printf("%-24s %4zu: median %.4f  90%% %.4f  worst %.4f (%s); within %g: %.1f%%\n", what,
                s.count, s.median, s.p90, s.worst, s.worstLabel.c_str(), bound,
                100 * shareWithin(d, bound));
}

} // namespace vesk::eclipse::testing
