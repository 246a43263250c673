// Shutdown writes the settings however the window closes; a second instance touches nothing.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/instance_mark.h"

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

QByteArray Read_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The program copied alone into a folder of its own, with a database of only the header: each
// start that gets past the instance mark writes the settings file at once (the default gas is
// reset), which tells the test that the instance runs.
class ProgramFolder {
  public:
    ProgramFolder() {
        exe_ = folder_.filePath(QFileInfo(QStringLiteral(VELMORA_EXE)).fileName());
        copied_ = QFile::copy(QStringLiteral(VELMORA_EXE), exe_);
        QFile db(folder_.filePath("gasprop.csv"));
        copied_ = copied_ && db.open(QIODevice::WriteOnly) &&
                  db.write(kDbHeader) == qint64(qstrlen(kDbHeader));
        // The runtime folder, the user's own, that holds the mark on Linux.
        QDir(folder_.path()).mkdir("run");
        QFile::setPermissions(Run_dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("QT_QPA_PLATFORM", "offscreen");
        env_.insert("XDG_RUNTIME_DIR", Run_dir());
    }
    ~ProgramFolder() {
        for (auto& p : started_) {
            p->kill();
            p->waitForFinished(5000);
        }
    }

    bool Ready() const { return folder_.isValid() && copied_; }
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
    QString Run_dir() const { return folder_.filePath("run"); }
    QString Exe() const { return exe_; }
    void Set_env(const char* name, const QString& value) { env_.insert(name, value); }
    void Unset_env(const char* name) { env_.remove(name); }

    QProcess& Start() {
        started_.push_back(std::make_unique<QProcess>());
        QProcess& p = *started_.back();
        p.setProcessEnvironment(env_);
        p.start(exe_, {});
        p.waitForStarted(5000);
        return p;
    }

    // Whether an instance got past the mark, within a generous time for a loaded machine.
    bool Wait_until_up() const {
        for (int i = 0; i < 400 && !QFile::exists(Path("qtr.ini")); ++i) QTest::qWait(25);
        return QFile::exists(Path("qtr.ini"));
    }

  private:
    static constexpr const char* kDbHeader = "a,b,c,d,e,f,g\r\n";
    QTemporaryDir folder_;
    QString exe_;
    bool copied_ = false;
    QProcessEnvironment env_;
    std::vector<std::unique_ptr<QProcess>> started_;
};

// Two real processes of the program in one folder: the second ends at once and leaves the
// first one and every file of the folder alone.
TEST(SecondInstance, EndsAtOnceAndTouchesNothing) {
    ProgramFolder program;
    ASSERT_TRUE(program.Ready());
    QProcess& first = program.Start();
    ASSERT_TRUE(program.Wait_until_up()) << "first instance did not start";
    const QByteArray settings = Read_bytes(program.Path("qtr.ini"));
    const QStringList before = QDir(program.Path("")).entryList(QDir::Files | QDir::Hidden);

    QProcess& second = program.Start();
    ASSERT_TRUE(second.waitForFinished(5000)) << "second instance kept running";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(QDir(program.Path("")).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_EQ(Read_bytes(program.Path("qtr.ini")), settings);
}

// An instance killed at once, however far its start had come, takes its mark with it: the next
// start runs.
TEST(SecondInstance, AKilledInstanceNeverKeepsTheNextOneFromStarting) {
    ProgramFolder program;
    ASSERT_TRUE(program.Ready());
    for (const int after_ms : {-1, 0, 40}) {
        SCOPED_TRACE(after_ms < 0 ? std::string("killed once up")
                                  : "killed after " + std::to_string(after_ms) + " ms");
        QFile::remove(program.Path("qtr.ini"));
        QProcess& killed = program.Start();
        if (after_ms < 0) {
            ASSERT_TRUE(program.Wait_until_up());
        } else {
            QTest::qWait(after_ms);
        }
        killed.kill();
        ASSERT_TRUE(killed.waitForFinished(5000));
    }
    QFile::remove(program.Path("qtr.ini"));
    QProcess& next = program.Start();
    EXPECT_TRUE(program.Wait_until_up()) << "the killed instance kept the next one out";
    EXPECT_EQ(next.state(), QProcess::Running);
}

#ifndef _WIN32
// Whatever lies under the mark's name in the runtime folder, held by nobody, is no instance.
TEST(SecondInstance, AMarkNobodyHoldsNeverKeepsTheProgramFromStarting) {
    const std::pair<const char*, QByteArray> leftovers[] = {
        {"empty", QByteArray()},
        {"the id of a live process", QByteArray::number(QCoreApplication::applicationPid())},
        {"garbage", QByteArray("\xfe\n\x00", 3)},
    };
    for (const auto& [what, content] : leftovers) {
        SCOPED_TRACE(what);
        ProgramFolder program;
        ASSERT_TRUE(program.Ready());
        const QByteArray exe = QFile::encodeName(QFileInfo(program.Exe()).canonicalFilePath());
        const QString mark =
            QDir(program.Run_dir())
                .filePath(QString::fromStdString(Instance_mark_name(exe.toStdString())) + ".lock");
        QFile file(mark);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QProcess& p = program.Start();
        EXPECT_TRUE(program.Wait_until_up()) << "a leftover mark kept the program out";
        EXPECT_EQ(p.state(), QProcess::Running);
    }
}

// With no folder of the user's own to hold a mark, the program runs unmarked rather than never.
TEST(SecondInstance, NoFolderForTheMarkNeverKeepsTheProgramFromStarting) {
    ProgramFolder program;
    ASSERT_TRUE(program.Ready());
    program.Unset_env("XDG_RUNTIME_DIR");
    program.Set_env("XDG_CACHE_HOME", program.Path("gasprop.csv"));  // a file, no folder
    QProcess& p = program.Start();
    EXPECT_TRUE(program.Wait_until_up()) << "no mark kept the program out";
    EXPECT_EQ(p.state(), QProcess::Running);
}
#endif

}  // namespace
}  // namespace velmora::test
