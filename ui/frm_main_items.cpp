// The result items and the gas choice.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <exception>

#include "engine/captions.h"
#include "engine/messages.h"
#include "engine/physics/kinetics.h"
#include "ui/forms.h"
#include "ui/frm_main.h"

namespace velmora {

// Stores an optional item's flag and brings its boxes into line with it: a tick enables them, an
// untick empties them and then disables them. Settings_changed runs before the flag is touched,
// and only for the optional items.
void FrmMain::Chk_rslt_Click(int index) {
    Settings& s = state_.settings;
    const bool ticked = Chk_rslt[index]->checkState() == Qt::Checked;
    if (index >= kKn) Settings_changed();
    switch (index) {
        case kKn:
            s.Flg_kn = ticked ? 1 : 0;
            if (ticked) {
                Set_box_state(Txt_cndt[kBoxLength], true);
                Set_box_state(Txt_rslt[kKn], true);
            } else {
                Txt_cndt[kBoxLength]->clear();
                Set_box_state(Txt_cndt[kBoxLength], false);
                Txt_rslt[kKn]->clear();
                Set_box_state(Txt_rslt[kKn], false);
                forms::Set_caption(Lbl_regime, QString::fromUtf8(Regime_caption(std::nullopt)));
            }
            break;
        case kVis:
            s.Flg_vis = ticked ? 1 : 0;
            if (!ticked) Txt_rslt[kVis]->clear();
            Set_box_state(Txt_rslt[kVis], ticked);
            break;
        case kDif:
            s.Flg_dif = ticked ? 1 : 0;
            if (ticked) {
                Set_box_state(Cmb_gas[1], true);
                Set_box_state(Txt_rslt[kDif], true);
            } else {
                // setCurrentIndex sends no activated signal, so Cmb_gas_Click does not run and
                // Gas_b has to be set by hand to agree with the list.
                Cmb_gas[1]->setCurrentIndex(s.Gas_def);
                state_.Gas_b = s.Gas_def;
                forms::Set_caption(Chk_rslt[kDif], QString::fromUtf8(caption::kResult[kDif]));
                Set_box_state(Cmb_gas[1], false);
                Txt_rslt[kDif]->clear();
                Set_box_state(Txt_rslt[kDif], false);
            }
            break;
        default:  // the always-on items stay grayed whatever the click did
            // setCheckState sends no clicked signal, so this cannot start the handler again.
            Chk_rslt[index]->setCheckState(Qt::PartiallyChecked);
            break;
    }
    // Asked last, so that a lock found now also disables the boxes this click has just enabled.
    Ask_db();
}

void FrmMain::Cmb_gas_Click(int index) {
    // Ask_db answers true whenever the check itself worked, even if it has just locked the window,
    // so db_locked_ is tested as well.
    if (!Ask_db() || db_locked_) return;
    const int chosen = Cmb_gas[index]->currentIndex();
    // A list with nothing selected has index -1, which must not be stored as a gas.
    if (chosen < 0) return;
    if (index == 0) {
        state_.Gas_a = static_cast<std::int16_t>(chosen);
        try {
            Show_molar_mass();
            Show_caption();
        } catch (const std::exception& e) {
            forms::Show_failure(e);
        }
    } else {
        state_.Gas_b = static_cast<std::int16_t>(chosen);
    }
}

}  // namespace velmora
