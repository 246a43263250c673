// Help and Database over the real launcher, with a fake xdg-open first on PATH that stays for a
// while and then reports a code: the window goes on at once, and the code's message comes when
// the opener ends.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "engine/messages.h"
#include "platform/xdg_launcher.h"
#include "shell/open_doc.h"
#include "tests/ui/ui_fixture.h"

namespace velmora::test {
namespace {

constexpr const char* kCode31 = "31：起動エラー　ファイルのパスを確認してください。";

class Opener : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        old_path_ = qgetenv("PATH");
        forms::Platform().launcher = [] { return std::make_unique<XdgLauncher>(); };
        forms::Platform().modal = [this](QDialog&) {
            ++dialogs_;
            // Where the opener is when the dialog opens.
            running_at_dialog_ = !QFileInfo::exists(Path("opener.done"));
            return 0;
        };
    }
    void TearDown() override {
        UiTest::TearDown();
        qputenv("PATH", old_path_);
    }

    // xdg-open for this test: notes each start, waits `seconds`, then exits with `code`.
    void Use_opener(int seconds, int code) {
        ASSERT_TRUE(QDir().mkpath(Path("bin")));
        const QByteArray folder = dir_.path().toUtf8();
        Write_file("bin/xdg-open", "#!/bin/sh\necho \"$1\" >> '" + folder + "/opener.log'\nsleep " +
                                       QByteArray::number(seconds) + "\n: > '" + folder +
                                       "/opener.done'\nexit " + QByteArray::number(code) + "\n");
        QFile::setPermissions(Path("bin/xdg-open"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", Path("bin").toUtf8() + ':' + old_path_);
    }
    QStringList Opened() const {
        return QString::fromUtf8(Read_file("opener.log")).split('\n', Qt::SkipEmptyParts);
    }
    bool Wait_for_messages(size_t count) {
        return QTest::qWaitFor([&] { return messages_.size() >= count; }, 15000);
    }

    QByteArray old_path_;
    int dialogs_ = 0;
    bool running_at_dialog_ = false;
};

TEST_F(Opener, HelpGoesOnAtOnceAndShowsTheCodeWhenTheOpenerEnds) {
    Write_db();
    Write_file("qtrhelp.htm", "<html></html>");
    Use_opener(2, 4);
    FrmMain& w = Start();
    QTest::keyClick(Txt_cndt(w, kBoxPressure), Qt::Key_F1);
    QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+R")));
    EXPECT_EQ(dialogs_, 1);
    EXPECT_TRUE(running_at_dialog_) << "the options dialog waited for the opener";
    QTest::keyClicks(Txt_cndt(w, kBoxPressure), "5");
    EXPECT_EQ(Txt_cndt(w, kBoxPressure)->text(), "5");
    EXPECT_TRUE(No_messages());

    ASSERT_TRUE(Wait_for_messages(1));
    EXPECT_TRUE(QFileInfo::exists(Path("opener.done")));
    Expect_message(kCode31, msg::kTitleRead, MsgIcon::Error);
    EXPECT_EQ(Opened(), QStringList{Path("qtrhelp.htm")});
}

TEST_F(Opener, DatabaseClearsThenRemindsThenShowsTheCodeWhenTheOpenerEnds) {
    Write_db();
    Use_opener(2, 3);
    FrmMain& w = Start();
    Calculate_example(w);
    ASSERT_NE(Txt_rslt(w, kPath)->text(), "");
    Menu_item(w, "mdata_database")->trigger();
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "");
    Expect_message(kMsgDbReminder, kTitleDbReference, MsgIcon::Information);
    QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+R")));
    EXPECT_EQ(dialogs_, 1);
    EXPECT_TRUE(running_at_dialog_) << "the options dialog waited for the opener";

    ASSERT_TRUE(Wait_for_messages(1));
    Expect_message(kCode31, msg::kTitleRead, MsgIcon::Error);
    EXPECT_TRUE(started_.isEmpty()) << "an opener that answered starts no editor";
}

// Each command hands the document over again while the first opener still runs, and each
// shows its own answer once.
TEST_F(Opener, SecondHelpWhileTheFirstOpenerRunsOpensAgain) {
    Write_db();
    Write_file("qtrhelp.htm", "<html></html>");
    Use_opener(1, 2);
    FrmMain& w = Start();
    Menu_item(w, "mhelp_help")->trigger();
    Menu_item(w, "mhelp_help")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Opened().size() == 2; }, 15000));
    ASSERT_TRUE(Wait_for_messages(2));
    QTest::qWait(100);  // room for a third message, which must not come
    ASSERT_EQ(messages_.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const Message m = Take_message();
        EXPECT_EQ(m.text, QString::fromUtf8(kCode31));
        EXPECT_EQ(m.title, QString::fromUtf8(msg::kTitleRead));
    }
}

// The window may go while its opener still waits: nothing is shown, nothing waits for it.
TEST_F(Opener, WindowClosedWhileTheOpenerRunsShowsNothing) {
    Write_db();
    Write_file("qtrhelp.htm", "<html></html>");
    Use_opener(10, 4);
    FrmMain& w = Start();
    Menu_item(w, "mhelp_help")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Opened().size() == 1; }, 15000));
    window_.reset();
    QTest::qWait(100);
    EXPECT_TRUE(No_messages());
    EXPECT_FALSE(QFileInfo::exists(Path("opener.done")));
}

}  // namespace
}  // namespace velmora::test
