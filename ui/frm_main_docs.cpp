// The commands that open other windows or documents: Options, Database, Help and About.
#include <QAction>

#include <QLabel>

#include "engine/messages.h"
#include "settings/settings_file.h"
#include "shell/open_doc.h"
#include "ui/forms.h"
#include "ui/frm_about.h"
#include "ui/frm_main.h"
#include "ui/frm_option.h"

namespace velmora {

void FrmMain::mdata_database_Click() {
    Clear_rslt();
    forms::Show_msg(QString::fromUtf8(kMsgDbReminder), QString::fromUtf8(kTitleDbReference),
                    MsgIcon::Information);
    // The opener's answer may come while the window is busy with something else; it is shown
    // then, as the command's one message.
    Database_open(*launcher_, state_.App_dir, state_.Win_dir,
                  [](const Message& message) { forms::Show_msg(message); });
}

void FrmMain::mhelp_help_Click() {
    Help_open(*launcher_, state_.App_dir, [](const Message& message) { forms::Show_msg(message); });
}

void FrmMain::mcalc_option_Click() {
    Clear_rslt();
    if (!Ask_db() || db_locked_) return;
    OptionHost host;
    host.main_window = this;
    host.set_unit_prs_caption = [this](const QString& caption) {
        forms::Set_caption(Lbl_unit_prs, caption);
    };
    host.set_unit_tmp_caption = [this](const QString& caption) {
        forms::Set_caption(Lbl_unit_tmp, caption);
    };
    host.write_ini = [this] {
        if (const std::optional<Message> message =
                Write_ini(state_.settings, state_.Ini_path(), *this))
            forms::Show_msg(*message);
    };
    FrmOption dialog(state_, std::move(host), this);
    dialog.Form_Load();
    forms::Show_modal(dialog);
    Settings_changed();
}

void FrmMain::mhelp_about_Click() {
    FrmAbout dialog(this, this);
    dialog.Form_Load();
    forms::Show_modal(dialog);
}

}  // namespace velmora
