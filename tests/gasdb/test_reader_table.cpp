// The reader's rules as a table: a small database in, the whole loaded table out, every field
// of every slot that the load touched, written by hand from the item rules.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gasdb/load_db.h"
#include "tests/gasdb/db_folder.h"

namespace velmora {
namespace {

using Status = LoadOutcome::Status;
using Kind = MolarMass::Kind;

// Runs the reader once per case: the bytes go into a file, Load_db reads it into a table obtained
// from test::Used_table(), and status, count and slots are compared with values written by hand.
// Slots are compared after failures too, because a failed load reports a count of 0 yet leaves the
// records it had already stored, sometimes with a half-filled one at the end. The expected slots
// therefore also show how far the load got before it stopped. Num and Txt build the slots in the
// column order of the file.
struct Slot {
    std::string name;
    Kind kind;
    double number;     // for Kind::Number
    std::string text;  // for Kind::Text
    // Written as float literals and compared exactly, so 3.798 in the file must come back as the
    // very float that 3.798f denotes.
    float sigma, epsk, t0, mu0, d;
};

// The arguments follow the seven columns of a record, so an expected slot can be read against its
// line in the bytes. The text stays empty and is not compared.
Slot Num(std::string name, double m, float s, float e, float t0, float mu0, float d) {
    return {std::move(name), Kind::Number, m, "", s, e, t0, mu0, d};
}
// The text is given without its quotes but with the blanks the reader must keep: the item " 2 g "
// in quotes is expected with both outer blanks.
Slot Txt(std::string name, std::string m, float s, float e, float t0, float mu0, float d) {
    return {std::move(name), Kind::Text, 0.0, std::move(m), s, e, t0, mu0, d};
}

struct TableCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::string bytes;
    Status status;
    // Zero in the failing cases, even when slots holds records that were stored before the
    // failure.
    int count;
    std::vector<Slot> slots;  // slots 0, 1, ... as the load leaves them
    // At -1 the size of slots is taken instead. The long cases list only G0 and give 200 or 199
    // here, so that the untouched slot is looked for in the right place.
    int filled = -1;          // slots filled in all when more than those listed
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TableCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class ReaderTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(ReaderTable, EveryFieldOfEverySlot) {
    const TableCase& c = GetParam();
    test::DbFolder folder;
    GasTable table = test::Used_table();
    // A non-fatal check, so that a wrong status still lets the slots be compared and shows where
    // the load went astray.
    EXPECT_EQ(Load_db(folder.Write(c.bytes), table).status, c.status);
    EXPECT_EQ(table.Gas_count, c.count);
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const GasRecord& g = table.records[i];
        const Slot& s = c.slots[i];
        EXPECT_EQ(g.Gas_name, s.name);
        EXPECT_EQ(g.Mol_wt.kind, s.kind);
        // For Kind::Nothing neither member is compared; the kind alone is the expectation.
        if (s.kind == Kind::Number) {
            EXPECT_EQ(g.Mol_wt.number, s.number);
        } else if (s.kind == Kind::Text) {
            EXPECT_EQ(g.Mol_wt.text, s.text);
        }
        EXPECT_EQ(g.Lj_sigma, s.sigma);
        EXPECT_EQ(g.Lj_epsk, s.epsk);
        EXPECT_EQ(g.Ref_tmp, s.t0);
        EXPECT_EQ(g.Ref_vis, s.mu0);
        EXPECT_EQ(g.Hs_dia, s.d);
    }
    // The slot after the last one filled was not touched.
    const std::size_t filled = c.filled < 0 ? c.slots.size() : static_cast<std::size_t>(c.filled);
    // With A and a broken B stored, filled is 2 and slot 2 must be empty. In the 199-record case
    // slot 199 must be empty, which shows that a name with an unclosed quote is not stored.
    EXPECT_EQ(table.records[filled].Gas_name, "");
    EXPECT_EQ(table.records[filled].Mol_wt.kind, Kind::Nothing);
    // One past the 200 records that a load can fill, so records must have at least 201 elements.
    // When 200 are filled this is the same slot as above.
    EXPECT_EQ(table.records[200].Gas_name, "");
}

// Seven items, as many as in a record. The wording does not matter to the reader: the case with
// the header a,b,c,d,e,f,g loads as well, while a header that ends after six items fails.
const std::string kHead = "気体,分子量,σ,ε/k,T0,μ0,d\r\n";
const Slot kEmpty{"", Kind::Nothing, 0.0, "", 0, 0, 0, 0, 0};

// Many(2) gives "G0,2,0,0,0,0,1" and "G1,2,0,0,0,0,1", each with its CR LF. Since the last line is
// ended too, whatever a case appends starts a new item.
std::string Many(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "G" + std::to_string(i) + ",2,0,0,0,0,1\r\n";
    return out;
}

// Neighbouring cases show the order of the reader's steps. An empty molar mass gives Invalid only
// after its record is read, so B keeps d = 4, but C is never reached. A mass of 1e309, above the
// double limit of about 1.8e308, stops at that item and leaves d at 0. A d of 1e39 fits a double
// but not a float, whose limit is about 3.4e38. A blank line counts as one empty item, so the next
// line's leading comma ends an empty mass. After 200 records reading stops, so the broken quote
// there does no harm.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReaderTable,
    ::testing::Values(
        TableCase{"EveryFieldInItsPlace",
                  kHead + "N2,28.0134,3.798,71.4,273.15,1.6614E-05,3.7491\r\n" +
                      "He,4.0026,0,0,0,0,2.576\r\n",
                  Status::Success,
                  2,
                  {Num("N2", 28.0134, 3.798f, 71.4f, 273.15f, 1.6614e-05f, 3.7491f),
                   Num("He", 4.0026, 0, 0, 0, 0, 2.576f)}},
        TableCase{"BlanksAndTabsBeforeAndAfterUnquotedItems",
                  kHead + " \t N2 gas \t, 28 \t,\t3.8 , 70\t,0,0,0\r\n",
                  Status::Success,
                  1,
                  {Num("N2 gas", 28, 3.8f, 70, 0, 0, 0)}},
        TableCase{"QuotedNumberItemIsANumber",
                  kHead + "N2,28,\"3.8\",\" 70 \",0,0,\"\"\r\n",
                  Status::Success,
                  1,
                  {Num("N2", 28, 3.8f, 70, 0, 0, 0)}},
        TableCase{"QuotedMolarMassIsText",
                  kHead + "N2,\"28\",3.8,70,0,0,0\r\n" + "X,\" 2 g \",0,0,0,0,1\r\n",
                  Status::Success,
                  2,
                  {Txt("N2", "28", 3.8f, 70, 0, 0, 0), Txt("X", " 2 g ", 0, 0, 0, 0, 1)}},
        TableCase{"UnquotedMolarMassNumberOrText",
                  kHead + "A,2.8E1,0,0,0,0,1\r\nB,28 g ,0,0,0,0,1\r\nC,-4,0,0,0,0,1\r\n",
                  Status::Success,
                  3,
                  {Num("A", 28, 0, 0, 0, 0, 1), Txt("B", "28 g", 0, 0, 0, 0, 1),
                   Num("C", -4, 0, 0, 0, 0, 1)}},
        TableCase{"FullWidthDigitsAreRead",
                  kHead + "N2,２８,３．８,７０,0,0,0\r\n",
                  Status::Success,
                  1,
                  {Num("N2", 28, 3.8f, 70, 0, 0, 0)}},
        TableCase{"EmptyOrNonNumericNumberItemsAreZero",
                  kHead + "X,10,,  ,abc,1.5 K,-2.5e+1\r\n",
                  Status::Success,
                  1,
                  {Num("X", 10, 0, 0, 0, 0, -25)}},
        TableCase{"QuotedNameRunsOverCommasAndLineEnds",
                  kHead + "\"a, b\r\nc\" dropped ,4,0,0,0,0,2\r\n",
                  Status::Success,
                  1,
                  {Num("a, b\r\nc", 4, 0, 0, 0, 0, 2)}},
        TableCase{"QuoteInsideAnUnquotedItemIsText",
                  kHead + "N2\"x,4,0,0,0,0,2\r\n",
                  Status::Success,
                  1,
                  {Num("N2\"x", 4, 0, 0, 0, 0, 2)}},
        TableCase{
            "ItemsCountedNotLines",
            kHead + "A,1,0,0\r\n0,0,3\r\nB,2,0,0,0,0,4,C,3,0,0,0,0,5\r\n",
            Status::Success,
            3,
            {Num("A", 1, 0, 0, 0, 0, 3), Num("B", 2, 0, 0, 0, 0, 4), Num("C", 3, 0, 0, 0, 0, 5)}},
        TableCase{"LoneCarriageReturnEndsAnItem",
                  "a,b,c,d,e,f,g\rA,1,0,0,0,0,3\rB,2,0,0,0,0,4",
                  Status::Success,
                  2,
                  {Num("A", 1, 0, 0, 0, 0, 3), Num("B", 2, 0, 0, 0, 0, 4)}},
        TableCase{"LineEndConsumedWithTheItem",
                  kHead + "A,1,0,0,0,0,3\r\n\r\n,0,0,0,0,0\r\n",
                  Status::Invalid,
                  0,
                  {Num("A", 1, 0, 0, 0, 0, 3), kEmpty}},
        TableCase{"EmptyMolarMassInvalidatesTheFile",
                  kHead + "A,1,0,0,0,0,3\r\nB,,0,0,0,0,4\r\nC,3,0,0,0,0,5\r\n",
                  Status::Invalid,
                  0,
                  {Num("A", 1, 0, 0, 0, 0, 3), {"B", Kind::Nothing, 0, "", 0, 0, 0, 0, 4}}},
        TableCase{"BlankMolarMassIsEmpty",
                  kHead + "B, \t ,0,0,0,0,4\r\n",
                  Status::Invalid,
                  0,
                  {{"B", Kind::Nothing, 0, "", 0, 0, 0, 0, 4}}},
        TableCase{"QuotedEmptyMolarMassIsEmpty",
                  kHead + "B,\"\",0,0,0,0,4\r\n",
                  Status::Invalid,
                  0,
                  {Txt("B", "", 0, 0, 0, 0, 4)}},
        TableCase{"MolarMassBeyondDoubleRangeInvalidatesTheFile",
                  kHead + "A,1,0,0,0,0,3\r\nB,1e309,0,0,0,0,4\r\n",
                  Status::MissingOrInvalid,
                  0,
                  {Num("A", 1, 0, 0, 0, 0, 3), {"B", Kind::Nothing, 0, "", 0, 0, 0, 0, 0}}},
        TableCase{"NumberBeyondFloatRangeInvalidatesTheFile",
                  kHead + "B,2,1,1,1,1,1e39\r\n",
                  Status::MissingOrInvalid,
                  0,
                  {Num("B", 2, 1, 1, 1, 1, 0)}},
        TableCase{"UnclosedQuoteInTheHeader",
                  "\"a,b,c,d,e,f,g\r\nA,1,0,0,0,0,3\r\n",
                  Status::MissingOrInvalid,
                  0,
                  {}},
        TableCase{"UnclosedQuoteInAName",
                  kHead + "A,1,0,0,0,0,3\r\n\"B,2,0,0,0,0,4\r\nC,3,0,0,0,0,5\r\n",
                  Status::MissingOrInvalid,
                  0,
                  {Num("A", 1, 0, 0, 0, 0, 3)}},
        TableCase{"UnclosedQuoteInTheLastItem",
                  kHead + "A,1,0,0,0,0,\"3\r\n",
                  Status::MissingOrInvalid,
                  0,
                  {Num("A", 1, 0, 0, 0, 0, 0)}},
        TableCase{"HeaderOnly", kHead, Status::Success, 0, {}},
        TableCase{"EmptyFile", "", Status::MissingOrInvalid, 0, {}},
        TableCase{"EndInsideTheHeader", "a,b,c,d,e,f", Status::MissingOrInvalid, 0, {}},
        TableCase{"LastRecordWithoutLineEnd",
                  kHead + "A,1,0,0,0,0,3",
                  Status::Success,
                  1,
                  {Num("A", 1, 0, 0, 0, 0, 3)}},
        TableCase{"EndInsideARecord",
                  kHead + "A,1,0,0,0,0,3\r\nB,2,5\r\n",
                  Status::MissingOrInvalid,
                  0,
                  {Num("A", 1, 0, 0, 0, 0, 3), Num("B", 2, 5, 0, 0, 0, 0)}},
        TableCase{"BlanksAfterTheLastRecordStartAnother",
                  kHead + "A,1,0,0,0,0,3\r\n \t",
                  Status::MissingOrInvalid,
                  0,
                  {Num("A", 1, 0, 0, 0, 0, 3)}},
        TableCase{"TwoHundredRecordsThenAnythingIsNotRead",
                  kHead + Many(200) + "\"broken",
                  Status::Success,
                  200,
                  {Num("G0", 2, 0, 0, 0, 0, 1)},
                  200},
        TableCase{"OneHundredNinetyNineRecordsThenABrokenOne",
                  kHead + Many(199) + "\"broken",
                  Status::MissingOrInvalid,
                  0,
                  {Num("G0", 2, 0, 0, 0, 0, 1)},
                  199}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
