// The keyboard of the main window: the character keys of the inputs (Enter walks to the
// next input) and select-on-focus.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "ui/frm_main.h"

namespace velmora {

namespace {

constexpr int kEnter = 13;

template <class Array>
int Index_of(const Array& controls, const QObject* watched) {
    const auto it = std::find(controls.begin(), controls.end(), watched);
    return it == controls.end() ? -1 : static_cast<int>(it - controls.begin());
}

// The character code a key press carries, as the key handlers see it; 0 for keys that carry
// none (arrows, function keys) and for Tab, which moves the focus before any handler.
int Key_ascii(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return kEnter;
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return 0;
    const QString text = key.text();
    if (text.isEmpty()) return 0;
    return text.at(0).unicode();
}

}  // namespace

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The menu's shortcuts win over a text box's own keys (on X11, Ctrl+E would otherwise
        // move a line edit's cursor to the end of the line).
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        // A command the lock took away is refused aloud: its shortcut would do nothing.
        if (db_locked_) {
            for (const QAction* item : {mcalc_execution, mcalc_clear, mcalc_option, mcalc_graph}) {
                if (item->shortcut() == pressed) Announce_locked();
            }
        }
        for (const QAction* item :
             {mfile_exit, mcalc_execution, mcalc_clear, mcalc_option, mhelp_help}) {
            if (item->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        int KeyAscii = Key_ascii(*key);
        if (KeyAscii != 0) {
            Dispatch_key(watched, KeyAscii);
            if (KeyAscii == 0) return true;  // swallowed
        }
    } else if (event->type() == QEvent::InputMethod) {
        // Text that an input method commits (full-width digits, say) comes without key presses;
        // each of its characters is a key for the condition box's handler all the same.
        const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
        if (Index_of(Txt_cndt, watched) >= 0) {
            for (const QChar c : committed) {
                int KeyAscii = c.unicode();
                Dispatch_key(watched, KeyAscii);
                if (db_locked_) return true;  // the lock came first: nothing is typed
            }
        }
    } else if (event->type() == QEvent::FocusIn) {
        const int cndt = Index_of(Txt_cndt, watched);
        const int rslt = Index_of(Txt_rslt, watched);
        if (cndt >= 0) Txt_cndt_GotFocus(cndt);
        if (rslt >= 0) Txt_rslt_GotFocus(rslt);
        // The click that gave the box the focus goes on to put the caret where it lands, which
        // would undo the selection: the box selects again when the click is over.
        const bool by_click = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        select_after_click_ =
            by_click && (cndt >= 0 || rslt >= 0) ? static_cast<QLineEdit*>(watched) : nullptr;
    } else if (event->type() == QEvent::MouseButtonRelease && watched == select_after_click_) {
        // A text the user dragged over is the user's own selection.
        if (!select_after_click_->hasSelectedText()) select_after_click_->selectAll();
        select_after_click_ = nullptr;
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::Dispatch_key(QObject* watched, int& KeyAscii) {
    if (const int i = Index_of(Txt_cndt, watched); i >= 0) {
        Txt_cndt_KeyPress(i, KeyAscii);
    } else if (const int i = Index_of(Cmb_gas, watched); i >= 0) {
        Cmb_gas_KeyPress(i, KeyAscii);
    } else if (const int i = Index_of(Chk_rslt, watched); i >= 0) {
        Chk_rslt_KeyPress(i, KeyAscii);
    }
}

// Only a control that can take the focus receives it; otherwise the focus stays.
void FrmMain::Enter_to(QWidget* target) {
    if (target != nullptr && target->isEnabled() && target->isVisible()) {
        target->setFocus(Qt::TabFocusReason);
    }
}

void FrmMain::Txt_cndt_KeyPress(int index, int& KeyAscii) {
    if (!Ask_db() || db_locked_) return;
    if (KeyAscii != kEnter) return;
    KeyAscii = 0;
    const Settings& s = state_.settings;
    switch (index) {
        case kBoxPressure:
            Enter_to(Txt_cndt[kBoxTemperature]);
            break;
        case kBoxTemperature:
            if (s.Flg_kn == 1) {
                Enter_to(Txt_cndt[kBoxLength]);
            } else if (s.Flg_dif == 1) {
                Enter_to(Cmb_gas[1]);
            } else {
                Enter_to(Cmd_calc);
            }
            break;
        default:
            Enter_to(s.Flg_dif == 1 ? static_cast<QWidget*>(Cmb_gas[1]) : Cmd_calc);
            break;
    }
}

void FrmMain::Cmb_gas_KeyPress(int index, int& KeyAscii) {
    if (!Ask_db() || db_locked_) return;
    if (KeyAscii != kEnter) return;
    KeyAscii = 0;
    Enter_to(index == 0 ? static_cast<QWidget*>(Chk_rslt[kKn]) : Cmd_calc);
}

void FrmMain::Chk_rslt_KeyPress(int index, int& KeyAscii) {
    if (!Ask_db() || db_locked_) return;
    if (KeyAscii != kEnter) return;
    KeyAscii = 0;
    switch (index) {
        case kKn:
            Enter_to(Chk_rslt[kVis]);
            break;
        case kVis:
            Enter_to(Chk_rslt[kDif]);
            break;
        case kDif:
            Enter_to(Txt_cndt[kBoxPressure]);
            break;
        default:
            break;  // the always-on items keep the focus
    }
}

void FrmMain::Txt_cndt_GotFocus(int index) { Txt_cndt[index]->selectAll(); }

void FrmMain::Txt_rslt_GotFocus(int index) { Txt_rslt[index]->selectAll(); }

}  // namespace velmora
