// The pressures where the flow regime changes, from one calculated condition: with the
// temperature fixed the mean free path, and so the Knudsen number, goes as 1/P.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/physics/conditions.h"
#include "engine/physics/kinetics.h"

namespace velmora {

struct RegimeBoundary {
    float kn_bound;     // the regime test's 32-bit bound: 0.01, 0.1 or 10
    FlowRegime denser;  // the regime at pressures above the boundary (smaller Kn)
    FlowRegime thinner;
    double pressure;  // in the unit of `pressure` given to Boundary_pressures
};

// P_b = P * Kn(P) / Kn_b for the three bounds, in double from the 32-bit Kn, highest pressure
// first. Kn at P_b itself, rounded to 32 bits, may land on either side of the bound. A
// pressure that is not finite or lies beyond the float range the display format shows throws
// ArithmeticError with the overflow description.
std::array<RegimeBoundary, 3> Boundary_pressures(double pressure, float kn);

// The same from a calculated condition, in the pressure unit `Unit_prs` (a unit outside the
// table throws ArithmeticError, as the conversion fails).
std::array<RegimeBoundary, 3> Boundary_pressures(const CalcCondition& cndt, float kn,
                                                 std::int16_t Unit_prs);

// The dilute-gas limit: the picture of a dilute gas, molecules that fly far between brief
// binary collisions, holds while the mean free path is at least ten effective molecular
// diameters of gas A (the diameter its row's model gives, as for diffusion). Every front end
// (the window's mark, velmora-calc's warning, the plot's band) asks this one rule.
struct DiluteLimit {
    float path = 0.0f;           // the mean free path, m
    double ten_diameters = 0.0;  // 10 d_eff, m
    bool Outside() const { return static_cast<double>(path) < ten_diameters; }
};

// The limit at the condition `cndt` for the mean free path `path` computed there; nullopt when
// the diameter cannot be computed (then nothing is said about the limit).
std::optional<DiluteLimit> Dilute_limit(const GasRecord& gas, const CalcCondition& cndt,
                                        float path);

// The pressure above which the mean free path falls below the limit: P · λ(P) / (10 d), in the
// unit `Unit_prs`. nullopt when the diameter cannot be computed or the unit is unknown.
std::optional<double> Dilute_limit_pressure(const GasRecord& gas, const CalcCondition& cndt,
                                            float path, std::int16_t Unit_prs);

// Why a result is outside the limit, in the window's language, on one line: "希薄気体モデルの
// 適用外: 平均自由行程 6.6001E-11 m が有効分子直径の10倍 3.7491E-09 m より短い…".
std::string Dilute_limit_text(const DiluteLimit& limit);

// The same for the rows of a sweep, judged by its densest row (`limit`, computed at the pressure
// `pressure` in the unit `Unit_prs`): "希薄気体モデルの適用外: 圧力 2.1234E+02 Torr より高い行では
// 平均自由行程が…". Above that pressure every row is outside the limit.
std::string Dilute_limit_rows_text(const DiluteLimit& limit, const CalcCondition& cndt,
                                   std::int16_t Unit_prs);

// "連続流/滑り流: 1.2345E-01": the pair of regimes and the pressure in the display format.
std::string Boundary_line(const RegimeBoundary& boundary);

}  // namespace velmora
