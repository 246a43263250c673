// frm_main: the program's main window. The class holds the controls, the database watch
// state and the last calculation; its handlers live in one file per concern, frm_main_*.cpp
// (layout, startup, position, show, items, calc, clear, keys, toolbar, lock, save, docs, plot,
// notices).
#pragma once

#include <array>
#include <memory>
#include <optional>

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "engine/front/calculate.h"
#include "engine/physics/kinetics.h"
#include "platform/file_time.h"
#include "platform/launcher.h"
#include "settings/window_position.h"
#include "ui/app_state.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;

namespace velmora {

class PlotWindow;

// The toolbar's positions from 1, as its buttons are named; 1, 3, 6 and 8 are separators.
enum ToolbarPos : int { kToolSave = 2, kToolCalc = 4, kToolClear = 5, kToolDb = 7, kToolHelp = 9 };

class FrmMain : public QMainWindow, public WindowPosition {
    Q_OBJECT

  public:
    explicit FrmMain(AppState& state, QWidget* parent = nullptr);
    ~FrmMain() override;

    // The startup. False when another instance runs: then nothing was shown or touched.
    bool Form_Load();
    // Writes the settings; the window always closes. Runs once per close, and at a session
    // end that does not close the window.
    void Form_QueryUnload();
    // The settings changed since they were last written.
    void Settings_changed() { settings_saved_ = false; }

    // WindowPosition, in twips (frm_main_position.cpp).
    float Left_twips() const override;
    float Top_twips() const override;
    bool Move_left_twips(float left) override;
    bool Move_top_twips(float top) override;

    // Clearing.
    void Clear_rslt();
    void Clear_all();

    // Database watch and lock. Check_db throws when the file's time cannot be read.
    void Check_db();
    void Lock_ctrl();
    bool Db_locked() const { return db_locked_; }

    // Commands.
    void Cmd_calc_Click();
    void mcalc_execution_Click();
    void Cmd_clear_Click();
    void mcalc_clear_Click();
    void Chk_rslt_Click(int index);
    void Cmb_gas_Click(int index);
    void Toolbar1_ButtonClick(int index);
    void mfile_save_Click();
    void mfile_exit_Click();
    void mcalc_option_Click();
    void mdata_database_Click();
    void mhelp_help_Click();
    void mhelp_about_Click();
    // Opens the plot of the last calculation, or raises it.
    void mcalc_graph_Click();
    PlotWindow* Plot() const;  // the open plot, else nullptr

    // Key handlers: KeyAscii in and out; 0 swallows the key.
    void Txt_cndt_KeyPress(int index, int& KeyAscii);
    void Cmb_gas_KeyPress(int index, int& KeyAscii);
    void Chk_rslt_KeyPress(int index, int& KeyAscii);
    void Txt_cndt_GotFocus(int index);
    void Txt_rslt_GotFocus(int index);

    // The toolbar button at a position from 1 (nullptr for a separator).
    QToolButton* Toolbar_button(int index) const;
    const CalcCondition& Last_condition() const { return cndt_; }
    const CalcResult& Last_result() const { return rslt_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Position (frm_main_position.cpp): the saved position moved onto a screen when it is on
    // none.
    void Keep_on_a_screen();
    // Layout (frm_main_layout.cpp).
    void Build_controls();
    void Build_menus();
    void Build_toolbar();
    void Set_tab_order();
    void Connect_handlers();
    // What the window shows of its state (frm_main_show.cpp).
    void Show_molar_mass();
    void Show_caption();
    void Set_box_state(QWidget* box, bool on);
    void Apply_items();
    void Apply_unit_labels();
    // Startup (frm_main_startup.cpp): false when the load failed and the window was locked.
    bool Load_database();
    // The watch (frm_main_lock.cpp), for callers other than Calculate: false (and the failure
    // shown under "エラー") when the file's time could not be read.
    bool Ask_db();
    // Keyboard (frm_main_keys.cpp).
    void Enter_to(QWidget* target);
    void Dispatch_key(QObject* watched, int& KeyAscii);
    // Save (frm_main_save.cpp): Save, and the Graph command with it, can be chosen or not.
    void Set_save_enabled(bool on);
    // Notices for a screen reader (frm_main_notices.cpp).
    void Announce_results();
    void Announce_cleared();
    void Announce_locked();
    // Calculation (frm_main_calc.cpp): the window's texts, items and gases as a request.
    CalcRequest Calc_request() const;
    void Mark_dilute_limit(const CalcRequest& request, const Calculation& done);
    // The plot (frm_main_plot.cpp): the request of the last successful calculation, which an
    // open plot follows.
    void Follow_plot(const CalcRequest& request);
    // Closes the plot for good: a plot the user closes is kept hidden for the next Ctrl+G.
    void Close_plot();

    AppState& state_;

    // Controls, by the window's own names (which they carry as object names too).
    std::array<QLineEdit*, 3> Txt_cndt{};
    std::array<QLineEdit*, 7> Txt_rslt{};
    std::array<QCheckBox*, 7> Chk_rslt{};
    std::array<QComboBox*, 2> Cmb_gas{};
    QPushButton* Cmd_calc = nullptr;
    QPushButton* Cmd_clear = nullptr;
    QLabel* Lbl_gasA = nullptr;
    QLabel* Lbl_gasB = nullptr;
    QLabel* Lbl_mw = nullptr;
    QLabel* Lbl_prs = nullptr;
    QLabel* Lbl_tmp = nullptr;
    QLabel* Lbl_lng = nullptr;
    QLabel* Lbl_unit_prs = nullptr;
    QLabel* Lbl_unit_tmp = nullptr;
    QLabel* Lbl_unit_lng = nullptr;
    std::array<QLabel*, 7> Lbl_unit_rslt{};  // by result index; none for the Knudsen number
    QLabel* Lbl_regime = nullptr;
    QLabel* Lbl_dif_note = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QAction* mfile_save = nullptr;
    QAction* mfile_exit = nullptr;
    QAction* mcalc_execution = nullptr;
    QAction* mcalc_clear = nullptr;
    QAction* mcalc_option = nullptr;
    QAction* mcalc_graph = nullptr;
    QAction* mdata_database = nullptr;
    QAction* mhelp_help = nullptr;
    QAction* mhelp_about = nullptr;
    std::array<QToolButton*, 10> toolbar_buttons_{};  // by position 1..9
    std::array<std::optional<DbTime>, 2> Db_time_{};
    bool db_locked_ = false;
    QLineEdit* select_after_click_ = nullptr;  // a box that a click is giving the focus
    bool settings_saved_ = false;              // the file holds the settings as they stand
    CalcCondition cndt_{};
    CalcResult rslt_{};
    QString last_save_path_;
    std::optional<CalcRequest> plot_request_;
    QPointer<PlotWindow> plot_;
    // Last, so that it goes first: an opener still running is stopped before any control goes,
    // and no late answer reaches a window being destroyed.
    std::unique_ptr<Launcher> launcher_;
};

}  // namespace velmora
