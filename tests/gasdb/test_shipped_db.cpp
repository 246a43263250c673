// The database that ships beside the program: its bytes, its gases and their viscosities.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/models.h"
#include "gasdb/load_db.h"

namespace velmora {
namespace {

const char* const kShippedDb = VELMORA_SHIPPED_DB;

std::string File_bytes(const char* path) {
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
    EXPECT_NE(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    for (size_t i = 0; i < bytes.size(); ++i) {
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

// Zero-density viscosities at 300 K of the reference correlations that the shipped
// Lennard-Jones parameters were fitted to (data/SOURCES.md names each source), and the largest
// deviation at 300 K that SOURCES.md and the help document state for the fit: 1 % for every
// gas but those the model cannot bring that close.
struct ReferenceViscosity {
    const char* gas;
    double mu_300K;  // Pa s
    double stated;   // largest relative deviation at 300 K
    const char* source;
};

const ReferenceViscosity kReference300K[] = {
    {"空気", 1.8523e-05, 0.01, "Lemmon and Jacobsen 2004"},
    {"N2", 1.7877e-05, 0.01, "Lemmon and Jacobsen 2004"},
    {"O2", 2.0631e-05, 0.01, "Lemmon and Jacobsen 2004"},
    {"Ar", 2.2724e-05, 0.01, "Lemmon and Jacobsen 2004"},
    {"He", 1.9926e-05, 0.01, "Arp, McCarty and Friend 1998"},
    {"Ne", 3.1682e-05, 0.01, "VDI Heat Atlas 2010, PPDS"},
    {"Kr", 2.5567e-05, 0.01, "VDI Heat Atlas 2010, PPDS"},
    {"Xe", 2.3318e-05, 0.01, "VDI Heat Atlas 2010, PPDS"},
    {"H2", 8.9379e-06, 0.01, "Muzny, Huber and Kazakov 2013"},
    {"D2", 1.2613e-05, 0.011, "Perry's Handbook, 8th ed., Table 2-312"},
    {"CO", 1.7743e-05, 0.01, "VDI Heat Atlas 2010, PPDS"},
    {"CO2", 1.4994e-05, 0.01, "Laesecke and Muzny 2017"},
    {"NO", 1.9219e-05, 0.01, "VDI Heat Atlas 2010, PPDS"},
    {"N2O", 1.4708e-05, 0.01, "VDI Heat Atlas 2010, PPDS"},
    {"CH4", 1.1242e-05, 0.01, "Quinones-Cisneros and Deiters 2006"},
    {"C2H6", 9.3864e-06, 0.01, "Friend, Ingham and Ely 1991"},
    {"H2O", 9.7684e-06, 0.02, "IAPWS 2008 (Huber et al. 2009)"},
    {"NH3", 1.0188e-05, 0.013, "Fenghour et al. 1995"},
    {"SF6", 1.5288e-05, 0.01, "Quinones-Cisneros, Huber and Deiters 2012"},
};

TEST(ShippedDb, ViscosityAt300KWithinTheStatedDeviationOfTheReference) {
    GasTable table;
    ASSERT_EQ(Load_db(kShippedDb, table).status, LoadOutcome::Status::Success);
    ASSERT_EQ(table.Gas_count, static_cast<int>(std::size(kReference300K)));
    for (int i = 0; i < table.Gas_count; ++i) {
        const ReferenceViscosity& ref = kReference300K[i];
        ASSERT_EQ(table.records[i].Gas_name, ref.gas);
        const Expected<VisDia> r = Calc_vis_dia(table.records[i], 300.0f, true);
        ASSERT_TRUE(r.ok()) << ref.gas;
        EXPECT_LE(std::fabs(r.value().mu / ref.mu_300K - 1.0), ref.stated)
            << ref.gas << ": " << r.value().mu << " Pa s against " << ref.mu_300K << " ("
            << ref.source << ")";
    }
}

TEST(ShippedDb, EveryGasHasAViscosityAndDiameterAt300K) {
    GasTable table;
    ASSERT_EQ(Load_db(kShippedDb, table).status, LoadOutcome::Status::Success);
    for (int i = 0; i < table.Gas_count; ++i) {
        const Expected<VisDia> r = Calc_vis_dia(table.records[i], 300.0f, true);
        ASSERT_TRUE(r.ok()) << table.records[i].Gas_name;
        EXPECT_GT(r.value().mu, 5e-6f) << table.records[i].Gas_name;
        EXPECT_LT(r.value().mu, 5e-5f) << table.records[i].Gas_name;
        EXPECT_GT(r.value().d_eff, 1e-10f) << table.records[i].Gas_name;
        EXPECT_LT(r.value().d_eff, 1e-9f) << table.records[i].Gas_name;
    }
}

}  // namespace
}  // namespace velmora
