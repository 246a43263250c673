// The Clear command and the clearing it does, also at startup and before each calculation: the
// results and their marks, the regime label and the diffusion caption, then the inputs too.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "engine/captions.h"
#include "engine/physics/kinetics.h"
#include "ui/dilute_mark.h"
#include "ui/forms.h"
#include "ui/frm_main.h"

namespace velmora {

void FrmMain::Clear_rslt() {
    for (QLineEdit* box : Txt_rslt) {
        box->clear();
        forms::Unmark_dilute(box);
    }
    forms::Unmark_dilute(Lbl_regime);
    forms::Set_caption(Chk_rslt[kDif], QString::fromUtf8(caption::kResult[kDif]));
    forms::Set_caption(Lbl_regime, QString::fromUtf8(Regime_caption(std::nullopt)));
    Set_save_enabled(false);
}

void FrmMain::Clear_all() {
    for (QLineEdit* box : Txt_cndt) box->clear();
    Clear_rslt();
}

void FrmMain::Cmd_clear_Click() {
    if (state_.settings.Clr_mode == 0) {
        Clear_rslt();
    } else {
        Clear_all();
    }
    Announce_cleared();
    Ask_db();
}

void FrmMain::mcalc_clear_Click() { Cmd_clear_Click(); }

}  // namespace velmora
