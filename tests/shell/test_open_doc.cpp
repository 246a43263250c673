// Open_doc's messages, the Help and Database launching parts and the editor fallback, through
// a recording launcher.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/open_doc.h"
#include "tests/shell/recording_launcher.h"

namespace velmora {
namespace {

using test::RecordingLauncher;

struct CodeCase {
    int code;
    std::optional<QString> message;
};

TEST(OpenDoc, EachLauncherCodeGivesItsMessage) {
    const CodeCase cases[] = {
        {0, QStringLiteral("システムメモリが不足しています。")},
        {2, QStringLiteral("ファイルが見つかりません。")},
        {3, QStringLiteral("ファイルのパスが無効です。")},
        {8, QStringLiteral("メモリが不足しています。")},
        {31, QStringLiteral("31：起動エラー　ファイルのパスを確認してください。")},
        {32, QStringLiteral("32：起動エラー　ファイルのパスを確認してください。")},
        {5, QStringLiteral("5：起動エラー　ファイルのパスを確認してください。")},
        {33, std::nullopt},
        {42, std::nullopt},
    };
    for (const auto& c : cases) {
        RecordingLauncher launcher;
        launcher.code = c.code;
        EXPECT_EQ(Open_doc(launcher, QStringLiteral("/p/doc.htm")), c.message) << c.code;
        ASSERT_EQ(launcher.opened.size(), 1u);
        EXPECT_EQ(launcher.opened[0], QStringLiteral("/p/doc.htm"));
    }
}

TEST(HelpOpen, OpensTheHelpDocumentOfTheProgramFolder) {
    RecordingLauncher launcher;
    launcher.code = 33;
    EXPECT_FALSE(Help_open(launcher, QStringLiteral("/opt/my programs/velmora/")));
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0], QStringLiteral("/opt/my programs/velmora/qtrhelp.htm"));
}

TEST(HelpOpen, LauncherErrorIsAReadError) {
    RecordingLauncher launcher;
    launcher.code = 2;
    const auto notice = Help_open(launcher, QStringLiteral("/p/"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, QStringLiteral("ファイルが見つかりません。"));
    EXPECT_EQ(notice->title, QStringLiteral("リードエラー"));
    EXPECT_EQ(notice->icon, Notice::Icon::Error);
}

TEST(HelpOpen, MissingLauncherIsShownWithItsOwnDescription) {
    RecordingLauncher launcher;
    launcher.unavailable = true;
    const auto notice = Help_open(launcher, QStringLiteral("/p/"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, QStringLiteral("起動できません。"));
    EXPECT_EQ(notice->title, QStringLiteral("エラー"));
    EXPECT_TRUE(launcher.started.empty());
}

// A Win_dir of its own with fake editors: executable ones named in the list, a file of the
// list without the execute bit, and an unknown executable.
class EditorFolder : public testing::Test {
  protected:
    QTemporaryDir tmp;
    QString win_dir;

    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        win_dir = tmp.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(win_dir));
    }
    void Add(const QString& name, bool executable) {
        QFile f(QDir(win_dir).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        auto perms = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) perms |= QFile::ExeOwner;
        ASSERT_TRUE(f.setPermissions(perms));
    }
};

TEST_F(EditorFolder, DatabaseFallsBackToTheFirstInstalledEditor) {
    Add(QStringLiteral("gnome-text-editor"), false);
    Add(QStringLiteral("notepad"), true);
    Add(QStringLiteral("mousepad"), true);
    Add(QStringLiteral("kate"), true);
    RecordingLauncher launcher;
    launcher.unavailable = true;

    EXPECT_FALSE(Database_open(launcher, QStringLiteral("/opt/my velmora/"), win_dir));

    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0], QStringLiteral("/opt/my velmora/gasprop.csv"));
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, QDir(win_dir).filePath(QStringLiteral("kate")));
    EXPECT_EQ(launcher.started[0].args, QStringList{QStringLiteral("/opt/my velmora/gasprop.csv")});
}

TEST_F(EditorFolder, AnEditorThatWillNotStartMakesWayForTheNext) {
    Add(QStringLiteral("gedit"), true);
    Add(QStringLiteral("xed"), true);
    RecordingLauncher launcher;
    launcher.start_ok = false;
    EXPECT_FALSE(Start_editor(launcher, win_dir, QStringLiteral("/p/gasprop.csv")));
    ASSERT_EQ(launcher.started.size(), 2u);
    EXPECT_TRUE(launcher.started[0].program.endsWith(QStringLiteral("/gedit")));
    EXPECT_TRUE(launcher.started[1].program.endsWith(QStringLiteral("/xed")));
}

TEST_F(EditorFolder, NoEditorInstalledGivesAMessageAndStartsNothing) {
    Add(QStringLiteral("gedit"), false);
    RecordingLauncher launcher;
    launcher.unavailable = true;
    const auto notice = Database_open(launcher, QStringLiteral("/opt/my velmora/"), win_dir);
    ASSERT_TRUE(notice);
    // The whole path, so that the user can open the file by hand.
    EXPECT_EQ(notice->text,
              QString::fromUtf8(kMsgNoEditor) + QStringLiteral("\n/opt/my velmora/gasprop.csv"));
    EXPECT_EQ(notice->title, QStringLiteral("データベースの参照"));
    EXPECT_EQ(notice->icon, Notice::Icon::Warning);
    EXPECT_TRUE(launcher.started.empty());
}

TEST_F(EditorFolder, LauncherErrorOrSuccessStartsNoEditor) {
    Add(QStringLiteral("gedit"), true);
    for (int code : {31, 2, 33}) {
        RecordingLauncher launcher;
        launcher.code = code;
        const auto notice = Database_open(launcher, QStringLiteral("/p/"), win_dir);
        EXPECT_EQ(notice.has_value(), code <= 32) << code;
        if (notice) {
            EXPECT_EQ(notice->text, *Launch_message(code));
            EXPECT_EQ(notice->title, QStringLiteral("リードエラー"));
        }
        EXPECT_TRUE(launcher.started.empty()) << code;
    }
}

}  // namespace
}  // namespace velmora
