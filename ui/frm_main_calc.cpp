// The Calculate command: clear, ask the watch, run the one calculation routine on the
// window's texts, items and gases, and show every result of an item that is on.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <exception>

#include "engine/front/boundaries.h"
#include "engine/front/calculate.h"
#include "engine/text/display_format.h"
#include "ui/dilute_mark.h"
#include "ui/forms.h"
#include "ui/frm_main.h"

namespace velmora {

namespace {

QString Shown(float value) { return QString::fromStdString(Format_result(value)); }

}  // namespace

void FrmMain::mcalc_execution_Click() { Cmd_calc_Click(); }

CalcRequest FrmMain::Calc_request() const {
    const Settings& s = state_.settings;
    CalcRequest request;
    for (int i = 0; i < 3; ++i) {
        request.input.text[i] = Txt_cndt[i]->text().toStdString();
        request.input.enabled[i] = Txt_cndt[i]->isEnabled();
    }
    request.Unit_prs = s.Unit_prs;
    request.Unit_tmp = s.Unit_tmp;
    request.knudsen_on = s.Flg_kn == 1;
    request.viscosity_on = s.Flg_vis == 1;
    request.diffusion_on = s.Flg_dif == 1;
    request.gas_a = state_.Gas_a;
    request.gas_b = state_.Gas_b;
    return request;
}

// The mean free path and what follows from it (mean free time, collision frequency, Knudsen
// number, regime) are marked when the path is shorter than the dilute-gas limit; the speed,
// viscosity and diffusion come from the model alone.
void FrmMain::Mark_dilute_limit(const CalcRequest& request, const Calculation& done) {
    const auto limit = Dilute_limit(state_.gas.records[static_cast<size_t>(request.gas_a)],
                                    done.cndt, done.output.result.Rslt_path);
    if (!limit || !limit->Outside()) return;
    const QString why = QString::fromStdString(Dilute_limit_text(*limit));
    for (int i : {kPath, kMft, kColfrq}) forms::Mark_dilute(Txt_rslt[i], why);
    if (request.knudsen_on) {
        forms::Mark_dilute(Txt_rslt[kKn], why);
        forms::Mark_dilute(Lbl_regime, why);
    }
}

void FrmMain::Cmd_calc_Click() {
    try {
        // A fresh start, unless the database changed on disk.
        Clear_rslt();
        Check_db();
        if (db_locked_) return;
    } catch (const std::exception& e) {
        forms::Show_failure(e);
        return;
    }

    const CalcRequest request = Calc_request();
    const CalcOutcome outcome = Calculate(state_.gas, request);
    if (!outcome.ok()) {
        const Refusal& rejected = outcome.refusal();
        if (outcome.converted()) cndt_ = *outcome.converted();
        forms::Show_msg(rejected.message);
        if (rejected.box >= 0) {
            QLineEdit* box = Txt_cndt[rejected.box];
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
        }
        return;
    }
    const Calculation& done = outcome.calculation();
    cndt_ = done.cndt;

    // A result that this run did not compute keeps the value of the last run that did:
    // the report of an item switched on later writes that value.
    const CalcResult previous = rslt_;
    rslt_ = done.output.result;
    if (!request.knudsen_on) rslt_.Rslt_kn = previous.Rslt_kn;
    if (!request.diffusion_on) rslt_.Rslt_dif = previous.Rslt_dif;

    // The results of the items that are on.
    for (int i = kPath; i < kKn; ++i) Txt_rslt[i]->setText(Shown(rslt_.At(i)));
    if (request.knudsen_on) {
        Txt_rslt[kKn]->setText(Shown(rslt_.Rslt_kn));
        forms::Set_caption(Lbl_regime, QString::fromUtf8(Regime_caption(done.output.regime)));
    }
    if (request.viscosity_on) Txt_rslt[kVis]->setText(Shown(rslt_.Rslt_vis));
    if (request.diffusion_on) {
        forms::Set_caption(Chk_rslt[kDif], QString::fromUtf8(done.diffusion_caption));
        Txt_rslt[kDif]->setText(Shown(rslt_.Rslt_dif));
    }
    Mark_dilute_limit(request, done);
    // There is now a report to save, and a calculation to plot.
    Set_save_enabled(true);
    Announce_results();
    Follow_plot(request);
}

}  // namespace velmora
