// velmora-calc's side of the Qt module: the report and the CP932 converter, each loaded from
// the program's folder the first time a command needs it.
#include <cstdio>

#include "cli/report_text.h"
#include "gasdb/db_cp932.h"
#include "platform/module.h"
#include "platform/process.h"

namespace velmora {

namespace {

void* Entry(const char* symbol, std::string& error) {
    return Module_symbol(Program_folder_utf8() + cli::kCalcQtModule, symbol, error);
}

}  // namespace

std::optional<std::string> Cp932_to_utf8(std::string_view bytes) {
    std::string error;
    const auto decode = reinterpret_cast<cli::Cp932Decoder>(Entry(cli::kCalcCp932, error));
    // Without its converter the file cannot be read, as a file that is not CP932 cannot.
    if (decode == nullptr) return std::nullopt;
    std::string text;
    if (decode(bytes, text) != 0) return std::nullopt;
    return text;
}

namespace cli {

bool Report_text(const CalcRequest& request, const GasTable& table, const Calculation& done,
                 const ReportTime& now, std::string& text, std::string& error) {
    const auto make = reinterpret_cast<ReportMaker>(Entry(kCalcReport, error));
    if (make == nullptr) return false;
    return make(request, table, done, now, text) == 0;
}

}  // namespace cli

}  // namespace velmora
