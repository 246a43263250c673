// The real launcher against real processes: the file checks, fake openers with each exit code,
// a missing opener, and editors started with awkward paths as one argument.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <stdexcept>
#include <vector>

#include "shell/open_doc.h"
#include "shell/xdg_launcher.h"

namespace velmora {
namespace {

class LauncherFolder : public testing::Test {
  protected:
    QTemporaryDir tmp;
    QString dir;  // with a blank in its name, as program folders may have

    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        dir = tmp.filePath(QStringLiteral("my programs"));
        ASSERT_TRUE(QDir().mkpath(dir));
    }
    QString Write(const QString& name, const QByteArray& text, bool executable = false) {
        const QString path = QDir(dir).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        if (executable) {
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        return path;
    }
    // An opener that records its arguments, one per line, then exits with code.
    QString Opener(int code, int sleep_s = 0) {
        const QString log = QDir(dir).filePath(QStringLiteral("opener.log"));
        QByteArray text = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + log.toUtf8() + "'\n";
        if (sleep_s) text += "sleep " + QByteArray::number(sleep_s) + "\n";
        text += ": > '" + log.toUtf8() + ".done'\nexit " + QByteArray::number(code) + "\n";
        return Write(QStringLiteral("fake-open"), text, true);
    }
    static QStringList Wait_for_lines(const QString& path) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) {
                const QString text = QString::fromUtf8(f.readAll());
                if (text.endsWith(QLatin1Char('\n'))) return text.split(QLatin1Char('\n'));
            }
            QThread::msleep(20);
        }
        return {};
    }
};

TEST_F(LauncherFolder, MissingFileAndMissingFolderHaveTheirCodes) {
    XdgLauncher launcher;
    EXPECT_EQ(launcher.Shell_open(QDir(dir).filePath(QStringLiteral("qtrhelp.htm"))), 2);
    EXPECT_EQ(launcher.Shell_open(dir + QStringLiteral("/gone/qtrhelp.htm")), 3);
    EXPECT_EQ(*Open_doc(launcher, dir + QStringLiteral("/gone/qtrhelp.htm")),
              QStringLiteral("ファイルのパスが無効です。"));
}

TEST_F(LauncherFolder, OpenerExitCodesMapToShellCodes) {
    const QString doc = Write(QStringLiteral("qtrhelp.htm"), "<p>help</p>");
    const struct {
        int exit_code;
        int shell_code;
    } cases[] = {{0, 33}, {1, 31}, {2, 31}, {3, 31}, {4, 31}};
    for (const auto& c : cases) {
        XdgLauncher launcher(Opener(c.exit_code));
        EXPECT_EQ(launcher.Shell_open(doc), c.shell_code) << c.exit_code;
    }
    const QStringList args = Wait_for_lines(QDir(dir).filePath(QStringLiteral("opener.log")));
    EXPECT_EQ(args.mid(0, 2), (QStringList{QStringLiteral("1"), doc}));
}

TEST_F(LauncherFolder, OpenerStillRunningCountsAsHandedOver) {
    const QString doc = Write(QStringLiteral("gasprop.csv"), "name\r\n");
    XdgLauncher launcher(Opener(4, 1), 200);
    EXPECT_EQ(launcher.Shell_open(doc), 33);
    // The opener is left to end by itself; once it has, its process object goes as well.
    const QString done = QDir(dir).filePath(QStringLiteral("opener.log.done"));
    QElapsedTimer timer;
    timer.start();
    qint64 finished_at = -1;
    while (timer.elapsed() < 5000 && (finished_at < 0 || timer.elapsed() < finished_at + 300)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (finished_at < 0 && QFileInfo::exists(done)) finished_at = timer.elapsed();
        QThread::msleep(10);
    }
    EXPECT_GE(finished_at, 0) << "the opener never ended";
}

TEST_F(LauncherFolder, MissingOpenerIsARunTimeFailure) {
    const QString doc = Write(QStringLiteral("gasprop.csv"), "name\r\n");
    XdgLauncher launcher(QDir(dir).filePath(QStringLiteral("no-such-opener")));
    EXPECT_THROW(launcher.Shell_open(doc), std::runtime_error);
    try {
        launcher.Shell_open(doc);
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("起動できません")));
    }
}

TEST_F(LauncherFolder, MissingOpenerLetsTheDatabaseCommandStartTheEditor) {
    Write(QStringLiteral("gasprop.csv"), "name\r\n");
    const QString win_dir = QDir(dir).filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(win_dir));
    const QString log = QDir(dir).filePath(QStringLiteral("editor.log"));
    QFile editor(QDir(win_dir).filePath(QStringLiteral("mousepad")));
    ASSERT_TRUE(editor.open(QIODevice::WriteOnly));
    editor.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + log.toUtf8() + "'\n");
    editor.close();
    editor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    XdgLauncher launcher(QDir(dir).filePath(QStringLiteral("no-such-opener")));
    EXPECT_FALSE(Database_open(launcher, dir + QLatin1Char('/'), win_dir));
    EXPECT_EQ(Wait_for_lines(log).mid(0, 2),
              (QStringList{QStringLiteral("1"), dir + QStringLiteral("/gasprop.csv")}));
}

// The seam-driven launcher: the file checks come before the opener, whose answer is mapped.
TEST_F(LauncherFolder, FunctionLauncherChecksTheFileThenMapsTheOpenersAnswer) {
    const QString doc = Write(QStringLiteral("gasprop.csv"), "name\r\n");
    std::vector<QString> calls;
    OpenerOutcome answer;
    FunctionLauncher launcher(
        [&](const QString& p) {
            calls.push_back(p);
            return answer;
        },
        [](const QString&, const QStringList&) { return true; });

    EXPECT_EQ(launcher.Shell_open(dir + QStringLiteral("/gone.csv")), 2);
    EXPECT_EQ(launcher.Shell_open(dir + QStringLiteral("/gone/gasprop.csv")), 3);
    EXPECT_TRUE(calls.empty());

    answer = {true, 0};
    EXPECT_EQ(launcher.Shell_open(doc), 33);
    answer = {true, 3};
    EXPECT_EQ(launcher.Shell_open(doc), 31);
    answer = {false, 0};
    EXPECT_THROW(launcher.Shell_open(doc), std::runtime_error);
    EXPECT_EQ(calls, std::vector<QString>(3, doc));
}

// Paths that a shell would split, expand or run: each reaches the editor whole, and nothing
// else runs.
TEST_F(LauncherFolder, EditorGetsAwkwardPathsAsOneArgument) {
    const QString win_dir = QDir(dir).filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(win_dir));
    const QString log = QDir(dir).filePath(QStringLiteral("editor.log"));
    QFile editor(QDir(win_dir).filePath(QStringLiteral("gedit")));
    ASSERT_TRUE(editor.open(QIODevice::WriteOnly));
    editor.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + log.toUtf8() + "'\n");
    editor.close();
    editor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString marker = QDir(dir).filePath(QStringLiteral("ran"));

    const QString paths[] = {
        dir + QStringLiteral("/a b  c/gasprop.csv"),
        dir + QStringLiteral("/it's \"quoted\"/gasprop.csv"),
        dir + QStringLiteral("/x; touch '") + marker + QStringLiteral("'/gasprop.csv"),
        dir + QStringLiteral("/$(touch ") + marker + QStringLiteral(")/`touch ") + marker +
            QStringLiteral("`.csv"),
    };
    XdgLauncher launcher;
    for (const QString& path : paths) {
        QFile::remove(log);
        ASSERT_TRUE(Start_editor(launcher, win_dir, path)) << path.toStdString();
        EXPECT_EQ(Wait_for_lines(log).mid(0, 2), (QStringList{QStringLiteral("1"), path}));
    }

    // A relative path with a leading '-' is handed over in its absolute form, never as an option.
    QFile::remove(log);
    ASSERT_TRUE(Start_editor(launcher, win_dir, QStringLiteral("-n gasprop.csv")));
    EXPECT_EQ(Wait_for_lines(log).mid(0, 2),
              (QStringList{QStringLiteral("1"),
                           QDir::current().filePath(QStringLiteral("-n gasprop.csv"))}));
    EXPECT_FALSE(QFileInfo::exists(marker));
}

}  // namespace
}  // namespace velmora
