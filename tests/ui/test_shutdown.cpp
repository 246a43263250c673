// Shutdown writes the settings however the window closes; a second instance touches nothing.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/ui_fixture.h"

namespace velmora::test {
namespace {

using Shutdown = UiTest;

TEST_F(Shutdown, ClosingWritesTheNineKeysWithTheWindowPosition) {
    Write_db();
    FrmMain& w = Start();
    QTest::mouseClick(Chk_rslt(w, kKn), Qt::LeftButton);
    QTest::mouseClick(Chk_rslt(w, kDif), Qt::LeftButton);
    state_.settings.Unit_prs = 1;
    state_.settings.Gas_def = 3;
    w.move(100, 80);
    ASSERT_TRUE(w.close());
    EXPECT_EQ(Read_file("qtr.ini"),
              QByteArray("[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=0\r\nCalcDiffusion=1\r\n"
                         "UnitPressure=1\r\nUnitTemperature=0\r\nClearButton=0\r\nDefaultGas=3\r\n"
                         "WindowLeft=1500\r\nWindowTop=1200\r\n"));
}

TEST_F(Shutdown, ExitCommandClosesAndWrites) {
    Write_db();
    FrmMain& w = Start();
    QTest::mouseClick(Chk_rslt(w, kVis), Qt::LeftButton);
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(Read_file("qtr.ini").contains("CalcViscosity=1\r\n"));
}

TEST_F(Shutdown, ClosingUnderTheLockWritesTheItemsAsTheLockFoundThem) {
    Write_db();
    Write_ini("[QTR]\r\nCalcDiffusion=1\r\n[Other]\r\nkeep=me\r\n");
    FrmMain& w = Start();
    Touch_db(5);
    QTest::mouseClick(Chk_rslt(w, kKn), Qt::LeftButton);  // switched, then locked
    Take_message();
    ASSERT_TRUE(w.Db_locked());
    Menu_item(w, "mfile_exit")->trigger();
    const QByteArray ini = Read_file("qtr.ini");
    EXPECT_TRUE(ini.contains("CalcKnudsenNumber=1\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("CalcDiffusion=1\r\n"));
    EXPECT_TRUE(ini.contains("[Other]\r\nkeep=me\r\n"));
}

// Two real processes of the program in one folder: the second ends at once and leaves the
// first one and every file of the folder alone.
TEST(SecondInstance, EndsAtOnceAndTouchesNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString exe = folder.filePath(QFileInfo(QStringLiteral(VELMORA_EXE)).fileName());
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_EXE), exe));
    {
        QFile db(folder.filePath("gasprop.csv"));
        ASSERT_TRUE(db.open(QIODevice::WriteOnly));
        db.write(kDb);
    }
    QDir(folder.path()).mkdir("tmp");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The temporary folder by the names Linux (TMPDIR) and Windows (TMP, TEMP) look for.
    for (const char* name : {"TMPDIR", "TMP", "TEMP"}) env.insert(name, folder.filePath("tmp"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(exe, {});
    ASSERT_TRUE(first.waitForStarted(5000));
    // The first instance holds its mark once its window is up.
    QDir tmp(folder.filePath("tmp"));
    for (int i = 0; i < 100 && tmp.entryList(QDir::Files).isEmpty(); ++i) QTest::qWait(50);
    ASSERT_FALSE(tmp.entryList(QDir::Files).isEmpty()) << "first instance did not start";
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(exe, {});
    ASSERT_TRUE(second.waitForFinished(5000)) << "second instance kept running";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
    EXPECT_FALSE(QFile::exists(folder.filePath("qtr.ini")));
    first.kill();
    first.waitForFinished(5000);
}

}  // namespace
}  // namespace velmora::test
