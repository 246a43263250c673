// The database that ships beside the program: its bytes, its gases and their models (how close
// its viscosities come to the reference: test_shipped_fit.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/physics/models.h"
#include "gasdb/load_db.h"

namespace velmora {
namespace {

// Checks the real database file, at a path the build supplies, instead of one written by the test.
// The first test looks at raw bytes, since line ends and a byte order mark can't be seen in the
// loaded records. The other two go through Load_db, one comparing the records and the other
// running each through the viscosity calculation. Each test loads its own table, so their order
// doesn't matter.
const char* const kShippedDb = VELMORA_SHIPPED_DB;

std::string File_bytes(const char* path) {
    // Binary, because text mode on Windows would turn CR LF into LF and hide the line ends under
    // test. A file that can't be opened gives an empty string, which the caller refuses first.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShippedDb, Utf8WithCrLfLineEndsAndTheHeader) {
    const std::string bytes = File_bytes(kShippedDb);
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    const std::string header = "気体,分子量(g/mol),σ(Å),ε/k(K),T0(K),μ0(Pa･s),d(Å)\r\n";
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Two CR LF pairs at the end would mean an empty last line.
    EXPECT_NE(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The test for the first or last byte comes before the look at its neighbour, which keeps
        // the index inside the string.
        const bool lone_lf = bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
        const bool lone_cr = bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
        ASSERT_FALSE(lone_lf || lone_cr) << "byte " << i;
    }
}

TEST(ShippedDb, LoadsNineteenGasesInOrder) {
    GasTable table;
    const LoadOutcome outcome = Load_db(kShippedDb, table);
    ASSERT_EQ(outcome.status, LoadOutcome::Status::Success);
    EXPECT_TRUE(outcome.time.has_value());
    const std::vector<std::string> names = {"空気", "N2",   "O2",  "Ar",  "He",  "Ne", "Kr",
                                            "Xe",   "H2",   "D2",  "CO",  "CO2", "NO", "N2O",
                                            "CH4",  "C2H6", "H2O", "NH3", "SF6"};
    // Fatal, because the loop pairs records and names by index.
    ASSERT_EQ(table.Gas_count, static_cast<int>(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        const GasRecord& gas = table.records[i];
        EXPECT_EQ(gas.Gas_name, names[i]);
        EXPECT_EQ(gas.Mol_wt.kind, MolarMass::Kind::Number) << names[i];
        EXPECT_EQ(gas.Ref_tmp, 273.15f) << names[i];
        EXPECT_GT(gas.Ref_vis, 0.0f) << names[i];
        EXPECT_GT(gas.Hs_dia, 0.0f) << names[i];
        EXPECT_EQ(Model_of(gas), Model::LennardJones) << names[i];
    }
}

TEST(ShippedDb, EveryGasHasAViscosityAndDiameterAt300K) {
    GasTable table;
    ASSERT_EQ(Load_db(kShippedDb, table).status, LoadOutcome::Status::Success);
    for (int i = 0; i < table.Gas_count; ++i) {
        const Expected<VisDia> r = Calc_vis_dia(table.records[i], 300.0f, true);
        ASSERT_TRUE(r.ok()) << table.records[i].Gas_name;
        // The bounds are wide and catch a wrong unit more than a small error: a diameter must lie
        // between 1e-10 and 1e-9, which is 1 to 10 Å in metres, so one left in the file's Å would
        // fail.
        EXPECT_GT(r.value().mu, 5e-6f) << table.records[i].Gas_name;
        EXPECT_LT(r.value().mu, 5e-5f) << table.records[i].Gas_name;
        EXPECT_GT(r.value().d_eff, 1e-10f) << table.records[i].Gas_name;
        EXPECT_LT(r.value().d_eff, 1e-9f) << table.records[i].Gas_name;
    }
}

}  // namespace
}  // namespace velmora
