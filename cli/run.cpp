#include "cli/run.h"

#include <cmath>
#include <cstdio>

#include "engine/captions.h"
#include "engine/conditions.h"
#include "engine/display_format.h"
#include "engine/messages.h"
#include "engine/models.h"
#include "engine/number_text.h"
#include "gasdb/load_db.h"
#include "report/report.h"

namespace velmora::cli {

namespace {

// A caption without its closing full-width colon.
std::string Bare(const char* caption) { return Cut_last(QString::fromUtf8(caption)).toStdString(); }

struct Problem {
    int code;
    std::string text;
};

struct Computed {
    CalcOutput output;
    std::string diffusion_caption;
};

const char* Model_name(Model m) {
    switch (m) {
        case Model::LennardJones:
            return "Lennard-Jones";
        case Model::ReferenceViscosity:
            return "reference viscosity";
        case Model::HardSphere:
            return "hard sphere";
        case Model::None:
            break;
    }
    return "none";
}

std::string Mass_text(const MolarMass& m) {
    if (m.kind == MolarMass::Kind::Text) return m.text;
    if (m.kind == MolarMass::Kind::Nothing) return "";
    const std::string t = Molar_mass_text(m.number);
    return t[0] == ' ' ? t.substr(1) : t;
}

std::optional<int> Resolve(const GasChoice& choice, const GasTable& table, int fallback,
                           std::string& error) {
    if (choice.index) {
        if (!table.Valid_index(*choice.index)) {
            error = "no gas at index " + std::to_string(*choice.index);
            return std::nullopt;
        }
        return *choice.index;
    }
    if (choice.name) {
        for (int i = 0; i < table.Gas_count; ++i) {
            if (table.records[i].Gas_name == *choice.name) return i;
        }
        error = "no gas named " + *choice.name;
        return std::nullopt;
    }
    return fallback;
}

// One calculation as the window's Calculate command does it, from the texts of the boxes.
std::optional<Problem> Calculate(const GasTable& table, int a, int b, const Options& o,
                                 const CndtInput& input, Computed& done) {
    const CndtCheck check = Check_cndt(input, static_cast<std::int16_t>(o.unit_tmp));
    if (!check.ok) {
        std::string text = check.title + ": " + check.message;
        if (check.title == msg::kTitleInput) {
            static const char* const box_caption[] = {caption::kPressure, caption::kTemperature,
                                                      caption::kLength};
            text += " (" + Bare(box_caption[check.box]) + ")";
        }
        return Problem{1, text};
    }
    const auto cond = To_condition(input, static_cast<std::int16_t>(o.unit_prs),
                                   static_cast<std::int16_t>(o.unit_tmp), input.enabled[2]);
    if (!cond.ok())
        return Problem{1, std::string(msg::kTitleError) + ": " + cond.failure().description};
    const auto r = Calc_rslt(table, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                             cond.value(), input.enabled[2], o.diffusion);
    if (!r.ok()) {
        if (r.failure().kind == Failure::Kind::NoMolecularData) {
            return Problem{1, std::string(msg::kTitleRead) + ": " + msg::kNoMolecularData};
        }
        return Problem{1, std::string(msg::kTitleError) + ": " + r.failure().description};
    }
    done.output = r.value();
    done.diffusion_caption =
        Diffusion_caption(static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
    return std::nullopt;
}

CndtInput Input_of(const Options& o, const std::string& pressure, const std::string& temperature) {
    CndtInput in;
    in.text = {pressure, temperature, o.length.value_or("")};
    in.enabled = {true, true, o.length.has_value()};
    return in;
}

std::string Line(const std::string& caption, const std::string& unit, float value) {
    return caption + "(" + unit + "): " + Format_result(value);
}

void Print_results(const Options& o, const Computed& c, std::ostream& out) {
    const CalcResult& r = c.output.result;
    for (int i = 0; i < 4; ++i) {
        out << Line(Bare(caption::kResult[i]), caption::kResultUnit[i], r.At(i)) << '\n';
    }
    if (o.length) {
        out << Line(Bare(caption::kResult[4]), caption::kResultUnit[4], r.Rslt_kn) << '\n';
        out << Regime_caption(c.output.regime) << '\n';
    }
    if (o.viscosity)
        out << Line(Bare(caption::kResult[5]), caption::kResultUnit[5], r.Rslt_vis) << '\n';
    if (o.diffusion) {
        out << Line(Bare(c.diffusion_caption.c_str()), caption::kResultUnit[6], r.Rslt_dif) << '\n';
    }
}

void Print_report(const Options& o, const GasTable& t, int a, int b, const CndtInput& in,
                  const Computed& c, const QDateTime& now, std::ostream& out) {
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    ReportState s;
    s.Lbl_gasA = caption::kGasA;
    s.Lbl_prs = caption::kPressure;
    s.Lbl_unit_prs = Prs_unit_label[o.unit_prs];
    s.Lbl_tmp = caption::kTemperature;
    s.Lbl_unit_tmp = Tmp_unit_label[o.unit_tmp];
    s.Lbl_lng = caption::kLength;
    s.Lbl_unit_lng = Lng_unit_label;
    s.Lbl_gasB = caption::kGasB;
    for (int i = 0; i < 7; ++i) {
        s.Chk_rslt[i] = caption::kResult[i];
        s.Unit_rslt[i] = caption::kResultUnit[i];
    }
    if (o.diffusion) s.Chk_rslt[6] = q(c.diffusion_caption);
    for (int i = 0; i < 3; ++i) s.Txt_cndt[i] = q(in.text[i]);
    s.Gas_a_name = q(t.records[a].Gas_name);
    s.Gas_b_name = q(t.records[b].Gas_name);
    s.Flg_kn = o.length ? 1 : 0;
    s.Flg_vis = o.viscosity ? 1 : 0;
    s.Flg_dif = o.diffusion ? 1 : 0;
    s.result = c.output.result;
    for (const QString& line : Report_lines(s, now)) out << line.toStdString() << '\n';
}

int Sweep_table(const Options& o, const GasTable& t, int a, int b, std::ostream& out,
                std::ostream& err) {
    const NumberText from = Parse_float(o.sweep->from);
    const NumberText to = Parse_float(o.sweep->to);
    if (from.status != NumberText::Status::Ok || to.status != NumberText::Status::Ok ||
        from.value <= 0 || to.value <= 0) {
        err << "--sweep needs two positive pressures\n" << kUsage;
        return 2;
    }
    out << Bare(caption::kPressure) << "(" << Prs_unit_label[o.unit_prs] << ")";
    const int n = o.sweep->count;
    bool header_done = false;
    for (int i = 0; i < n; ++i) {
        const double f = n == 1 ? 0.0 : static_cast<double>(i) / (n - 1);
        const double p =
            std::exp(std::log(from.value) + f * (std::log(to.value) - std::log(from.value)));
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", p);
        Computed c;
        if (auto problem = Calculate(t, a, b, o, Input_of(o, text, o.positional[0]), c)) {
            if (!header_done) out << '\n';
            err << problem->text << '\n';
            return problem->code;
        }
        if (!header_done) {
            for (int k = 0; k < 4; ++k)
                out << ',' << Bare(caption::kResult[k]) << '(' << caption::kResultUnit[k] << ')';
            if (o.length) out << ',' << Bare(caption::kResult[4]) << "(-),流れの領域";
            if (o.viscosity)
                out << ',' << Bare(caption::kResult[5]) << '(' << caption::kResultUnit[5] << ')';
            if (o.diffusion)
                out << ',' << Bare(c.diffusion_caption.c_str()) << '(' << caption::kResultUnit[6]
                    << ')';
            out << '\n';
            header_done = true;
        }
        const CalcResult& r = c.output.result;
        out << text;
        for (int k = 0; k < 4; ++k) out << ',' << Format_result(r.At(k));
        if (o.length) {
            const std::string label = Regime_caption(c.output.regime);
            out << ',' << Format_result(r.Rslt_kn) << ',' << label.substr(label.rfind(' ') + 1);
        }
        if (o.viscosity) out << ',' << Format_result(r.Rslt_vis);
        if (o.diffusion) out << ',' << Format_result(r.Rslt_dif);
        out << '\n';
    }
    return 0;
}

}  // namespace

int Run(const Options& o, const std::string& program_dir, const QDateTime& now, std::ostream& out,
        std::ostream& err) {
    if (o.help) {
        out << kUsage;
        return 0;
    }
    GasTable table;
    const LoadOutcome loaded = Load_db(o.db.value_or(program_dir + "gasprop.csv"), table);
    if (loaded.status != LoadOutcome::Status::Success) {
        err << msg::kTitleRead << ": " << Load_message(loaded.status) << '\n';
        return 1;
    }
    if (o.list) {
        for (int i = 0; i < table.Gas_count; ++i) {
            const GasRecord& g = table.records[i];
            out << i << '\t' << g.Gas_name << '\t' << Mass_text(g.Mol_wt) << '\t'
                << Model_name(Model_of(g)) << '\n';
        }
        return 0;
    }
    std::string error;
    const auto a = Resolve(o.gas_a, table, 0, error);
    const auto b = a ? Resolve(o.gas_b, table, *a, error) : std::nullopt;
    if (!a || !b || !table.Valid_index(*a)) {
        err << (error.empty() ? "the database holds no gas" : error) << '\n';
        return 2;
    }
    if (o.sweep) return Sweep_table(o, table, *a, *b, out, err);

    const CndtInput input = Input_of(o, o.positional[0], o.positional[1]);
    Computed c;
    if (auto problem = Calculate(table, *a, *b, o, input, c)) {
        err << problem->text << '\n';
        return problem->code;
    }
    if (o.report) {
        Print_report(o, table, *a, *b, input, c, now, out);
    } else {
        Print_results(o, c, out);
    }
    return 0;
}

}  // namespace velmora::cli
