// What a screen reader is told when a command of the main window has done its work without
// moving the focus: results arrived, the window was cleared, a command was refused by the lock.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/accessibility.h"
#include "ui/forms.h"
#include "ui/frm_main.h"
#include "ui/utf8.h"

namespace velmora {

void FrmMain::Announce_results() {
    // The first result, with its unit, as the screen shows them; the flow regime when shown.
    QString text = U("計算結果 ") + forms::Spoken(Chk_rslt[kPath]->text()) + QLatin1Char(' ') +
                   Txt_rslt[kPath]->text() + QLatin1Char(' ') + Lbl_unit_rslt[kPath]->text();
    if (state_.settings.Flg_kn == 1) text += U("、") + Lbl_regime->text();
    forms::Announce(this, text);
}

void FrmMain::Announce_cleared() {
    forms::Announce(this, state_.settings.Clr_mode == 0 ? U("計算結果を消去しました")
                                                        : U("計算条件と計算結果を消去しました"));
}

void FrmMain::Announce_locked() {
    forms::Announce(this, U("データベースが更新されたため、この操作はできません。"
                            "QTRを再起動してください。"));
}

}  // namespace velmora
