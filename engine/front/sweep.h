// A pressure sweep, as `velmora-calc --sweep FROM:TO:N` prints it and the plot draws and
// exports it. Every row is the one calculation at that row's pressure text, so a row equals
// what Calculate gives for the same texts.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/front/calculate.h"
#include "engine/front/pressure_range.h"

namespace velmora {

struct SweepRow {
    std::string pressure_text;  // the row's pressure as the CSV prints it (Pressure_text_to)
    double pressure = 0.0;      // the double that text reads as (Pressure_text_values)
    Calculation calculation;
};

// Calls `row` for each of `count` pressures spaced evenly in log from `from` to `to` (the
// temperature and length texts of `fixed` are read once); stops at the first refusal and
// returns it, the rows before it delivered. A range Check_pressure_range refuses is a Refusal
// with box -1 and its message, before any row.
std::optional<Refusal> Sweep(const GasTable& table, const CalcRequest& fixed,
                             const SweepRange& range,
                             const std::function<void(const SweepRow&)>& row);

// The pressure text of a row: the text of "%.6g" in the C locale (six significant digits,
// trailing zeros dropped, the exponent form below 1e-4 and from 1e6 with at least two exponent
// digits), whatever the locale. `out` has room for kPressureTextMax characters; returns the end.
inline constexpr int kPressureTextMax = 16;
char* Pressure_text_to(char* out, double pressure);

// The values of a row's pressure text, exactly as Parse_float and Parse_double read it, from one
// reading of its digits rather than a general parse: the text has at most six significant digits
// m and a decimal exponent e, and for |e| <= 10 both m (< 2^24) and 10^|e| (5^10 < 2^24) are
// floats exactly, so that one float multiplication or division rounds m * 10^e correctly, as
// reading the text does (and doubles hold m and 10^|e| exactly for |e| <= 22).
struct PressureTextValues {
    float value = 0.0f;   // what the calculation reads
    double number = 0.0;  // where the plot places the row
};
PressureTextValues Pressure_text_values(std::string_view pressure_text);

// What a sweep would be refused for, before any row is written: the range (box -1), then the
// refusal of its first row or of its last one (a pressure past the unit's range, the other
// boxes, the gases). Nullopt when every row will be computed.
std::optional<Refusal> Check_sweep(const GasTable& table, const CalcRequest& fixed,
                                   const SweepRange& range);

// The row with the shortest mean free path: the one at the higher end of the range, since at a
// fixed temperature the mean free path falls as the pressure rises. A sweep's rows are outside
// the dilute-gas limit when this one is. Only for a sweep Check_sweep accepts.
SweepRow Densest_row(const GasTable& table, const CalcRequest& fixed, const SweepRange& range);

// The whole CSV of a sweep, streamed to `out` in large pieces, nothing kept per row: the header
// and the rows, each line ending in "\n". A sweep Check_sweep refuses writes nothing and gives
// that refusal; a write that `out` refuses (its fail state) ends the rows there.
std::optional<Refusal> Sweep_csv(const GasTable& table, const CalcRequest& fixed,
                                 const SweepRange& range, std::ostream& out);

// The CSV texts, without line ends: the pressure column's caption ("圧力(Pa)"), the header
// (that caption, then one per result of an item that is on, the diffusion caption from the
// first row), and a row.
std::string Sweep_csv_pressure_caption(const CalcRequest& request);
std::string Sweep_csv_header(const CalcRequest& request, const Calculation& first);
std::string Sweep_csv_row(const CalcRequest& request, const SweepRow& row);

// A row's text written at `out`, which has room for the pressure text and kSweepRowMax more
// characters; returns its end.
inline constexpr int kSweepRowMax = 256;
char* Sweep_csv_row_to(char* out, const CalcRequest& request, std::string_view pressure_text,
                       const Calculation& calculation);

}  // namespace velmora
