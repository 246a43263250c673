// The calculation proper: the seven results for gas A, gas B as the diffusion partner.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/failure.h"
#include "engine/gas_record.h"

namespace velmora {

struct CalcCondition {
    float Cndt_prs = 0.0f;  // Pa
    float Cndt_tmp = 0.0f;  // K
    float Cndt_lng = 0.0f;  // m, only with the Knudsen item
};

// The result items in window order: each names a result's box, its item and its caption.
enum RsltItem : int { kPath = 0, kMft, kMspd, kColfrq, kKn, kVis, kDif };

struct CalcResult {
    float Rslt_path = 0.0f;    // mean free path, m
    float Rslt_mft = 0.0f;     // mean free time, s
    float Rslt_mspd = 0.0f;    // mean molecular speed, m/s
    float Rslt_colfrq = 0.0f;  // collision frequency, 1/s
    float Rslt_kn = 0.0f;      // Knudsen number
    float Rslt_vis = 0.0f;     // viscosity of gas A, Pa s
    float Rslt_dif = 0.0f;     // self- or mutual diffusion coefficient, m2/s

    float At(int index) const;  // by result index 0..6
};

enum class FlowRegime { Continuum, Slip, Transition, FreeMolecular };

FlowRegime Flow_regime(float kn);
const char* Regime_caption(std::optional<FlowRegime> regime);  // "流れの領域 - 連続流", ...
// The regime's own word, the end of its caption: "連続流", "滑り流", "遷移流", "自由分子流";
// "-" for none.
const char* Regime_word(std::optional<FlowRegime> regime);

struct CalcOutput {
    CalcResult result;
    std::optional<FlowRegime> regime;  // set when the Knudsen item is on
};

// Gas indices are table indices; gas B is consulted only when diffusion is on.
Expected<CalcOutput> Calc_rslt(const GasTable& table, std::int16_t gas_a, std::int16_t gas_b,
                               const CalcCondition& cond, bool knudsen_on, bool diffusion_on);

// "自己拡散係数：" when the two indices are the same, else "相互拡散係数：".
const char* Diffusion_caption(std::int16_t gas_a, std::int16_t gas_b);

}  // namespace velmora
