// The report's state from a calculation: the one builder behind the window's Save command and
// `velmora-calc --report`. The front ends differ only in where the captions come from.
#pragma once

#include <array>
#include <cstdint>

#include <QString>

#include "engine/front/calculate.h"
#include "report/report.h"

namespace velmora {

// The window's captions as it shows them at design time, with the unit labels of the units.
ReportCaptions System_captions(std::int16_t Unit_prs, std::int16_t Unit_tmp);

// The texts, items and gases of `request`, the gas names from `table` (none for an index
// outside it), and `result`, the results to write.
ReportState Report_state_of(const ReportCaptions& captions, const CalcRequest& request,
                            const GasTable& table, const CalcResult& result);

}  // namespace velmora
