#include <gtest/gtest.h>

#include <cmath>

#include "engine/failure.h"
#include "engine/front/boundaries.h"
#include "engine/physics/conditions.h"
#include "engine/physics/kinetics.h"

using namespace velmora;

namespace {

GasTable One_gas(double M, float sigma, float epsk) {
    GasTable t;
    GasRecord& g = t.records[t.Gas_count++];
    g.Gas_name = "g";
    g.Mol_wt = MolarMass::Of_number(M);
    g.Lj_sigma = sigma;
    g.Lj_epsk = epsk;
    return t;
}

CalcCondition Condition(float pressure, int Unit_prs, float T, float L) {
    return {static_cast<float>(static_cast<double>(pressure) * kPrsUnits[Unit_prs].to_pa), T, L};
}

// The boundaries of a condition, through the engine's own calculation.
std::array<RegimeBoundary, 3> Of(const GasTable& t, const CalcCondition& c, int Unit_prs) {
    const auto r = Calc_rslt(t, 0, 0, c, true, false);
    EXPECT_TRUE(r.ok());
    return Boundary_pressures(c, r.value().result.Rslt_kn, static_cast<std::int16_t>(Unit_prs));
}

}  // namespace

// The expected pressures were worked out apart from the engine, in double with the decimal
// constants: P_b = mu * sqrt(pi R_s T / 2) / (L Kn_b) with the Chapman-Enskog viscosity and
// Neufeld's collision integral, over the unit's factor.
TEST(BoundaryPressures, AgreeWithValuesWorkedOutApart) {
    struct Case {
        double M;
        float sigma, epsk, pressure;
        int unit;
        float T, L;
        double expected[3];
    };
    const Case cases[] = {
        {28.0,
         3.8f,
         70.0f,
         1.0f,
         1,
         300.0f,
         0.01f,
         {4.9794426849e-01, 4.9794426849e-02, 4.9794426849e-04}},
        {39.9,
         3.418f,
         124.0f,
         250.0f,
         0,
         273.15f,
         0.05f,
         {1.2529479793e+01, 1.2529479793e+00, 1.2529479793e-02}},
        {28.0,
         3.8f,
         70.0f,
         1e-3f,
         2,
         300.0f,
         1e-4f,
         {6.5518801642e-02, 6.5518801642e-03, 6.5518801642e-05}},
    };
    for (const Case& c : cases) {
        const auto b =
            Of(One_gas(c.M, c.sigma, c.epsk), Condition(c.pressure, c.unit, c.T, c.L), c.unit);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(b[k].pressure / c.expected[k], 1.0, 1e-4) << c.M << " bound " << k;
        }
    }
}

// Just above a boundary pressure the denser regime holds, just below it the thinner one; the
// calculated pressure itself plays no part.
TEST(BoundaryPressures, SeparateTheRegimesTheCalculationFinds) {
    const GasTable t = One_gas(28.0, 3.8f, 70.0f);
    for (float start : {1e-4f, 1.0f, 1e4f}) {
        const auto b = Of(t, Condition(start, 0, 300.0f, 0.01f), 0);
        for (const RegimeBoundary& r : b) {
            for (double side : {1.0001, 0.9999}) {
                const auto at = Calc_rslt(
                    t, 0, 0, Condition(static_cast<float>(r.pressure * side), 0, 300.0f, 0.01f),
                    true, false);
                ASSERT_TRUE(at.ok());
                EXPECT_EQ(*at.value().regime, side > 1 ? r.denser : r.thinner)
                    << start << " " << r.kn_bound;
            }
        }
    }
}

TEST(BoundaryPressures, LinesNameThePairAndShowThePressure) {
    const auto b = Boundary_pressures(1.0, 4.9794e-3f);
    EXPECT_EQ(Boundary_line(b[0]), "連続流/滑り流: 4.9794E-01");
    EXPECT_EQ(Boundary_line(b[1]), "滑り流/遷移流: 4.9794E-02");
    EXPECT_EQ(Boundary_line(b[2]), "遷移流/自由分子流: 4.9794E-04");
    EXPECT_GT(b[0].pressure, b[1].pressure);
    EXPECT_GT(b[1].pressure, b[2].pressure);
}

TEST(BoundaryPressures, AUnitOutsideTheTableFails) {
    EXPECT_THROW(Boundary_pressures(CalcCondition{1.0f, 300.0f, 0.01f}, 0.5f, 3), ArithmeticError);
    EXPECT_THROW(Boundary_pressures(CalcCondition{1.0f, 300.0f, 0.01f}, 0.5f, -1), ArithmeticError);
}

// At the dilute-gas limit the engine's own mean free path is ten diameters of the gas's model,
// whichever model its row gives.
TEST(DiluteLimitPressure, IsWhereTheMeanFreePathIsTenDiameters) {
    GasTable t = One_gas(28.0134, 3.667f, 99.8f);  // Lennard-Jones
    GasRecord& hs = t.records[t.Gas_count++];
    hs.Gas_name = "hs";
    hs.Mol_wt = MolarMass::Of_number(4.0026);
    hs.Hs_dia = 2.18f;  // Å
    const struct {
        std::int16_t gas;
        double ten_diameters;  // m
    } cases[] = {{0, 0.0}, {1, 10 * 2.18e-10}};
    for (const auto& c : cases) {
        for (int unit : {0, 1, 2}) {
            const CalcCondition at = Condition(1.0f, unit, 300.0f, 0.01f);
            const auto r = Calc_rslt(t, c.gas, c.gas, at, false, false);
            ASSERT_TRUE(r.ok());
            const auto limit = Dilute_limit_pressure(
                t.records[c.gas], at, r.value().result.Rslt_path, static_cast<std::int16_t>(unit));
            ASSERT_TRUE(limit.has_value());
            const auto there =
                Calc_rslt(t, c.gas, c.gas,
                          Condition(static_cast<float>(*limit), unit, 300.0f, 0.01f), false, false);
            ASSERT_TRUE(there.ok());
            const double path = there.value().result.Rslt_path;
            if (c.ten_diameters > 0) {
                EXPECT_NEAR(path, c.ten_diameters, c.ten_diameters * 1e-6);
            }
            // The Lennard-Jones diameter is the model's own; ten of it is some nanometres.
            EXPECT_GT(path, 2e-9);
            EXPECT_LT(path, 5e-9);
        }
    }
}

TEST(DiluteLimitPressure, IsAbsentWithoutADiameterOrAUnit) {
    GasTable t = One_gas(28.0134, 0.0f, 0.0f);  // no molecular data
    const CalcCondition at{133.322f, 300.0f, 0.01f};
    EXPECT_FALSE(Dilute_limit_pressure(t.records[0], at, 5e-5f, 1).has_value());
    GasTable lj = One_gas(28.0134, 3.667f, 99.8f);
    EXPECT_FALSE(Dilute_limit_pressure(lj.records[0], at, 5e-5f, 3).has_value());
    EXPECT_TRUE(Dilute_limit_pressure(lj.records[0], at, 5e-5f, 1).has_value());
}

// A hard-sphere row's diameter is its own number: one that is no length (negative, or so small
// that it is 0 in metres) gives no limit, and one that is needs no molar mass.
TEST(DiluteLimitPressure, OfAHardSphereFollowsItsDiameterAlone) {
    const CalcCondition at{133.322f, 300.0f, 0.01f};
    const struct {
        float diameter;  // Å
        MolarMass mass;
        bool limit;
    } cases[] = {
        {-2.18f, MolarMass::Of_number(4.0026), false},
        {1e-38f, MolarMass::Of_number(4.0026), false},
        {2.18f, MolarMass::Of_text("ヘリウム"), true},
    };
    for (const auto& c : cases) {
        GasRecord hs;
        hs.Gas_name = "hs";
        hs.Mol_wt = c.mass;
        hs.Hs_dia = c.diameter;
        EXPECT_EQ(Dilute_limit_pressure(hs, at, 5e-5f, 1).has_value(), c.limit) << c.diameter;
    }
}

// A boundary pressure is shown as a 32-bit number: one beyond what that shows, or one that is
// no number at all, is the overflow failure; up to the largest float the lines are written.
TEST(BoundaryPressures, BeyondTheDisplayedRangeIsTheOverflowFailure) {
    constexpr double kFloatMax = 3.4028234663852886e38;
    constexpr double kHalfway = 3.4028235677973366e38;  // above it a double rounds to inf
    struct Case {
        const char* what;
        double highest;  // the wanted P_b of the 0.01 bound, the highest of the three
        float kn;
        bool overflow;
    };
    const Case cases[] = {
        {"an ordinary pressure", 1.0, 0.5f, false},
        {"the largest float", kFloatMax, 1.0f, false},
        {"just below halfway to the next power of two", kHalfway * (1 - 0x1p-40), 1.0f, false},
        {"just above halfway", kHalfway * (1 + 0x1p-40), 1.0f, true},
        {"a finite double far beyond", 1e60, 2.0f, true},
        {"an infinite pressure", HUGE_VAL, 1.0f, true},
        {"not a number", std::nan(""), 1.0f, true},
    };
    for (const Case& c : cases) {
        // Given the pressure whose boundary of 0.01 is the wanted one.
        const double pressure = c.highest / static_cast<double>(c.kn) * static_cast<double>(0.01f);
        if (c.overflow) {
            try {
                Boundary_pressures(pressure, c.kn);
                ADD_FAILURE() << c.what << ": no failure";
            } catch (const ArithmeticError& e) {
                EXPECT_STREQ(e.what(), "オーバーフローしました。") << c.what;
            }
        } else {
            const auto b = Boundary_pressures(pressure, c.kn);
            EXPECT_NE(Boundary_line(b[0]).find("E+"), std::string::npos) << c.what;
            EXPECT_EQ(Boundary_line(b[0]).find("Infinity"), std::string::npos) << c.what;
        }
    }
    EXPECT_EQ(Boundary_line(Boundary_pressures(kFloatMax * static_cast<double>(0.01f), 1.0f)[0]),
              "連続流/滑り流: 3.4028E+38");
}

// The same through a calculation: a gas whose reference viscosity is huge, at a pressure and
// a length that give a Knudsen number still within the float range.
TEST(BoundaryPressures, ACalculatedConditionBeyondTheRangeFails) {
    GasTable t;
    GasRecord& g = t.records[t.Gas_count++];
    g.Gas_name = "huge";
    g.Mol_wt = MolarMass::Of_number(28.0);
    g.Ref_tmp = 273.15f;
    g.Ref_vis = 1e30f;
    struct Case {
        float pressure;  // in the unit
        int unit;
        float L;
        bool overflow;
    };
    const Case cases[] = {
        {1e6f, 0, 1e-9f, true},   // 3.9e43 Pa
        {1e5f, 1, 1e-7f, true},   // 2.9e39 Torr
        {1e3f, 2, 1e-9f, true},   // 3.9e38 atm, just beyond the largest float
        {1e4f, 1, 1e-6f, false},  // 2.9e38 Torr, just within
        {1.0f, 0, 1.0f, false},
    };
    for (const Case& c : cases) {
        const CalcCondition cndt = Condition(c.pressure, c.unit, 300.0f, c.L);
        const auto r = Calc_rslt(t, 0, 0, cndt, true, false);
        ASSERT_TRUE(r.ok()) << c.pressure;
        const float kn = r.value().result.Rslt_kn;
        if (c.overflow) {
            EXPECT_THROW(Boundary_pressures(cndt, kn, static_cast<std::int16_t>(c.unit)),
                         ArithmeticError)
                << c.pressure;
        } else {
            EXPECT_NO_THROW(Boundary_pressures(cndt, kn, static_cast<std::int16_t>(c.unit)))
                << c.pressure;
        }
    }
}

// A Knudsen number equal to a bound's own 32-bit value puts that boundary at the calculated
// pressure, to the last bits of a double: the division is by the same float the regime test
// compares with (the decimal bound would move it by two parts in 10^8).
TEST(BoundaryPressures, AKnudsenNumberOnABoundGivesThePressureItself) {
    const float bounds[3] = {0.01f, 0.1f, 10.0f};
    for (int k = 0; k < 3; ++k) {
        for (double pressure : {1.0, 133.322, 2.5e-3}) {
            EXPECT_DOUBLE_EQ(
                Boundary_pressures(pressure, bounds[k])[static_cast<size_t>(k)].pressure, pressure)
                << bounds[k];
        }
    }
}

// The window's mark and velmora-calc's warning follow the same rule as the plot's band: a
// condition is outside exactly when its pressure lies above the band's edge, and the reason
// names the path and the ten diameters as the display shows them.
TEST(DiluteLimit, IsOutsideExactlyAboveTheBandsEdge) {
    GasTable t = One_gas(28.0134, 3.667f, 99.8f);
    GasRecord& hs = t.records[t.Gas_count++];
    hs.Gas_name = "hs";
    hs.Mol_wt = MolarMass::Of_number(4.0026);
    hs.Hs_dia = 2.18f;  // Å
    const struct {
        std::int16_t gas;
        float pressure;  // atm
        bool outside;
    } cases[] = {
        {0, 1.0f / 760.0f, false}, {0, 1.0f, false},  {0, 10.0f, false},
        {0, 100.0f, true},         {1, 10.0f, false}, {1, 3000.0f, true},
    };
    for (const auto& c : cases) {
        const CalcCondition at = Condition(c.pressure, 2, 300.0f, 0.01f);
        const auto r = Calc_rslt(t, c.gas, c.gas, at, false, false);
        ASSERT_TRUE(r.ok());
        const float path = r.value().result.Rslt_path;
        const auto limit = Dilute_limit(t.records[c.gas], at, path);
        ASSERT_TRUE(limit.has_value());
        EXPECT_EQ(limit->Outside(), c.outside) << c.gas << " " << c.pressure;
        const auto edge = Dilute_limit_pressure(t.records[c.gas], at, path, 2);
        ASSERT_TRUE(edge.has_value());
        EXPECT_EQ(c.pressure > *edge, c.outside) << c.gas << " " << c.pressure;
        // Just either side of the edge.
        for (const double f : {0.999, 1.001}) {
            const CalcCondition near = Condition(static_cast<float>(*edge * f), 2, 300.0f, 0.01f);
            const auto there = Calc_rslt(t, c.gas, c.gas, near, false, false);
            ASSERT_TRUE(there.ok());
            EXPECT_EQ(
                Dilute_limit(t.records[c.gas], near, there.value().result.Rslt_path)->Outside(),
                f > 1.0)
                << c.gas << " " << f;
        }
    }
    EXPECT_EQ(Dilute_limit(t.records[1], CalcCondition{1.0f, 300.0f, 0.01f}, 1e-11f)->ten_diameters,
              10.0 * static_cast<double>(2.18e-10f));
    EXPECT_EQ(Dilute_limit_text(DiluteLimit{6.6001e-11f, 3.6995e-9}),
              "希薄気体モデルの適用外: 平均自由行程 6.6001E-11 m が有効分子直径の10倍 3.6995E-09 m "
              "より短く、分子が衝突の合間に自由に飛ぶという前提が成り立ちません（値はモデルの計算値"
              "です）");
    EXPECT_FALSE(Dilute_limit(One_gas(28.0134, 0.0f, 0.0f).records[0],
                              CalcCondition{1.0f, 300.0f, 0.01f}, 1e-11f));
}
