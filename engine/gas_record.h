// The gas record and the gas table: plain data shared by the database reader and the engine.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// The molar mass exactly as the database gives it: nothing, a number or a text.
struct MolarMass {
    enum class Kind { Nothing, Number, Text };
    Kind kind = Kind::Nothing;
    double number = 0.0;
    std::string text;  // UTF-8, for Kind::Text

    static MolarMass Of_number(double v) { return {Kind::Number, v, {}}; }
    static MolarMass Of_text(std::string t) { return {Kind::Text, 0.0, std::move(t)}; }
};

// One gas. A numeric field that holds 0 means the datum is not given.
struct GasRecord {
    std::string Gas_name;   // UTF-8
    MolarMass Mol_wt;       // g/mol
    float Lj_sigma = 0.0f;  // Lennard-Jones collision diameter, angstrom
    float Lj_epsk = 0.0f;   // Lennard-Jones well depth over k, K
    float Ref_tmp = 0.0f;   // reference temperature T0, K
    float Ref_vis = 0.0f;   // reference viscosity at T0, Pa s
    float Hs_dia = 0.0f;    // hard-sphere diameter, angstrom
};

// Room for 201 records of which the reader fills at most the first 200.
struct GasTable {
    static constexpr int kSlots = 201;
    static constexpr int kMaxLoaded = 200;
    std::array<GasRecord, kSlots> records{};
    std::int16_t Gas_count = 0;

    bool Valid_index(int i) const { return i >= 0 && i < Gas_count; }
};

}  // namespace velmora
