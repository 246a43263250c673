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

using test::Q;
using test::RecordingLauncher;
using test::Shown;

// A code as the launcher answers it, and the text the user must see; nullopt means that the
// document opened and nothing is shown.
struct CodeCase {
    int code;
    std::optional<QString> message;
};

TEST(OpenDoc, EachLauncherCodeGivesItsMessage) {
    // 32 is the highest code that counts as an error and 33 the lowest that counts as success.
    // Codes without a text of their own, here 5, 31 and 32, put their number in front of a common
    // one.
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
        Shown shown;
        // The result is false for error codes too: when the launcher could be called, its error
        // reaches the user through the sink alone.
        EXPECT_FALSE(Open_doc(launcher, QStringLiteral("/p/doc.htm"), shown.Sink()));
        const auto message = shown.Only();
        // Both sides are optional, so a message where none is due fails as much as a wrong or
        // missing one.
        EXPECT_EQ(message ? std::optional(Q(message->text)) : std::nullopt, c.message) << c.code;
        if (message) {
            EXPECT_EQ(Q(message->title), QStringLiteral("リードエラー"));
        }
        ASSERT_EQ(launcher.opened.size(), 1u);
        EXPECT_EQ(launcher.opened[0], QStringLiteral("/p/doc.htm"));
    }
}

TEST(HelpOpen, OpensTheHelpDocumentOfTheProgramFolder) {
    RecordingLauncher launcher;
    launcher.code = 33;
    Shown shown;
    // The folder ends with its slash, and the blank in it must reach the launcher without quotes
    // or escapes.
    Help_open(launcher, QStringLiteral("/opt/my programs/velmora/"), shown.Sink());
    EXPECT_FALSE(shown.Only());
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0], QStringLiteral("/opt/my programs/velmora/qtrhelp.htm"));
}

TEST(HelpOpen, LauncherErrorIsAReadError) {
    RecordingLauncher launcher;
    // Any error code would do; this one has a text of its own to compare.
    launcher.code = 2;
    Shown shown;
    Help_open(launcher, QStringLiteral("/p/"), shown.Sink());
    const auto notice = shown.Only();
    ASSERT_TRUE(notice);
    EXPECT_EQ(Q(notice->text), QStringLiteral("ファイルが見つかりません。"));
    EXPECT_EQ(Q(notice->title), QStringLiteral("リードエラー"));
    EXPECT_EQ(notice->icon, MsgIcon::Error);
}

TEST(HelpOpen, MissingLauncherIsShownWithItsOwnDescription) {
    RecordingLauncher launcher;
    // Shell_open then returns its own message and never calls the answer, so there is no code to
    // turn into a text.
    launcher.unavailable = true;
    Shown shown;
    Help_open(launcher, QStringLiteral("/p/"), shown.Sink());
    const auto notice = shown.Only();
    ASSERT_TRUE(notice);
    EXPECT_EQ(Q(notice->text), QStringLiteral("起動できません。"));
    // Not the read error's title: the launcher's message is passed on as it is.
    EXPECT_EQ(Q(notice->title), QStringLiteral("エラー"));
    // The editor fallback belongs to the database; help without a launcher only gives the message.
    EXPECT_TRUE(launcher.started.empty());
}

// A Win_dir of its own with fake editors: executable ones named in the list, a file of the
// list without the execute bit, and an unknown executable.
class EditorFolder : public testing::Test {
  protected:
    // Removes the folder and the fake editors when the test ends.
    QTemporaryDir tmp;
    // Handed to the code under test as the one folder to look for editors in, so that the
    // machine's own editors play no part.
    QString win_dir;

    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        win_dir = tmp.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(win_dir));
    }
    // A failed ASSERT here leaves only this helper; the test is marked as failed but its body goes
    // on.
    void Add(const QString& name, bool executable) {
        QFile f(QDir(win_dir).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content is never run, since the launcher just records the start.
        f.write("#!/bin/sh\n");
        f.close();
        auto perms = QFile::ReadOwner | QFile::WriteOwner;
        // The execute bit is what makes a file count as an installed editor.
        if (executable) perms |= QFile::ExeOwner;
        ASSERT_TRUE(f.setPermissions(perms));
    }
};

TEST_F(EditorFolder, DatabaseFallsBackToTheFirstInstalledEditor) {
    // A known name, but not executable, so it is passed over.
    Add(QStringLiteral("gnome-text-editor"), false);
    // Executable, but not a name on the list.
    Add(QStringLiteral("notepad"), true);
    // Added before kate, though kate is expected to win: the order of the list decides, not that
    // of the files.
    Add(QStringLiteral("mousepad"), true);
    Add(QStringLiteral("kate"), true);
    RecordingLauncher launcher;
    launcher.unavailable = true;

    Shown shown;
    Database_open(launcher, QStringLiteral("/opt/my velmora/"), win_dir, shown.Sink());
    EXPECT_FALSE(shown.Only());

    ASSERT_EQ(launcher.opened.size(), 1u);
    // The launcher is asked first even though an editor is at hand.
    EXPECT_EQ(launcher.opened[0], QStringLiteral("/opt/my velmora/gasprop.csv"));
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, QDir(win_dir).filePath(QStringLiteral("kate")));
    // One argument in spite of the blank in the path.
    EXPECT_EQ(launcher.started[0].args, QStringList{QStringLiteral("/opt/my velmora/gasprop.csv")});
}

TEST_F(EditorFolder, AnEditorThatWillNotStartMakesWayForTheNext) {
    Add(QStringLiteral("gedit"), true);
    Add(QStringLiteral("xed"), true);
    RecordingLauncher launcher;
    // Makes each start fail, so the search has to go through both editors before it gives up.
    launcher.start_ok = false;
    EXPECT_FALSE(Start_editor(launcher, win_dir, QStringLiteral("/p/gasprop.csv")));
    ASSERT_EQ(launcher.started.size(), 2u);
    EXPECT_TRUE(launcher.started[0].program.endsWith(QStringLiteral("/gedit")));
    EXPECT_TRUE(launcher.started[1].program.endsWith(QStringLiteral("/xed")));
}

TEST_F(EditorFolder, NoEditorInstalledGivesAMessageAndStartsNothing) {
    // Without the execute bit the folder counts as having no editor.
    Add(QStringLiteral("gedit"), false);
    RecordingLauncher launcher;
    launcher.unavailable = true;
    Shown shown;
    Database_open(launcher, QStringLiteral("/opt/my velmora/"), win_dir, shown.Sink());
    const auto notice = shown.Only();
    ASSERT_TRUE(notice);
    // The whole path, so that the user can open the file by hand.
    EXPECT_EQ(Q(notice->text),
              QString::fromUtf8(kMsgNoEditor) + QStringLiteral("\n/opt/my velmora/gasprop.csv"));
    EXPECT_EQ(Q(notice->title), QStringLiteral("データベースの参照"));
    // A warning, unlike the error icon of a launcher's message.
    EXPECT_EQ(notice->icon, MsgIcon::Warning);
    EXPECT_TRUE(launcher.started.empty());
}

// A launcher error or success starts no editor; only a launcher that says for certain that no
// application has the type (the Windows shell) has its 31 opened in the editor.
TEST_F(EditorFolder, OnlyACertainNoApplicationStartsTheEditor) {
    Add(QStringLiteral("gedit"), true);
    // The pair of 31s differs only in certainty, and only the certain one starts the editor. The
    // certain 2, 3 and 33 show that certainty alone isn't enough.
    const struct {
        int code;
        bool certain;
        bool editor;
    } cases[] = {{31, false, false}, {2, false, false}, {33, false, false}, {31, true, true},
                 {2, true, false},   {3, true, false},  {33, true, false}};
    for (const auto& c : cases) {
        RecordingLauncher launcher;
        launcher.code = c.code;
        launcher.tells_no_association = c.certain;
        Shown shown;
        Database_open(launcher, QStringLiteral("/p/"), win_dir, shown.Sink());
        const auto notice = shown.Only();
        SCOPED_TRACE(testing::Message() << c.code << (c.certain ? " certain" : ""));
        // A message is due for an error that the editor doesn't take over: 2 gives one, 33 gives
        // none, and 31 gives one only when it isn't certain.
        EXPECT_EQ(notice.has_value(), c.code <= 32 && !c.editor);
        if (notice) {
            EXPECT_EQ(Q(notice->text), *Launch_message(c.code));
            EXPECT_EQ(Q(notice->title), QStringLiteral("リードエラー"));
        }
        // ASSERT, because the checks below index the first start.
        ASSERT_EQ(launcher.started.size(), c.editor ? 1u : 0u);
        if (c.editor) {
            EXPECT_EQ(launcher.started[0].program, QDir(win_dir).filePath(QStringLiteral("gedit")));
            EXPECT_EQ(launcher.started[0].args, QStringList{QStringLiteral("/p/gasprop.csv")});
        }
    }
}

}  // namespace
}  // namespace velmora
