// Clearing the main window: the results and their marks, the regime label and the diffusion
// caption, and the commands that need a result.
#include <QAction>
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

// The plot shows what a report would write: it is there exactly when Save is.
void FrmMain::Set_save_enabled(bool on) {
    mfile_save->setEnabled(on);
    mcalc_graph->setEnabled(on);
}

}  // namespace velmora
