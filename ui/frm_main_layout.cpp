// The main window's controls: positions and sizes in twips, captions, menus, the toolbar,
// the tab order, and the wiring of the user's actions to the handlers.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include "engine/captions.h"
#include "ui/accessibility.h"
#include "ui/box_style.h"
#include "ui/forms.h"
#include "ui/frame_style.h"
#include "ui/frm_main.h"
#include "ui/pictures.h"
#include "ui/utf8.h"
#include "velmora_version.h"

namespace velmora {

namespace {

using forms::Twips_rect;

// Hands back the pointer it was given, with its own type, so that a control can be created, named,
// placed and stored in one expression. The caller has already given the control its parent, which
// owns it; the position counts from that parent's corner.
template <class W>
W* Place(W* w, const char* name, double left, double top, double width, double height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(Twips_rect(left, top, width, height));
    return w;
}

QLabel* Make_label(QWidget* parent, const char* name, const QString& caption, double left,
                   double top, double width, double height) {
    auto* label = Place(new QLabel(parent), name, left, top, width, height);
    forms::Set_caption(label, caption);
    return label;
}

// The captions and boxes made inside a frame take the frame as parent, so their coordinates start
// at the frame's corner and they move with it.
QGroupBox* Make_frame(QWidget* parent, const char* name, const char* caption, double left,
                      double top, double width, double height) {
    auto* frame = Place(new QGroupBox(U(caption), parent), name, left, top, width, height);
    frame->setAccessibleName(forms::Spoken(U(caption)));
    frame->setStyle(Frame_style());  // a box's repaint redraws its frame from kept pixels
    return frame;
}

// One line of the etched rule under the toolbar.
QFrame* Make_rule(QWidget* parent, const char* name, double top, const QColor& color) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    // The thickness is one pixel outright rather than a length in twips, so it does not depend on
    // the conversion.
    line->setGeometry(0, forms::Px(top), forms::Px(7800), 1);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, color);
    line->setPalette(pal);
    // A plain QFrame draws no background of its own; without this the palette's colour would not
    // appear.
    line->setAutoFillBackground(true);
    return line;
}

// The measures that differ from row to row of the results, in twips from the corner of Frame2. The
// left edges and widths are the same for the rows and stand in Build_controls.
struct ResultRow {
    const char* chk_name;
    const char* txt_name;
    const char* unit_name;  // nullptr: no unit label
    double chk_top, chk_height, txt_top, unit_top;
};

// The index is the result's number, the same one that selects its caption, unit and check box, so
// the rows must keep that order. Tops differ because heights do: in row 1 the check box (840,
// height 255) and the text box (810, height 315) both have their middle at 967.5. Row 4 has no
// unit, and its unit_top of 0 is not read.
constexpr ResultRow kRows[7] = {
    {"Chk_rslt_0", "Txt_rslt_0", "Lbl_unit_path", 330, 315, 330, 360},
    {"Chk_rslt_1", "Txt_rslt_1", "Lbl_unit_mft", 840, 255, 810, 840},
    {"Chk_rslt_2", "Txt_rslt_2", "Lbl_unit_mspd", 1320, 255, 1290, 1320},
    {"Chk_rslt_3", "Txt_rslt_3", "Lbl_unit_colfrq", 1800, 255, 1770, 1800},
    {"Chk_rslt_4", "Txt_rslt_4", nullptr, 2280, 255, 2250, 0},
    {"Chk_rslt_5", "Txt_rslt_5", "Lbl_unit_vis", 3090, 315, 3090, 3120},
    {"Chk_rslt_6", "Txt_rslt_6", "Lbl_unit_dif", 3600, 255, 3570, 3600},
};

}  // namespace

// Creates the controls frame by frame, then the menus, the toolbar, the tab order and the
// connections. The order matters: the accessibility calls and buddies need both of their controls,
// the toolbar copies pointers to the menu items, and the tab order and connections need the
// finished controls. The window's size comes last because it depends on the filled menu bar.
void FrmMain::Build_controls() {
    setFont(forms::Form_font());
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The outer size of the layout in twips; at 15 twips to the pixel it would be 520 by 345
    // pixels.
    client->setFixedSize(forms::Px(7800), forms::Px(5175));
    setCentralWidget(client);

    Line1 = Make_rule(client, "Line1", 360, QColor(0, 0, 0));
    Line2 = Make_rule(client, "Line2", 370, QColor(255, 255, 255));

    // Gas A.
    Frame3 = Make_frame(client, "Frame3", "気体の選択", 240, 600, 3135, 1215);
    Lbl_gasA = Make_label(Frame3, "Lbl_gasA", U(caption::kGasA), 240, 360, 855, 255);
    // The list gets no entries here, so its current index is -1 until it is filled.
    Cmb_gas[0] = Place(new QComboBox(Frame3), "Cmb_gas_0", 1200, 330, 1455, 315);
    Cmb_gas[0]->setAccessibleName(forms::Spoken(U(caption::kGasA)));
    forms::Expose(Cmb_gas[0], forms::Exposed::List);  // named 気体A, the gas its value
    Lbl_gasA->setBuddy(Cmb_gas[0]);
    Lbl_mw = Make_label(Frame3, "Lbl_mw", U("分子量 -"), 360, 780, 2535, 255);

    // Conditions.
    Frame1 = Make_frame(client, "Frame1", "計算条件", 240, 2040, 3135, 2295);
    Lbl_prs = Make_label(Frame1, "Lbl_prs", U(caption::kPressure), 240, 360, 495, 255);
    // Torr and K are only the captions at the start; the Options dialog replaces them through the
    // callbacks that mcalc_option_Click hands to it.
    Lbl_unit_prs = Make_label(Frame1, "Lbl_unit_prs", QStringLiteral("Torr"), 2520, 360, 495, 255);
    Lbl_tmp = Make_label(Frame1, "Lbl_tmp", U(caption::kTemperature), 240, 840, 495, 255);
    Lbl_unit_tmp = Make_label(Frame1, "Lbl_unit_tmp", QStringLiteral("K"), 2520, 840, 375, 255);
    Lbl_lng = Make_label(Frame1, "Lbl_lng", U(caption::kLength), 240, 1320, 975, 255);
    Lbl_unit_lng = Make_label(Frame1, "Lbl_unit_lng", QStringLiteral("m"), 2520, 1320, 375, 255);
    // This array, the captions and the units further down are all read with the index of Txt_cndt,
    // so they share the order pressure, temperature, length.
    const char* cndt_names[3] = {"Txt_cndt_0", "Txt_cndt_1", "Txt_cndt_2"};
    const char* cndt_captions[3] = {caption::kPressure, caption::kTemperature, caption::kLength};
    for (int i = 0; i < 3; ++i) {
        // The rows are 480 twips apart, which puts the boxes at 330, 810 and 1290. Each starts 30
        // above its caption because it is 60 taller, so the two are centred on one line.
        Txt_cndt[i] = Place(new QLineEdit(Frame1), cndt_names[i], 1200, 330 + 480 * i, 1215, 315);
        Txt_cndt[i]->setAccessibleName(forms::Spoken(U(cndt_captions[i])));
    }
    // Each caption labels its box for screen readers.
    Lbl_prs->setBuddy(Txt_cndt[kBoxPressure]);
    Lbl_tmp->setBuddy(Txt_cndt[kBoxTemperature]);
    Lbl_lng->setBuddy(Txt_cndt[kBoxLength]);
    // Each box is spoken with the unit beside it, as it stands.
    QLabel* cndt_units[3] = {Lbl_unit_prs, Lbl_unit_tmp, Lbl_unit_lng};
    for (int i = 0; i < 3; ++i) {
        forms::Expose(Txt_cndt[i], forms::Exposed::Box);
        forms::Name_after(Txt_cndt[i], nullptr, cndt_units[i]);
    }
    Lbl_gasB = Make_label(Frame1, "Lbl_gasB", U(caption::kGasB), 240, 1800, 855, 255);
    // Gas B stands among the conditions because only the diffusion result uses it: Chk_rslt_Click
    // enables this list with that item and puts it back to the default gas without it.
    Cmb_gas[1] = Place(new QComboBox(Frame1), "Cmb_gas_1", 1200, 1770, 1455, 315);
    Cmb_gas[1]->setAccessibleName(forms::Spoken(U(caption::kGasB)));
    forms::Expose(Cmb_gas[1], forms::Exposed::List);  // named 気体B, the gas its value
    Lbl_gasB->setBuddy(Cmb_gas[1]);

    // Buttons.
    Cmd_calc = Place(new QPushButton(U("計　算"), client), "Cmd_calc", 240, 4560, 1455, 375);
    Cmd_calc->setToolTip(U("計算を実行(Ctrl+E)"));
    Cmd_clear = Place(new QPushButton(U("クリア"), client), "Cmd_clear", 1920, 4560, 1455, 375);
    Cmd_clear->setToolTip(U("結果や条件を消去(Ctrl+D)"));
    for (QPushButton* button : {Cmd_calc, Cmd_clear}) {
        button->setFont(forms::Form_font(11.25));
        button->setAccessibleName(forms::Spoken(button->text()));
        button->setAutoDefault(true);  // Enter on the focused button presses it
    }

    // Results.
    Frame2 = Make_frame(client, "Frame2", "計算結果", 3600, 600, 3975, 4335);
    for (int i = 0; i < 7; ++i) {
        const ResultRow& row = kRows[i];
        const QString cap = U(caption::kResult[i]);
        Chk_rslt[i] =
            Place(new QCheckBox(cap, Frame2), row.chk_name, 240, row.chk_top, 1575, row.chk_height);
        Chk_rslt[i]->setAccessibleName(forms::Spoken(cap));
        Txt_rslt[i] = Place(new QLineEdit(Frame2), row.txt_name, 1920, row.txt_top, 1215, 315);
        // The user can select and copy a result but not type over it; text set by the program
        // still gets in.
        Txt_rslt[i]->setReadOnly(true);
        // The widest result, 0.0000E+00 in the Japanese font's digits, needs the whole box:
        // without the toolkit's blank beside the text it would scroll and cut its first digit.
        // The digits' own blank lies on their right, so the text sits a pixel further right
        // than the toolkit's margins alone would put it, clear of the frame on both sides.
        Txt_rslt[i]->setTextMargins(-1, 0, -3, 0);
        // Tab and click both reach the box although it is read-only, and Txt_rslt_GotFocus then
        // selects the whole result.
        Txt_rslt[i]->setFocusPolicy(Qt::StrongFocus);
        Txt_rslt[i]->setAccessibleName(forms::Spoken(cap));
        forms::Expose(Txt_rslt[i], forms::Exposed::ReadOnlyBox);
        if (row.unit_name != nullptr) {
            Lbl_unit_rslt[i] = Make_label(Frame2, row.unit_name, U(caption::kResultUnit[i]), 3240,
                                          row.unit_top, 495, 255);
        }
        // Results 0 to 3 are always calculated. Their check boxes show the partial state as a
        // fixed tick, and Chk_rslt_Click restores it after a click has moved them on to another
        // state.
        if (i < 4) {
            Chk_rslt[i]->setTristate(true);
            Chk_rslt[i]->setCheckState(Qt::PartiallyChecked);
            Chk_rslt[i]->setFocusPolicy(Qt::ClickFocus);            // not a Tab stop
            forms::Expose(Chk_rslt[i], forms::Exposed::FixedTick);  // always on, whatever it shows
        } else {
            // Items 4 to 6 are ordinary two-state boxes that the user switches; they start
            // unticked here.
            Chk_rslt[i]->setToolTip(U("計算項目の追加/削除"));
        }
    }
    Lbl_regime = Make_label(Frame2, "Lbl_regime", U("流れの領域 -"), 720, 2700, 2415, 255);
    Lbl_dif_note = Make_label(Frame2, "Lbl_dif_note", U("(A → B)"), 720, 3900, 735, 255);
    // A result is spoken with its unit, the diffusion result by the caption it shows, and
    // the flow regime, which no Tab reaches, with the Knudsen number; the molar mass with gas A.
    for (int i = 0; i < 7; ++i)
        forms::Name_after(Txt_rslt[i], i == kDif ? Chk_rslt[kDif] : nullptr, Lbl_unit_rslt[i]);
    forms::Describe_by(Txt_rslt[kKn], Lbl_regime);
    forms::Describe_by(Txt_rslt[kDif], Lbl_dif_note);
    forms::Describe_by(Cmb_gas[0], Lbl_mw);

    // setStyle does not take ownership of a style, so the window is made its parent and deletes
    // it. The one object serves both gas lists and the always-on check boxes, and has to live as
    // long as they do.
    auto* box_style = new BoxStyle;
    box_style->setParent(this);
    for (QComboBox* list : Cmb_gas) list->setStyle(box_style);
    for (int i = kPath; i < kKn; ++i) Chk_rslt[i]->setStyle(box_style);

    // Has to come before Build_toolbar, which reads the menu items it creates.
    Build_menus();
    Build_toolbar();
    Set_tab_order();
    Connect_handlers();
    forms::Show_focus_always(this);

    setWindowTitle(U(kAppTitle));
    setWindowIcon(Window_picture());
    // Naming the hints one by one leaves out the maximize button, in keeping with the fixed size.
    // setWindowFlags hides a window that is already shown, so this belongs to the building, before
    // the first show.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Only the menu bar adds to the height, since the toolbar lies inside the client area. The
    // menus must already exist, or the size hint would be that of an empty bar.
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());
}

// Makes the toolbar an ordinary child of the client area instead of docking it with addToolBar, so
// it keeps its fixed place over the top 360 twips and the layout below does not shift. Each button
// sends its position number to Toolbar1_ButtonClick, while its enabled state comes from the menu
// item of the same command.
void FrmMain::Build_toolbar() {
    Toolbar1 = new QToolBar(centralWidget());
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setGeometry(Twips_rect(0, 0, 7800, 360));
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    struct Position {
        const char* key;  // nullptr: a separator
        const char* tip;
        Picture picture;
        QAction* command;  // the menu item of the same command
    };
    // The picture in a separator's entry is only a filler, as the loop leaves such an entry before
    // reading it.
    const Position positions[9] = {
        {nullptr, nullptr, Picture::Save, nullptr},
        {"Save", "ファイルの保存", Picture::Save, mfile_save},
        {nullptr, nullptr, Picture::Save, nullptr},
        {"Calc", "計算", Picture::Calculate, mcalc_execution},
        {"Clear", "クリア", Picture::Clear, mcalc_clear},
        {nullptr, nullptr, Picture::Save, nullptr},
        {"DB", "データベース", Picture::Database, mdata_database},
        {nullptr, nullptr, Picture::Save, nullptr},
        {"", "ヘルプ", Picture::Help, mhelp_help},
    };
    // Positions count from 1 and separators use up numbers too: Save is 2, Calc 4, Clear 5, DB 7
    // and Help 9. Inserting an entry therefore changes the numbers that Toolbar1_ButtonClick
    // receives.
    for (int index = 1; index <= 9; ++index) {
        const Position& pos = positions[index - 1];
        if (pos.key == nullptr) {
            Toolbar1->addSeparator();
            continue;
        }
        auto* button = new QToolButton(Toolbar1);
        button->setObjectName(QStringLiteral("Toolbar1_%1").arg(index));
        button->setIcon(Toolbar_picture(pos.picture));
        button->setToolTip(U(pos.tip));
        button->setAccessibleName(U(pos.tip));
        button->setProperty("key", U(pos.key));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);  // the toolbar is not in the Tab sequence
        Toolbar1->addWidget(button);
        toolbar_buttons_[index] = button;
        // A button is enabled exactly when its menu item is: commands switch the item alone.
        button->setEnabled(pos.command->isEnabled());
        // The signal reports later changes only, which is why the state was also copied once
        // above. When Lock_ctrl disables the menu items, the Save, Calc and Clear buttons go gray
        // through this connection.
        connect(pos.command, &QAction::enabledChanged, button, &QToolButton::setEnabled);
        // The index is captured by value, because the loop variable is gone by the time of a
        // click.
        connect(button, &QToolButton::clicked, this,
                [this, index] { Toolbar1_ButtonClick(index); });
    }
}

// Builds each menu from three small helpers and keeps the items as members, because the toolbar,
// the lock and the key filter refer to them later. Every item is connected to its handler here, so
// a shortcut and a menu click take the same path.
void FrmMain::Build_menus() {
    auto add_menu = [this](const char* name, const char* caption) {
        QMenu* menu = menuBar()->addMenu(U(caption));
        menu->setObjectName(QString::fromLatin1(name));
        // The menu's entry in the bar is a separate QAction, so it gets the name as well.
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    // An empty key sequence, passed as {}, leaves the item without a shortcut. Shortcuts work
    // wherever the focus is in the window, but not while the item is disabled; eventFilter
    // announces the refusal for the commands the lock has taken away.
    auto add_item = [this](QMenu* menu, const char* name, const char* caption,
                           const QKeySequence& shortcut, void (FrmMain::*handler)()) {
        QAction* action = menu->addAction(U(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto add_bar = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    QMenu* mfile = add_menu("mfile", "ファイル(&F)");
    mfile_save = add_item(mfile, "mfile_save", "保存(&S)", {}, &FrmMain::mfile_save_Click);
    add_bar(mfile, "mfile_bar1");
    mfile_exit = add_item(mfile, "mfile_exit", "終了(&X)", QKeySequence(Qt::CTRL | Qt::Key_Q),
                          &FrmMain::mfile_exit_Click);
    QMenu* mcalc = add_menu("mcalc", "計算(&C)");
    mcalc_execution = add_item(mcalc, "mcalc_execution", "計算実行(&E)",
                               QKeySequence(Qt::CTRL | Qt::Key_E), &FrmMain::mcalc_execution_Click);
    mcalc_clear = add_item(mcalc, "mcalc_clear", "クリア(&C)", QKeySequence(Qt::CTRL | Qt::Key_D),
                           &FrmMain::mcalc_clear_Click);
    add_bar(mcalc, "mcalc_bar1");
    mcalc_option = add_item(mcalc, "mcalc_option", "オプション(&O)",
                            QKeySequence(Qt::CTRL | Qt::Key_R), &FrmMain::mcalc_option_Click);
    mcalc_graph = add_item(mcalc, "mcalc_graph", "グラフ(&G)", QKeySequence(Qt::CTRL | Qt::Key_G),
                           &FrmMain::mcalc_graph_Click);
    QMenu* mdata = add_menu("mdata", "データ(&D)");
    mdata_database =
        add_item(mdata, "mdata_database", "データベース(&D)", {}, &FrmMain::mdata_database_Click);
    QMenu* mhelp = add_menu("mhelp", "ヘルプ(&H)");
    mhelp_help = add_item(mhelp, "mhelp_help", "ヘルプ(&H)", QKeySequence(Qt::Key_F1),
                          &FrmMain::mhelp_help_Click);
    add_bar(mhelp, "mhelp_bar1");
    mhelp_about =
        add_item(mhelp, "mhelp_about", "バージョン情報(&A)", {}, &FrmMain::mhelp_about_Click);
    // The status tip is the caption without its access-key mark: 保存(&S) becomes 保存(S).
    for (QAction* a : {mfile_save, mfile_exit, mcalc_execution, mcalc_clear, mcalc_option,
                       mcalc_graph, mdata_database, mhelp_help, mhelp_about}) {
        QString plain = a->text();
        plain.remove(QLatin1Char('&'));
        a->setStatusTip(plain);
    }
    // The toolbar's buttons show their command's picture in the menu too.
    mfile_save->setIcon(Toolbar_picture(Picture::Save));
    mcalc_execution->setIcon(Toolbar_picture(Picture::Calculate));
    mcalc_clear->setIcon(Toolbar_picture(Picture::Clear));
    mdata_database->setIcon(Toolbar_picture(Picture::Database));
    mhelp_help->setIcon(Toolbar_picture(Picture::Help));
}

// The order follows the work: gas A, the optional items, the conditions, gas B, the buttons, then
// the results. The always-on check boxes come last and take the focus by click only, so Tab passes
// them by. Enter follows its own route, set in the KeyPress handlers, and a change here does not
// alter it.
void FrmMain::Set_tab_order() {
    QWidget* order[] = {Cmb_gas[0],
                        Chk_rslt[kKn],
                        Chk_rslt[kVis],
                        Chk_rslt[kDif],
                        Txt_cndt[kBoxPressure],
                        Txt_cndt[kBoxTemperature],
                        Txt_cndt[kBoxLength],
                        Cmb_gas[1],
                        Cmd_calc,
                        Cmd_clear,
                        Txt_rslt[kPath],
                        Txt_rslt[kMft],
                        Txt_rslt[kMspd],
                        Txt_rslt[kColfrq],
                        Txt_rslt[kKn],
                        Txt_rslt[kVis],
                        Txt_rslt[kDif],
                        Chk_rslt[kPath],
                        Chk_rslt[kMft],
                        Chk_rslt[kMspd],
                        Chk_rslt[kColfrq]};
    // Each call puts the second control directly behind the first, so the pairs must run from
    // front to back; 21 controls give 20 calls.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

// Uses clicked and activated, which only the user's own actions send, so that handlers and loading
// code can set ticks and list entries without starting a handler. The filter goes on the controls
// that eventFilter looks up by address; the two buttons need none, since Enter presses them
// through autoDefault.
void FrmMain::Connect_handlers() {
    for (int i = 0; i < 7; ++i) {
        connect(Chk_rslt[i], &QCheckBox::clicked, this, [this, i] { Chk_rslt_Click(i); });
        Chk_rslt[i]->installEventFilter(this);
        // The result boxes are filtered for their focus and mouse events; Dispatch_key has no
        // handler for their keys.
        Txt_rslt[i]->installEventFilter(this);
    }
    for (int i = 0; i < 2; ++i) {
        connect(Cmb_gas[i], &QComboBox::activated, this, [this, i] { Cmb_gas_Click(i); });
        Cmb_gas[i]->installEventFilter(this);
    }
    // The filter sees a key before the box does, which lets Txt_cndt_KeyPress swallow Enter and
    // move the focus.
    for (QLineEdit* box : Txt_cndt) box->installEventFilter(this);
    connect(Cmd_calc, &QPushButton::clicked, this, &FrmMain::Cmd_calc_Click);
    connect(Cmd_clear, &QPushButton::clicked, this, &FrmMain::Cmd_clear_Click);
}

}  // namespace velmora
