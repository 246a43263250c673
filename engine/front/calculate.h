// The one calculation routine of every front end (window, velmora-calc, sweep, plot): check
// the condition texts, convert them, compute, and map a failure to its box and message.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

#include "engine/physics/conditions.h"
#include "engine/physics/kinetics.h"
#include "engine/refusal.h"

namespace velmora {

struct CalcRequest {
    CndtInput input;  // the three texts as typed and which boxes are in use
    std::int16_t Unit_prs = 0;
    std::int16_t Unit_tmp = 0;
    bool knudsen_on = false;    // Flg_kn == 1: the length is read and Kn + regime computed
    bool diffusion_on = false;  // Flg_dif == 1: gas B takes part
    bool viscosity_on = false;  // Flg_vis == 1: shown and printed (always computed)
    std::int16_t gas_a = 0;
    std::int16_t gas_b = 0;
};

struct Calculation {                     // a success
    CalcCondition cndt;                  // the conditions in SI
    CalcOutput output;                   // results and regime
    const char* diffusion_caption = "";  // "自己拡散係数：" or "相互拡散係数："
};

// Exactly one of the two.
class CalcOutcome {
  public:
    CalcOutcome(Calculation calculation)  // NOLINT: implicit by design
        : value_(std::move(calculation)), converted_(std::get<Calculation>(value_).cndt) {}
    CalcOutcome(Refusal refusal) : value_(std::move(refusal)) {}  // NOLINT

    bool ok() const { return std::holds_alternative<Calculation>(value_); }
    const Calculation& calculation() const { return std::get<Calculation>(value_); }
    const Refusal& refusal() const { return std::get<Refusal>(value_); }

    // The conditions in SI once the texts were converted, even when the computation failed.
    const std::optional<CalcCondition>& converted() const { return converted_; }

  private:
    friend CalcOutcome Calculate(const GasTable&, const CalcRequest&, const CndtReading&);
    std::variant<Calculation, Refusal> value_;
    std::optional<CalcCondition> converted_;
};

// The one calculation: Check_cndt on the texts, To_condition, then Calc_rslt; the first
// refusal ends it (a failure of the computation names no box).
CalcOutcome Calculate(const GasTable& table, const CalcRequest& request);

// The same on texts already read (request.input is not read again): a sweep reads each row's
// pressure into its reading and calculates from it.
CalcOutcome Calculate(const GasTable& table, const CalcRequest& request,
                      const CndtReading& reading);

}  // namespace velmora
