// The Calculate command: clear, ask the watch, check and convert the conditions, run the
// engine and show every result of an item that is on.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <exception>

#include "engine/conditions.h"
#include "engine/display_format.h"
#include "engine/messages.h"
#include "ui/forms.h"
#include "ui/frm_main.h"

namespace velmora {

namespace {

class CommandFailure : public std::runtime_error {
  public:
    explicit CommandFailure(const std::string& what) : std::runtime_error(what) {}
};

QString Shown(float value) { return QString::fromStdString(Format_result(value)); }

}  // namespace

void FrmMain::mcalc_execution_Click() { Cmd_calc_Click(); }

void FrmMain::Cmd_calc_Click() {
    try {
        // 1, 2.
        Clear_rslt();
        Check_db();
        if (db_locked_) return;
        const Settings& s = state_.settings;
        const bool kn = s.Flg_kn == 1;
        const bool vis = s.Flg_vis == 1;
        const bool dif = s.Flg_dif == 1;

        // 3.
        CndtInput input;
        for (int i = 0; i < 3; ++i) {
            input.text[i] = Txt_cndt[i]->text().toStdString();
            input.enabled[i] = Txt_cndt[i]->isEnabled();
        }
        const CndtCheck check = Check_cndt(input, s.Unit_tmp);
        if (!check.ok) {
            forms::Show_msg(QString::fromStdString(check.message),
                            QString::fromStdString(check.title), MsgIcon::Error);
            QLineEdit* box = Txt_cndt[check.box];
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return;
        }

        // 4.
        const Expected<CalcCondition> cond = To_condition(input, s.Unit_prs, s.Unit_tmp, kn);
        if (!cond.ok()) throw CommandFailure(cond.failure().description);
        cndt_ = cond.value();

        // 5.
        const Expected<CalcOutput> out =
            Calc_rslt(state_.gas, state_.Gas_a, state_.Gas_b, cndt_, kn, dif);
        if (!out.ok()) {
            if (out.failure().kind == Failure::Kind::NoMolecularData) {
                forms::Show_msg(QString::fromUtf8(msg::kNoMolecularData),
                                QString::fromUtf8(msg::kTitleRead), MsgIcon::Error);
                return;
            }
            throw CommandFailure(out.failure().description);
        }
        // A result that this run did not compute keeps the value of the last run that did:
        // the report of an item switched on later writes that value.
        const CalcResult previous = rslt_;
        rslt_ = out.value().result;
        if (!kn) rslt_.Rslt_kn = previous.Rslt_kn;
        if (!dif) rslt_.Rslt_dif = previous.Rslt_dif;

        // 6 to 9.
        for (int i = 0; i < 4; ++i) Txt_rslt[i]->setText(Shown(rslt_.At(i)));
        if (kn) {
            Txt_rslt[4]->setText(Shown(rslt_.Rslt_kn));
            forms::Set_caption(Lbl_regime, QString::fromUtf8(Regime_caption(out.value().regime)));
        }
        if (vis) Txt_rslt[5]->setText(Shown(rslt_.Rslt_vis));
        if (dif) {
            forms::Set_caption(Chk_rslt[6],
                               QString::fromUtf8(Diffusion_caption(state_.Gas_a, state_.Gas_b)));
            Txt_rslt[6]->setText(Shown(rslt_.Rslt_dif));
        }
        // 10.
        Set_save_enabled(true);
    } catch (const std::exception& e) {
        forms::Show_failure(e);
    }
}

}  // namespace velmora
