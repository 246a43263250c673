/*
 * Turns a request's condition texts into a result or a refusal: check the texts, convert them,
 * compute, each step run only if the one before succeeded. Failures of conversion and computation
 * go through Refused, which names no box (-1).
 */
#include "engine/front/calculate.h"

#include "engine/messages.h"

namespace velmora {

namespace {

Refusal Refused(const Failure& failure) {
    if (failure.kind == Failure::Kind::NoMolecularData) {
        return Refusal{-1, Message{msg::kTitleRead, msg::kNoMolecularData, MsgIcon::Error}};
    }
    return Refusal{-1, Message{msg::kTitleError, failure.description, MsgIcon::Error}};
}

}  // namespace

CalcOutcome Calculate(const GasTable& table, const CalcRequest& request,
                      const CndtReading& reading) {
    if (auto refused = Check_cndt(reading, request.Unit_tmp)) return std::move(*refused);
    const Expected<CalcCondition> cndt =
        To_condition(reading, request.Unit_prs, request.Unit_tmp, request.knudsen_on);
    if (!cndt.ok()) return Refused(cndt.failure());
    const Expected<CalcOutput> out = Calc_rslt(table, request.gas_a, request.gas_b, cndt.value(),
                                               request.knudsen_on, request.diffusion_on);
    if (!out.ok()) {
        // Conversion has succeeded here, so the outcome keeps the SI conditions beside the
        // refusal; the Refusal constructor leaves converted_ empty, as it stays after the earlier
        // returns.
        CalcOutcome outcome(Refused(out.failure()));
        outcome.converted_ = cndt.value();
        return outcome;
    }
    return Calculation{cndt.value(), out.value(), Diffusion_caption(request.gas_a, request.gas_b)};
}

CalcOutcome Calculate(const GasTable& table, const CalcRequest& request) {
    return Calculate(table, request, Read_cndt(request.input));
}

}  // namespace velmora
