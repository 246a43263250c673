// nearest_point: the drawn point nearest a pressure on the log scale, which the read-out and
// the keyboard cursor go to.
#pragma once

#include <cstddef>
#include <vector>

namespace velmora {

// The index of the point of `pressures` (in sweep order: rising or falling, equal neighbours
// allowed) nearest `pressure` > 0 on the log scale; of equally near points, the first. The
// same point as a look at every one, found by halving.
size_t Nearest_point(const std::vector<double>& pressures, double pressure);

}  // namespace velmora
