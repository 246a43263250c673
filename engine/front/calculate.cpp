#include "engine/front/calculate.h"

#include "engine/messages.h"
#include "engine/text/number_text.h"

namespace velmora {

namespace {

Rejection Rejected(const CndtCheck& check) {
    return Rejection{check.box, Message{check.title, check.message, MsgIcon::Error}};
}

Rejection Rejected(const Failure& failure) {
    if (failure.kind == Failure::Kind::NoMolecularData) {
        return Rejection{-1, Message{msg::kTitleRead, msg::kNoMolecularData, MsgIcon::Error}};
    }
    return Rejection{-1, Message{msg::kTitleError, failure.description, MsgIcon::Error}};
}

}  // namespace

PreparedCalc::PreparedCalc(const GasTable& table, const CalcRequest& request)
    : table_(table), request_(request) {
    const CndtInput& in = request.input;
    const CndtCheck unit = Check_tmp_unit(request.Unit_tmp);
    if (!unit.ok) {
        before_pressure_ = Rejected(unit);
        return;
    }
    for (int box : {kBoxTemperature, kBoxLength}) {
        if (!in.enabled[box]) continue;
        const CndtCheck check = Check_box(box, in.text[box], request.Unit_tmp);
        if (!check.ok) {
            after_pressure_ = Rejected(check);
            return;
        }
    }
    if (auto bad = Check_units(request.Unit_prs, request.Unit_tmp)) {
        after_pressure_ = Rejected(*bad);
        return;
    }
    const Expected<float> t = To_kelvin(in.text[kBoxTemperature], request.Unit_tmp);
    if (!t.ok()) {
        temperature_failure_ = Rejected(t.failure());
        return;
    }
    fixed_.Cndt_tmp = t.value();
    if (request.knudsen_on) fixed_.Cndt_lng = To_metre(in.text[kBoxLength]);
}

std::optional<Rejection> PreparedCalc::At_into(std::string_view pressure_text, Calculation& done,
                                               bool& converted) const {
    // The pressure text is read once, for its check and its conversion.
    return At_into(pressure_text, Parse_float(pressure_text), done, converted);
}

std::optional<Rejection> PreparedCalc::At_into(std::string_view pressure_text,
                                               const NumberText<float>& number, Calculation& done,
                                               bool& converted) const {
    converted = false;
    if (before_pressure_) return before_pressure_;
    if (request_.input.enabled[kBoxPressure]) {
        const CndtCheck check =
            Check_number(kBoxPressure, number, pressure_text.empty(), request_.Unit_tmp);
        if (!check.ok) return Rejected(check);
    }
    if (after_pressure_) return after_pressure_;
    const Expected<float> p = To_pa(number.value, request_.Unit_prs);
    if (!p.ok()) return Rejected(p.failure());
    if (temperature_failure_) return temperature_failure_;

    done.cndt = fixed_;
    done.cndt.Cndt_prs = p.value();
    converted = true;
    const Expected<CalcOutput> out = Calc_rslt(table_, request_.gas_a, request_.gas_b, done.cndt,
                                               request_.knudsen_on, request_.diffusion_on);
    if (!out.ok()) return Rejected(out.failure());
    done.output = out.value();
    done.diffusion_caption = Diffusion_caption(request_.gas_a, request_.gas_b);
    return std::nullopt;
}

CalcOutcome PreparedCalc::At(const std::string& pressure_text) const {
    Calculation done;
    bool converted = false;
    if (std::optional<Rejection> rejected = At_into(pressure_text, done, converted)) {
        CalcOutcome outcome(std::move(*rejected));
        if (converted) outcome.With_converted(done.cndt);
        return outcome;
    }
    return done;
}

CalcOutcome Calculate(const GasTable& table, const CalcRequest& request) {
    return PreparedCalc(table, request).At(request.input.text[kBoxPressure]);
}

}  // namespace velmora
