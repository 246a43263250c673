// The main window's startup and shutdown: the settings and the database read in, the settings
// written back when the window closes.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <exception>

#include "engine/messages.h"
#include "gasdb/load_db.h"
#include "platform/desktop.h"
#include "platform/process.h"
#include "plot/plot_contract.h"
#include "settings/cut_null.h"
#include "settings/settings_file.h"
#include "ui/forms.h"
#include "ui/frm_main.h"

namespace velmora {

FrmMain::FrmMain(AppState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), launcher_(forms::Platform().launcher()) {
    setObjectName(QStringLiteral("frm_main"));
    Build_controls();
    // A session that ends without closing the window still saves the settings; a session
    // end that goes on to close the window does not write them a second time.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        if (!settings_saved_) Form_QueryUnload();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!settings_saved_) Form_QueryUnload();
    });
}

FrmMain::~FrmMain() = default;

bool FrmMain::Form_Load() {
    // One instance only; a second one touches nothing.
    if (forms::Platform().other_instance()) {
        settings_saved_ = true;  // nothing to save either
        return false;
    }
    try {
        // The program's folder, unless the owner of the state gave another one (tests do).
        if (state_.App_dir.isEmpty())
            state_.App_dir = QString::fromStdString(Program_folder_utf8());
        if (!state_.App_dir.endsWith(QLatin1Char('/'))) state_.App_dir += QLatin1Char('/');
        // Where the fallback editor is looked for.
        state_.Win_dir = Cut_null(Editor_folder());
        // The seven settings start at 0.
        state_.settings = Settings{};
        // The window starts at the top left until the settings file places it.
        Move_left_twips(0);
        Move_top_twips(0);
        Read_ini(state_.settings, state_.Ini_path(), *this);
        // A position of a screen that is not there now shows the window on the primary one;
        // the settings file keeps the old position until the window writes its own.
        Keep_on_a_screen();
        // The gas table, or the lock and its message.
        const bool loaded = Load_database();
        // The settings shown on the controls: optional items and unit labels. A window without
        // its database cannot calculate, so the boxes of the items that are on stay locked with
        // the rest rather than invite typing that only the database watch would answer.
        Apply_items();
        if (!loaded) Lock_ctrl();
        Apply_unit_labels();
        // Both gases start as the default gas, on an empty window.
        state_.Gas_a = state_.settings.Gas_def;
        state_.Gas_b = state_.settings.Gas_def;
        Clear_all();
        // The molar mass of gas A and the window caption.
        Show_molar_mass();
        Show_caption();
        // The unit tables are the engine's constants, fixed before the first calculation.
    } catch (const std::exception& e) {
        forms::Show_failure(e);
    }
    return true;
}

bool FrmMain::Load_database() {
    const LoadOutcome outcome = Load_db(state_.Db_path().toStdString(), state_.gas);
    if (outcome.time) {
        Db_time_[0] = outcome.time;
        db_locked_ = false;
    }
    bool listed = outcome.status == LoadOutcome::Status::Success;
    if (listed) {
        try {
            for (int j = 0; j < state_.gas.Gas_count; ++j) {
                const QString name =
                    forms::Shown_name(state_.gas.records[static_cast<size_t>(j)].Gas_name);
                Cmb_gas[0]->addItem(name);
                Cmb_gas[1]->addItem(name);
            }
            if (!state_.gas.Valid_index(state_.settings.Gas_def)) {
                state_.settings.Gas_def = 0;
                if (auto message = Write_ini(state_.settings, state_.Ini_path(), *this))
                    forms::Show_msg(*message);
            }
            // With an empty table there is no entry to show: both lists show no choice.
            Cmb_gas[0]->setCurrentIndex(state_.settings.Gas_def);
            Cmb_gas[1]->setCurrentIndex(state_.settings.Gas_def);
        } catch (const std::exception&) {
            listed = false;
        }
    }
    if (!listed) {
        const LoadOutcome::Status status = outcome.status == LoadOutcome::Status::Success
                                               ? LoadOutcome::Status::MissingOrInvalid
                                               : outcome.status;
        Lock_ctrl();
        forms::Show_msg(*Load_message(status));
    }
    return listed;
}

void FrmMain::Form_QueryUnload() {
    if (auto message = Write_ini(state_.settings, state_.Ini_path(), *this))
        forms::Show_msg(*message);
    settings_saved_ = true;
}

void FrmMain::closeEvent(QCloseEvent* event) {
    Close_plot();  // the plot belongs to this window's calculation
    if (!settings_saved_) Form_QueryUnload();
    event->accept();  // the window always closes
}

void FrmMain::mfile_exit_Click() { close(); }

}  // namespace velmora
