// What velmora-calc asks of the toolkit's side: the text report (built by the window's own
// report code) and a CP932 database's text. Both come from the module kCalcQtModule beside the
// program, loaded only by a command that needs one, so that every other command starts
// without Qt; a build without the module links the same code in.
#pragma once

#include <string>
#include <string_view>

#include "engine/front/calculate.h"

namespace velmora::cli {

// A local date and time, as the report's date line shows it.
struct ReportTime {
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The report of one calculation, as the window saves it, each line ending in "\n"; false and
// the reason in `error` when the report cannot be made (its module cannot be loaded).
bool Report_text(const CalcRequest& request, const GasTable& table, const Calculation& done,
                 const ReportTime& now, std::string& text, std::string& error);

// The module's entry points, resolved by these names.
using ReportMaker = int (*)(const CalcRequest& request, const GasTable& table,
                            const Calculation& done, const ReportTime& now, std::string& text);
using Cp932Decoder = int (*)(std::string_view bytes, std::string& text);
inline constexpr const char* kCalcReport = "velmora_calc_report";
inline constexpr const char* kCalcCp932 = "velmora_calc_cp932";
inline constexpr const char* kCalcQtModule = VELMORA_CALC_QT_MODULE;

}  // namespace velmora::cli
