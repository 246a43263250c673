// The Save command: the Save dialog, then the report of the window as it stands.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "engine/messages.h"
#include "report/report.h"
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

    ReportState report;
    report.Lbl_gasA = Lbl_gasA->text();
    report.Lbl_prs = Lbl_prs->text();
    report.Lbl_unit_prs = Lbl_unit_prs->text();
    report.Lbl_tmp = Lbl_tmp->text();
    report.Lbl_unit_tmp = Lbl_unit_tmp->text();
    report.Lbl_lng = Lbl_lng->text();
    report.Lbl_unit_lng = Lbl_unit_lng->text();
    report.Lbl_gasB = Lbl_gasB->text();
    for (int i = 0; i < 7; ++i) {
        report.Chk_rslt[i] = Chk_rslt[i]->text();
        if (Lbl_unit_rslt[i] != nullptr) report.Unit_rslt[i] = Lbl_unit_rslt[i]->text();
    }
    for (int i = 0; i < 3; ++i) report.Txt_cndt[i] = Txt_cndt[i]->text();
    auto name_of = [this](int index) {
        if (index < 0 || index >= GasTable::kSlots) return QString();
        return QString::fromStdString(state_.gas.records[static_cast<size_t>(index)].Gas_name);
    };
    report.Gas_a_name = name_of(state_.Gas_a);
    report.Gas_b_name = name_of(state_.Gas_b);
    report.Flg_kn = state_.settings.Flg_kn;
    report.Flg_vis = state_.settings.Flg_vis;
    report.Flg_dif = state_.settings.Flg_dif;
    report.result = rslt_;
    if (const auto failure = Save_rslt(*path, Report_lines(report, forms::Platform().clock()))) {
        forms::Show_msg(*failure, QString::fromUtf8(msg::kTitleError), MsgIcon::Error);
    }
}

}  // namespace velmora
