// The main window's controls as the tests reach them: by the object names the window gives
// them, so that the window keeps its controls to itself.
#pragma once

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {
class FrmMain;
}

namespace velmora::test {

QLineEdit* Txt_cndt(const FrmMain& w, int box);   // "Txt_cndt_0" .. "Txt_cndt_2"
QLineEdit* Txt_rslt(const FrmMain& w, int item);  // "Txt_rslt_0" .. "Txt_rslt_6"
QCheckBox* Chk_rslt(const FrmMain& w, int item);  // "Chk_rslt_0" .. "Chk_rslt_6"
QComboBox* Cmb_gas(const FrmMain& w, int list);   // "Cmb_gas_0" (gas A), "Cmb_gas_1" (gas B)
std::array<QLineEdit*, 3> Txt_cndts(const FrmMain& w);
std::array<QLineEdit*, 7> Txt_rslts(const FrmMain& w);
std::array<QCheckBox*, 7> Chk_rslts(const FrmMain& w);
std::array<QComboBox*, 2> Cmb_gases(const FrmMain& w);
QPushButton* Cmd_calc(const FrmMain& w);
QPushButton* Cmd_clear(const FrmMain& w);
QLabel* Lbl(const FrmMain& w, const char* name);         // "Lbl_regime", ...
QAction* Menu_item(const FrmMain& w, const char* name);  // "mfile_save", ...

}  // namespace velmora::test
