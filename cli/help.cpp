/*
 * Holds the fixed wording of the help and version output and adapts CLI11's formatter to it. The
 * two string constants are plain data, while the HelpFormatter overrides replace the usage block
 * and shorten what follows an option's name. None of this text is derived from the option
 * definitions, so a change to the command line has to be carried over here by hand.
 */
#include "cli/help.h"

#include "cli/args.h"
#include "velmora_version.h"

namespace velmora::cli {

// A const at namespace scope has internal linkage by default; the extern declarations in
// cli/help.h, included above, are what let other sources link to this constant and to kFooter.
const char* const kDescription =
    "velmora-calc: the kinetic-theory properties of a dilute gas, as the Velmora window "
    "computes them";

const char* const kFooter =
    "Computes the mean free path, mean free time, mean molecular speed and collision\n"
    "frequency of a gas from gasprop.csv; --knudsen adds the Knudsen number and the flow\n"
    "regime for a characteristic length in metres, --viscosity the viscosity, --diffusion the\n"
    "self- or mutual diffusion coefficient with gas B. PRESSURE, TEMPERATURE and LENGTH are\n"
    "checked exactly as the window checks its boxes. --sweep prints a CSV table of N\n"
    "pressures spaced evenly on a log scale from FROM to TO. --plot writes the picture that\n"
    "the plot window saves for the calculation of PRESSURE and TEMPERATURE, over six decades\n"
    "on each side of PRESSURE or over --sweep's range, PNG, SVG or PDF by FILE's suffix, at\n"
    "--size's pixels; it needs no display. --boundaries prints, in place\n"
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
    "gas B to gas A. Options take their value as --opt VALUE or --opt=VALUE; after --\n"
    "every argument is an operand; an empty --opt= is an empty value. A gas name is\n"
    "matched as written, else without regard to ASCII case when one gas matches so.\n"
    "--format=json or tsv writes a single result, --boundaries or --list as records with\n"
    "ASCII keys naming their SI units (mean_free_path_m, ..., regime, outside_dilute_limit).\n"
    "\n"
    "When the mean free path is shorter than ten effective molecular diameters of gas A,\n"
    "outside the dilute-gas model, one line on standard error says so (velmora-calc: 警告:\n"
    "希薄気体モデルの適用外: ...); the results are printed as the model gives them and\n"
    "the exit status is unchanged. A sweep is judged by its densest row: the line, after\n"
    "the rows, names the pressure above which they are outside.\n"
    "\n"
    "Output is written whole or not at all: a command line that is refused prints nothing\n"
    "on standard output. Exit status: 0 done; 1 a calculation, the database or a write\n"
    "failed (the message on standard error); 2 a wrong command line.\n"
    "\n"
    "Text is UTF-8 with LF line ends on every platform, to files and pipes; a Windows\n"
    "console is written its characters, so that Japanese reads right at any code page.\n"
    "See velmora-calc(1).";

// Both parameters are ignored: the program name and the operands are spelled out for each form.
// The --plot form spans two literals and is still one printed line.
std::string HelpFormatter::make_usage(const CLI::App*, std::string) const {
    return "Usage: velmora-calc [OPTIONS] PRESSURE TEMPERATURE\n"
           "       velmora-calc [OPTIONS] --knudsen LENGTH --boundaries PRESSURE TEMPERATURE\n"
           "       velmora-calc [OPTIONS] --sweep FROM:TO:N TEMPERATURE\n"
           "       velmora-calc [OPTIONS] --plot FILE [--size WxH] [--sweep FROM:TO:N] PRESSURE "
           "TEMPERATURE\n"
           "       velmora-calc --list [--db FILE] [--format FORMAT]\n";
}

// CLI11 gives a flag a type size of 0, so nothing follows its name; an option whose type name is
// FILE gets " FILE", with the leading space supplied here.
std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
    return option->get_type_size() == 0 ? std::string() : " " + option->get_type_name();
}

// Starting from a std::string makes each following + a concatenation, as two C strings cannot be
// added.
std::string Version_text() {
    return std::string("velmora-calc (") + kAppTitle + ") " + kVersionText + "\n" + kLegalNotice +
           "\n";
}

}  // namespace velmora::cli
