// The startup: the window's states from various settings files and databases.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <utility>

#include "engine/messages.h"
#include "tests/ui/ui_fixture.h"

namespace velmora::test {
namespace {

using Startup = UiTest;

// What the window shows for one optional item's check box and boxes.
void Expect_item(FrmMain& w, int item, bool on, std::initializer_list<QWidget*> boxes) {
    // The comparison is exact, so a check box left PartiallyChecked fails in either direction.
    // That third state belongs to the results that cannot be switched off.
    EXPECT_EQ(Chk_rslt(w, item)->checkState(), on ? Qt::Checked : Qt::Unchecked) << item;
    for (QWidget* box : boxes) {
        // Enabled state and background are checked separately because either could go wrong alone:
        // white goes with an item that is on, grey 192 with one that is off.
        EXPECT_EQ(box->isEnabled(), on) << box->objectName().toStdString();
        EXPECT_EQ(Rgb(box), on ? "255,255,255" : "192,192,192") << box->objectName().toStdString();
    }
}

// The baseline for the other startup tests. The database is written before Start() because the
// window loads it while starting; a file written later would not show in these lists.
TEST_F(Startup, WithoutSettingsFileStartsWithEverythingOffAndTheFirstGas) {
    Write_db();
    FrmMain& w = Start();
    // Items 4, 5 and 6 are the optional ones, and each governs different boxes: 4 the length
    // condition and the Knudsen result, 5 the viscosity result alone, 6 the second gas list and
    // the diffusion result.
    Expect_item(w, 4, false, {Txt_cndt(w, kBoxLength), Txt_rslt(w, kKn)});
    Expect_item(w, 5, false, {Txt_rslt(w, kVis)});
    Expect_item(w, 6, false, {Cmb_gas(w, 1), Txt_rslt(w, kDif)});
    // The results before kKn are not optional, so their check boxes show the partial state rather
    // than on or off.
    for (int i = kPath; i < kKn; ++i) EXPECT_EQ(Chk_rslt(w, i)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(Lbl(w, "Lbl_unit_prs")->text(), "Pa");
    EXPECT_EQ(Lbl(w, "Lbl_unit_tmp")->text(), "K");
    // The fixture's database holds six gases, so valid default indexes run from 0 to 5. The
    // out-of-range values and the DefaultGas=5 case further down depend on this count.
    EXPECT_EQ(Cmb_gas(w, 0)->count(), 6);
    EXPECT_EQ(Cmb_gas(w, 0)->currentText(), "N2");
    EXPECT_EQ(Cmb_gas(w, 1)->currentText(), "N2");
    EXPECT_EQ(w.windowTitle(), "Velmora - N2");
    EXPECT_EQ(Lbl(w, "Lbl_mw")->text(), QString::fromUtf8("分子量 -  28 g/mol"));
    EXPECT_EQ(Lbl(w, "Lbl_regime")->text(), QString::fromUtf8("流れの領域 -"));
    EXPECT_EQ(Chk_rslt(w, kDif)->text(), QString::fromUtf8("拡散係数："));
    EXPECT_FALSE(Menu_item(w, "mfile_save")->isEnabled());
    EXPECT_FALSE(w.Toolbar_button(kToolSave)->isEnabled());
    EXPECT_TRUE(Menu_item(w, "mcalc_execution")->isEnabled());
    EXPECT_TRUE(Cmd_calc(w)->isEnabled());
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    EXPECT_FALSE(w.Db_locked());
    // The default gas was valid, so nothing was written.
    EXPECT_FALSE(QFile::exists(Path("qtr.ini")));
}

// Every key gets a value that differs from the result without a settings file, so a key that was
// ignored would show up as the default seen in the previous test.
TEST_F(Startup, SettingsFileTurnsItemsOnAndChoosesUnitsGasAndPosition) {
    Write_db();
    Write_ini(
        "[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=1\r\nCalcDiffusion=1\r\nUnitPressure=1\r\n"
        "UnitTemperature=1\r\nClearButton=1\r\nDefaultGas=1\r\nWindowLeft=1500\r\n"
        "WindowTop=1200\r\n");
    FrmMain& w = Start();
    Expect_item(w, 4, true, {Txt_cndt(w, kBoxLength), Txt_rslt(w, kKn)});
    Expect_item(w, 5, true, {Txt_rslt(w, kVis)});
    Expect_item(w, 6, true, {Cmb_gas(w, 1), Txt_rslt(w, kDif)});
    EXPECT_EQ(Lbl(w, "Lbl_unit_prs")->text(), "Torr");
    EXPECT_EQ(Lbl(w, "Lbl_unit_tmp")->text(), QString::fromUtf8("℃"));
    // The one DefaultGas key sets both lists: index 1 is the second record, Ar, for gas A and gas
    // B alike, and the title and molar mass follow it.
    EXPECT_EQ(Cmb_gas(w, 0)->currentText(), "Ar");
    EXPECT_EQ(Cmb_gas(w, 1)->currentText(), "Ar");
    EXPECT_EQ(state_.Gas_a, 1);
    EXPECT_EQ(state_.Gas_b, 1);
    EXPECT_EQ(w.windowTitle(), "Velmora - Ar");
    EXPECT_EQ(Lbl(w, "Lbl_mw")->text(), QString::fromUtf8("分子量 -  39.9 g/mol"));
    // A twip is 1/1440 inch, so 96 dpi gives 15 twips to a pixel: 1500 / 15 = 100 and 1200 / 15 =
    // 80.
    EXPECT_EQ(w.pos(), QPoint(100, 80));  // 1500 and 1200 twips at 96 dpi
    EXPECT_EQ(state_.settings.Clr_mode, 1);
}

// Only the value 1 turns an item on: 2, -1 and the text abc all leave it off. Unit codes other
// than 0 and 1 select no label, so the captions of the design remain.
TEST_F(Startup, ValuesOtherThanOneTurnItemsOffAndUnknownUnitsKeepTheDesignLabels) {
    Write_db();
    Write_ini(
        "[QTR]\r\nCalcKnudsenNumber=2\r\nCalcViscosity=-1\r\nCalcDiffusion=abc\r\n"
        "UnitPressure=3\r\nUnitTemperature=2\r\n");
    FrmMain& w = Start();
    Expect_item(w, 4, false, {Txt_cndt(w, kBoxLength), Txt_rslt(w, kKn)});
    Expect_item(w, 5, false, {Txt_rslt(w, kVis)});
    Expect_item(w, 6, false, {Cmb_gas(w, 1), Txt_rslt(w, kDif)});
    // Torr here is the design caption, not the default unit: a missing UnitPressure gives Pa,
    // while the unknown code 3 leaves the label untouched.
    EXPECT_EQ(Lbl(w, "Lbl_unit_prs")->text(), "Torr");
    EXPECT_EQ(Lbl(w, "Lbl_unit_tmp")->text(), "K");
    // The settings themselves keep what the file said.
    EXPECT_EQ(state_.settings.Flg_kn, 2);
    // The raw 3 survives in the settings although no unit matches it; startup does not normalise
    // it as it does a default gas out of range.
    EXPECT_EQ(state_.settings.Unit_prs, 3);
}

// WindowLeft=1500 is valid by itself, yet it is dropped along with the top that cannot be used:
// both coordinates fall back together, while CalcViscosity keeps its value.
TEST_F(Startup, PositionTheWindowCannotTakeStopsReadingAndPlacesItAtTenTwips) {
    Write_db();
    Write_ini("[QTR]\r\nCalcViscosity=1\r\nWindowLeft=1500\r\nWindowTop=1e30\r\n");
    FrmMain& w = Start();
    // At 15 twips to a pixel, 10 twips are about 0.67 pixel, which rounds to 1. This tells the
    // fallback apart from the 0, 0 of a start without a settings file.
    EXPECT_EQ(w.pos(), QPoint(1, 1));  // 10 twips each
    EXPECT_EQ(state_.settings.Flg_vis, 1);
    EXPECT_TRUE(No_messages());
}

class DefaultGasOutOfRange : public UiTest, public ::testing::WithParamInterface<const char*> {};

// The file is read while the window is still open, so the corrected index must come from startup
// itself and not from the write at closing. The other key shows that the rewrite keeps the
// remaining settings.
TEST_P(DefaultGasOutOfRange, IsResetToTheFirstGasAndSavedAtOnce) {
    Write_db();
    Write_ini(
        (std::string("[QTR]\r\nCalcViscosity=1\r\nDefaultGas=") + GetParam() + "\r\n").c_str());
    FrmMain& w = Start();
    EXPECT_EQ(state_.settings.Gas_def, 0);
    EXPECT_EQ(Cmb_gas(w, 0)->currentText(), "N2");
    EXPECT_EQ(w.windowTitle(), "Velmora - N2");
    const QByteArray ini = Read_file("qtr.ini");
    EXPECT_TRUE(ini.contains("DefaultGas=0\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("CalcViscosity=1\r\n")) << ini.toStdString();
}

// With six gases, 6 is the first index past the end, -1 lies just below the range and 200 lies far
// beyond it.
INSTANTIATE_TEST_SUITE_P(Startup, DefaultGasOutOfRange, ::testing::Values("6", "-1", "200"));

// A header without records is a valid, empty database: there is no lock and Calculate stays
// enabled. Any default gas is then out of range, so 3 is reset to 0 and saved, even though no
// record 0 exists.
TEST_F(Startup, HeaderOnlyDatabaseLeavesEmptyListsAndSavesTheDefaultGas) {
    Write_db("Name,MolarMass,Sigma,EpsK,T0,Mu0,D\r\n");
    Write_ini("[QTR]\r\nDefaultGas=3\r\n");
    FrmMain& w = Start();
    EXPECT_EQ(Cmb_gas(w, 0)->count(), 0);
    EXPECT_EQ(Cmb_gas(w, 1)->count(), 0);
    EXPECT_EQ(w.windowTitle(), "Velmora - ");
    EXPECT_TRUE(Read_file("qtr.ini").contains("DefaultGas=0\r\n"));
    EXPECT_FALSE(w.Db_locked());
    EXPECT_TRUE(Cmd_calc(w)->isEnabled());
}

// A name of any length loads, and the window shows its start: a title of megabytes is more than
// the display server takes, and would end the program at its start.
TEST_F(Startup, AVeryLongGasNameIsShownCutInTheTitleAndTheLists) {
    // Four bytes in UTF-8 but two QChars in a QString, which is what lets the cut at 200 fall in
    // the middle of one character.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        const char* what;
        QString name;
        QString shown;
    };
    // The limit is 200 UTF-16 units, with U+2026 added only when something was cut. In the last
    // case, 199 letters and the pair make units 200 and 201, so cutting at 200 would leave half a
    // pair; the whole character goes and 199 letters remain before the ellipsis.
    const Case cases[] = {
        {"17 MB", QString(17 << 20, 'N'), QString(200, 'N') + QChar(0x2026)},
        {"200 characters, shown whole", QString(200, QChar(0x7A92)), QString(200, QChar(0x7A92))},
        {"201 characters", QString(201, QChar(0x7A92)),
         QString(200, QChar(0x7A92)) + QChar(0x2026)},
        {"a pair of surrogates across the cut", QString(199, 'a') + emoji + "b",
         QString(199, 'a') + QChar(0x2026)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write_db(("a,b,c,d,e,f,g\r\n\"" + c.name + "\",28.0134,3.798,71.4,0,0,0\r\n")
                     .toUtf8()
                     .constData());
        FrmMain& w = Start();
        EXPECT_TRUE(No_messages());
        EXPECT_EQ(w.windowTitle(), "Velmora - " + c.shown);
        EXPECT_EQ(Cmb_gas(w, 0)->itemText(0), c.shown);
        EXPECT_EQ(Cmb_gas(w, 1)->currentText(), c.shown);
        // Only the display is cut; the record keeps the full name. The size is counted in UTF-8
        // bytes, so 201 characters of U+7A92 at three bytes each make 603.
        EXPECT_EQ(state_.gas.records[0].Gas_name.size(), c.name.toUtf8().size());
    }
}

// The leftover is recognised by the settings file's own name together with the temporary marker. A
// backup has only the name and the report's leftover only the marker, so both must survive, and
// the half-written text must not replace the real settings.
TEST_F(Startup, RemovesWhatAKilledSettingsWriteLeftButNothingElse) {
    Write_db();
    Write_ini("[QTR]\r\nUnitPressure=1\r\n");
    Write_file(".qtr.ini.velmora-tmp-1a2b3c", "[QTR]\r\nUnitPres");
    Write_file("qtr.ini.backup", "kept");
    Write_file(".report.txt.velmora-tmp-99", "kept");
    Start();
    EXPECT_FALSE(QFile::exists(Path(".qtr.ini.velmora-tmp-1a2b3c")));
    EXPECT_EQ(Read_file("qtr.ini.backup"), "kept");
    EXPECT_EQ(Read_file(".report.txt.velmora-tmp-99"), "kept");
    EXPECT_EQ(Read_file("qtr.ini"), "[QTR]\r\nUnitPressure=1\r\n");
}

// No Write_db() here: the missing file is the case under test. Startup reports the error and
// carries on with its later steps, so the window exists with its calculation controls disabled.
TEST_F(Startup, MissingDatabaseLocksShowsTheReadErrorAndCompletes) {
    const char* ini = "[QTR]\r\nCalcKnudsenNumber=1\r\nDefaultGas=4\r\n";
    Write_ini(ini);
    FrmMain& w = Start();
    Expect_message(msg::kDbMissingOrInvalid, msg::kTitleRead, MsgIcon::Error);
    EXPECT_EQ(Cmb_gas(w, 0)->count(), 0);
    EXPECT_FALSE(Cmd_calc(w)->isEnabled());
    EXPECT_FALSE(Cmd_clear(w)->isEnabled());
    EXPECT_FALSE(Menu_item(w, "mcalc_option")->isEnabled());
    EXPECT_FALSE(w.Toolbar_button(kToolCalc)->isEnabled());
    EXPECT_FALSE(Txt_cndt(w, kBoxPressure)->isEnabled());
    EXPECT_EQ(Rgb(Txt_cndt(w, kBoxPressure)), "192,192,192");
    EXPECT_FALSE(Chk_rslt(w, kKn)->isEnabled());
    // The items that are on are ticked, but their boxes stay locked with the rest.
    EXPECT_EQ(Chk_rslt(w, kKn)->checkState(), Qt::Checked);
    EXPECT_FALSE(Txt_cndt(w, kBoxLength)->isEnabled());
    EXPECT_EQ(Rgb(Txt_cndt(w, kBoxLength)), "192,192,192");
    EXPECT_EQ(Rgb(Txt_rslt(w, kKn)), "192,192,192");
    // Steps after the load ran: the unit labels, the caption of an empty slot.
    EXPECT_EQ(Lbl(w, "Lbl_unit_prs")->text(), "Pa");
    EXPECT_EQ(w.windowTitle(), "Velmora - ");
    EXPECT_EQ(state_.settings.Gas_def, 4);  // not checked after a failed load
    // Controls disabled by a failed load are a different state from Db_locked(), which reports a
    // database that changed while the program was running.
    EXPECT_FALSE(w.Db_locked());
    EXPECT_EQ(Read_file("qtr.ini"), QByteArray(ini));
    // What needs no gas data stays usable, so the user can still open the database command and the
    // help after a failed load.
    EXPECT_TRUE(Menu_item(w, "mdata_database")->isEnabled());
    EXPECT_TRUE(Menu_item(w, "mhelp_help")->isEnabled());
    EXPECT_TRUE(w.Toolbar_button(kToolDb)->isEnabled());
    EXPECT_TRUE(w.Toolbar_button(kToolHelp)->isEnabled());
}

// One bad record rejects the whole file: N2 is complete, yet the lists stay empty instead of
// holding the records read before the fault.
TEST_F(Startup, EmptyMolarMassIsAnInvalidDatabase) {
    Write_db("Name,MolarMass,Sigma,EpsK,T0,Mu0,D\r\nN2,28,3.8,70,0,0,0\r\nBad,,1,1,0,0,0\r\n");
    FrmMain& w = Start();
    Expect_message(msg::kDbInvalid, msg::kTitleRead, MsgIcon::Error);
    EXPECT_EQ(Cmb_gas(w, 0)->count(), 0);
    EXPECT_FALSE(Cmd_calc(w)->isEnabled());
}

// Record 5 has text as its molar mass. Unlike an empty one, it passes the load and fails only when
// the label needs a number, so the lists are filled and Calculate stays enabled, but the steps
// after the label are skipped.
TEST_F(Startup, MolarMassAsTextEndsTheStartupAtTheLabel) {
    Write_db();
    Write_ini("[QTR]\r\nDefaultGas=5\r\n");
    FrmMain& w = Start();
    Expect_message(msg::kMolarMassNotNumber, msg::kTitleError, MsgIcon::Error);
    EXPECT_EQ(Cmb_gas(w, 0)->currentText(), "Texty");
    EXPECT_EQ(Lbl(w, "Lbl_mw")->text(), QString::fromUtf8("分子量 -"));  // design caption
    EXPECT_EQ(w.windowTitle(), "Velmora");                               // step 14 never ran
    EXPECT_TRUE(Cmd_calc(w)->isEnabled());
}

TEST_F(Startup, EveryControlCarriesItsNameAndCaption) {
    Write_db();
    FrmMain& w = Start();
    // Looking a control up by object name must give the same object as the fixture's accessor, so
    // the index in the name and the index in the code agree.
    EXPECT_EQ(Find<QLineEdit>("Txt_cndt_1"), Txt_cndt(w, kBoxTemperature));
    EXPECT_EQ(Find<QCheckBox>("Chk_rslt_4")->accessibleName(), QString::fromUtf8("クヌーセン数"));
    EXPECT_EQ(Find<QComboBox>("Cmb_gas_1"), Cmb_gas(w, 1));
    EXPECT_EQ(Find<QPushButton>("Cmd_calc")->text(), QString::fromUtf8("計　算"));
    EXPECT_EQ(Find<QAction>("mcalc_execution")->shortcut(), QKeySequence("Ctrl+E"));
    EXPECT_EQ(Find<QAction>("mfile_exit")->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(Find<QAction>("mcalc_option")->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(Find<QAction>("mhelp_help")->shortcut(), QKeySequence("F1"));
    EXPECT_EQ(Find<QLabel>("Lbl_unit_vis")->text(), QString::fromUtf8("Pa･s"));
    // Results cannot be edited but stay in the Tab order, so they can be reached by keyboard.
    for (QLineEdit* box : Txt_rslts(w)) {
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus);
    }
    // The check boxes of the results that are always on offer no choice, so Tab passes them by.
    for (int i = kPath; i < kKn; ++i) EXPECT_FALSE(Chk_rslt(w, i)->focusPolicy() & Qt::TabFocus);
    // The pictures of the program's resources are built in.
    EXPECT_TRUE(QFile::exists(":/icons/calculate.svg"));
    for (int i : {kToolSave, kToolCalc, kToolClear, kToolDb, kToolHelp})
        EXPECT_FALSE(w.Toolbar_button(i)->icon().isNull()) << i;
    EXPECT_FALSE(w.windowIcon().isNull());
    // They are drawn at the screen's resolution (the SVG originals), not a 16-pixel picture
    // enlarged: at twice the scale a toolbar picture has 32 x 32 pixels of its own.
    for (int i : {kToolSave, kToolCalc, kToolClear, kToolDb, kToolHelp}) {
        // The size is given in logical pixels and the second argument is the scale, so 16 x 16 at
        // 2.0 must yield 32 device pixels a side. QIcon does not enlarge a plain bitmap, so a
        // 16-pixel source would come back smaller.
        const QPixmap sharp = w.Toolbar_button(i)->icon().pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(sharp.size(), QSize(32, 32)) << i;
    }
    EXPECT_EQ(w.windowIcon().pixmap(QSize(48, 48), 2.0).size(), QSize(96, 96));
    // Each picture is made once: the menu shows the very icon of its toolbar button, and a
    // second window takes the pictures the first one made.
    const std::pair<int, QAction*> shared[] = {{kToolSave, Menu_item(w, "mfile_save")},
                                               {kToolCalc, Menu_item(w, "mcalc_execution")},
                                               {kToolClear, Menu_item(w, "mcalc_clear")},
                                               {kToolDb, Menu_item(w, "mdata_database")},
                                               {kToolHelp, Menu_item(w, "mhelp_help")}};
    // Copies of a QIcon share their cacheKey, while two icons built separately from the same
    // picture have different ones. Equal keys therefore prove sharing, not just equal looks.
    for (const auto& [index, action] : shared) {
        EXPECT_EQ(action->icon().cacheKey(), w.Toolbar_button(index)->icon().cacheKey()) << index;
    }
    // The first window is still alive here, and both work on the same state_.
    FrmMain second(state_);
    EXPECT_EQ(second.Toolbar_button(kToolCalc)->icon().cacheKey(),
              w.Toolbar_button(kToolCalc)->icon().cacheKey());
    EXPECT_EQ(second.windowIcon().cacheKey(), w.windowIcon().cacheKey());
    // The layout's font is drawn with a Japanese font of the same metrics.
    const QString family = QFontInfo(Lbl(w, "Lbl_prs")->font()).family();
    // QFontInfo gives the family actually used for drawing, whereas font().family() below gives
    // the one requested. Their being equal shows that no substitution took place.
    EXPECT_TRUE(family == "IPAPGothic" || family == "Noto Sans CJK JP") << family.toStdString();
    // The fonts ask for that installed family by name, so no fallback fonts are gathered.
    EXPECT_EQ(Lbl(w, "Lbl_prs")->font().family(), family);
    EXPECT_EQ(Cmd_calc(w)->font().family(), family);
    // 11.25 points are 15 pixels at 96 dpi (11.25 x 96 / 72).
    EXPECT_DOUBLE_EQ(Cmd_calc(w)->font().pointSizeF(), 11.25);
    // The client area is 7800 x 5175 twips under the menu bar.
    EXPECT_EQ(w.centralWidget()->size(), QSize(520, 345));
    EXPECT_EQ(Txt_cndt(w, kBoxPressure)->geometry(), QRect(80, 22, 81, 21));
}

}  // namespace
}  // namespace velmora::test
