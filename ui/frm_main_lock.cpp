// The database watch and the lock: the file's time against the time read at load, and the
// controls that the lock takes away.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <stdexcept>

#include "engine/messages.h"
#include "plot/plot_contract.h"
#include "ui/forms.h"
#include "ui/frm_main.h"

namespace velmora {

namespace {

// The file's time could not be read: the watch fails and changes nothing.
class DbTimeError : public std::runtime_error {
  public:
    DbTimeError() : std::runtime_error(msg::kFileNotFound) {}
};

}  // namespace

void FrmMain::Check_db() {
    const std::optional<DbTime> now = Db_file_time(state_.Db_path().toStdString());
    if (!now) throw DbTimeError();
    Db_time_[1] = now;
    // An unset load time counts as earlier than any time.
    if (!Db_time_[0] || *Db_time_[1] > *Db_time_[0]) {
        db_locked_ = true;
        Lock_ctrl();
        forms::Show_msg(QString::fromUtf8(msg::kDbUpdated), QString::fromUtf8(msg::kTitleRestart),
                        MsgIcon::Warning);
    }
}

bool FrmMain::Ask_db() {
    try {
        Check_db();
        return true;
    } catch (const std::exception& e) {
        forms::Show_failure(e);
        return false;
    }
}

void FrmMain::Lock_ctrl() {
    // The plot calculates too; it goes with the results.
    Close_plot();
    Clear_all();
    Cmd_calc->setEnabled(false);
    Cmd_clear->setEnabled(false);
    for (QComboBox* list : Cmb_gas) {
        list->setEnabled(false);
        forms::Set_back_color(list, forms::kGray);
    }
    for (QLineEdit* box : Txt_cndt) {
        box->setEnabled(false);
        forms::Set_back_color(box, forms::kGray);
    }
    for (QCheckBox* item : Chk_rslt) item->setEnabled(false);
    for (QLineEdit* box : Txt_rslt) forms::Set_back_color(box, forms::kGray);
    for (QAction* item : {mfile_save, mcalc_execution, mcalc_clear, mcalc_option, mcalc_graph}) {
        item->setEnabled(false);
    }
}

}  // namespace velmora
