#include "plot/nearest_point.h"

#include <cmath>

#include "engine/exact/exact_math.h"

namespace velmora {

size_t Nearest_point(const std::vector<double>& pressures, double pressure) {
    const size_t n = pressures.size();
    if (n < 2) return 0;
    auto distance = [&](size_t i) { return std::fabs(exact::Log(pressures[i] / pressure)); };
    // The first point at or past `pressure` in sweep order. Before it the distance does not
    // grow from point to point, from it on it does not shrink (a quotient and its logarithm,
    // both correctly rounded, keep the order of the pressures).
    const bool rising = pressures.back() >= pressures.front();
    size_t lo = 0, hi = n;
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        const bool past = rising ? pressures[mid] >= pressure : pressures[mid] <= pressure;
        if (past)
            hi = mid;
        else
            lo = mid + 1;
    }
    if (lo == 0) return 0;
    // The nearest before it, and the first of the points as near as that one.
    size_t before = lo - 1;
    const double near_before = distance(before);
    while (before > 0 && distance(before - 1) == near_before) --before;
    return lo < n && distance(lo) < near_before ? lo : before;
}

}  // namespace velmora
