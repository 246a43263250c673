// The Save command: the Save dialog, then the report of the window as it stands; and when it can
// be chosen, with the Graph command beside it.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "report/report.h"
#include "report/report_state.h"
#include "ui/forms.h"
#include "ui/frm_main.h"

namespace velmora {

void FrmMain::mfile_save_Click() {
    forms::SaveRequest request;
    request.filters = {QString::fromUtf8("テキスト(*.txt)"), QString::fromUtf8("すべて(*.*)")};
    request.filter_index = 1;
    request.default_suffix = QStringLiteral("txt");
    request.confirm_overwrite = true;
    request.initial_path = last_save_path_;
    const std::optional<QString> path = forms::Platform().save_dialog(this, request);
    if (!path) return;
    last_save_path_ = *path;

    ReportCaptions captions;
    captions.Lbl_gasA = Lbl_gasA->text();
    captions.Lbl_prs = Lbl_prs->text();
    captions.Lbl_unit_prs = Lbl_unit_prs->text();
    captions.Lbl_tmp = Lbl_tmp->text();
    captions.Lbl_unit_tmp = Lbl_unit_tmp->text();
    captions.Lbl_lng = Lbl_lng->text();
    captions.Lbl_unit_lng = Lbl_unit_lng->text();
    captions.Lbl_gasB = Lbl_gasB->text();
    for (int i = 0; i < 7; ++i) {
        captions.Chk_rslt[i] = Chk_rslt[i]->text();
        if (Lbl_unit_rslt[i] != nullptr) captions.Unit_rslt[i] = Lbl_unit_rslt[i]->text();
    }
    // The results kept from the last calculation, with the texts and items as they stand.
    const ReportState report = Report_state_of(captions, Calc_request(), state_.gas, rslt_);
    if (const auto failure = Save_rslt(*path, Report_lines(report, forms::Platform().clock())))
        forms::Show_msg(*failure);
}

// The plot shows what a report would write: it is there exactly when Save is.
void FrmMain::Set_save_enabled(bool on) {
    mfile_save->setEnabled(on);
    mcalc_graph->setEnabled(on);
}

}  // namespace velmora
