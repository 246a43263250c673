// The profile reader and writer on small files: what is read, and the whole file after a write.
#include <gtest/gtest.h>

#include "settings/profile_file.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_folder.h"

using velmora::Read_profile_value;
using velmora::Write_profile_value;
using velmora::Write_profile_values;
using velmora::test::TempFolder;

namespace {

// Tables of small files drive the profile reader and writer, each case on a qtr.ini in a fresh
// TempFolder. A read case compares one value; a write case compares the whole file byte for byte
// and then reads the key back, so the writer and the reader must agree on which section and which
// line are the key's. Writing several keys at once is held against writing them singly, with one
// expected file for both. The reader answers with the empty text when it finds nothing, the writer
// with false when it refuses or cannot write.
struct ReadCase {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    QString expected;
};

TEST(ProfileRead, FollowsTheReadingRules) {
    // Fifty characters, one more than the reader returns: left(49) ends in the 8 and loses the 9.
    const QString fifty = QString(48, QLatin1Char('7')) + QStringLiteral("89");
    // The order of the steps shows in the long values. Quotes go before the cut: the quoted text
    // has 52 characters, 50 without its quotes, and 49 of those are returned. In the emoji case
    // the two units of the emoji would be the 49th and 50th, so a cut at 49 would split it and
    // only the 48 sevens come back. The last case pairs @ and `, which lie 32 apart just as A and
    // a do, so folding case by that distance without checking for a letter would match them.
    const ReadCase cases[] = {
        {"plain", "[QTR]\r\nUnitPressure=1\r\n", "QTR", "UnitPressure", "1"},
        {"section and key in other case", "[qtr]\r\nunitPRESSURE=2\r\n", "QTR", "UnitPressure",
         "2"},
        {"blanks around names and value", "  [ QTR ]  \r\n \tUnitPressure \t=  3 \t\r\n", "QTR",
         "UnitPressure", "3"},
        {"double quotes", "[QTR]\r\nA=\"4\"\r\n", "QTR", "A", "4"},
        {"single quotes", "[QTR]\r\nA='5'\r\n", "QTR", "A", "5"},
        {"blanks inside quotes stay", "[QTR]\r\nA=\" 6 \"\r\n", "QTR", "A", " 6 "},
        {"one pair of quotes only", "[QTR]\r\nA=\"\"7\"\"\r\n", "QTR", "A", "\"7\""},
        {"quotes that do not match", "[QTR]\r\nA=\"8'\r\n", "QTR", "A", "\"8'"},
        {"a lone quote", "[QTR]\r\nA=\"\r\n", "QTR", "A", "\""},
        {"value after the first equals sign", "[QTR]\r\nA=b=c\r\n", "QTR", "A", "b=c"},
        {"at most 49 characters", "[QTR]\r\nA=" + fifty.toLatin1() + "\r\n", "QTR", "A",
         fifty.left(49)},
        {"never half a character at the cut",
         "[QTR]\r\nA=" + QByteArray(48, '7') + "\xF0\x9F\x98\x80" + "\r\n", "QTR", "A",
         QString(48, QLatin1Char('7'))},
        {"49 characters after the quotes go", "[QTR]\r\nA=\"" + fifty.toLatin1() + "\"\r\n", "QTR",
         "A", fifty.left(49)},
        {"empty value", "[QTR]\r\nA=\r\n", "QTR", "A", ""},
        {"key without equals sign", "[QTR]\r\nA\r\n", "QTR", "A", ""},
        // A line of a name alone is that key's line, with the empty text: a later line of the
        // same key is not read.
        {"key without equals sign before the same key with one", "[QTR]\r\n A \r\nA=1\r\n", "QTR",
         "A", ""},
        {"a name alone is no other key's line", "[QTR]\r\nAB\r\nA=1\r\n", "QTR", "A", "1"},
        {"missing key", "[QTR]\r\nB=1\r\n", "QTR", "A", ""},
        {"missing section", "[Other]\r\nA=1\r\n", "QTR", "A", ""},
        {"key of another section", "[QTR]\r\nB=1\r\n[Other]\r\nA=1\r\n", "QTR", "A", ""},
        {"key before any section", "A=1\r\n[QTR]\r\nB=1\r\n", "QTR", "A", ""},
        {"commented key", "[QTR]\r\n;A=1\r\n", "QTR", "A", ""},
        {"header without closing bracket", "[QTR\r\nA=1\r\n", "QTR", "A", ""},
        {"text after the closing bracket", "[QTR] ; settings\r\nA=9\r\n", "QTR", "A", "9"},
        {"first of two equal keys", "[QTR]\r\nA=1\r\na=2\r\n", "QTR", "A", "1"},
        {"LF line ends", "[QTR]\nA=1\nB=2\n", "QTR", "B", "2"},
        {"last line without line end", "[QTR]\r\nA=12", "QTR", "A", "12"},
        {"byte order mark", "\xEF\xBB\xBF[QTR]\r\nA=3\r\n", "QTR", "A", "3"},
        {"empty file", "", "QTR", "A", ""},
        {"second section of the same name", "[QTR]\r\nA=1\r\n[qtr]\r\nB=2\r\n", "QTR", "B", ""},
        // Names compare as bytes, A to Z matching a to z and nothing else: the Kelvin sign and
        // the long s are other letters, though Unicode folds them to k and s.
        {"Kelvin sign is not K", "[QTR]\r\n\xE2\x84\xAA=1\r\nK=2\r\n", "QTR", "K", "2"},
        {"long s is not S", "[QTR]\r\n\xC5\xBF=1\r\n", "QTR", "S", ""},
        {"a letter past Z is not folded", "[QTR]\r\n\xC3\x84=1\r\n", "QTR", "\xC3\xA4", ""},
        {"last letters of the alphabet", "[qtr]\r\nZ=1\r\n", "QTR", "z", "1"},
        {"first letters of the alphabet", "[QTR]\r\na=1\r\n", "QTR", "A", "1"},
        {"signs next to the letters are not letters", "[QTR]\r\n@=1\r\n[=2\r\n", "QTR", "`", ""},
    };
    for (const ReadCase& c : cases) {
        TempFolder folder;
        folder.Write("qtr.ini", c.file);
        // A failed EXPECT lets the loop go on, so one run reports every case that differs, by its
        // name.
        EXPECT_EQ(Read_profile_value(folder.Path("qtr.ini"), c.section, c.key), c.expected)
            << c.name;
    }
}

TEST(ProfileRead, MissingFileGivesTheEmptyText) {
    TempFolder folder;
    // Qt compares a null QString equal to an empty one, so a missing file reads just like a
    // missing section, a missing key or an empty value: a caller cannot tell them apart.
    EXPECT_EQ(Read_profile_value(folder.Path("qtr.ini"), "QTR", "A"), QString());
}

// The section is no field, since every write case asks for QTR; [qtr] in a file must match it.
struct WriteCase {
    const char* name;
    std::optional<QByteArray> before;  // nullopt: no file
    const char* key;
    // Also the text that reading the key must give after the write.
    const char* value;
    QByteArray after;
};

TEST(ProfileWrite, FollowsTheWritingRules) {
    // A key that is found changes in its line: "  unitpressure = 0 " becomes "  unitpressure=2",
    // keeping the indentation, the spelling and the line end but not the blanks around the sign
    // and the value. A key that is not found goes below the section's last key line, or below the
    // header if there is none, so comments and blank lines at the end of the section stay behind
    // it. Added lines end in CR LF, and a last line without an end gets one first.
    const WriteCase cases[] = {
        {"missing file is created", std::nullopt, "A", "1", "[QTR]\r\nA=1\r\n"},
        {"empty file", QByteArray(""), "A", "1", "[QTR]\r\nA=1\r\n"},
        {"existing key in place, every other line kept",
         "; my notes\r\n[Other]\r\nA=1\r\n[QTR]\r\nUnitPressure=0\r\nExtra=x\r\n\r\n[Tail]\r\n"
         "B=2\r\n",
         "UnitPressure", "2",
         "; my notes\r\n[Other]\r\nA=1\r\n[QTR]\r\nUnitPressure=2\r\nExtra=x\r\n\r\n[Tail]\r\n"
         "B=2\r\n"},
        {"existing key keeps its spelling and indentation", "[qtr]\r\n  unitpressure = 0 \r\n",
         "UnitPressure", "2", "[qtr]\r\n  unitpressure=2\r\n"},
        {"existing key keeps its line end", "[QTR]\nA=1\nB=2\n", "A", "5", "[QTR]\nA=5\nB=2\n"},
        {"existing key on a last line without line end", "[QTR]\r\nA=1", "A", "5",
         "[QTR]\r\nA=5\r\n"},
        {"first of two equal keys", "[QTR]\r\nA=1\r\nA=2\r\n", "A", "5", "[QTR]\r\nA=5\r\nA=2\r\n"},
        {"a key without equals sign gets its value in place", "[QTR]\r\n  A \r\nB=2\r\n", "A", "1",
         "[QTR]\r\n  A=1\r\nB=2\r\n"},
        {"missing key after a last key without equals sign", "[QTR]\r\nC\r\n; c\r\n", "B", "3",
         "[QTR]\r\nC\r\nB=3\r\n; c\r\n"},
        {"missing key after the last key, ahead of blanks and comments",
         "[QTR]\r\nA=1\r\n; b\r\n\r\n[Other]\r\nC=2\r\n", "B", "3",
         "[QTR]\r\nA=1\r\nB=3\r\n; b\r\n\r\n[Other]\r\nC=2\r\n"},
        {"missing key in an empty section", "[QTR]\r\n\r\n[Other]\r\n", "B", "3",
         "[QTR]\r\nB=3\r\n\r\n[Other]\r\n"},
        {"missing key after a last line without line end", "[QTR]\r\nA=1", "B", "3",
         "[QTR]\r\nA=1\r\nB=3\r\n"},
        {"missing section at the end", "[Other]\r\nC=2\r\n", "A", "1",
         "[Other]\r\nC=2\r\n[QTR]\r\nA=1\r\n"},
        {"missing section after a last line without line end", "[Other]\r\nC=2", "A", "1",
         "[Other]\r\nC=2\r\n[QTR]\r\nA=1\r\n"},
        {"keys before the first section are not the section's", "A=9\r\n", "A", "1",
         "A=9\r\n[QTR]\r\nA=1\r\n"},
        {"byte order mark stays", "\xEF\xBB\xBF[QTR]\r\nA=1\r\n", "A", "2",
         "\xEF\xBB\xBF[QTR]\r\nA=2\r\n"},
        {"file of a byte order mark alone", QByteArray("\xEF\xBB\xBF"), "A", "1",
         "\xEF\xBB\xBF[QTR]\r\nA=1\r\n"},
        {"second section of the same name", "[QTR]\r\nA=1\r\n[QTR]\r\nB=2\r\n", "B", "3",
         "[QTR]\r\nA=1\r\nB=3\r\n[QTR]\r\nB=2\r\n"},
        {"bytes of other sections untouched, even when not UTF-8",
         "[\x8A\x82]\r\nX=\x82\xA0\r\n[QTR]\r\nA=1\r\n", "A", "2",
         "[\x8A\x82]\r\nX=\x82\xA0\r\n[QTR]\r\nA=2\r\n"},
    };
    for (const WriteCase& c : cases) {
        TempFolder folder;
        // Without this write the path names no file, which is the case of a first run.
        if (c.before) folder.Write("qtr.ini", *c.before);
        EXPECT_TRUE(Write_profile_value(folder.Path("qtr.ini"), "QTR", c.key, c.value)) << c.name;
        EXPECT_EQ(folder.Read("qtr.ini"), c.after) << c.name;
        // For two sections of one name this ties both sides to the first: B=3 is added there, and
        // the B=2 of the second is never the one read.
        EXPECT_EQ(Read_profile_value(folder.Path("qtr.ini"), "QTR", c.key), c.value) << c.name;
        // No helper file may stay beside the settings after a write.
        EXPECT_EQ(folder.Entries(), QStringList{"qtr.ini"}) << c.name;
    }
}

// Several keys in one pass give the bytes of writing them one after the other.
TEST(ProfileWrite, SeveralKeysAsIfWrittenOneAfterTheOther) {
    struct Case {
        const char* name;
        QByteArray before;
        // A list and not a map, because the order decides where missing keys go and a key may come
        // twice.
        QList<QPair<QString, QString>> keys;
        QByteArray after;
    };
    // In the second case C, A and B keep the file's order and their own line ends, LF and CR LF,
    // and only B, which had none, gets CR LF. A lone CR at the end of the file is completed to CR
    // LF, not followed by a second line end. For A=1 and then a=2 the line is A=2: the first
    // spelling with the last value, just as single writes give it, where the second write finds
    // the line of the first.
    const Case cases[] = {
        {"some in place, the missing ones after the last key in their order",
         "[QTR]\r\nB=1\r\nX=x\r\n; note\r\n\r\n[Other]\r\nA=9\r\n",
         {{"A", "1"}, {"B", "2"}, {"C", "3"}},
         "[QTR]\r\nB=2\r\nX=x\r\nA=1\r\nC=3\r\n; note\r\n\r\n[Other]\r\nA=9\r\n"},
        {"keys in place in the file's order, whatever the order asked",
         "[QTR]\nC=0\nA=0\r\nB=0",
         {{"A", "1"}, {"B", "2"}, {"C", "3"}},
         "[QTR]\nC=3\nA=1\r\nB=2\r\n"},
        {"the last key without line end gets one before the added keys",
         "[QTR]\r\nA=0",
         {{"B", "2"}, {"A", "1"}},
         "[QTR]\r\nA=1\r\nB=2\r\n"},
        {"a last key line left alone gets a line end before the added keys",
         "[QTR]\r\nZ=0",
         {{"B", "2"}, {"A", "1"}},
         "[QTR]\r\nZ=0\r\nB=2\r\nA=1\r\n"},
        {"a header without line end", "[QTR]", {{"A", "1"}, {"B", "2"}}, "[QTR]\r\nA=1\r\nB=2\r\n"},
        {"a missing section with all its keys",
         "[Other]\r\nX=1\r",
         {{"A", "1"}, {"B", "2"}},
         "[Other]\r\nX=1\r\n[QTR]\r\nA=1\r\nB=2\r\n"},
        {"a key named twice takes the later value",
         "[QTR]\r\n",
         {{"A", "1"}, {"a", "2"}, {"B", "3"}},
         "[QTR]\r\nA=2\r\nB=3\r\n"},
        {"a key named twice in place",
         "[QTR]\r\nA=0\r\n",
         {{"A", "1"}, {"A", "2"}},
         "[QTR]\r\nA=2\r\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.Write("qtr.ini", c.before);
        EXPECT_TRUE(Write_profile_values(folder.Path("qtr.ini"), "QTR", c.keys)) << c.name;
        EXPECT_EQ(folder.Read("qtr.ini"), c.after) << c.name;
        // A second folder starts from the same bytes, so the single writes do not build on the
        // result of the joint one.
        TempFolder one_by_one;
        one_by_one.Write("qtr.ini", c.before);
        for (const auto& [key, value] : c.keys) {
            // An ASSERT, since each write builds on the file the one before it left.
            ASSERT_TRUE(Write_profile_value(one_by_one.Path("qtr.ini"), "QTR", key, value))
                << c.name;
        }
        EXPECT_EQ(one_by_one.Read("qtr.ini"), c.after) << c.name;
    }
}

// A line break would make a second line of one value, an equals sign a key of another name.
TEST(ProfileWrite, RefusesWhatWouldNotReadBack) {
    // Written as they stand, the first three would leave A=2 and a line B=3 of its own, and A=B
    // with 1 would give A=B=1, which reads as A with the value B=1. A lone CR or a lone LF is
    // refused just like the pair.
    const std::pair<const char*, const char*> cases[] = {
        {"A", "2\r\nB=3"}, {"A", "2\rB=3"}, {"A", "2\nB=3"}, {"A=B", "1"}, {"A\r", "1"},
    };
    for (const auto& [key, value] : cases) {
        TempFolder folder;
        folder.Write("qtr.ini", "[QTR]\r\nA=1\r\n");
        EXPECT_FALSE(Write_profile_value(folder.Path("qtr.ini"), "QTR", key, value))
            << key << value;
        // A refusal comes before any change: the old value is still there, byte for byte.
        EXPECT_EQ(folder.Read("qtr.ini"), "[QTR]\r\nA=1\r\n") << key << value;
    }
}

// Values the file holds already leave the file itself in place: it is not replaced.
TEST(ProfileWrite, NothingToChangeLeavesTheFileItself) {
    TempFolder folder;
    folder.Write("qtr.ini", "[QTR]\r\nA=1\r\n");
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.Path("qtr.ini")).constData(), &before), 0);
    EXPECT_TRUE(Write_profile_value(folder.Path("qtr.ini"), "QTR", "A", "1"));
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.Path("qtr.ini")).constData(), &after), 0);
    // The bytes would be the same after a replacement too, so the inode number is compared: a new
    // file moved over the old one exists beside it first and so has another number.
    EXPECT_EQ(after.st_ino, before.st_ino);
    // A value that does differ must still reach the file.
    EXPECT_TRUE(Write_profile_value(folder.Path("qtr.ini"), "QTR", "A", "2"));
    EXPECT_EQ(folder.Read("qtr.ini"), "[QTR]\r\nA=2\r\n");
}

TEST(ProfileWrite, MissingFolderWritesNothing) {
    TempFolder folder;
    // The writer creates a missing file but not the folder it would lie in.
    EXPECT_FALSE(Write_profile_value(folder.Path("none/qtr.ini"), "QTR", "A", "1"));
    EXPECT_TRUE(folder.Entries().isEmpty());
}

}  // namespace
