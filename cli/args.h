// The command line of velmora-calc: its options, read with CLI11.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora::cli {

struct GasChoice {
    std::optional<std::string> name;
    std::optional<int> index;
};

struct Sweep {
    std::string from, to;
    long long count = 0;
};

// How a single result, the boundaries and the list are written: the lines of the window's
// captions, or records with ASCII keys for scripts.
enum class Format { Text, Json, Tsv };

struct PictureSide {
    int width = 0, height = 0;  // pixels
};

struct Options {
    std::optional<std::string> db;
    GasChoice gas_a, gas_b;
    int unit_prs = 0;
    int unit_tmp = 0;
    std::optional<std::string> length;  // the length box is in use only with --knudsen
    bool viscosity = false;
    bool diffusion = false;
    bool report = false;
    bool boundaries = false;  // the three regime-change pressures in place of the results
    bool list = false;
    bool help = false;
    bool version = false;
    std::optional<Sweep> sweep;
    std::optional<std::string> plot;  // the picture's file: the plot window's export
    std::optional<PictureSide> size;  // the picture's size, with --plot
    Format format = Format::Text;
    // PRESSURE TEMPERATURE, or TEMPERATURE for --sweep without --plot.
    std::vector<std::string> positional;
};

// The options, or the reason the command line is wrong.
struct Parsed {
    Options options;
    std::string error;  // one line, empty when the command line is usable
};

Parsed Parse_args(const std::vector<std::string>& args);

// What --help and --version print, each ending in a line end.
std::string Help_text();
std::string Version_text();

}  // namespace velmora::cli
