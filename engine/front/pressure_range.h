// A range of pressures as the plot and `velmora-calc --sweep` take one: its two ends as
// typed and its number of points, and the one check both front ends make of it.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/refusal.h"

namespace velmora {

struct SweepRange {  // pressures as typed, in the unit of the request
    std::string from, to;
    long long count = 0;
};

// The parts of a range, in the order they are checked: its lower end, its upper end, its count.
enum RangeBox : int { kRangeFrom = 0, kRangeTo = 1, kRangeCount = 2 };

inline constexpr long long kFewestRangePoints = 2;
inline constexpr long long kAnyRangePoints = std::numeric_limits<long long>::max();

// "圧力の下限", "圧力の上限", "点数".
const char* Range_box_name(int box);

// Nullopt for a usable range: each end a pressure the pressure box takes (the same title and
// message for an empty, a non-numeric, an overflowing or an out-of-range text), two ends that
// differ as the sweep reads them, and from kFewestRangePoints to `most_points` points. Else the
// refusal of the first part at fault, in box order (its box a RangeBox), its message followed
// by " (NAME)".
std::optional<Refusal> Check_pressure_range(const SweepRange& range,
                                            long long most_points = kAnyRangePoints);

// The count as typed in a box: blanks around a decimal integer. Sets `count` and returns
// nullopt, or the refusal of the count box as Check_pressure_range words it.
std::optional<Refusal> Read_range_count(std::string_view text, long long& count);

}  // namespace velmora
