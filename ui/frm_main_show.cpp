// What the main window shows of its state: the molar-mass label and the caption of gas A, the
// items' boxes with the colour rule of the boxes that follow an item, and the unit labels.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

#include "engine/messages.h"
#include "engine/physics/conditions.h"
#include "engine/physics/models.h"
#include "engine/text/display_format.h"
#include "ui/forms.h"
#include "ui/frm_main.h"
#include "velmora_version.h"

namespace velmora {

// The record of gas A; an index outside the table's storage is a failure of the caller.
static const GasRecord& Record_at(const GasTable& table, int index) {
    if (index < 0 || index >= GasTable::kSlots) throw std::runtime_error(msg::kIndexOutOfRange);
    return table.records[static_cast<size_t>(index)];
}

void FrmMain::Show_molar_mass() {
    const GasRecord& gas = Record_at(state_.gas, state_.Gas_a);
    // A slot the reader never filled reads as 0; a text that is no number fails the command.
    double mw = 0.0;
    if (gas.Mol_wt.kind != MolarMass::Kind::Nothing) {
        const Expected<double> number = Molar_mass_value(gas.Mol_wt);
        if (!number.ok()) throw std::runtime_error(number.failure().description);
        mw = number.value();
    }
    forms::Set_caption(Lbl_mw, QString::fromUtf8("分子量 - ") +
                                   QString::fromStdString(Molar_mass_text(mw)) +
                                   QStringLiteral(" g/mol"));
}

void FrmMain::Show_caption() {
    const GasRecord& gas = Record_at(state_.gas, state_.Gas_a);
    setWindowTitle(QString::fromUtf8(kAppTitle) + QStringLiteral(" - ") +
                   forms::Shown_name(gas.Gas_name));
}

void FrmMain::Set_box_state(QWidget* box, bool on) {
    box->setEnabled(on);
    forms::Set_back_color(box, on ? forms::kWhite : forms::kGray);
}

void FrmMain::Apply_items() {
    const Settings& s = state_.settings;
    const bool kn = s.Flg_kn == 1;
    Chk_rslt[kKn]->setChecked(kn);
    Set_box_state(Txt_cndt[kBoxLength], kn);
    Set_box_state(Txt_rslt[kKn], kn);
    const bool vis = s.Flg_vis == 1;
    Chk_rslt[kVis]->setChecked(vis);
    Set_box_state(Txt_rslt[kVis], vis);
    const bool dif = s.Flg_dif == 1;
    Chk_rslt[kDif]->setChecked(dif);
    Set_box_state(Cmb_gas[1], dif);
    Set_box_state(Txt_rslt[kDif], dif);
}

void FrmMain::Apply_unit_labels() {
    const Settings& s = state_.settings;
    // An index outside its table, from a hand-edited file, leaves the label as it is.
    if (const PrsUnit* unit = Prs_unit(s.Unit_prs)) {
        forms::Set_caption(Lbl_unit_prs, QString::fromUtf8(unit->label));
    }
    if (const TmpUnit* unit = Tmp_unit(s.Unit_tmp)) {
        forms::Set_caption(Lbl_unit_tmp, QString::fromUtf8(unit->label));
    }
}

}  // namespace velmora
