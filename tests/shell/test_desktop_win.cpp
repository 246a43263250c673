// The Windows desktop: the Windows folder from the system with Notepad in it, and the shell's
// own result codes for a document that is missing or has no application.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/desktop.h"
#include "platform/shell_launcher.h"

using namespace velmora;

namespace {

TEST(WindowsDesktop, TheWindowsFolderHoldsTheFallbackEditor) {
    const QString folder = Windows_directory();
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

}  // namespace
