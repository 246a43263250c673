#include "engine/front/sweep.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/captions.h"
#include "engine/exact/exact_math.h"
#include "engine/messages.h"
#include "engine/text/display_format.h"
#include "engine/text/number_text.h"

namespace velmora {

namespace {

// The digits of a pressure text as an integer and the power of ten it is scaled by.
struct Scaled {
    std::uint64_t digits = 0;
    int exponent = 0;
};

Scaled Scaled_digits(std::string_view text) {
    Scaled r;
    int fraction_digits = 0;
    bool point = false;
    size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        r.digits = r.digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
        fraction_digits += point;
    }
    int exponent = 0;
    if (i < text.size()) {  // "e+06", "e-05"
        const bool negative = text[i + 1] == '-';
        for (i += 2; i < text.size(); ++i) exponent = exponent * 10 + (text[i] - '0');
        if (negative) exponent = -exponent;
    }
    r.exponent = exponent - fraction_digits;
    return r;
}

// The float a text of digits `s` reads as.
float Value_of(const Scaled& s, std::string_view text) {
    static constexpr float kTen[11] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                       1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    const int e = s.exponent;
    if (e < -10 || e > 10 || s.digits >= (1u << 24)) return Parse_float(text).value;
    const auto m = static_cast<float>(s.digits);
    return e >= 0 ? m * kTen[e] : m / kTen[-e];
}

// The double a text of digits `s` reads as.
double Number_of(const Scaled& s, std::string_view text) {
    // Digits and powers of ten that doubles hold exactly: one correctly rounded product or
    // quotient is the double the text reads as.
    static constexpr double kTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const int e = s.exponent;
    if (e < -22 || e > 22 || s.digits >= (std::uint64_t{1} << 53)) return Parse_double(text).value;
    const auto m = static_cast<double>(s.digits);
    return e >= 0 ? m * kTen[e] : m / kTen[-e];
}

std::string Bare(const char* caption) { return std::string(caption::Cut_last(caption)); }

std::string Column(const char* caption, const char* unit) {
    return ',' + Bare(caption) + '(' + unit + ')';
}

// The pressures of a sweep: float ends, as typed, and their float logarithms; the steps in
// double. Only for a range Check_pressure_range accepts.
class Pressures {
  public:
    explicit Pressures(const SweepRange& range)
        : log_from_(exact::Logf(Parse_float(range.from).value)),
          log_span_(exact::Logf(Parse_float(range.to).value) - log_from_),
          n_(range.count) {}
    // Row i's pressure text in `text` (room for kPressureTextMax characters).
    std::string_view Text(long long i, char* text) const {
        const double f = static_cast<double>(i) / static_cast<double>(n_ - 1);  // n >= 2
        const double p = exact::Exp(log_from_ + f * log_span_);
        return std::string_view(text, static_cast<size_t>(Pressure_text_to(text, p) - text));
    }

  private:
    float log_from_, log_span_;
    long long n_;
};

// Every row of a sweep in order, each the one calculation at its pressure text, given to
// `row(text, the text's digits, calculation)`, which answers whether to go on; the first refusal
// ends it. The fixed boxes are read once; each row reads its pressure text into the reading, by
// its digits, which a row that wants the text's double reads that from.
template <class Row>
std::optional<Refusal> Each_row(const GasTable& table, const CalcRequest& fixed,
                                const SweepRange& range, Row&& row) {
    if (auto bad = Check_pressure_range(range)) return Refusal{-1, bad->message};
    const Pressures pressures(range);
    CndtReading reading = Read_cndt(fixed.input);
    char text[kPressureTextMax];
    for (long long i = 0; i < range.count; ++i) {
        const std::string_view pressure = pressures.Text(i, text);
        const Scaled digits = Scaled_digits(pressure);
        Read_box(reading, kBoxPressure, pressure, {NumberStatus::Ok, Value_of(digits, pressure)});
        const CalcOutcome outcome = Calculate(table, fixed, reading);
        if (!outcome.ok()) return outcome.refusal();
        if (!row(pressure, digits, outcome.calculation())) break;
    }
    return std::nullopt;
}

char* Put(char* out, std::string_view s) {
    std::memcpy(out, s.data(), s.size());
    return out + s.size();
}

// A row's text, each result's text from `value(out, column, result)`.
template <class Value>
char* Row_to(char* out, const CalcRequest& request, std::string_view pressure_text,
             const Calculation& calculation, Value&& value) {
    const CalcResult& r = calculation.output.result;
    out = Put(out, pressure_text);
    for (int k = 0; k < 4; ++k) {
        *out++ = ',';
        out = value(out, k, r.At(k));
    }
    if (request.knudsen_on) {
        *out++ = ',';
        out = value(out, 4, r.Rslt_kn);
        *out++ = ',';
        out = Put(out, Regime_word(calculation.output.regime));
    }
    if (request.viscosity_on) {
        *out++ = ',';
        out = value(out, 5, r.Rslt_vis);
    }
    if (request.diffusion_on) {
        *out++ = ',';
        out = value(out, 6, r.Rslt_dif);
    }
    return out;
}

// The texts of the last value of each result column: over a sweep at one temperature the
// speed and the viscosity never change, and their texts are written once.
class Result_texts {
  public:
    char* operator()(char* out, int column, float value) {
        Text& t = texts_[column];
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        if (!t.valid || t.bits != bits) {
            t.size = static_cast<unsigned char>(Format_result_to(t.text, value) - t.text);
            t.bits = bits;
            t.valid = true;
        }
        std::memcpy(out, t.text, t.size);
        return out + t.size;
    }

  private:
    struct Text {
        bool valid = false;
        std::uint32_t bits = 0;
        unsigned char size = 0;
        char text[kResultTextMax];
    };
    std::array<Text, 7> texts_{};
};

// Rows gathered into one large buffer and written to the stream a buffer at a time.
class Csv_stream {
  public:
    explicit Csv_stream(std::ostream& out) : out_(out), buffer_(kSize), end_(buffer_.data()) {}
    ~Csv_stream() { Flush(); }

    // Room for one row or line of up to kSweepRowMax characters.
    char* Room() {
        if (buffer_.data() + kSize - end_ < kSweepRowMax + 1) Flush();
        return end_;
    }
    void Done(char* end) { end_ = end; }
    bool Ok() const { return !out_.fail(); }
    void Line(const std::string& text) {
        Flush();
        out_ << text << '\n';
    }

  private:
    static constexpr std::size_t kSize = 1 << 16;
    void Flush() {
        if (end_ != buffer_.data()) out_.write(buffer_.data(), end_ - buffer_.data());
        end_ = buffer_.data();
    }
    std::ostream& out_;
    std::vector<char> buffer_;
    char* end_;
};

}  // namespace

char* Pressure_text_to(char* out, double pressure) {
    return std::to_chars(out, out + kPressureTextMax, pressure, std::chars_format::general, 6).ptr;
}

PressureTextValues Pressure_text_values(std::string_view text) {
    const Scaled s = Scaled_digits(text);
    return {Value_of(s, text), Number_of(s, text)};
}

std::optional<Refusal> Sweep(const GasTable& table, const CalcRequest& fixed,
                             const SweepRange& range,
                             const std::function<void(const SweepRow&)>& row) {
    SweepRow r;
    return Each_row(table, fixed, range,
                    [&](std::string_view text, const Scaled& digits, const Calculation& done) {
                        r.pressure_text.assign(text);
                        r.pressure = Number_of(digits, text);
                        r.calculation = done;
                        row(r);
                        return true;
                    });
}

std::optional<Refusal> Check_sweep(const GasTable& table, const CalcRequest& fixed,
                                   const SweepRange& range) {
    if (auto bad = Check_pressure_range(range)) return Refusal{-1, bad->message};
    // The pressure is the one box that changes from row to row and every check of it is a
    // bound, so the rows between two rows that pass pass too.
    const Pressures pressures(range);
    CndtReading reading = Read_cndt(fixed.input);
    char text[kPressureTextMax];
    for (const long long i : {0LL, range.count - 1}) {
        Read_box(reading, kBoxPressure, pressures.Text(i, text));
        const CalcOutcome outcome = Calculate(table, fixed, reading);
        if (!outcome.ok()) return outcome.refusal();
    }
    return std::nullopt;
}

SweepRow Densest_row(const GasTable& table, const CalcRequest& fixed, const SweepRange& range) {
    const Pressures pressures(range);
    const bool rising = Parse_float(range.to).value > Parse_float(range.from).value;
    char text[kPressureTextMax];
    const std::string_view pressure = pressures.Text(rising ? range.count - 1 : 0, text);
    CndtReading reading = Read_cndt(fixed.input);
    const PressureTextValues read = Pressure_text_values(pressure);
    Read_box(reading, kBoxPressure, pressure, {NumberStatus::Ok, read.value});
    return SweepRow{std::string(pressure), read.number,
                    Calculate(table, fixed, reading).calculation()};
}

std::optional<Refusal> Sweep_csv(const GasTable& table, const CalcRequest& fixed,
                                 const SweepRange& range, std::ostream& out) {
    if (auto rejected = Check_sweep(table, fixed, range)) return rejected;
    Csv_stream csv(out);
    Result_texts texts;
    bool header_done = false;
    return Each_row(table, fixed, range,
                    [&](std::string_view text, const Scaled&, const Calculation& done) {
                        if (!header_done) csv.Line(Sweep_csv_header(fixed, done));
                        header_done = true;
                        char* end = Row_to(csv.Room(), fixed, text, done, texts);
                        *end++ = '\n';
                        csv.Done(end);
                        return csv.Ok();
                    });
}

std::string Sweep_csv_pressure_caption(const CalcRequest& request) {
    return Bare(caption::kPressure) + "(" + Prs_unit_label(request.Unit_prs) + ")";
}

std::string Sweep_csv_header(const CalcRequest& request, const Calculation& first) {
    std::string s = Sweep_csv_pressure_caption(request);
    for (int k = 0; k < 4; ++k) s += Column(caption::kResult[k], caption::kResultUnit[k]);
    if (request.knudsen_on) s += ',' + Bare(caption::kResult[4]) + "(-),流れの領域";
    if (request.viscosity_on) s += Column(caption::kResult[5], caption::kResultUnit[5]);
    if (request.diffusion_on) s += Column(first.diffusion_caption, caption::kResultUnit[6]);
    return s;
}

char* Sweep_csv_row_to(char* out, const CalcRequest& request, std::string_view pressure_text,
                       const Calculation& calculation) {
    return Row_to(out, request, pressure_text, calculation,
                  [](char* to, int, float value) { return Format_result_to(to, value); });
}

std::string Sweep_csv_row(const CalcRequest& request, const SweepRow& row) {
    std::string s(row.pressure_text.size() + kSweepRowMax, '\0');
    s.resize(static_cast<size_t>(
        Sweep_csv_row_to(s.data(), request, row.pressure_text, row.calculation) - s.data()));
    return s;
}

}  // namespace velmora
