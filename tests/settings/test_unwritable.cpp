// Settings files that cannot be written: a read-only file, a folder without write permission
// and a write cut short as on a full disk all leave the file exactly as it was. The writing
// runs in a child process without root's rights, since root passes every permission check.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFileInfo>

#include "platform/read_whole.h"
#include "settings/profile_file.h"
#include "settings/settings_file.h"
#include "tests/settings/ini_files.h"
#include "tests/support/child_process.h"
#include "tests/support/qt_print.h"
#include "tests/support/recording_window.h"
#include "tests/support/temp_folder.h"

using velmora::Read_ini;
using velmora::Settings;
using velmora::Write_ini;
using velmora::Write_profile_value;
using namespace velmora::test;

namespace {

// What the child found, as its exit code.
enum ChildResult { kAsExpected = 0, kReadWrong = 1, kMessageShown = 2, kControlNotWritten = 3 };

// Reads the first-run file, then writes other settings to it and to a control file beside it.
int Read_then_write(const TempFolder& folder) {
    Settings settings;
    RecordingWindow window;
    Read_ini(settings, folder.Path("qtr.ini"), window);
    if (Values(settings) != Values(First_run_settings()) || window.left != 1500.0f) {
        return kReadWrong;
    }
    settings.Unit_prs = 2;
    window.left = 300;
    if (Write_ini(settings, folder.Path("qtr.ini"), window)) return kMessageShown;
    if (Write_ini(settings, folder.Path("control.ini"), window)) return kMessageShown;
    if (!QFile::exists(folder.Path("control.ini"))) return kControlNotWritten;
    return kAsExpected;
}

int Run_unprivileged(const std::function<int()>& body) {
    return Run_in_child(body, ChildOptions{true, -1});
}

TEST(UnwritableSettings, ReadOnlyFileIsReadAndLeftUntouched) {
    TempFolder folder;
    folder.Write("qtr.ini", kFirstRunFile, 0444);
    const int rc = Run_unprivileged([&] { return Read_then_write(folder); });
    if (rc == kChildCannotDrop) GTEST_SKIP() << "the child could not give up root's rights";
    EXPECT_EQ(rc, kAsExpected);
    EXPECT_EQ(folder.Read("qtr.ini"), kFirstRunFile);
    // The control file shows that the folder took writes; nothing else was left in it.
    EXPECT_EQ(folder.Entries(), (QStringList{"control.ini", "qtr.ini"}));
}

// A file marked read-only for everyone stays as it is for every user, root included.
TEST(UnwritableSettings, FileReadOnlyForEveryoneIsLeftUntouchedInThisProcessToo) {
    TempFolder folder;
    folder.Write("qtr.ini", kFirstRunFile, 0444);
    RecordingWindow window;
    Settings settings{0, 1, 0, 2, 1, 1, 0};
    EXPECT_EQ(Write_ini(settings, folder.Path("qtr.ini"), window), std::nullopt);
    EXPECT_EQ(folder.Read("qtr.ini"), kFirstRunFile);
    EXPECT_EQ(folder.Entries(), QStringList{"qtr.ini"});
}

TEST(UnwritableSettings, FolderWithoutWritePermissionIsLeftAlone) {
    TempFolder folder;
    folder.Write("qtr.ini", kFirstRunFile, 0666);
    TempFolder::Set_mode(folder.Dir(), 0555);
    const int rc = Run_unprivileged([&] {
        RecordingWindow window;
        Settings settings{0, 1, 0, 2, 1, 1, 0};
        const bool shown = Write_ini(settings, folder.Path("qtr.ini"), window).has_value() ||
                           Write_ini(settings, folder.Path("new.ini"), window).has_value();
        return shown ? kMessageShown : kAsExpected;
    });
    if (rc == kChildCannotDrop) GTEST_SKIP() << "the child could not give up root's rights";
    EXPECT_EQ(rc, kAsExpected);
    EXPECT_EQ(folder.Read("qtr.ini"), kFirstRunFile);
    EXPECT_EQ(folder.Entries(), QStringList{"qtr.ini"});
}

TEST(UnwritableSettings, WriteCutShortLeavesTheOldFileWhole) {
    TempFolder folder;
    folder.Write("qtr.ini", kFirstRunFile);
    // Room for less than the file: every rewrite fails part of the way.
    const int rc = Run_in_child(
        [&] {
            return Write_profile_value(folder.Path("qtr.ini"), "QTR", "UnitPressure", "2") ? 1 : 0;
        },
        ChildOptions{false, 64});
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(folder.Read("qtr.ini"), kFirstRunFile);
    EXPECT_EQ(folder.Entries(), QStringList{"qtr.ini"});
}

// What can stand under the settings file's name instead of a small regular file: read as a file
// that cannot be read (every setting 0, the window at the top left) at once, and never
// rewritten.
TEST(UnreadableSettings, NoRegularFileOrOneTooLargeIsNeitherReadNorWritten) {
    TempFolder folder;
    const QByteArray fifo = QFile::encodeName(folder.Path("fifo.ini"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/urandom", folder.Path("random.ini")));
    const QByteArray large = kFirstRunFile + QByteArray(velmora::kSettingsFileLimit, ';');
    folder.Write("large.ini", large);
    for (const char* name : {"fifo.ini", "random.ini", "large.ini"}) {
        SCOPED_TRACE(name);
        Settings settings;
        RecordingWindow window;
        window.left = 77;
        Read_ini(settings, folder.Path(name), window);
        EXPECT_EQ(Values(settings), Values(Settings{}));
        EXPECT_EQ(window.left, 0.0f);
        settings.Unit_prs = 2;
        EXPECT_EQ(Write_ini(settings, folder.Path(name), window), std::nullopt);
    }
    EXPECT_EQ(folder.Read("large.ini"), large);
    EXPECT_TRUE(QFileInfo(folder.Path("fifo.ini")).symLinkTarget().isEmpty());
    EXPECT_FALSE(QFileInfo(folder.Path("fifo.ini")).isFile());
    EXPECT_EQ(QFileInfo(folder.Path("random.ini")).symLinkTarget(), "/dev/urandom");
    EXPECT_EQ(folder.Entries(), QStringList({"fifo.ini", "large.ini", "random.ini"}));
}

// A settings file that is a link to a file not yet made: the settings are saved in the file the
// link names, and read from it at the next start.
TEST(LinkedSettings, ADanglingLinkGetsItsFileWritten) {
    TempFolder folder;
    ASSERT_TRUE(QFile::link("kept/settings.ini", folder.Path("qtr.ini")));
    ASSERT_TRUE(QDir(folder.Dir()).mkdir("kept"));
    Settings settings = First_run_settings();
    RecordingWindow window;
    window.left = 1500;
    window.top = 1200;
    EXPECT_EQ(Write_ini(settings, folder.Path("qtr.ini"), window), std::nullopt);
    EXPECT_TRUE(QFileInfo(folder.Path("qtr.ini")).isSymLink());
    EXPECT_EQ(folder.Read("kept/settings.ini"), kFirstRunFile);
    Settings read;
    RecordingWindow moved;
    Read_ini(read, folder.Path("qtr.ini"), moved);
    EXPECT_EQ(Values(read), Values(settings));
}

}  // namespace
