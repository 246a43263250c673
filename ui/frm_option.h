// frm_option: the options dialog. Units, what Clear clears and the default gas, written
// straight into the program-wide settings; OK applies them and has the settings file written.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <QDialog>
#include <QString>

#include "ui/app_state.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velmora {

// What the dialog needs of the window that opens it.
struct OptionHost {
    QWidget* main_window = nullptr;  // the dialog is placed over it
    std::function<void(const QString& caption)> set_unit_prs_caption;  // Lbl_unit_prs
    std::function<void(const QString& caption)> set_unit_tmp_caption;  // Lbl_unit_tmp
    std::function<void()> write_ini;                                   // the settings file
};

class FrmOption : public QDialog {
    Q_OBJECT

  public:
    FrmOption(AppState& state, OptionHost host, QWidget* parent = nullptr);

    // Places the dialog, then selects the options and fills the list from the settings.
    void Form_Load();
    void Cmb_gas_def_Click(int index);
    void Apply_option();
    void Cmd_ok_Click();
    void Cmd_cancel_Click();

    std::int16_t Gas_def_org() const { return gas_def_org_; }

    // Controls, by the dialog's own names.
    QPushButton* Cmd_bg = nullptr;
    std::array<QGroupBox*, 4> Frame{};
    std::array<QRadioButton*, 3> Opt_unit_prs{};
    std::array<QRadioButton*, 2> Opt_unit_tmp{};
    std::array<QRadioButton*, 2> Opt_clr_btn{};
    QLabel* Label1 = nullptr;
    QComboBox* Cmb_gas_def = nullptr;
    QPushButton* Cmd_ok = nullptr;
    QPushButton* Cmd_cancel = nullptr;

  public slots:
    // Every way out without OK (the close box, the window menu) puts Gas_def back.
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Build_controls();

    AppState& state_;
    OptionHost host_;
    std::int16_t gas_def_org_ = 0;
};

}  // namespace velmora
