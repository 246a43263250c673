/*
 * Runs one calculation at a series of pressures spaced evenly on a logarithmic scale, and formats
 * the results as CSV. Sweep checks the range, then hands each finished row to the callback before
 * computing the next, so nothing is collected here. The header and row builders test the same
 * request flags in the same order; a column added to one must be added to the other.
 */
#include "engine/sweep.h"

#include <cmath>
#include <cstdio>

#include "engine/captions.h"
#include "engine/display_format.h"
#include "engine/messages.h"
#include "engine/number_text.h"

namespace velmora {

namespace {

constexpr const char* kRangeMessage = "a sweep needs two positive pressures and a count from 1";

// A caption without its closing full-width colon.
std::string Bare(const char* caption) {
    static const std::string colon = "：";
    std::string s = caption;
    // The size test comes first because the unsigned subtraction would wrap for a caption shorter
    // than the colon.
    if (s.size() >= colon.size() && s.compare(s.size() - colon.size(), colon.size(), colon) == 0)
        s.resize(s.size() - colon.size());
    return s;
}

std::string Column(const char* caption, const char* unit) {
    return ',' + Bare(caption) + '(' + unit + ')';
}

// Zero is refused as well, since the sweep takes the logarithm of both ends.
bool Positive(const NumberText& n) { return n.status == NumberText::Status::Ok && n.value > 0; }

}  // namespace

// The ends may come in either order, and a larger first pressure gives a falling sweep.
std::optional<Message> Check_sweep_range(const SweepRange& range) {
    if (Positive(Parse_float(range.from)) && Positive(Parse_float(range.to)) && range.count >= 1)
        return std::nullopt;
    return Message{msg::kTitleInput, kRangeMessage, MsgIcon::Error};
}

std::optional<Rejection> Sweep(const GasTable& table, const CalcRequest& fixed,
                               const SweepRange& range,
                               const std::function<void(const SweepRow&)>& row) {
    if (auto bad = Check_sweep_range(range)) return Rejection{-1, *bad};
    // Float ends, as typed; the steps in double.
    const float from = Parse_float(range.from).value;
    const float to = Parse_float(range.to).value;
    const long long n = range.count;
    const PreparedCalc calc(table, fixed);
    // Reused for every row, so a callback must copy whatever it wants to keep.
    SweepRow r;
    for (long long i = 0; i < n; ++i) {
        // A single row sits at the first pressure; the general formula would divide 0 by 0.
        const double f = n == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(n - 1);
        // From 1 to 100 in three rows, f is 0, 0.5 and 1, and the pressures are 1, 10 and 100.
        const double p = std::exp(std::log(from) + f * (std::log(to) - std::log(from)));
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", p);
        r.pressure_text = text;
        // The calculation gets the six-digit text, not p, so the pressure shown in a row is the
        // one its results belong to.
        CalcOutcome outcome = calc.At(r.pressure_text);
        // The first rejected row ends the sweep, but rows already passed to the callback stay
        // delivered.
        if (!outcome.ok()) return outcome.rejection();
        r.calculation = outcome.calculation();
        row(r);
    }
    return std::nullopt;
}

std::string Sweep_csv_pressure_caption(const CalcRequest& request) {
    const int u = request.Unit_prs;
    const char* unit =
        u >= 0 && u < static_cast<int>(Prs_unit_label.size()) ? Prs_unit_label[u] : "";
    return Bare(caption::kPressure) + "(" + unit + ")";
}

std::string Sweep_csv_header(const CalcRequest& request, const Calculation& first) {
    std::string s = Sweep_csv_pressure_caption(request);
    for (int k = 0; k < 4; ++k) s += Column(caption::kResult[k], caption::kResultUnit[k]);
    if (request.knudsen_on) s += ',' + Bare(caption::kResult[4]) + "(-),流れの領域";
    if (request.viscosity_on) s += Column(caption::kResult[5], caption::kResultUnit[5]);
    // The caption depends on the gas pair, so it is taken from a finished calculation.
    if (request.diffusion_on) s += Column(first.diffusion_caption, caption::kResultUnit[6]);
    return s;
}

std::string Sweep_csv_row(const CalcRequest& request, const SweepRow& row) {
    const CalcResult& r = row.calculation.output.result;
    std::string s = row.pressure_text;
    for (int k = 0; k < 4; ++k) s += ',' + Format_result(r.At(k));
    if (request.knudsen_on) {
        // The regime's own word, after the caption's last space.
        const std::string label = Regime_caption(row.calculation.output.regime);
        // Without a space rfind gives npos, and adding 1 wraps to 0, which keeps the whole label.
        s += ',' + Format_result(r.Rslt_kn) + ',' + label.substr(label.rfind(' ') + 1);
    }
    if (request.viscosity_on) s += ',' + Format_result(r.Rslt_vis);
    if (request.diffusion_on) s += ',' + Format_result(r.Rslt_dif);
    return s;
}

}  // namespace velmora
