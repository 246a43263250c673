#include "cli/run.h"

#include "engine/captions.h"
#include "engine/failure.h"
#include "engine/front/boundaries.h"
#include "engine/front/calculate.h"
#include "engine/front/pressure_range.h"
#include "engine/front/sweep.h"
#include "engine/messages.h"
#include "engine/physics/models.h"
#include "engine/text/display_format.h"
#include "gasdb/load_db.h"
#include "plot/plot_contract.h"
#include "report/report.h"
#include "report/report_state.h"

#include <QDir>
#include <QLibrary>
#include <sstream>

namespace velmora::cli {

namespace {

std::string Bare(const char* caption) { return std::string(caption::Cut_last(caption)); }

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

// The request of the command line: the boxes in use are pressure, temperature and, with
// --knudsen, the length.
CalcRequest Request_of(const Options& o, int a, int b, const std::string& pressure,
                       const std::string& temperature) {
    CalcRequest r;
    r.input.text = {pressure, temperature, o.length.value_or("")};
    r.input.enabled = {true, true, o.length.has_value()};
    r.Unit_prs = static_cast<std::int16_t>(o.unit_prs);
    r.Unit_tmp = static_cast<std::int16_t>(o.unit_tmp);
    r.knudsen_on = o.length.has_value();
    r.viscosity_on = o.viscosity;
    r.diffusion_on = o.diffusion;
    r.gas_a = static_cast<std::int16_t>(a);
    r.gas_b = static_cast<std::int16_t>(b);
    return r;
}

// "TITLE: MESSAGE", and the box's caption after an input message.
std::string Refusal_text(const Refusal& r) {
    std::string text = r.message.title + ": " + r.message.text;
    if (r.message.title == msg::kTitleInput && r.box >= 0 && r.box < 3) {
        static const char* const box_caption[] = {caption::kPressure, caption::kTemperature,
                                                  caption::kLength};
        text += " (" + Bare(box_caption[r.box]) + ")";
    }
    return text;
}

std::string Line(const std::string& caption, const std::string& unit, float value) {
    return caption + "(" + unit + "): " + Format_result(value);
}

void Print_results(const CalcRequest& request, const Calculation& c, std::ostream& out) {
    const CalcResult& r = c.output.result;
    for (int i = kPath; i < kKn; ++i) {
        out << Line(Bare(caption::kResult[i]), caption::kResultUnit[i], r.At(i)) << '\n';
    }
    if (request.knudsen_on) {
        out << Line(Bare(caption::kResult[kKn]), caption::kResultUnit[kKn], r.Rslt_kn) << '\n';
        out << Regime_caption(c.output.regime) << '\n';
    }
    if (request.viscosity_on)
        out << Line(Bare(caption::kResult[kVis]), caption::kResultUnit[kVis], r.Rslt_vis) << '\n';
    if (request.diffusion_on) {
        out << Line(Bare(c.diffusion_caption), caption::kResultUnit[kDif], r.Rslt_dif) << '\n';
    }
}

void Print_report(const CalcRequest& request, const GasTable& t, const Calculation& c,
                  const QDateTime& now, std::ostream& out) {
    ReportCaptions captions = System_captions(request.Unit_prs, request.Unit_tmp);
    if (request.diffusion_on) captions.Chk_rslt[kDif] = QString::fromUtf8(c.diffusion_caption);
    const ReportState s = Report_state_of(captions, request, t, c.output.result);
    for (const QString& line : Report_lines(s, now)) out << line.toStdString() << '\n';
}

// The pressures where the regime changes, in the unit of the command line; 1 when one of them
// leaves the range the display format shows, with the window's overflow message.
int Print_boundaries(const CalcRequest& request, const Calculation& done, std::ostream& out,
                     std::ostream& err) {
    std::array<RegimeBoundary, 3> boundaries;
    try {
        boundaries = Boundary_pressures(done.cndt, done.output.result.Rslt_kn, request.Unit_prs);
    } catch (const ArithmeticError& e) {
        err << "velmora-calc: " << msg::kTitleError << ": " << e.what() << '\n';
        return 1;
    }
    for (const RegimeBoundary& b : boundaries) out << Boundary_line(b) << '\n';
    return 0;
}

// The window's messages name the database gasprop.csv; a database given with --db is named as
// it was given.
std::string Named(std::string text, const Options& o) {
    static const std::string kDefault = "'gasprop.csv'";
    const auto at = text.find(kDefault);
    if (o.db && at != std::string::npos) text.replace(at, kDefault.size(), "'" + *o.db + "'");
    return text;
}

int Refused(const Refusal& r, const Options& o, std::ostream& err) {
    err << "velmora-calc: " << Named(Refusal_text(r), o) << '\n';
    return 1;
}

// One warning line when the calculated mean free path is outside the dilute-gas limit: the
// numbers are still the model's, so standard output and the exit status stay as they are.
void Warn_dilute(const GasTable& table, int a, const Calculation& done, std::ostream& err) {
    const auto limit = Dilute_limit(table.records[static_cast<size_t>(a)], done.cndt,
                                    done.output.result.Rslt_path);
    if (limit && limit->Outside())
        err << "velmora-calc: " << msg::kTitleWarning << ": " << Dilute_limit_text(*limit) << '\n';
}

// The range, and every row, are checked before the first byte (Check_sweep).
int Sweep_table(const Options& o, const GasTable& t, int a, int b, std::ostream& out,
                std::ostream& err) {
    const SweepRange range{o.sweep->from, o.sweep->to, o.sweep->count};
    const CalcRequest request = Request_of(o, a, b, "", o.positional[0]);
    if (const auto rejected = Sweep_csv(t, request, range, out)) return Refused(*rejected, o, err);
    return 0;
}

// The plot window's picture, from the plot module beside the program, loaded only now: the
// calculation and the range are checked here first, with the messages of the other commands.
int Picture(const Options& o, const GasTable& t, int a, int b, const std::string& program_dir,
            std::ostream& err) {
    PlotPicture picture;
    picture.table = &t;
    picture.request = Request_of(o, a, b, o.positional[0], o.positional[1]);
    picture.path = *o.plot;
    const CalcOutcome outcome = Calculate(t, picture.request);
    if (!outcome.ok()) return Refused(outcome.refusal(), o, err);
    if (o.sweep) {
        picture.range = SweepRange{o.sweep->from, o.sweep->to, o.sweep->count};
        if (const auto rejected = Check_sweep(t, picture.request, *picture.range))
            return Refused(*rejected, o, err);
    }
    const QString path =
        QString::fromStdString(program_dir) + QString::fromUtf8(kPlotPictureModule);
    QLibrary module(path);
    const auto make = reinterpret_cast<PlotPictureMaker>(module.resolve(kPlotPicture));
    if (make == nullptr) {  // the window's words for a missing plot module, on one line
        err << "velmora-calc: " << msg::kTitleError << ": グラフを表示できません。部品 "
            << QDir::toNativeSeparators(path).toStdString() << " を読み込めませんでした。 ("
            << module.errorString().toStdString() << ")\n";
        return 1;
    }
    std::string error;
    if (make(picture, error) != 0) {
        err << "velmora-calc: " << error << '\n';
        return 1;
    }
    Warn_dilute(t, a, outcome.calculation(), err);
    return 0;
}

// A single calculation, its report or its boundaries, written only once it is whole.
int One(const Options& o, const GasTable& table, int a, int b, const QDateTime& now,
        std::ostream& out, std::ostream& err) {
    const CalcRequest request = Request_of(o, a, b, o.positional[0], o.positional[1]);
    const CalcOutcome outcome = Calculate(table, request);
    if (!outcome.ok()) return Refused(outcome.refusal(), o, err);
    std::ostringstream text;
    if (o.boundaries) {
        if (const int failed = Print_boundaries(request, outcome.calculation(), text, err))
            return failed;
    } else if (o.report) {
        Print_report(request, table, outcome.calculation(), now, text);
    } else {
        Print_results(request, outcome.calculation(), text);
    }
    out << text.str();
    Warn_dilute(table, a, outcome.calculation(), err);
    return 0;
}

}  // namespace

int Run(const Options& o, const std::string& program_dir, const QDateTime& now, std::ostream& out,
        std::ostream& err) {
    if (o.help || o.version) {
        out << (o.help ? Help_text() : Version_text());
        return 0;
    }
    GasTable table;
    const LoadOutcome loaded = Load_db(o.db.value_or(program_dir + "gasprop.csv"), table);
    if (loaded.status != LoadOutcome::Status::Success) {
        const Message failed = *Load_message(loaded.status);
        err << "velmora-calc: " << failed.title << ": " << Named(failed.text, o) << '\n';
        return 1;
    }
    if (o.list) {
        std::ostringstream text;
        for (int i = 0; i < table.Gas_count; ++i) {
            const GasRecord& g = table.records[i];
            text << i << '\t' << g.Gas_name << '\t' << Mass_text(g.Mol_wt) << '\t'
                 << Model_name(Model_of(g)) << '\n';
        }
        out << text.str();
        return 0;
    }
    std::string error;
    const auto a = Resolve(o.gas_a, table, 0, error);
    const auto b = a ? Resolve(o.gas_b, table, *a, error) : std::nullopt;
    if (!a || !b || !table.Valid_index(*a)) {
        err << "velmora-calc: " << (error.empty() ? "the database holds no gas" : error)
            << "; see velmora-calc --list\n";
        return 2;
    }
    if (o.plot) return Picture(o, table, *a, *b, program_dir, err);
    return o.sweep ? Sweep_table(o, table, *a, *b, out, err) : One(o, table, *a, *b, now, out, err);
}

}  // namespace velmora::cli
