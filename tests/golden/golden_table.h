// The golden tables written by make_golden.py from the independent reference model: one
// calculation per row, inputs and the exact outcome (32-bit patterns, display texts, captions,
// or the failure's title, message and box).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/gas_record.h"

namespace golden {

// Turns the tab-separated golden files into structs that tests can loop over. Each line is split
// at tabs, a gas field is split again at its bars, and floats are rebuilt from hexadecimal bit
// patterns so that no decimal rounding enters the comparison. Columns are taken with at(), so a
// row that is too short throws instead of giving a half-filled case. A file that cannot be opened
// gives an empty list, so callers need to check that there are cases.
inline std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, sep)) out.push_back(field);
    // getline yields nothing after a final separator, so the empty last field is added here: "a|"
    // gives "a" and "". Without it a row with an empty last column would come out one field short.
    if (!line.empty() && line.back() == sep) out.emplace_back();
    return out;
}

// For example "41200000" gives 10.0f. The bits are copied with memcpy because reading them through
// a cast pointer would break the aliasing rules.
inline float Float_of(const std::string& hex) {
    const auto b = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// The inverse of Float_of. Comparing bits tells 0.0 from -0.0, which == does not.
inline std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// "name|n:28.0|sigma|epsk|T0|mu0|d" with the floats as bit patterns, "t:" for a text mass.
inline velmora::GasRecord Gas_of(const std::string& field) {
    const std::vector<std::string> f = Split(field, '|');
    velmora::GasRecord g;
    g.Gas_name = f.at(0);
    const std::string mol = f.at(1);
    // rfind from position 0 tests only the start of the string. Any other prefix is taken as text,
    // and "t:" alone gives an empty text mass.
    g.Mol_wt = mol.rfind("n:", 0) == 0
                   ? velmora::MolarMass::Of_number(std::strtod(mol.c_str() + 2, nullptr))
                   : velmora::MolarMass::Of_text(mol.substr(2));
    g.Lj_sigma = Float_of(f.at(2));
    g.Lj_epsk = Float_of(f.at(3));
    g.Ref_tmp = Float_of(f.at(4));
    g.Ref_vis = Float_of(f.at(5));
    g.Hs_dia = Float_of(f.at(6));
    return g;
}

struct CalcCase {
    std::string name;
    bool cli = true;
    int unit_prs = 0, unit_tmp = 0;
    bool knudsen = false, viscosity = false, diffusion = false;
    std::string text[3];
    std::vector<velmora::GasRecord> gases;  // gas A at 0, gas B at 1 unless it is gas A
    int gas_b = 0;
    bool ok = false;
    // Success.
    float cndt[3] = {};
    std::string bits[7], shown[7];  // "-" for a result that is not computed
    std::string regime, diffusion_caption;
    // Failure.
    std::string stage, title, message;
    int box = -1;
};

inline std::vector<CalcCase> Calc_cases() {
    std::ifstream in(std::string(VELMORA_GOLDEN_DIR) + "/calc_cases.tsv");
    std::vector<CalcCase> cases;
    std::string line;
    std::getline(in, line);  // column titles
    while (std::getline(in, line)) {
        const std::vector<std::string> f = Split(line, '\t');
        CalcCase c;
        c.name = f.at(0);
        c.cli = f.at(1) == "1";
        c.unit_prs = std::stoi(f.at(2));
        c.unit_tmp = std::stoi(f.at(3));
        c.knudsen = f.at(4) == "1";
        c.viscosity = f.at(5) == "1";
        c.diffusion = f.at(6) == "1";
        for (int i = 0; i < 3; ++i) c.text[i] = f.at(7 + i);
        c.gases.push_back(Gas_of(f.at(10)));
        // A gas paired with itself is stored once, and gas_b stays 0.
        if (f.at(11) != "same") {
            c.gases.push_back(Gas_of(f.at(11)));
            c.gas_b = 1;
        }
        // The columns from 13 on depend on this flag: a success needs columns up to 31, a failure
        // only up to 16.
        c.ok = f.at(12) == "ok";
        if (c.ok) {
            for (int i = 0; i < 3; ++i) c.cndt[i] = Float_of(f.at(13 + i));
            for (int i = 0; i < 7; ++i) {
                // Kept as text, since the "-" of a result that is not computed cannot be parsed as
                // a number.
                c.bits[i] = f.at(16 + i);
                c.shown[i] = f.at(23 + i);
            }
            c.regime = f.at(30);
            c.diffusion_caption = f.at(31);
        } else {
            c.stage = f.at(13);
            c.title = f.at(14);
            c.message = f.at(15);
            c.box = std::stoi(f.at(16));
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

struct FormatCase {
    std::uint32_t bits;
    std::string shown;
};

inline std::vector<FormatCase> Format_cases() {
    std::ifstream in(std::string(VELMORA_GOLDEN_DIR) + "/format_cases.tsv");
    std::vector<FormatCase> cases;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const std::vector<std::string> f = Split(line, '\t');
        // The first column is hexadecimal without rounding, the second the exact text expected for
        // that float.
        cases.push_back({static_cast<std::uint32_t>(std::stoul(f.at(0), nullptr, 16)), f.at(1)});
    }
    return cases;
}

}  // namespace golden
