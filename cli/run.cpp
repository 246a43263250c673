#include "cli/run.h"

#include "cli/escaped.h"
#include "cli/records.h"
#include "cli/report_text.h"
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
#include "platform/module.h"
#include "plot/plot_contract.h"

#include <charconv>
#include <sstream>

namespace velmora::cli {

namespace {

std::string Bare(const char* caption) { return std::string(caption::Cut_last(caption)); }

// There is no default case, so a compiler that checks switches can point out a new enumerator.
// None, and any value outside the enumeration, reach the last return.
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

// Text from the database is passed on as it is, and a missing mass gives an empty column in
// --list. One leading blank of a formatted number is dropped, so " 28.96" becomes "28.96".
std::string Mass_text(const MolarMass& m) {
    if (m.kind == MolarMass::Kind::Text) return m.text;
    if (m.kind == MolarMass::Kind::Nothing) return "";
    const std::string t = Molar_mass_text(m.number);
    return t[0] == ' ' ? t.substr(1) : t;
}

// ASCII letters compared without their case, every other byte as it is.
bool Same_but_case(const std::string& a, const std::string& b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// A gas by its index, or by its name: the row of that very name, else the one row whose name
// differs from it only in the case of ASCII letters ("n2" for "N2", as units are read).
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
        std::vector<int> alike;
        for (int i = 0; i < table.Gas_count; ++i) {
            if (Same_but_case(table.records[i].Gas_name, *choice.name)) alike.push_back(i);
        }
        if (alike.size() == 1) return alike.front();
        if (alike.empty()) {
            error = "no gas named " + Escaped(*choice.name);
        } else {
            error = "gas name " + Escaped(*choice.name) + " matches ";
            for (size_t k = 0; k < alike.size(); ++k)
                error += (k == 0                  ? ""
                          : k + 1 == alike.size() ? " and "
                                                  : ", ") +
                         Escaped(table.records[alike[k]].Gas_name);
            error += " but for case; give the exact name or --gas-index";
        }
        return std::nullopt;
    }
    return fallback;
}

// The request of the command line: the boxes in use are pressure, temperature and, with
// --knudsen, the length.
CalcRequest Request_of(const Options& o, int a, int b, const std::string& pressure,
                       const std::string& temperature) {
    CalcRequest r;
    // The order is pressure, temperature, length, and box_caption in Rejection_text follows the
    // same order. Without --knudsen the length is an empty text in a box that is not enabled.
    r.input.text = {pressure, temperature, o.length.value_or("")};
    r.input.enabled = {true, true, o.length.has_value()};
    // The units come from the name tables in args.cpp and lie between 0 and 2, so the narrower
    // type holds them.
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
    // Relies on the order of the result indices: whatever lies from kPath up to, but not
    // including, kKn is printed without a switch. The others are printed below, each under its own
    // option.
    for (int i = kPath; i < kKn; ++i) {
        out << Line(Bare(caption::kResult[i]), caption::kResultUnit[i], r.At(i)) << '\n';
    }
    if (request.knudsen_on) {
        out << Line(Bare(caption::kResult[kKn]), caption::kResultUnit[kKn], r.Rslt_kn) << '\n';
        out << Regime_caption(c.output.regime) << '\n';
    }
    if (request.viscosity_on)
        out << Line(Bare(caption::kResult[kVis]), caption::kResultUnit[kVis], r.Rslt_vis) << '\n';
    // This caption comes from the calculation and not from the kResult table, unlike the other
    // lines; Print_report takes it from the same place.
    if (request.diffusion_on) {
        out << Line(Bare(c.diffusion_caption), caption::kResultUnit[kDif], r.Rslt_dif) << '\n';
    }
}

// The records for scripts: ASCII keys, SI units in the key's name, the display's digits.
const char* Regime_key(FlowRegime r) {
    switch (r) {
        case FlowRegime::Continuum:
            return "continuum";
        case FlowRegime::Slip:
            return "slip";
        case FlowRegime::Transition:
            return "transition";
        case FlowRegime::FreeMolecular:
            break;
    }
    return "free_molecular";
}

// A converted condition as the shortest text that reads back as its 32-bit value.
std::string Float_text(float v) {
    char t[32];
    return std::string(t, std::to_chars(t, t + sizeof t, v).ptr);
}

Record Calculation_record(const CalcRequest& request, const GasTable& t, const Calculation& c) {
    const CalcResult& r = c.output.result;
    Record rec;
    rec.push_back(Text_field("gas", t.records[static_cast<size_t>(request.gas_a)].Gas_name));
    rec.push_back(Number_field("pressure_Pa", Float_text(c.cndt.Cndt_prs)));
    rec.push_back(Number_field("temperature_K", Float_text(c.cndt.Cndt_tmp)));
    if (request.knudsen_on) rec.push_back(Number_field("length_m", Float_text(c.cndt.Cndt_lng)));
    static const char* const kKeys[7] = {"mean_free_path_m",
                                         "mean_free_time_s",
                                         "mean_molecular_speed_m_per_s",
                                         "collision_frequency_per_s",
                                         "knudsen_number",
                                         "viscosity_Pa_s",
                                         "diffusion_coefficient_m2_per_s"};
    for (int i = kPath; i < kKn; ++i) rec.push_back(Number_field(kKeys[i], Format_result(r.At(i))));
    if (request.knudsen_on) {
        rec.push_back(Number_field(kKeys[kKn], Format_result(r.Rslt_kn)));
        if (c.output.regime) rec.push_back(Text_field("regime", Regime_key(*c.output.regime)));
    }
    if (request.viscosity_on) rec.push_back(Number_field(kKeys[kVis], Format_result(r.Rslt_vis)));
    if (request.diffusion_on) {
        rec.push_back(Number_field(kKeys[kDif], Format_result(r.Rslt_dif)));
        rec.push_back(Text_field("gas_b", t.records[static_cast<size_t>(request.gas_b)].Gas_name));
        rec.push_back(Text_field("diffusion", request.gas_a == request.gas_b ? "self" : "mutual"));
    }
    const auto limit =
        Dilute_limit(t.records[static_cast<size_t>(request.gas_a)], c.cndt, r.Rslt_path);
    if (limit) {
        rec.push_back(Bool_field("outside_dilute_limit", limit->Outside()));
        rec.push_back(Number_field("ten_diameters_m",
                                   Format_result(static_cast<float>(limit->ten_diameters))));
    } else {
        rec.push_back(Null_field("outside_dilute_limit"));
        rec.push_back(Null_field("ten_diameters_m"));
    }
    return rec;
}

std::vector<Record> Boundary_records(const CalcRequest& request, const Calculation& done) {
    const auto given = Boundary_pressures(done.cndt, done.output.result.Rslt_kn, request.Unit_prs);
    const auto pascals = Boundary_pressures(done.cndt, done.output.result.Rslt_kn, 0);
    std::vector<Record> rows;
    for (size_t i = 0; i < given.size(); ++i) {
        rows.push_back(
            {Text_field("denser", Regime_key(given[i].denser)),
             Text_field("thinner", Regime_key(given[i].thinner)),
             Number_field("knudsen_number", Float_text(given[i].kn_bound)),
             Number_field("pressure", Format_result(static_cast<float>(given[i].pressure))),
             Text_field("pressure_unit", Prs_unit_label(request.Unit_prs)),
             Number_field("pressure_Pa", Format_result(static_cast<float>(pascals[i].pressure)))});
    }
    return rows;
}

// The pressures where the regime changes, in the unit of the command line; 1 when one of them
// leaves the range the display format shows, with the window's overflow message.
int Print_boundaries(const CalcRequest& request, const Calculation& done, std::ostream& out,
                     std::ostream& err) {
    std::array<RegimeBoundary, 3> boundaries;
    // All three pressures are calculated before the first line is written, so an ArithmeticError
    // leaves out untouched.
    try {
        boundaries = Boundary_pressures(done.cndt, done.output.result.Rslt_kn, request.Unit_prs);
    } catch (const ArithmeticError& e) {
        err << "velmora-calc: " << msg::kTitleError << ": " << e.what() << '\n';
        return 1;
    }
    for (const RegimeBoundary& b : boundaries) out << Boundary_line(b) << '\n';
    return 0;
}

// The same for scripts: the condition's record with the three boundaries.
int Print_boundary_records(const CalcRequest& request, const GasTable& t, const Calculation& done,
                           Format format, std::ostream& out, std::ostream& err) {
    std::vector<Record> rows;
    try {
        rows = Boundary_records(request, done);
    } catch (const ArithmeticError& e) {
        err << "velmora-calc: " << msg::kTitleError << ": " << e.what() << '\n';
        return 1;
    }
    out << Records_text(Calculation_record(request, t, done), "boundaries", rows, format);
    return 0;
}

// The window's messages name the database gasprop.csv; a database given with --db is named as
// it was given.
std::string Named(std::string text, const Options& o) {
    static const std::string kDefault = "'gasprop.csv'";
    const auto at = text.find(kDefault);
    if (o.db && at != std::string::npos)
        text.replace(at, kDefault.size(), "'" + Escaped(*o.db) + "'");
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
    // The rows are judged as a single result is, by their densest one, after the last row.
    const Calculation densest = Densest_row(t, request, range).calculation;
    const auto limit = Dilute_limit(t.records[static_cast<size_t>(a)], densest.cndt,
                                    densest.output.result.Rslt_path);
    if (limit && limit->Outside())
        err << "velmora-calc: " << msg::kTitleWarning << ": "
            << Dilute_limit_rows_text(*limit, densest.cndt, request.Unit_prs) << '\n';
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
    if (o.size) picture.size = PictureSize{o.size->width, o.size->height};
    const CalcOutcome outcome = Calculate(t, picture.request);
    if (!outcome.ok()) return Refused(outcome.refusal(), o, err);
    if (o.sweep) {
        picture.range = SweepRange{o.sweep->from, o.sweep->to, o.sweep->count};
        if (const auto rejected = Check_sweep(t, picture.request, *picture.range))
            return Refused(*rejected, o, err);
    }
    const PlotEntry entry = Plot_entry(program_dir, kPlotPictureModule, kPlotPicture);
    if (entry.address == nullptr) {  // the window's words for a missing plot module, on one line
        err << "velmora-calc: " << entry.missing.title << ": " << Escaped(entry.missing.text)
            << " (" << Escaped(entry.why) << ")\n";
        return 1;
    }
    const auto make = reinterpret_cast<PlotPictureMaker>(entry.address);
    std::string error;
    if (make(picture, error) != 0) {
        // "TITLE: REASON", the file named after the title when the reason does not name it.
        const std::string title = std::string(msg::kTitleError) + ": ";
        if (error.rfind(title, 0) == 0 && error.find(*o.plot) == std::string::npos)
            error.insert(title.size(), *o.plot + ": ");
        err << "velmora-calc: " << Escaped(error) << '\n';
        return 1;
    }
    Warn_dilute(t, a, outcome.calculation(), err);
    return 0;
}

// A single calculation, its report or its boundaries, written only once it is whole.
int One(const Options& o, const GasTable& table, int a, int b, const ReportTime& now,
        std::ostream& out, std::ostream& err) {
    const CalcRequest request = Request_of(o, a, b, o.positional[0], o.positional[1]);
    const CalcOutcome outcome = Calculate(table, request);
    if (!outcome.ok()) return Refused(outcome.refusal(), o, err);
    std::ostringstream text;
    if (o.boundaries && o.format != Format::Text) {
        if (const int failed =
                Print_boundary_records(request, table, outcome.calculation(), o.format, text, err))
            return failed;
    } else if (o.boundaries) {
        if (const int failed = Print_boundaries(request, outcome.calculation(), text, err))
            return failed;
    } else if (o.format != Format::Text) {
        text << Record_text(Calculation_record(request, table, outcome.calculation()), o.format);
    } else if (o.report) {
        std::string report, why;
        if (!Report_text(request, table, outcome.calculation(), now, report, why)) {
            err << "velmora-calc: " << msg::kTitleError << ": " << Escaped(why) << '\n';
            return 1;
        }
        text << report;
    } else {
        Print_results(request, outcome.calculation(), text);
    }
    out << text.str();
    Warn_dilute(table, a, outcome.calculation(), err);
    return 0;
}

}  // namespace

int Run(const Options& o, const std::string& program_dir, const ReportTime& now, std::ostream& out,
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
        if (o.format != Format::Text) {
            std::vector<Record> rows;
            for (int i = 0; i < table.Gas_count; ++i) {
                const GasRecord& g = table.records[i];
                rows.push_back({Number_field("index", std::to_string(i)),
                                Text_field("name", g.Gas_name),
                                g.Mol_wt.kind == MolarMass::Kind::Nothing
                                    ? Null_field("molar_mass_g_per_mol")
                                    : Number_field("molar_mass_g_per_mol", Mass_text(g.Mol_wt)),
                                Text_field("model", Model_name(Model_of(g)))});
            }
            text << Records_text({}, "gases", rows, o.format);
        } else {
            // No header line: a script that reads the list by lines, or takes the line number
            // as the index, reads it as it always has.
            for (int i = 0; i < table.Gas_count; ++i) {
                const GasRecord& g = table.records[i];
                text << i << '\t' << Escaped(g.Gas_name) << '\t' << Escaped(Mass_text(g.Mol_wt))
                     << '\t' << Model_name(Model_of(g)) << '\n';
            }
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
