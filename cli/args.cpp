#include "cli/args.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>

#include "cli/help.h"

namespace velmora::cli {

namespace {

// The texts of the options whose value is read after the parse, in Checked (the switches go
// straight into Options).
struct Raw {
    std::string db, gas_a, gas_b, gas_a_index, gas_b_index, unit_prs, unit_tmp, length, sweep, plot;
};

struct UnitName {
    const char* name;
    int unit;
};
const UnitName kPressureUnits[] = {{"Pa", 0}, {"Torr", 1}, {"atm", 2}};
const UnitName kTemperatureUnits[] = {{"K", 0}, {"C", 1}, {"℃", 1}};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <size_t N>
std::optional<int> Unit_of(const std::string& text, const UnitName (&names)[N]) {
    for (const UnitName& u : names) {
        const std::string name = u.name;
        if (std::equal(text.begin(), text.end(), name.begin(), name.end(),
                       [](char a, char b) { return Lower(a) == Lower(b); }))
            return u.unit;
    }
    return std::nullopt;
}

template <size_t N>
CLI::Validator Unit_check(const UnitName (&names)[N], const std::string& kind) {
    std::string list;
    for (const UnitName& u : names) list += std::string(list.empty() ? "" : ", ") + u.name;
    return CLI::Validator(
        [&names, kind, list](std::string& text) {
            return Unit_of(text, names) ? std::string()
                                        : text + " is no " + kind + " unit (" + list + ")";
        },
        std::string());
}

template <class T = int>
std::optional<T> Integer(const std::string& s) {
    T v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<Sweep> Sweep_of(const std::string& s) {
    const auto a = s.find(':');
    const auto b = a == std::string::npos ? a : s.find(':', a + 1);
    if (b == std::string::npos) return std::nullopt;
    // Rows are streamed: any positive count a 64-bit integer holds goes on to the range
    // check, which wants two points or more, as the plot does.
    const auto n = Integer<long long>(s.substr(b + 1));
    if (!n || *n < 1) return std::nullopt;
    return Sweep{s.substr(0, a), s.substr(a + 1, b - a - 1), *n};
}

// Every option of the command line. A switch is one line here and its field in Options; an
// option with a value also has its text in Raw, read in Checked. The help line comes from the
// description given, the checks of what goes with what are in Mode_error.
void Declare(CLI::App& app, Raw& raw, Options& o) {
    app.formatter(std::make_shared<HelpFormatter>());
    app.footer(kFooter);
    app.allow_extras();  // operands and unknown options alike: see Operands
    app.set_help_flag("-h,--help", "print this help and exit");
    app.set_version_flag("--version", std::string(), "print the version and exit");
    app.add_option("--db", raw.db, "the gas database (default: gasprop.csv beside the program)")
        ->type_name("FILE");
    CLI::Option* gas =
        app.add_option("--gas", raw.gas_a,
                       "gas A by name (default: the first gas); not with --gas-index")
            ->type_name("NAME");
    CLI::Option* gas_index =
        app.add_option("--gas-index", raw.gas_a_index, "gas A by its index from 0 (see --list)")
            ->type_name("N");
    CLI::Option* gas_b =
        app.add_option("--gas-b", raw.gas_b,
                       "gas B for --diffusion (default: gas A); not with --gas-b-index")
            ->type_name("NAME");
    CLI::Option* gas_b_index =
        app.add_option("--gas-b-index", raw.gas_b_index, "gas B by its index")->type_name("N");
    gas->excludes(gas_index);
    gas_b->excludes(gas_b_index);
    app.add_option("--unit-pressure", raw.unit_prs, "Pa (default), Torr or atm, in any case")
        ->check(Unit_check(kPressureUnits, "pressure"))
        ->type_name("UNIT");
    app.add_option("--unit-temperature", raw.unit_tmp, "K (default) or C, in any case")
        ->check(Unit_check(kTemperatureUnits, "temperature"))
        ->type_name("UNIT");
    app.add_option("--knudsen", raw.length,
                   "adds the Knudsen number and the flow regime for this length in m")
        ->type_name("LENGTH");
    app.add_flag("--viscosity", o.viscosity, "adds the viscosity");
    app.add_flag("--diffusion", o.diffusion, "adds the diffusion coefficient into gas B");
    app.add_flag("--report", o.report, "prints the text report that the window saves");
    app.add_flag("--boundaries", o.boundaries,
                 "prints the pressures where the flow regime changes (with --knudsen)");
    app.add_option("--sweep", raw.sweep,
                   "prints a CSV table of N pressures, evenly in log from FROM to TO")
        ->type_name("FROM:TO:N");
    app.add_option("--plot", raw.plot,
                   "writes the plot window's picture of PRESSURE TEMPERATURE to FILE, SVG when it "
                   "ends in .svg, else PNG, over the default range or --sweep's")
        ->type_name("FILE");
    app.add_flag("--list", o.list, "lists the gases: index, name, molar mass and model");
    // A value given twice counts once, the last one, as in most tools.
    for (CLI::Option* o : app.get_options())
        o->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// An argument that reads as an option the command line does not have. A dash before a digit,
// a point or a blank is a number's sign (a temperature in ℃ may be negative).
bool Unknown_option(const std::string& a) {
    if (a.size() < 2 || a[0] != '-') return false;
    const char c = a[1];
    return c == '-' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string Checked(const CLI::App& app, const Raw& raw, Options& o) {
    if (app.count("--db")) o.db = raw.db;
    if (app.count("--gas")) o.gas_a.name = raw.gas_a;
    if (app.count("--gas-b")) o.gas_b.name = raw.gas_b;
    const std::pair<const char*, const std::string*> indices[] = {
        {"--gas-index", &raw.gas_a_index}, {"--gas-b-index", &raw.gas_b_index}};
    for (const auto& [name, text] : indices) {
        if (!app.count(name)) continue;
        const auto n = Integer(*text);
        if (!n) return std::string(name) + " needs an integer";
        (text == &raw.gas_a_index ? o.gas_a : o.gas_b).index = *n;
    }
    if (app.count("--unit-pressure")) o.unit_prs = *Unit_of(raw.unit_prs, kPressureUnits);
    if (app.count("--unit-temperature")) o.unit_tmp = *Unit_of(raw.unit_tmp, kTemperatureUnits);
    if (app.count("--knudsen")) o.length = raw.length;
    if (app.count("--plot")) o.plot = raw.plot;
    if (app.count("--sweep")) {
        o.sweep = Sweep_of(raw.sweep);
        if (!o.sweep) return "--sweep needs FROM:TO:N with N from 2 to 9223372036854775807";
    }
    return "";
}

// The operands in order: CLI11 leaves them, with any option it does not know, to remaining().
std::string Operands(const CLI::App& app, Options& o) {
    bool options_ended = false;
    for (const std::string& a : app.remaining()) {
        if (!options_ended && a == "--") {
            options_ended = true;
        } else if (!options_ended && Unknown_option(a)) {
            return "unknown option: " + a;
        } else {
            o.positional.push_back(a);
        }
    }
    return "";
}

std::string Mode_error(const Options& o) {
    if (o.help || o.version || o.list) return "";
    if (o.plot && o.plot->empty()) return "--plot needs a FILE";
    const bool table = o.sweep && !o.plot;
    if (o.positional.size() != (table ? 1u : 2u))
        return table ? "--sweep takes one TEMPERATURE" : "PRESSURE and TEMPERATURE are needed";
    if (o.plot && (o.report || o.boundaries))
        return "--plot goes with neither --report nor --boundaries";
    if (o.sweep && o.report) return "--report and --sweep do not go together";
    if (o.boundaries && (o.sweep || o.report))
        return "--boundaries goes with neither --sweep nor --report";
    if (o.boundaries && !o.length) return "--boundaries needs --knudsen LENGTH";
    return "";
}

}  // namespace

Parsed Parse_args(const std::vector<std::string>& args) {
    Parsed p;
    Raw raw;
    CLI::App app(kDescription, "velmora-calc");
    Declare(app, raw, p.options);
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 reads from the back
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        p.options = Options();
        p.options.help = true;
        return p;
    } catch (const CLI::CallForVersion&) {
        p.options = Options();
        p.options.version = true;
        return p;
    } catch (const CLI::ParseError& e) {
        p.error = e.what();
        return p;
    }
    p.error = Checked(app, raw, p.options);
    if (p.error.empty()) p.error = Operands(app, p.options);
    if (p.error.empty()) p.error = Mode_error(p.options);
    return p;
}

std::string Help_text() {
    Raw raw;
    Options options;
    CLI::App app(kDescription, "velmora-calc");
    Declare(app, raw, options);
    return app.help();
}

}  // namespace velmora::cli
