#include "cli/args.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

#include "cli/escaped.h"
#include "cli/help.h"
#include "engine/text/number_text.h"
#include "plot/plot_contract.h"

namespace velmora::cli {

namespace {

// The texts of the options whose value is read after the parse, in Checked (the switches go
// straight into Options).
struct Raw {
    std::string db, gas_a, gas_b, gas_a_index, gas_b_index, unit_prs, unit_tmp, length, sweep, plot,
        size, format;
};

// The switches: an option that takes no value refuses one ("--viscosity=1").
const char* const kSwitches[] = {"--viscosity", "--diffusion", "--report", "--boundaries",
                                 "--list",      "--help",      "--version"};
// The options that take a value.
const char* const kValued[] = {"--db",
                               "--gas",
                               "--gas-index",
                               "--gas-b",
                               "--gas-b-index",
                               "--unit-pressure",
                               "--unit-temperature",
                               "--knudsen",
                               "--sweep",
                               "--plot",
                               "--size",
                               "--format"};

template <size_t N>
bool One_of(const std::string& name, const char* const (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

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

// An integer as every number box reads one (full-width digits too).
template <class T = int>
std::optional<T> Integer(const std::string& s) {
    const NumberText<long long> n = Parse_integer(s);
    if (n.status != NumberStatus::Ok || n.value < std::numeric_limits<T>::min() ||
        n.value > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(n.value);
}

const char* const kSweepUsage = "--sweep needs FROM:TO:N";

// FROM:TO:N, or the reason it is not one. The count is any a 64-bit integer holds from 2 on:
// rows are streamed.
std::optional<Sweep> Sweep_of(const std::string& s, std::string& error) {
    const auto a = s.find(':');
    const auto b = a == std::string::npos ? a : s.find(':', a + 1);
    if (b == std::string::npos) {
        error = std::string(kSweepUsage) + ", not " + s;
        return std::nullopt;
    }
    const auto n = Integer<long long>(s.substr(b + 1));
    if (!n || *n < kFewestRangePoints) {
        error = "--sweep " + s + ": N is from 2 to 9223372036854775807";
        return std::nullopt;
    }
    return Sweep{s.substr(0, a), s.substr(a + 1, b - a - 1), *n};
}

// WIDTHxHEIGHT in pixels.
std::optional<PictureSide> Size_of(const std::string& s) {
    const auto x = s.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    const auto w = Integer(s.substr(0, x));
    const auto h = Integer(s.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return PictureSide{*w, *h};
}

// The arguments as CLI11 is to read them: "--opt=" becomes the option and an empty value (never
// the next argument); a switch given a value is refused. After "--" nothing is touched.
std::optional<std::string> Split_values(const std::vector<std::string>& args,
                                        std::vector<std::string>& split) {
    bool options_ended = false;
    for (const std::string& a : args) {
        const auto eq = a.find('=');
        if (options_ended || a.rfind("--", 0) != 0 || eq == std::string::npos) {
            options_ended = options_ended || a == "--";
            split.push_back(a);
            continue;
        }
        const std::string name = a.substr(0, eq);
        if (One_of(name, kSwitches)) return name + " takes no value";
        if (eq + 1 == a.size() && One_of(name, kValued)) {
            split.push_back(name);
            split.emplace_back();
            continue;
        }
        split.push_back(a);
    }
    return std::nullopt;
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
                   "writes the plot window's picture of PRESSURE TEMPERATURE to FILE, PNG, SVG or "
                   "PDF by its suffix, over the default range or --sweep's")
        ->type_name("FILE");
    app.add_option("--size", raw.size,
                   "with --plot: the picture's size in pixels (at 96 dpi), e.g. 1600x1000")
        ->type_name("WxH");
    app.add_flag("--list", o.list, "lists the gases: index, name, molar mass and model");
    app.add_option("--format", raw.format,
                   "json or tsv: a single result, --boundaries or --list as records with ASCII "
                   "keys and SI units (default: the window's caption lines)")
        ->type_name("FORMAT");
    // A value given twice counts once, the last one, as in most tools.
    for (CLI::Option* o : app.get_options())
        o->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// An argument that reads as an option the command line does not have. A dash before a digit,
// a point or a blank is a number's sign (a temperature in ℃ may be negative), and so is one
// before "inf" or "nan", which the number check then refuses with the window's message.
bool Unknown_option(const std::string& a) {
    if (a.size() < 2 || a[0] != '-') return false;
    std::string rest;
    for (size_t i = 1; i < a.size(); ++i) rest.push_back(Lower(a[i]));
    if (rest == "inf" || rest == "infinity" || rest == "nan") return false;
    const char c = a[1];
    return c == '-' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string Checked(const CLI::App& app, const Raw& raw, Options& o) {
    const std::pair<const char*, const std::string*> named[] = {
        {"--db", &raw.db}, {"--gas", &raw.gas_a}, {"--gas-b", &raw.gas_b}, {"--plot", &raw.plot}};
    for (const auto& [name, text] : named) {
        if (app.count(name) && text->empty())
            return std::string(name) +
                   (text == &raw.plot || text == &raw.db ? " needs a FILE" : " needs a NAME");
    }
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
        std::string error;
        o.sweep = Sweep_of(raw.sweep, error);
        if (!o.sweep) return error;
    }
    if (app.count("--size")) {
        o.size = Size_of(raw.size);
        if (!o.size) return "--size needs WIDTHxHEIGHT in pixels, not " + raw.size;
    }
    if (app.count("--format")) {
        std::string f;
        for (char c : raw.format) f.push_back(Lower(c));
        if (f == "json") {
            o.format = Format::Json;
        } else if (f == "tsv") {
            o.format = Format::Tsv;
        } else {
            return "--format: " + raw.format + " is no format (json, tsv)";
        }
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

std::string Extra(const Options& o, size_t wanted, const char* why) {
    return "unexpected operand " + o.positional[wanted] + " (" + why + ")";
}

// The picture's file and size, checked before anything is computed.
std::string Picture_error(const Options& o) {
    if (!o.plot) return o.size ? "--size goes only with --plot" : "";
    if (!Is_utf8(*o.plot)) return "--plot " + *o.plot + ": the file name is not UTF-8";
    if (!Picture_format(*o.plot)) {
        if (Has_suffix(*o.plot, ".svg")) return "--plot " + *o.plot + ": " + kNoSvg;
        return "--plot " + *o.plot + ": a picture is written as .png, .svg or .pdf";
    }
    if (o.size) {
        if (const auto refused = Check_picture_size(PictureSize{o.size->width, o.size->height}))
            return "--size: " + *refused;
    }
    return "";
}

std::string Mode_error(const Options& o) {
    if (o.help || o.version) return "";
    if (o.list) return o.positional.empty() ? "" : Extra(o, 0, "--list takes none");
    if (const std::string bad = Picture_error(o); !bad.empty()) return bad;
    const bool table = o.sweep && !o.plot;
    const size_t wanted = table ? 1u : 2u;
    if (o.positional.size() > wanted)
        return Extra(o, wanted,
                     table ? "--sweep takes one TEMPERATURE"
                           : "PRESSURE and TEMPERATURE are the only operands");
    if (o.positional.size() < wanted)
        return table ? "--sweep takes one TEMPERATURE" : "PRESSURE and TEMPERATURE are needed";
    if (o.plot && (o.report || o.boundaries))
        return "--plot goes with neither --report nor --boundaries";
    if (o.sweep && o.report) return "--report and --sweep do not go together";
    if (o.boundaries && (o.sweep || o.report))
        return "--boundaries goes with neither --sweep nor --report";
    if (o.boundaries && !o.length) return "--boundaries needs --knudsen LENGTH";
    // A gas B named without diffusion is a mistake about what it does; an index is what a
    // generated command line passes on every line, and is taken as it always was.
    if (o.gas_b.name && !o.diffusion) return "--gas-b goes only with --diffusion";
    if (o.format != Format::Text && (o.report || o.sweep || o.plot))
        return "--format goes with neither --report, --sweep nor --plot";
    return "";
}

}  // namespace

Parsed Parse_args(const std::vector<std::string>& args) {
    Parsed p;
    Raw raw;
    CLI::App app(kDescription, "velmora-calc");
    Declare(app, raw, p.options);
    std::vector<std::string> split;
    if (const auto bad = Split_values(args, split)) {
        p.error = Escaped(*bad);
        return p;
    }
    std::vector<std::string> reversed(split.rbegin(), split.rend());  // CLI11 reads from the back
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
        p.error = Escaped(e.what());
        return p;
    }
    p.error = Checked(app, raw, p.options);
    if (p.error.empty()) p.error = Operands(app, p.options);
    if (p.error.empty()) p.error = Mode_error(p.options);
    p.error = Escaped(p.error);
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
