// The one calculation routine of every front end (window, velmora-calc, sweep, plot): check
// the condition texts, convert them, compute, and map a failure to its box and message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/message.h"
#include "engine/physics/conditions.h"
#include "engine/physics/kinetics.h"
#include "engine/text/number_text.h"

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

struct Rejection {
    // The condition box a check rejected (to focus, its text selected), else -1. A check's
    // rejection names its box under "エラー" too (a number beyond the float range).
    int box = -1;
    Message message;  // 入力エラー / リードエラー (no molecular data) / エラー
};

// Exactly one of the two.
class CalcOutcome {
  public:
    CalcOutcome(Calculation calculation)  // NOLINT: implicit by design
        : value_(std::move(calculation)), converted_(std::get<Calculation>(value_).cndt) {}
    CalcOutcome(Rejection rejection) : value_(std::move(rejection)) {}  // NOLINT

    bool ok() const { return std::holds_alternative<Calculation>(value_); }
    const Calculation& calculation() const { return std::get<Calculation>(value_); }
    const Rejection& rejection() const { return std::get<Rejection>(value_); }

    // The conditions in SI once the texts were converted, even when the computation failed.
    const std::optional<CalcCondition>& converted() const { return converted_; }
    CalcOutcome& With_converted(const CalcCondition& cndt) {
        converted_ = cndt;
        return *this;
    }

  private:
    std::variant<Calculation, Rejection> value_;
    std::optional<CalcCondition> converted_;
};

CalcOutcome Calculate(const GasTable& table, const CalcRequest& request);

// A request whose fixed texts (temperature, length) are checked and converted once, for a
// series of calculations that differ only in the pressure text. At(text) gives what Calculate
// gives for the request with that pressure text: the rejections come in the same order.
class PreparedCalc {
  public:
    PreparedCalc(const GasTable& table, const CalcRequest& request);
    CalcOutcome At(const std::string& pressure_text) const;

    // At without building an outcome, for a sweep's rows: fills `done` and gives nullopt, or
    // gives At's rejection; `converted` tells whether the texts were converted (done.cndt set).
    std::optional<Rejection> At_into(std::string_view pressure_text, Calculation& done,
                                     bool& converted) const;
    // The same for a pressure text whose reading is known already (`number` is what
    // Parse_float gives for it).
    std::optional<Rejection> At_into(std::string_view pressure_text,
                                     const NumberText<float>& number, Calculation& done,
                                     bool& converted) const;

  private:
    const GasTable& table_;
    const CalcRequest& request_;
    std::optional<Rejection> before_pressure_;  // the temperature unit
    std::optional<Rejection> after_pressure_;   // a fixed box, then the unit indices
    std::optional<Rejection> temperature_failure_;
    CalcCondition fixed_;  // the temperature and length in SI
};

}  // namespace velmora
