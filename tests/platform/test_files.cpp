// The whole-file helpers: reading a file (both readers), replacing one and clearing what a
// killed replacement left.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>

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
}

TEST(ReadWholeFile, EveryByteOfAFileLargerThanOneBlock) {
    TempFolder folder;
    QByteArray bytes(70000, 'x');
    bytes[0] = '\0';
    bytes[65536] = '\xFF';
    folder.Write("gasprop.csv", bytes);
    const auto read = Read_whole_file(folder.Path("gasprop.csv").toStdString());
    ASSERT_TRUE(read);
    EXPECT_EQ(QByteArray::fromStdString(*read), bytes);
    EXPECT_EQ(Read_whole_file(folder.Path("none.csv").toStdString()), std::nullopt);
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
