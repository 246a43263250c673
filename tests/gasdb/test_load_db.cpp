// The reader's item rules, counted item by item over small files.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gasdb/load_db.h"
#include "tests/gasdb/db_folder.h"

namespace velmora {
namespace {

using Status = LoadOutcome::Status;
using test::DbFolder;

// Pins down how Load_db cuts a file into items and records. Items are counted, not lines: the
// first seven are the header and every further seven make a record, with a comma or a line end
// closing an item. The tests join the texts below into a file, write it with DbFolder, load it and
// compare status, count and slots. A failed load reports a count of 0, yet the records read up to
// the stop stay in their slots.
const std::string kHeader = "気体,分子量(g/mol),σ(Å),ε/k(K),T0(K),μ0(Pa･s),d(Å)\r\n";
const std::string kN2 = "N2,28.01348,3.798,71.4,273.15,1.6614e-05,3.7491\r\n";
const std::string kAr = "Ar,39.948,3.542,93.3,273.15,2.0998e-05,3.6442\r\n";

// Builds n complete records numbered from 0: Records(2, "G") gives G0 and G1, both with molar mass
// 10 and the numbers 1 to 5.
std::string Records(int n, const std::string& prefix) {
    std::string out;
    for (int i = 0; i < n; ++i) out += prefix + std::to_string(i) + ",10,1,2,3,4,5\r\n";
    return out;
}

struct ReaderCase {
    const char* name;
    std::string bytes;
    Status status;
    int count;                       // Gas_count after the load
    // Failed loads list names too, since a record gets its name before the item that breaks it is
    // reached. A closing empty name shows that the next slot was not filled.
    std::vector<std::string> slots;  // Gas_name of slots 0, 1, ... (filled or not)
};

// Test listings show the case by its name.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class ReaderRules : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderRules, StatusCountAndSlots) {
    const ReaderCase& c = GetParam();
    DbFolder folder;
    const std::string path = folder.Write(c.bytes);
    // The table comes with a count of 7 and a name in slot 200, so a loader that overwrote only
    // the slots it fills would be caught below.
    GasTable table = test::Used_table();

    const LoadOutcome outcome = Load_db(path, table);

    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(table.Gas_count, c.count);
    // Only the listed slots are compared; an empty list, as for EmptyFile, compares none.
    for (size_t i = 0; i < c.slots.size(); ++i) {
        EXPECT_EQ(table.records[i].Gas_name, c.slots[i]) << "slot " << i;
    }
    // This holds for failed loads as well, so the table has to be cleared even when the header is
    // already unusable.
    EXPECT_EQ(table.records[200].Gas_name, "");
}

// Eight items, one more than the header takes. Followed by kN2, the first record becomes h, N2,
// 28.01348, 3.798, 71.4, 273.15 and 1.6614e-05; the item left over, 3.7491, then starts a second
// record that the end of the file cuts short.
const std::string kShiftedHeader = "a,b,c,d,e,f,g,h\r\n";
// One record more than the loader takes; its last name, G200, must not turn up in slot 200.
const std::string k201 = Records(201, "G");

// Invalid is kept for an empty molar mass, whether blank or in quotes; a short header, a cut
// record and a number out of range give MissingOrInvalid. Here 1e39 is beyond a float's 3.4e38 and
// 1e309 beyond a double's 1.8e308. A comma followed by the end of the file does not make an empty
// last item, so "Ar,39.948,1,2,3,4," has six items and is cut short, while a line of blanks in
// that place does count as the seventh.
INSTANTIATE_TEST_SUITE_P(
    Files, ReaderRules,
    ::testing::Values(
        ReaderCase{"HeaderOnly", kHeader, Status::Success, 0, {""}},
        ReaderCase{"HeaderWithoutLineEnd", "a,b,c,d,e,f,g", Status::Success, 0, {""}},
        ReaderCase{"EmptyFile", "", Status::MissingOrInvalid, 0, {}},
        ReaderCase{"HeaderCutShort", "a,b,c,d,e\r\n", Status::MissingOrInvalid, 0, {}},
        ReaderCase{"TwoRecords", kHeader + kN2 + kAr, Status::Success, 2, {"N2", "Ar", ""}},
        ReaderCase{"LastRecordWithoutLineEnd",
                   kHeader + kN2 + "Ar,39.948,0,0,0,0,3.6",
                   Status::Success,
                   2,
                   {"N2", "Ar"}},
        // The blank line is one empty item that starts a record the end of the file cuts short.
        ReaderCase{"BlankLineAfterLastRecord",
                   kHeader + kN2 + kAr + "\r\n",
                   Status::MissingOrInvalid,
                   0,
                   {"N2", "Ar", ""}},
        ReaderCase{
            "SpacesAfterLastRecord", kHeader + kN2 + "   ", Status::MissingOrInvalid, 0, {"N2"}},
        ReaderCase{"EndInsideRecord",
                   kHeader + kN2 + "Ar,39.948,3.542\r\n",
                   Status::MissingOrInvalid,
                   0,
                   {"N2", "Ar"}},
        ReaderCase{"EndAfterCommaOfLastItem",
                   kHeader + "Ar,39.948,1,2,3,4,",
                   Status::MissingOrInvalid,
                   0,
                   {"Ar"}},
        ReaderCase{"EmptyMolarMassStopsTheRead",
                   kHeader + kN2 + "Bad,,1,2,3,4,5\r\n" + kAr,
                   Status::Invalid,
                   0,
                   {"N2", "Bad", ""}},
        ReaderCase{"BlankMolarMassIsEmpty",
                   kHeader + "Bad,   ,1,2,3,4,5\r\n",
                   Status::Invalid,
                   0,
                   {"Bad"}},
        ReaderCase{"QuotedEmptyMolarMass",
                   kHeader + "Bad,\"\",1,2,3,4,5\r\n" + kAr,
                   Status::Invalid,
                   0,
                   {"Bad", ""}},
        ReaderCase{"RecordOverTwoLines",
                   kHeader + "N2,28.01348,3.798\r\n71.4,273.15,1.6614e-05,3.7491\r\n" + kAr,
                   Status::Success,
                   2,
                   {"N2", "Ar"}},
        ReaderCase{"TwoRecordsOnOneLine",
                   kHeader + "A,1,0,0,0,0,0,B,2,0,0,0,0,0\r\n",
                   Status::Success,
                   2,
                   {"A", "B"}},
        ReaderCase{"QuotedNameWithCommaAndLineEnd",
                   kHeader + "\"N2, \r\nnitrogen\",28,0,0,0,0,3.7\r\n" + kAr,
                   Status::Success,
                   2,
                   {"N2, \r\nnitrogen", "Ar"}},
        ReaderCase{"TextAfterClosingQuoteDropped",
                   kHeader + "  \"N2\" gas ,28,0,0,0,0,3.7\r\n",
                   Status::Success,
                   1,
                   {"N2"}},
        ReaderCase{"BlanksAroundUnquotedText",
                   kHeader + "   N2 gas \t,28,0,0,0,0,3.7\r\n",
                   Status::Success,
                   1,
                   {"N2 gas"}},
        ReaderCase{"QuotedHeaderItemWithComma",
                   "\"a,b\",c,d,e,f,g,h\r\n" + kN2,
                   Status::Success,
                   1,
                   {"N2"}},
        // An eighth header item becomes the name of the first record and shifts the rest.
        ReaderCase{"LongHeaderShiftsItems",
                   kShiftedHeader + kN2,
                   Status::MissingOrInvalid,
                   0,
                   {"h", "3.7491"}},
        // A line of blanks is the empty seventh item of the record before it.
        ReaderCase{"LineOfBlanksIsOneEmptyItem",
                   kHeader + "N2,28,1,2,3,4\r\n   \r\n" + kAr,
                   Status::Success,
                   2,
                   {"N2", "Ar"}},
        ReaderCase{
            "DuplicateNames", kHeader + kN2 + kAr + kN2, Status::Success, 3, {"N2", "Ar", "N2"}},
        ReaderCase{"LineFeedOnly",
                   "a,b,c,d,e,f,g\nN2,28,0,0,0,0,3.7\nAr,40,0,0,0,0,3.6\n",
                   Status::Success,
                   2,
                   {"N2", "Ar"}},
        ReaderCase{"CarriageReturnOnly",
                   "a,b,c,d,e,f,g\rN2,28,0,0,0,0,3.7\rAr,40,0,0,0,0,3.6\r",
                   Status::Success,
                   2,
                   {"N2", "Ar"}},
        ReaderCase{"NumberBeyondFloatRange",
                   kHeader + kN2 + "X,28,1e39,1,0,0,0\r\n",
                   Status::MissingOrInvalid,
                   0,
                   {"N2", "X"}},
        ReaderCase{"MolarMassBeyondDoubleRange",
                   kHeader + "X,1e309,1,1,0,0,0\r\n",
                   Status::MissingOrInvalid,
                   0,
                   {"X"}},
        // The 201st record is never read, nor the broken text after it.
        ReaderCase{
            "MoreThan200Records", kHeader + k201 + "cut,1", Status::Success, 200, {"G0", "G1"}}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

// The 200 records take slots 0 to 199. Slot 200 exists in the table but stays without a name or a
// molar mass, although the file has a 201st record that would fit there.
TEST(LoadDb, TwoHundredRecordsFillSlotsInOrderAndLeaveTheLastSlotEmpty) {
    DbFolder folder;
    GasTable table;
    const LoadOutcome outcome = Load_db(folder.Write(kHeader + k201), table);
    ASSERT_EQ(outcome.status, Status::Success);
    ASSERT_EQ(table.Gas_count, 200);
    EXPECT_EQ(table.records[199].Gas_name, "G199");
    EXPECT_EQ(table.records[200].Gas_name, "");
    EXPECT_EQ(table.records[200].Mol_wt.kind, MolarMass::Kind::Nothing);
}

TEST(LoadDb, NumberItemsAreTheNearestFloatAndEmptyOrNonNumericAreZero) {
    DbFolder folder;
    // In the record X the blank item and abc give 0, and so does 1.5 K, because the whole item
    // must be a number and not just its beginning. The blanks around -2.5e+1 do no harm, and the
    // empty item before the line end is a valid seventh item worth 0.
    const std::string bytes = kHeader + kN2 + "D2,4.0282,,,273.15,1.1823E-05,2.7367\r\n" +
                              "X,10, ,abc,1.5 K,  -2.5e+1  ,\r\n";
    GasTable table;
    ASSERT_EQ(Load_db(folder.Write(bytes), table).status, Status::Success);
    ASSERT_EQ(table.Gas_count, 3);

    const GasRecord& n2 = table.records[0];
    // The comparison is exact, so the loader has to arrive at the same float as the compiler does
    // for the literal; a value that is merely close fails.
    EXPECT_EQ(n2.Lj_sigma, 3.798f);
    EXPECT_EQ(n2.Lj_epsk, 71.4f);
    EXPECT_EQ(n2.Ref_tmp, 273.15f);
    EXPECT_EQ(n2.Ref_vis, 1.6614e-05f);
    EXPECT_EQ(n2.Hs_dia, 3.7491f);

    const GasRecord& d2 = table.records[1];
    EXPECT_EQ(d2.Lj_sigma, 0.0f);
    EXPECT_EQ(d2.Lj_epsk, 0.0f);
    // The file writes this exponent with a capital E, which is read just like the small one.
    EXPECT_EQ(d2.Ref_vis, 1.1823e-05f);

    const GasRecord& x = table.records[2];
    EXPECT_EQ(x.Lj_sigma, 0.0f);
    EXPECT_EQ(x.Lj_epsk, 0.0f);
    EXPECT_EQ(x.Ref_tmp, 0.0f);
    EXPECT_EQ(x.Ref_vis, -25.0f);
    EXPECT_EQ(x.Hs_dia, 0.0f);
}

// One molar mass as it is typed in the file, quotes and blanks included, and the form in which the
// loader keeps it.
struct MolarMassCase {
    const char* name;
    const char* item;
    MolarMass::Kind kind;
    // Compared only when the kind is Number; otherwise the text is compared instead.
    double number;
    const char* text;
};

// Test listings show the case by its name.
void PrintTo(const MolarMassCase& c, std::ostream* os) { *os << c.name; }

class MolarMassItems : public ::testing::TestWithParam<MolarMassCase> {};

TEST_P(MolarMassItems, KeptAsTheFileGivesIt) {
    const MolarMassCase& c = GetParam();
    DbFolder folder;
    GasTable table;
    // The item goes between its commas unchanged, so the quotes and blanks of the row reach the
    // loader. The other items are valid, which leaves the molar mass as the one thing under test.
    const std::string bytes = kHeader + "G," + c.item + ",0,0,0,0,3.7\r\n";
    ASSERT_EQ(Load_db(folder.Write(bytes), table).status, Status::Success);
    const MolarMass& m = table.records[0].Mol_wt;
    EXPECT_EQ(m.kind, c.kind);
    if (c.kind == MolarMass::Kind::Number) {
        // An exact match with the double 28.01348, which a float cannot hold; the molar mass is
        // kept more finely than the float items of the record.
        EXPECT_EQ(m.number, c.number);
    } else {
        EXPECT_EQ(m.text, c.text);
    }
}

// Quotes decide before the digits do: 28.01348 is a number when bare and text when quoted. Blanks
// inside quotes are kept, so " 28 " stays four characters long, while a bare item loses those at
// its ends and "28 g " becomes "28 g".
INSTANTIATE_TEST_SUITE_P(
    Items, MolarMassItems,
    ::testing::Values(
        MolarMassCase{"UnquotedNumber", "28.01348", MolarMass::Kind::Number, 28.01348, ""},
        MolarMassCase{"UnquotedExponent", " 2.8E1 ", MolarMass::Kind::Number, 28.0, ""},
        MolarMassCase{"QuotedNumberStaysText", "\"28.01348\"", MolarMass::Kind::Text, 0,
                      "28.01348"},
        MolarMassCase{"QuotedKeepsItsBlanks", "\" 28 \"", MolarMass::Kind::Text, 0, " 28 "},
        MolarMassCase{"UnquotedText", "abc", MolarMass::Kind::Text, 0, "abc"},
        MolarMassCase{"UnquotedNumberWithUnit", "28 g ", MolarMass::Kind::Text, 0, "28 g"}),
    [](const ::testing::TestParamInfo<MolarMassCase>& info) {
        // This becomes part of the test's full name, for which googletest wants unique names of
        // letters, digits and underscores; a new row needs a name of that kind.
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace velmora
