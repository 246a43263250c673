// The real launcher against real processes: the file checks, fake openers with each exit code
// answered when they end, an opener outliving the launcher, a missing opener, and editors
// started with awkward paths as one argument.
#include <gtest/gtest.h>

#include <QtCore/qtestsupport_core.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <vector>

#include "platform/xdg_launcher.h"
#include "shell/open_doc.h"
#include "tests/shell/recording_launcher.h"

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

// The answers a launch gave, in their order.
struct Answers {
    std::vector<int> codes;
    ShellAnswer Take() {
        return [this](int code) { codes.push_back(code); };
    }
};

// Runs the event loop until `done` holds, for 10 s at most.
bool Wait_until(const std::function<bool()>& done) { return QTest::qWaitFor(done, 10000); }

TEST_F(LauncherFolder, MissingFileAndMissingFolderHaveTheirCodes) {
    XdgLauncher launcher(Opener(0));
    Answers answers;
    EXPECT_FALSE(
        launcher.Shell_open(QDir(dir).filePath(QStringLiteral("qtrhelp.htm")), answers.Take()));
    EXPECT_FALSE(launcher.Shell_open(dir + QStringLiteral("/gone/qtrhelp.htm"), answers.Take()));
    EXPECT_EQ(answers.codes, (std::vector<int>{2, 3}));  // before Shell_open returned
    test::Shown shown;
    EXPECT_FALSE(Open_doc(launcher, dir + QStringLiteral("/gone/qtrhelp.htm"), shown.Sink()));
    ASSERT_TRUE(shown.Only());
    EXPECT_EQ(test::Q(shown.Only()->text), QStringLiteral("ファイルのパスが無効です。"));
    // The opener is never asked about a document that is not there.
    EXPECT_EQ(launcher.Running(), 0);
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath(QStringLiteral("opener.log"))));
}

TEST_F(LauncherFolder, OpenerExitCodesMapToShellCodes) {
    const QString doc = Write(QStringLiteral("qtrhelp.htm"), "<p>help</p>");
    const struct {
        int exit_code;
        int shell_code;
    } cases[] = {{0, 33}, {1, 31}, {2, 31}, {3, 31}, {4, 31}};
    for (const auto& c : cases) {
        XdgLauncher launcher(Opener(c.exit_code));
        Answers answers;
        EXPECT_FALSE(launcher.Shell_open(doc, answers.Take()));
        EXPECT_TRUE(Wait_until([&] { return !answers.codes.empty(); })) << c.exit_code;
        EXPECT_EQ(answers.codes, std::vector<int>{c.shell_code}) << c.exit_code;
    }
    const QStringList args = Wait_for_lines(QDir(dir).filePath(QStringLiteral("opener.log")));
    EXPECT_EQ(args.mid(0, 2), (QStringList{QStringLiteral("1"), doc}));
}

// An opener that stays (until its viewer closes, on some desktops) is not waited for: the call
// returns at once, and the failure it reports when it ends is answered then.
TEST_F(LauncherFolder, OpenerThatStaysAnswersWhenItEnds) {
    const QString doc = Write(QStringLiteral("gasprop.csv"), "name\r\n");
    XdgLauncher launcher(Opener(4, 1));
    Answers answers;
    EXPECT_FALSE(launcher.Shell_open(doc, answers.Take()));
    const QString done = QDir(dir).filePath(QStringLiteral("opener.log.done"));
    EXPECT_TRUE(answers.codes.empty());
    EXPECT_FALSE(QFileInfo::exists(done));
    EXPECT_EQ(launcher.Running(), 1);

    ASSERT_TRUE(Wait_until([&] { return !answers.codes.empty(); })) << "the opener never ended";
    EXPECT_TRUE(QFileInfo::exists(done));
    EXPECT_EQ(answers.codes, std::vector<int>{31});
    // Once it has answered, its process object goes as well.
    EXPECT_TRUE(Wait_until([&] { return launcher.Running() == 0; }));
}

// The program may end while an opener still waits for its viewer: the opener is stopped without
// an answer, and the viewer, a process of its own, stays open.
TEST_F(LauncherFolder, LauncherGoingFirstStopsTheOpenerAndLeavesTheViewer) {
    const QString doc = Write(QStringLiteral("qtrhelp.htm"), "<p>help</p>");
    const QString pids = QDir(dir).filePath(QStringLiteral("pids"));
    // The viewer writes to its output after the launcher has gone, as viewers do, and notes
    // that it lived through it.
    const QString opener =
        Write(QStringLiteral("staying-open"),
              "#!/bin/sh\nsh -c 'echo $PPID $$ > \"$0\"; sleep 0.3; echo out; echo err >&2; "
              ": > \"$0.wrote\"; exec sleep 30' '" +
                  pids.toUtf8() + "'\nexit 4\n",
              true);
    Answers answers;
    QStringList ids;
    {
        XdgLauncher launcher(opener);
        EXPECT_FALSE(launcher.Shell_open(doc, answers.Take()));
        ids = Wait_for_lines(pids).value(0).split(QLatin1Char(' '));
        ASSERT_EQ(ids.size(), 2);
    }
    const pid_t opener_pid = ids[0].toInt();
    const pid_t viewer_pid = ids[1].toInt();
    EXPECT_NE(::kill(opener_pid, 0), 0) << "the opener still runs";
    EXPECT_TRUE(Wait_until([&] { return QFileInfo::exists(pids + QStringLiteral(".wrote")); }))
        << "the viewer could not write once the launcher had gone";
    EXPECT_EQ(::kill(viewer_pid, 0), 0) << "the viewer was closed with the opener";
    ::kill(viewer_pid, SIGKILL);
    QTest::qWait(50);  // events that a late answer would need
    EXPECT_TRUE(answers.codes.empty());
}

TEST_F(LauncherFolder, MissingOpenerIsARunTimeFailure) {
    const QString doc = Write(QStringLiteral("gasprop.csv"), "name\r\n");
    XdgLauncher launcher(QDir(dir).filePath(QStringLiteral("no-such-opener")));
    Answers answers;
    const auto failure = launcher.Shell_open(doc, answers.Take());
    ASSERT_TRUE(failure);
    EXPECT_TRUE(test::Q(failure->text).contains(QStringLiteral("起動できません")));
    EXPECT_EQ(test::Q(failure->title), QStringLiteral("エラー"));
    EXPECT_EQ(failure->icon, MsgIcon::Error);
    EXPECT_EQ(launcher.Running(), 0);
    QTest::qWait(50);
    EXPECT_TRUE(answers.codes.empty());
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
    test::Shown shown;
    Database_open(launcher, dir + QLatin1Char('/'), win_dir, shown.Sink());
    EXPECT_FALSE(shown.Only());
    EXPECT_EQ(Wait_for_lines(log).mid(0, 2),
              (QStringList{QStringLiteral("1"), dir + QStringLiteral("/gasprop.csv")}));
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
