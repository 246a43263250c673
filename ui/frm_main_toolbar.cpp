// The toolbar's positions: the button at a position from 1 and the command it gives.
#include <QToolButton>

#include "ui/frm_main.h"

namespace velmora {

QToolButton* FrmMain::Toolbar_button(int index) const {
    if (index < 1 || index > 9) return nullptr;
    return toolbar_buttons_[index];
}

void FrmMain::Toolbar1_ButtonClick(int index) {
    QToolButton* button = Toolbar_button(index);
    if (button == nullptr || !button->isEnabled()) return;  // separators and disabled buttons
    switch (index) {
        case kToolSave:
            mfile_save_Click();
            break;
        case kToolCalc:
            mcalc_execution_Click();
            break;
        case kToolClear:
            mcalc_clear_Click();
            break;
        case kToolDb:
            mdata_database_Click();
            break;
        case kToolHelp:
            mhelp_help_Click();
            break;
        default:
            break;
    }
}

}  // namespace velmora
