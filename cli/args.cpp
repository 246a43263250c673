#include "cli/args.h"

#include <charconv>

namespace velmora::cli {

const char* const kUsage =
    "usage: velmora-calc [--db FILE] [--gas NAME | --gas-index N] [--gas-b NAME | --gas-b-index "
    "N]\n"
    "                    [--unit-pressure Pa|Torr|atm] [--unit-temperature K|C]\n"
    "                    [--knudsen LENGTH] [--viscosity] [--diffusion] [--report]\n"
    "                    PRESSURE TEMPERATURE\n"
    "       velmora-calc [same options] --knudsen LENGTH --boundaries PRESSURE TEMPERATURE\n"
    "       velmora-calc [same options] --sweep FROM:TO:N TEMPERATURE\n"
    "       velmora-calc --list [--db FILE]\n"
    "\n"
    "Computes the mean free path, mean free time, mean molecular speed and collision\n"
    "frequency of a gas from gasprop.csv; --knudsen adds the Knudsen number and the flow\n"
    "regime for a characteristic length in metres, --viscosity the viscosity, --diffusion the\n"
    "self- or mutual diffusion coefficient with gas B. PRESSURE, TEMPERATURE and LENGTH are\n"
    "checked exactly as the window checks its boxes. --sweep prints a CSV table of N\n"
    "pressures spaced evenly on a log scale from FROM to TO. --boundaries prints, in place\n"
    "of the results, the three pressures where the flow regime changes, one line each:\n"
    "  連続流/滑り流: P1\n"
    "  滑り流/遷移流: P2\n"
    "  遷移流/自由分子流: P3\n"
    "each P = PRESSURE * Kn / Kn_b for Kn_b = 0.01, 0.1 and 10 (the regime tests' 32-bit\n"
    "bounds), in double from the calculated 32-bit Kn, in the --unit-pressure unit, rounded\n"
    "to 32 bits and shown as 0.0000E+00. The mean free path goes as 1/P at a fixed\n"
    "temperature, so above P the denser regime holds and below it the thinner one; at a\n"
    "pressure exactly P the 32-bit Kn may fall on either side of the bound.\n"
    "The database defaults to the gasprop.csv beside the program; gas A to the first gas,\n"
    "gas B to gas A.\n";

namespace {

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
    // Rows are streamed: any count from 1 that a 64-bit integer holds.
    const auto n = Integer<long long>(s.substr(b + 1));
    if (!n || *n < 1) return std::nullopt;
    return Sweep{s.substr(0, a), s.substr(a + 1, b - a - 1), *n};
}

}  // namespace

Parsed Parse_args(const std::vector<std::string>& args) {
    Parsed p;
    Options& o = p.options;
    bool options_ended = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (options_ended || a.size() < 2 || a.compare(0, 2, "--") != 0) {
            o.positional.push_back(a);
            continue;
        }
        if (a == "--") {
            options_ended = true;
            continue;
        }
        const bool takes_value = a == "--db" || a == "--gas" || a == "--gas-index" ||
                                 a == "--gas-b" || a == "--gas-b-index" || a == "--unit-pressure" ||
                                 a == "--unit-temperature" || a == "--knudsen" || a == "--sweep";
        std::string value;
        if (takes_value) {
            if (i + 1 >= args.size()) {
                p.error = a + " needs a value";
                return p;
            }
            value = args[++i];
        }
        if (a == "--db") {
            o.db = value;
        } else if (a == "--gas" || a == "--gas-b") {
            (a == "--gas" ? o.gas_a : o.gas_b).name = value;
        } else if (a == "--gas-index" || a == "--gas-b-index") {
            const auto n = Integer(value);
            if (!n) {
                p.error = a + " needs an integer";
                return p;
            }
            (a == "--gas-index" ? o.gas_a : o.gas_b).index = *n;
        } else if (a == "--unit-pressure") {
            if (value == "Pa")
                o.unit_prs = 0;
            else if (value == "Torr")
                o.unit_prs = 1;
            else if (value == "atm")
                o.unit_prs = 2;
            else
                p.error = "unknown pressure unit: " + value;
        } else if (a == "--unit-temperature") {
            if (value == "K")
                o.unit_tmp = 0;
            else if (value == "C" || value == "℃")
                o.unit_tmp = 1;
            else
                p.error = "unknown temperature unit: " + value;
        } else if (a == "--knudsen") {
            o.length = value;
        } else if (a == "--sweep") {
            o.sweep = Sweep_of(value);
            if (!o.sweep) p.error = "--sweep needs FROM:TO:N with N from 1 to 9223372036854775807";
        } else if (a == "--viscosity") {
            o.viscosity = true;
        } else if (a == "--diffusion") {
            o.diffusion = true;
        } else if (a == "--boundaries") {
            o.boundaries = true;
        } else if (a == "--report") {
            o.report = true;
        } else if (a == "--list") {
            o.list = true;
        } else if (a == "--help") {
            o.help = true;
        } else {
            p.error = "unknown option: " + a;
        }
        if (!p.error.empty()) return p;
    }
    if (o.help || o.list) return p;
    const size_t wanted = o.sweep ? 1 : 2;
    if (o.positional.size() != wanted) {
        p.error = o.sweep ? "--sweep takes one TEMPERATURE" : "PRESSURE and TEMPERATURE are needed";
    } else if (o.sweep && o.report) {
        p.error = "--report and --sweep do not go together";
    } else if (o.boundaries && (o.sweep || o.report)) {
        p.error = "--boundaries goes with neither --sweep nor --report";
    } else if (o.boundaries && !o.length) {
        p.error = "--boundaries needs --knudsen LENGTH";
    }
    return p;
}

}  // namespace velmora::cli
