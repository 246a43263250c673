// The Windows desktop: the Windows folder from the system with Notepad in it, the shell's own
// result codes for a document that is missing or has no application, and the Database command
// through the real shell, which opens a database without an application in Notepad.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/desktop.h"
#include "platform/shell_launcher.h"
#include "shell/open_doc.h"
#include "tests/shell/recording_launcher.h"

using namespace velmora;

namespace {

TEST(WindowsDesktop, TheWindowsFolderHoldsTheFallbackEditor) {
    const QString folder = Editor_folder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isAbsolute()) << folder.toStdString();
    EXPECT_EQ(Editor_names(), QStringList{QStringLiteral("notepad.exe")});
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("notepad.exe"))).isFile());
}

TEST(ShellLauncher, AnswersWithTheShellsCodesBeforeItReturns) {
    QTemporaryDir dir;
    QFile odd(dir.filePath(QStringLiteral("data.velmora-no-such-type")));
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    odd.close();
    struct Case {
        QString path;
        int code;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("none.htm")), kShellFileNotFound},
        {dir.filePath(QStringLiteral("gone/qtrhelp.htm")), kShellPathNotFound},
        {odd.fileName(), kShellNoAssociation},
    };
    for (const Case& c : cases) {
        ShellLauncher launcher;
        int answered = -1;
        EXPECT_EQ(launcher.Shell_open(c.path, [&](int code) { answered = code; }), std::nullopt);
        EXPECT_EQ(answered, c.code) << c.path.toStdString();
    }
}

// The real shell, with the editor's start recorded instead of a Notepad window opened.
class ShellWithoutWindows : public ShellLauncher {
  public:
    std::vector<test::RecordingLauncher::Start> started;
    bool Start_detached(const QString& program, const QStringList& args) override {
        started.push_back({program, args});
        return true;
    }
};

// A fresh Wine prefix, as a Windows without an office suite, has no program for .csv: the
// shell answers 31 and the database opens in Notepad from the Windows folder, with its whole
// path as the one argument and no message. A database that is not there is still the shell's
// "file not found", and starts nothing.
TEST(DatabaseThroughTheShell, WithoutAnApplicationForCsvTheDatabaseOpensInNotepad) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString app_dir = dir.path() + QStringLiteral("/program folder/");
    ASSERT_TRUE(QDir().mkpath(app_dir));
    QFile db(app_dir + QStringLiteral("gasprop.csv"));
    ASSERT_TRUE(db.open(QIODevice::WriteOnly));
    db.close();
    {
        ShellLauncher shell;
        int code = -1;
        shell.Shell_open(db.fileName(), [&code](int answered) { code = answered; });
        ASSERT_EQ(code, kShellNoAssociation) << "this Windows has a program for .csv";
    }
    ShellWithoutWindows shell;
    test::Shown shown;
    Database_open(shell, app_dir, Editor_folder(), shown.Sink());
    EXPECT_FALSE(shown.Only());
    ASSERT_EQ(shell.started.size(), 1u);
    EXPECT_EQ(shell.started[0].program,
              QDir(Editor_folder()).filePath(QStringLiteral("notepad.exe")));
    EXPECT_EQ(shell.started[0].args, QStringList{QFileInfo(db.fileName()).absoluteFilePath()});

    ShellWithoutWindows missing;
    Database_open(missing, dir.path() + QStringLiteral("/elsewhere/"), Editor_folder(),
                  shown.Sink());
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_EQ(test::Q(shown.messages[0].text), QString::fromUtf8("ファイルのパスが無効です。"));
    EXPECT_TRUE(missing.started.empty());
}

}  // namespace
