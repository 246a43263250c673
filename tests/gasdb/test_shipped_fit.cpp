// The shipped Lennard-Jones pairs against the reference viscosities they were fitted to
// (data/fit/viscosity_grid.csv): the figures that data/SOURCES.md and the help document state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/physics/models.h"
#include "gasdb/load_db.h"

namespace velmora {
namespace {

struct GridPoint {
    double t;   // K
    double mu;  // Pa s
};

// The valid rows of one gas in [lo, hi]; the grid's last column (the source) may hold commas,
// the first four never do.
std::vector<GridPoint> Grid_rows(const std::string& gas, double lo, double hi) {
    std::ifstream in(VELMORA_VISCOSITY_GRID);
    std::vector<GridPoint> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream items(line);
        std::string name, t, mu, valid;
        std::getline(items, name, ',');
        std::getline(items, t, ',');
        std::getline(items, mu, ',');
        std::getline(items, valid, ',');
        if (name != gas || valid != "yes") continue;
        const double temperature = std::stod(t);
        if (temperature >= lo && temperature <= hi) rows.push_back({temperature, std::stod(mu)});
    }
    return rows;
}

// A stated deviation: in percent, to the two decimals the documents show, and where it lies.
struct Stated {
    double pct;
    double t;
};

struct StatedFit {
    const char* gas;             // name in gasprop.csv
    const char* grid_name;       // name in the grid
    double lo, hi;               // the fitted range
    double room_lo;              // the room rows run from here to 350 K
    double at_300K;              // percent
    Stated room, whole;          // largest over the room rows, largest over the range
    bool room_goal, range_goal;  // 0.3 % (H2O, NH3 0.5 %) over the room rows; 3 % over the range
};

const StatedFit kStated[] = {
    {"空気", "Air", 200, 1000, 250, +0.04, {+0.04, 325}, {-0.40, 1000}, true, true},
    {"N2", "N2", 200, 1000, 250, +0.03, {-0.03, 250}, {-0.35, 1000}, true, true},
    {"O2", "O2", 200, 1000, 250, +0.05, {+0.05, 325}, {-0.60, 1000}, true, true},
    {"Ar", "Ar", 200, 1000, 250, +0.09, {-0.09, 250}, {-1.00, 1000}, true, true},
    {"He", "He", 200, 1000, 250, +0.22, {+0.28, 325}, {-4.23, 1000}, true, false},
    {"Ne", "Ne", 200, 1000, 250, +0.03, {-0.09, 350}, {+0.93, 1000}, true, true},
    {"Kr", "Kr", 200, 1000, 250, +0.10, {-0.11, 250}, {-1.10, 750}, true, true},
    {"Xe", "Xe", 200, 1000, 250, +0.05, {-0.15, 250}, {-1.50, 1000}, true, true},
    {"H2", "H2", 200, 1000, 250, +0.21, {+0.27, 325}, {-4.02, 1000}, true, false},
    {"CO", "CO", 200, 1000, 250, +0.00, {-0.09, 350}, {+0.94, 1000}, true, true},
    {"CO2", "CO2", 200, 1000, 250, +0.18, {-0.21, 250}, {-2.07, 1000}, true, true},
    {"NO", "NO", 200, 1000, 250, -0.02, {+0.16, 250}, {+1.69, 1000}, true, true},
    {"N2O", "N2O", 200, 1000, 250, +0.09, {+0.12, 325}, {-1.24, 700}, true, true},
    {"CH4", "CH4", 200, 1000, 250, +0.13, {+0.20, 350}, {-1.99, 1000}, true, true},
    {"C2H6", "C2H6", 200, 1000, 250, +0.10, {-0.11, 250}, {-1.12, 625}, true, true},
    {"H2O", "H2O", 273, 600, 273, +0.48, {+0.48, 300}, {-7.03, 600}, true, false},
    {"NH3", "NH3", 200, 1000, 273, +0.36, {-0.54, 350}, {-7.33, 675}, false, false},
    {"SF6", "SF6", 200, 1000, 250, +0.28, {+0.28, 300}, {-4.31, 1000}, true, false},
};

const GasRecord* Find(const GasTable& table, const char* name) {
    for (int i = 0; i < table.Gas_count; ++i) {
        if (table.records[i].Gas_name == name) return &table.records[i];
    }
    return nullptr;
}

double Deviation_pct(const GasRecord& gas, double t, double mu) {
    const Expected<VisDia> r = Calc_vis_dia(gas, static_cast<float>(t), true);
    return r.ok() ? 100.0 * (r.value().mu / mu - 1.0) : NAN;
}

// A figure shown to two decimals: the computed value rounds to it.
constexpr double kShown = 0.005 + 1e-9;

TEST(ShippedFit, EachGasHasTheStatedDeviationsFromItsReference) {
    GasTable table;
    ASSERT_EQ(Load_db(VELMORA_SHIPPED_DB, table).status, LoadOutcome::Status::Success);
    for (const StatedFit& s : kStated) {
        SCOPED_TRACE(s.gas);
        const GasRecord* gas = Find(table, s.gas);
        ASSERT_NE(gas, nullptr);
        const std::vector<GridPoint> rows = Grid_rows(s.grid_name, s.lo, s.hi);
        ASSERT_GE(rows.size(), 10u);
        double room = 0.0, whole = 0.0;
        for (const GridPoint& p : rows) {
            const double dev = Deviation_pct(*gas, p.t, p.mu);
            ASSERT_FALSE(std::isnan(dev)) << p.t << " K";
            const bool in_room = p.t >= s.room_lo && p.t <= 350.0;
            if (p.t == 300.0) {
                EXPECT_NEAR(dev, s.at_300K, kShown) << "at 300 K";
            }
            if (p.t == s.room.t) {
                EXPECT_NEAR(dev, s.room.pct, kShown) << "room, at " << p.t << " K";
            }
            if (p.t == s.whole.t) {
                EXPECT_NEAR(dev, s.whole.pct, kShown) << "range, at " << p.t << " K";
            }
            if (in_room) room = std::max(room, std::fabs(dev));
            whole = std::max(whole, std::fabs(dev));
        }
        EXPECT_LE(room, std::fabs(s.room.pct) + kShown) << "a room row beyond the stated largest";
        EXPECT_LE(whole, std::fabs(s.whole.pct) + kShown) << "a row beyond the stated largest";
        const double room_goal = s.room_lo == 250 ? 0.3 : 0.5;
        EXPECT_EQ(room <= room_goal, s.room_goal) << "room goal " << room_goal << " %";
        EXPECT_EQ(whole <= 3.0, s.range_goal) << "range goal 3 %";
    }
}

// D2 has no correlation of its own: it takes H2's pair (the isotopes share one potential), and
// is held against Perry's Table 2-312, its μ0 at 273.15 K and 1.2613e-05 Pa s at 300 K.
TEST(ShippedFit, DeuteriumTakesHydrogensPairWithinTheStatedDeviationOfPerrysTable) {
    GasTable table;
    ASSERT_EQ(Load_db(VELMORA_SHIPPED_DB, table).status, LoadOutcome::Status::Success);
    const GasRecord* d2 = Find(table, "D2");
    const GasRecord* h2 = Find(table, "H2");
    ASSERT_NE(d2, nullptr);
    ASSERT_NE(h2, nullptr);
    EXPECT_EQ(d2->Lj_sigma, h2->Lj_sigma);
    EXPECT_EQ(d2->Lj_epsk, h2->Lj_epsk);
    EXPECT_NEAR(Deviation_pct(*d2, 273.15, d2->Ref_vis), +0.17, kShown);
    EXPECT_NEAR(Deviation_pct(*d2, 300.0, 1.2613e-05), +0.38, kShown);
}

}  // namespace
}  // namespace velmora
