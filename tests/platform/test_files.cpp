// The whole-file helpers: reading a file (both readers), replacing one and clearing what a
// killed replacement left.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdint>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/child_process.h"
#endif

#include "platform/file_replace.h"
#include "platform/read_whole.h"
#include "tests/support/platform.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_folder.h"

using namespace velmora;
using velmora::test::TempFolder;

namespace {

TEST(ReadWhole, TellsAMissingFileFromAnUnreadableOne) {
    TempFolder folder;
    folder.Write("a.ini", QByteArray("x\0y\r\n", 5));
    EXPECT_EQ(Read_whole(folder.Path("a.ini")), QByteArray("x\0y\r\n", 5));
    EXPECT_EQ(Read_whole(folder.Path("none.ini")), QByteArray());
    folder.Write("locked.ini", "secret", 0);
    if (velmora::test::File_modes_bind_this_process()) {
        EXPECT_EQ(Read_whole(folder.Path("locked.ini")), std::nullopt);
    }
    ASSERT_TRUE(QDir(folder.Dir()).mkdir("folder.ini"));
    EXPECT_EQ(Read_whole(folder.Path("folder.ini")), std::nullopt);
}

// The settings file is read whole or not at all: one byte past the limit is a file that
// cannot be read, which is never rewritten.
TEST(ReadWhole, ASettingsFilePastTheLimitCannotBeRead) {
    TempFolder folder;
    const QByteArray at_limit(kSettingsFileLimit, 'x');
    folder.Write("limit.ini", at_limit);
    folder.Write("over.ini", at_limit + "y");
    EXPECT_EQ(Read_whole(folder.Path("limit.ini")), at_limit);
    EXPECT_EQ(Read_whole(folder.Path("over.ini")), std::nullopt);
}

#ifndef _WIN32
// What a user or another program can put under the name instead of a file: never waited on,
// never read without end.
TEST(ReadWhole, NoRegularFileIsReadAndNoneIsWaitedOn) {
    TempFolder folder;
    const QByteArray fifo = QFile::encodeName(folder.Path("fifo.ini"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/urandom", folder.Path("random.ini")));
    ASSERT_TRUE(QFile::link("/dev/zero", folder.Path("zero.csv")));
    for (const char* name : {"fifo.ini", "random.ini", "zero.csv"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Read_whole(folder.Path(name)), std::nullopt);
        bool missing = true;
        EXPECT_FALSE(Read_file_start(QFile::encodeName(folder.Path(name)).toStdString(),
                                     std::size_t{1} << 30, &missing));
        EXPECT_FALSE(missing);
    }
}
#endif

TEST(ReadFileStart, EveryByteUpToTheLimitAndWhetherMoreFollowed) {
    TempFolder folder;
    QByteArray bytes(70000, 'x');
    bytes[0] = '\0';
    bytes[65536] = '\xFF';
    folder.Write("gasprop.csv", bytes);
    folder.Write("empty.csv", "");
    struct Case {
        const char* file;
        std::size_t limit;
        qsizetype kept;
        bool whole;
    };
    const Case cases[] = {
        {"gasprop.csv", SIZE_MAX, 70000, true}, {"gasprop.csv", 70000, 70000, true},
        {"gasprop.csv", 69999, 69999, false},   {"gasprop.csv", 65536, 65536, false},
        {"gasprop.csv", 0, 0, false},           {"empty.csv", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " within " + std::to_string(c.limit));
        bool missing = true;
        const auto read = Read_file_start(folder.Path(c.file).toStdString(), c.limit, &missing);
        ASSERT_TRUE(read);
        EXPECT_FALSE(missing);
        EXPECT_EQ(QByteArray::fromStdString(read->bytes), bytes.left(c.kept));
        EXPECT_EQ(read->whole, c.whole);
    }
    bool missing = false;
    EXPECT_FALSE(Read_file_start(folder.Path("none.csv").toStdString(), SIZE_MAX, &missing));
    EXPECT_TRUE(missing);
}

TEST(ReplaceFile, NewContentAndNothingBesideIt) {
    TempFolder folder;
    folder.Write("qtr.ini", "old", 0640);
    EXPECT_EQ(Replace_file(folder.Path("qtr.ini"), "new\r\n"), std::nullopt);
    EXPECT_EQ(folder.Read("qtr.ini"), "new\r\n");
    EXPECT_EQ(folder.Entries(), QStringList{"qtr.ini"});
    if (velmora::test::Files_have_modes()) {
        EXPECT_EQ(QFile::permissions(folder.Path("qtr.ini")) & QFile::ReadOther, 0);
    }
}

// A file saved through a symbolic link writes the link's target, whether the link names it
// from the folder or from anywhere; the link stays a link.
TEST(ReplaceFile, ThroughASymbolicLinkWritesItsTarget) {
    TempFolder folder;
    QDir(folder.Dir()).mkdir("real");
    folder.Write("real/settings.ini", "old", 0640);
    const std::pair<const char*, QString> links[] = {
        {"relative.ini", "real/settings.ini"},
        {"absolute.ini", folder.Path("real/settings.ini")},
    };
    for (const auto& [name, target] : links) {
        ASSERT_TRUE(QFile::link(target, folder.Path(name))) << name;
        EXPECT_EQ(Replace_file(folder.Path(name), name), std::nullopt) << name;
        EXPECT_TRUE(QFileInfo(folder.Path(name)).isSymLink()) << name;
        EXPECT_EQ(folder.Read("real/settings.ini"), name);
        EXPECT_EQ(QFile::permissions(folder.Path("real/settings.ini")) & QFile::ReadOther, 0);
    }
    EXPECT_EQ(QDir(folder.Path("real")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"settings.ini"});
}

#ifndef _WIN32
// A link that names no file yet is followed all the same: the file it names is made, and
// the link stays; a chain of links too, and a relative link from the folder it lies in.
TEST(ReplaceFile, ADanglingLinksTargetIsCreated) {
    TempFolder folder;
    QDir(folder.Dir()).mkdir("real");
    struct Case {
        const char* link;
        const char* link_text;
        const char* target;  // the file that must be written, from the test folder
    };
    const Case cases[] = {
        {"dangling.ini", "made.ini", "made.ini"},
        {"chain.ini", "dangling.ini", "made.ini"},
        {"real/inner.ini", "deeper.ini", "real/deeper.ini"},
        {"absolute.ini", nullptr, "real/absolute.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const QString text = c.link_text ? QString(c.link_text) : folder.Path(c.target);
        ASSERT_EQ(::symlink(QFile::encodeName(text).constData(),
                            QFile::encodeName(folder.Path(c.link)).constData()),
                  0);
        EXPECT_EQ(Replace_file(folder.Path(c.link), c.link), std::nullopt);
        EXPECT_TRUE(QFileInfo(folder.Path(c.link)).isSymLink());
        EXPECT_EQ(folder.Read(c.target), c.link);
    }
}

// Links that lead round in a circle name no file: refused with the system's own words, and
// nothing is made in their place.
TEST(ReplaceFile, LinksThatGoRoundAreRefused) {
    TempFolder folder;
    ASSERT_TRUE(QFile::link("b.ini", folder.Path("a.ini")));
    ASSERT_TRUE(QFile::link("a.ini", folder.Path("b.ini")));
    ASSERT_TRUE(QFile::link("self.ini", folder.Path("self.ini")));
    for (const char* name : {"a.ini", "b.ini", "self.ini"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Replace_file(folder.Path(name), "x"), qt_error_string(ELOOP));
        EXPECT_TRUE(QFileInfo(folder.Path(name)).isSymLink());
    }
    EXPECT_EQ(folder.Entries(), (QStringList{"a.ini", "b.ini", "self.ini"}));
}

struct stat Stat_of(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

// Root writing over a user's file leaves it the user's, with its whole mode: the user can
// write it again afterwards.
TEST(ReplaceFile, RootKeepsTheOwnerGroupAndWholeModeOfTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const uid_t user = 65534;
    const gid_t group = 65534;
    for (const mode_t mode : {0640, 04755, 02750, 01644, 06770, 07777}) {
        SCOPED_TRACE(std::to_string(mode));
        TempFolder folder;
        folder.Write("qtr.ini", "old");
        const QByteArray path = QFile::encodeName(folder.Path("qtr.ini"));
        ASSERT_EQ(::chown(path.constData(), user, group), 0);
        ASSERT_EQ(::chmod(path.constData(), mode), 0);
        EXPECT_EQ(Replace_file(folder.Path("qtr.ini"), "root's"), std::nullopt);
        const struct stat info = Stat_of(folder.Path("qtr.ini"));
        EXPECT_EQ(info.st_uid, user);
        EXPECT_EQ(info.st_gid, group);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(folder.Read("qtr.ini"), "root's");
        const int rc = velmora::test::Run_in_child(
            [&] { return Replace_file(folder.Path("qtr.ini"), "user's") ? 1 : 0; }, {true, -1});
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(folder.Read("qtr.ini"), "user's");
    }
}

// A user's own file keeps its set-id and sticky bits when the user rewrites it.
TEST(ReplaceFile, TheOwnerKeepsTheSetIdAndStickyBits) {
    TempFolder folder;
    const int rc = velmora::test::Run_in_child(
        [&] {
            const QByteArray path = QFile::encodeName(folder.Path("own.ini"));
            if (Replace_file(folder.Path("own.ini"), "a")) return 1;
            for (const mode_t mode : {04755, 02755, 01644, 0600}) {
                if (::chmod(path.constData(), mode) != 0) return 2;
                if (Replace_file(folder.Path("own.ini"), "b")) return 3;
                struct stat info {};
                if (::stat(path.constData(), &info) != 0) return 4;
                if ((info.st_mode & 07777) != mode) return 10 + static_cast<int>(mode & 07);
            }
            return 0;
        },
        {true, -1});
    EXPECT_EQ(rc, 0);
}
#endif

// A folder where the file should be is the failure "is a directory", and stays.
TEST(ReplaceFile, AFolderInTheFilesPlaceIsRefused) {
    TempFolder folder;
    QDir(folder.Dir()).mkdir("qtr.ini");
    EXPECT_EQ(Replace_file(folder.Path("qtr.ini"), "x"), qt_error_string(EISDIR));
    EXPECT_TRUE(QFileInfo(folder.Path("qtr.ini")).isDir());
    EXPECT_EQ(folder.Entries(), QStringList{"qtr.ini"});
}

TEST(ReplaceFile, MissingFolderIsDescribedAndCreatesNothing) {
    TempFolder folder;
    const auto failure = Replace_file(folder.Path("gone/qtr.ini"), "x");
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->isEmpty());
    EXPECT_TRUE(folder.Entries().isEmpty());
}

// Only hidden names of the replacement's own making, for this very file, are leftovers.
TEST(RemoveStaleReplacements, RemovesOnlyTheFilesOwnLeftovers) {
    TempFolder folder;
    for (const char* name :
         {"qtr.ini", ".qtr.ini.velmora-tmp-0", ".qtr.ini.velmora-tmp-ffffffff",
          ".report.txt.velmora-tmp-1", ".qtr.ini.other", "qtr.ini.velmora-tmp-2"}) {
        folder.Write(name, "x");
    }
    Remove_stale_replacements(folder.Path("qtr.ini"));
    EXPECT_EQ(folder.Entries(), (QStringList{".qtr.ini.other", ".report.txt.velmora-tmp-1",
                                             "qtr.ini", "qtr.ini.velmora-tmp-2"}));
}

}  // namespace
