// The module velmora-calc loads for what needs Qt: the report and a CP932 database's text.
#include <QtGlobal>

#include "cli/report_text.h"
#include "gasdb/db_cp932.h"

// C linkage keeps the exported name unmangled, so it can be looked up by symbol at run time; 0
// means success.
extern "C" Q_DECL_EXPORT int velmora_calc_report(const velmora::CalcRequest& request,
                                                 const velmora::GasTable& table,
                                                 const velmora::Calculation& done,
                                                 const velmora::cli::ReportTime& now,
                                                 std::string& text) {
    // The reason for a failure ends here, since the signature hands back only the status.
    std::string error;
    return velmora::cli::Report_text(request, table, done, now, text, error) ? 0 : 1;
}

extern "C" Q_DECL_EXPORT int velmora_calc_cp932(std::string_view bytes, std::string& text) {
    const std::optional<std::string> decoded = velmora::Cp932_to_utf8(bytes);
    // Returning before the assignment leaves the caller's text as it was on failure.
    if (!decoded) return 1;
    text = *decoded;
    return 0;
}
