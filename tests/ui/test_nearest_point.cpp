// The point the read-out and the cursor go to: the nearest on the log scale and, of equally near
// ones, the first, over sweeps that rise, fall, hold equal neighbours (a narrow range of many
// points, whose six-digit texts repeat) or a single point, as a look at every point finds it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/exact/exact_math.h"
#include "plot/nearest_point.h"

namespace velmora {
namespace {

size_t Every_point(const std::vector<double>& pressures, double pressure) {
    size_t best = 0;
    for (size_t i = 1; i < pressures.size(); ++i) {
        if (std::fabs(exact::Log(pressures[i] / pressure)) <
            std::fabs(exact::Log(pressures[best] / pressure)))
            best = i;
    }
    return best;
}

// `count` pressures from `from` to `to` evenly in the logarithm, rounded to six digits as the
// sweep's texts are.
std::vector<double> Sweep_of(double from, double to, int count) {
    std::vector<double> p;
    for (int i = 0; i < count; ++i) {
        const double v = from * std::pow(to / from, count > 1 ? double(i) / (count - 1) : 0.0);
        char text[32];
        std::snprintf(text, sizeof text, "%.5e", v);
        p.push_back(std::strtod(text, nullptr));
    }
    return p;
}

TEST(NearestPoint, IsThePointALookAtEveryPointFinds) {
    const std::vector<std::vector<double>> sweeps = {
        Sweep_of(1e-6, 1e6, 121),    Sweep_of(1e6, 1e-6, 121),       Sweep_of(1e-3, 1e3, 10000),
        Sweep_of(1.0, 1.00002, 200),                         // texts repeat
        Sweep_of(1.00002, 1.0, 200), Sweep_of(5.0, 5.0, 7),  // all equal
        Sweep_of(3.0, 3.0, 1),       {1.0, 1.0, 2.0, 2.0, 2.0, 4.0}, {4.0, 2.0, 2.0, 1.0},
    };
    for (const auto& s : sweeps) {
        std::vector<double> at = {1e-9, 1e9};
        // Every point of a short sweep, every 37th of a long one.
        const size_t step = s.size() > 500 ? 37 : 1;
        for (size_t i = 0; i < s.size(); i += step) {
            at.push_back(s[i]);                       // on a point
            at.push_back(std::nextafter(s[i], 0.0));  // a hair either side
            at.push_back(std::nextafter(s[i], 1e300));
            if (i + 1 < s.size()) {
                at.push_back(std::sqrt(s[i] * s[i + 1]));  // half way on the log scale
                at.push_back(s[i] + (s[i + 1] - s[i]) / 3);
            }
        }
        for (double p : at) {
            ASSERT_EQ(Nearest_point(s, p), Every_point(s, p))
                << "pressure " << p << " over " << s.size() << " points from " << s.front();
        }
    }
}

}  // namespace
}  // namespace velmora
