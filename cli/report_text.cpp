// The report through the window's report code (Qt), linked into the module or the program.
#include "cli/report_text.h"

#include <QDateTime>

#include "report/report.h"
#include "report/report_state.h"

namespace velmora::cli {

bool Report_text(const CalcRequest& request, const GasTable& table, const Calculation& done,
                 const ReportTime& now, std::string& text, std::string&) {
    ReportCaptions captions = System_captions(request.Unit_prs, request.Unit_tmp);
    if (request.diffusion_on) captions.Chk_rslt[kDif] = QString::fromUtf8(done.diffusion_caption);
    const ReportState s = Report_state_of(captions, request, table, done.output.result);
    const QDateTime at(QDate(now.year, now.month, now.day),
                       QTime(now.hour, now.minute, now.second));
    for (const QString& line : Report_lines(s, at)) text += line.toStdString() + '\n';
    return true;
}

}  // namespace velmora::cli
