// The plot window's module, loaded on the first Ctrl+G from a folder: the module built beside
// the program opens the plot in this process, and a folder without a loadable module gives the
// message and leaves the window as it was.
#include <QAction>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/ui/ui_fixture.h"
#include "ui/plot_module.h"

namespace velmora::test {
namespace {

class PlotModule : public UiTest {
  protected:
    FrmMain& Start_calculated(const QString& module_folder) {
        forms::Platform().plot_window = [module_folder](const GasTable& table, QWidget* parent) {
            return Plot_from_module(module_folder, table, parent);
        };
        Write_db();
        Write_ini("[QTR]\r\nCalcKnudsenNumber=1\r\nUnitPressure=1\r\n");
        FrmMain& w = Start();
        Calculate_example(w);
        EXPECT_TRUE(Menu_item(w, "mcalc_graph")->isEnabled());
        return w;
    }
};

TEST_F(PlotModule, TheModuleBesideTheProgramOpensThePlot) {
    FrmMain& w = Start_calculated(QStringLiteral(VELMORA_PLOT_DIR));
    QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
    PlotWindow* p = w.Plot();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(p));
    EXPECT_NE(p->findChild<QChartView*>(), nullptr);
    auto* from = p->findChild<QLineEdit*>(QStringLiteral("Txt_range_0"));
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->text(), "1e-06");
    // It follows the next calculation, and its own messages come through this program's
    // forms layer.
    Txt_cndt(w, kBoxPressure)->setText(QStringLiteral("0.002"));
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    auto* to = p->findChild<QLineEdit*>(QStringLiteral("Txt_range_1"));
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->text(), "2000");
    from->setText(QStringLiteral("abc"));
    auto* draw = p->findChild<QPushButton*>(QStringLiteral("Cmd_draw"));
    ASSERT_NE(draw, nullptr);
    QTest::mouseClick(draw, Qt::LeftButton);
    const Message refused = Take_message();
    EXPECT_EQ(refused.icon, MsgIcon::Error);
}

TEST_F(PlotModule, AFolderWithoutALoadableModuleGivesTheMessageAndTheWindowGoesOn) {
    struct Case {
        const char* what;
        QByteArray module;  // the file put in the folder under the module's name; none if empty
    };
    const Case cases[] = {{"missing", {}}, {"not a module", "not a shared object\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QString::fromLatin1(kPlotModule));
        if (!c.module.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.module);
        }
        FrmMain& w = Start_calculated(folder.path());
        for (int attempt = 0; attempt < 2; ++attempt) {
            QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
            EXPECT_EQ(w.Plot(), nullptr);
            const Message m = Take_message();
            EXPECT_EQ(m.title, QString::fromUtf8("エラー"));
            EXPECT_EQ(m.icon, MsgIcon::Error);
            EXPECT_TRUE(m.text.startsWith(
                QString::fromUtf8("グラフを表示できません。部品 %1 を読み込めませんでした。\n")
                    .arg(QDir::toNativeSeparators(path))))
                << m.text.toStdString();
        }
        // The window goes on: the next calculation runs and the command stays offered.
        Txt_cndt(w, kBoxTemperature)->setText(QStringLiteral("350"));
        QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
        EXPECT_TRUE(Menu_item(w, "mcalc_graph")->isEnabled());
        EXPECT_TRUE(No_messages());
        w.close();
        window_.reset();
    }
}

}  // namespace
}  // namespace velmora::test
