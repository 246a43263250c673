// The commands that open other windows or documents: Options, Database, Help and About.
#include <QAction>

#include <QLabel>

#include "engine/messages.h"
#include "settings/ini.h"
#include "shell/open_doc.h"
#include "shell/xdg_launcher.h"
#include "ui/forms.h"
#include "ui/frm_about.h"
#include "ui/frm_main.h"
#include "ui/frm_option.h"

namespace velmora {

namespace {

// The shell's launcher over the forms layer's seams, so tests see every launch.
FunctionLauncher Forms_launcher() {
    return FunctionLauncher(
        [](const QString& path) {
            const forms::LaunchOutcome o = forms::Platform().launcher(path);
            return OpenerOutcome{o.started, o.exit_code};
        },
        [](const QString& program, const QStringList& args) {
            return forms::Platform().start_process(program, args);
        });
}

void Show_notice(const Notice& notice) {
    MsgIcon icon = MsgIcon::Error;
    if (notice.icon == Notice::Icon::Warning) icon = MsgIcon::Warning;
    if (notice.icon == Notice::Icon::Information) icon = MsgIcon::Information;
    forms::Show_msg(notice.text, notice.title, icon);
}

}  // namespace

void FrmMain::mdata_database_Click() {
    Clear_rslt();
    forms::Show_msg(QString::fromUtf8(kMsgDbReminder), QString::fromUtf8(kTitleDbReference),
                    MsgIcon::Information);
    FunctionLauncher launcher = Forms_launcher();
    if (const auto notice = Database_open(launcher, state_.App_dir, state_.Win_dir)) {
        Show_notice(*notice);
    }
}

void FrmMain::mhelp_help_Click() {
    FunctionLauncher launcher = Forms_launcher();
    if (const auto notice = Help_open(launcher, state_.App_dir)) Show_notice(*notice);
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
        Write_ini(state_.settings, state_.Ini_path(), *this, MessageFn(&forms::Show_msg));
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
