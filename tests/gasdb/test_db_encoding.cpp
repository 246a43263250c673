// The database text as UTF-8 or CP932, and files that are neither.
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

struct EncodingCase {
    const char* name;
    std::string bytes;
    Status status;
    std::vector<std::string> names;  // UTF-8 names of the loaded records
};

// Test listings show the case by its name.
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class Encodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Encodings, DecodedNamesOrMissingOrInvalid) {
    const EncodingCase& c = GetParam();
    DbFolder folder;
    GasTable table;
    const LoadOutcome outcome = Load_db(folder.Write(c.bytes), table);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_TRUE(outcome.time.has_value());
    ASSERT_EQ(table.Gas_count, static_cast<int>(c.names.size()));
    for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(table.records[i].Gas_name, c.names[i]);
}

// 気体 in CP932, then 空気, 窒素 and ソーダ, whose 0x5C trail byte is no separator of any kind.
const std::string kCp932Header = "\x8B\x43\x91\xCC,M,s,e,T0,m0,d\r\n";
const std::string kCp932 = kCp932Header +
                           "\x8B\xF3\x8B\x43,28.9586,3.711,78.6,273.15,1.7203e-05,3.715\r\n"
                           "\x92\x82\x91\x66,28.0134,3.798,71.4,273.15,1.6614e-05,3.749\r\n"
                           "\"\x83\x5C\x81\x5B\x83\x5F\",40,0,0,0,0,4\r\n";

const std::string kUtf8Header = "気体,分子量(g/mol),σ(Å),ε/k(K),T0(K),μ0(Pa･s),d(Å)\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, Encodings,
    ::testing::Values(
        EncodingCase{"Cp932JapaneseNames", kCp932, Status::Success, {"空気", "窒素", "ソーダ"}},
        EncodingCase{"Utf8JapaneseNames",
                     kUtf8Header + "空気,28.9586,0,0,0,0,3.7\r\n",
                     Status::Success,
                     {"空気"}},
        // With the mark left in, the first header item would not begin with its quote and the
        // header would end one item early.
        EncodingCase{"Utf8ByteOrderMarkSkipped",
                     "\xEF\xBB\xBF\"a,b\",c,d,e,f,g,h\r\n空気,28.9586,0,0,0,0,3.7\r\n",
                     Status::Success,
                     {"空気"}},
        EncodingCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF", Status::MissingOrInvalid, {}},
        EncodingCase{"BytesValidInNeither",
                     kUtf8Header + "N2,28,0,0,0,0,3.7\r\nX\x85\x40,1,0,0,0,0,1\r\n",
                     Status::MissingOrInvalid,
                     {}},
        EncodingCase{"Cp932LeadByteAtEnd", kCp932 + "\x8B", Status::MissingOrInvalid, {}},
        EncodingCase{"SingleByteUnusedInCp932",
                     kCp932Header + "\xA0,1,0,0,0,0,1\r\n",
                     Status::MissingOrInvalid,
                     {}}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace velmora
