#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "engine/front/calculate.h"
#include "engine/front/sweep.h"
#include "engine/messages.h"
#include "engine/text/number_text.h"

using namespace velmora;

namespace {

GasTable Table() {
    GasTable t;
    GasRecord n2;
    n2.Gas_name = "N2";
    n2.Mol_wt = MolarMass::Of_number(28.0);
    n2.Lj_sigma = 3.8f;
    n2.Lj_epsk = 70.0f;
    GasRecord none;
    none.Gas_name = "nodata";
    none.Mol_wt = MolarMass::Of_number(10.0);
    t.records[t.Gas_count++] = n2;
    t.records[t.Gas_count++] = none;
    return t;
}

CalcRequest Request(const char* p, const char* t, const char* l = nullptr) {
    CalcRequest r;
    r.input.text = {p, t, l ? l : ""};
    r.input.enabled = {true, true, l != nullptr};
    r.knudsen_on = l != nullptr;
    r.Unit_prs = 1;  // Torr
    return r;
}

}  // namespace

TEST(Calculate, GivesTheResultsAndTheConditionsInSI) {
    const CalcOutcome o = Calculate(Table(), Request("1", "300", "0.01"));
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.calculation().cndt.Cndt_prs, 133.32200622558594f);
    EXPECT_EQ(o.calculation().cndt.Cndt_lng, 0.01f);
    EXPECT_EQ(o.calculation().output.regime, FlowRegime::Continuum);
    EXPECT_STREQ(o.calculation().diffusion_caption, "自己拡散係数：");
}

TEST(Calculate, NamesTheFirstRejectedBoxAndItsMessage) {
    struct Case {
        CalcRequest request;
        int box;
        const char* title;
        const char* text;
    };
    CalcRequest no_data = Request("1", "300");
    no_data.gas_a = 1;
    CalcRequest bad_unit = Request("x", "300");
    bad_unit.Unit_tmp = 2;
    const Case cases[] = {
        {Request("", "x"), 0, msg::kTitleInput, msg::kEnterValue},
        {Request("1", "x", "0"), 1, msg::kTitleInput, msg::kEnterNumber},
        {Request("1", "300", "0"), 2, msg::kTitleInput, msg::kOutOfRange},
        {Request("1e39", "300"), 0, msg::kTitleError, msg::kOverflow},
        {bad_unit, 0, msg::kTitleError, msg::kIndexOutOfRange},
        {no_data, -1, msg::kTitleRead, msg::kNoMolecularData},
    };
    for (const Case& c : cases) {
        const CalcOutcome o = Calculate(Table(), c.request);
        ASSERT_FALSE(o.ok()) << c.text;
        EXPECT_EQ(o.refusal().box, c.box) << c.text;
        EXPECT_EQ(o.refusal().message.title, c.title);
        EXPECT_EQ(o.refusal().message.text, c.text);
    }
    // The texts were converted before the gas turned out to hold no data.
    EXPECT_TRUE(Calculate(Table(), no_data).converted().has_value());
    EXPECT_FALSE(Calculate(Table(), Request("", "300")).converted().has_value());
}

TEST(Sweep, EveryRowIsTheCalculationAtItsPressureTextAndHoldsItsValue) {
    const CalcRequest fixed = Request("", "300", "0.01");
    std::vector<SweepRow> rows;
    const auto rejected =
        Sweep(Table(), fixed, {"1e-3", "1e3", 4}, [&](const SweepRow& r) { rows.push_back(r); });
    EXPECT_FALSE(rejected);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].pressure_text, "0.001");
    EXPECT_EQ(rows[3].pressure_text, "1000");
    for (const SweepRow& r : rows) {
        CalcRequest one = fixed;
        one.input.text[kBoxPressure] = r.pressure_text;
        const CalcOutcome o = Calculate(Table(), one);
        ASSERT_TRUE(o.ok());
        EXPECT_EQ(Sweep_csv_row(fixed, r),
                  Sweep_csv_row(fixed, {r.pressure_text, r.pressure, o.calculation()}));
        EXPECT_EQ(r.pressure, Parse_double(r.pressure_text).value) << r.pressure_text;
    }
    EXPECT_EQ(Sweep_csv_header(fixed, rows[0].calculation),
              "圧力(Torr),平均自由行程(m),平均自由時間(s),平均分子速度(m/s),衝突周波数(1/s),"
              "クヌーセン数(-),流れの領域");
}

TEST(Sweep, RefusesTheRangeFirstThenTheFixedBoxesBeforeAnyRow) {
    int rows = 0;
    const auto count = [&](const SweepRow&) { ++rows; };
    // The range's own check, before the fixed boxes: its message names the end.
    auto r = Sweep(Table(), Request("", "x"), {"1e5", "1e7", 3}, count);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box, -1);
    EXPECT_EQ(r->message.title, msg::kTitleInput);
    EXPECT_EQ(r->message.text, "範囲を越えています。 (圧力の上限)");
    EXPECT_EQ(rows, 0);
    // A usable range: the temperature box is rejected as Calculate rejects it.
    r = Sweep(Table(), Request("", "x"), {"1e3", "1e5", 3}, count);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box, kBoxTemperature);
    EXPECT_EQ(r->message.text, msg::kEnterNumber);
    EXPECT_EQ(rows, 0);
}

// The streamed CSV is the header and Sweep_csv_row of every row Sweep delivers, across a
// buffer's worth of rows; a sweep that Sweep would stop writes nothing at all.
TEST(Sweep, CsvStreamIsTheRowsOfTheSweep) {
    struct Case {
        CalcRequest request;
        SweepRange range;
    };
    CalcRequest every = Request("", "300", "0.01");
    every.viscosity_on = every.diffusion_on = true;
    const Case cases[] = {
        {every, {"1e-6", "1e4", 3000}},           // many buffers' worth
        {Request("", "300"), {"1e3", "1e7", 9}},  // a range refused before its first row
        {Request("", "300"), {"5", "5", 9}},      // equal ends refused
        {Request("", "x"), {"1e-3", "1e3", 9}},   // a fixed box rejected
        {Request("", "300"), {"5", "50", 2}},     // the fewest rows
    };
    for (const Case& c : cases) {
        std::string expected;
        const auto rejected = Sweep(Table(), c.request, c.range, [&](const SweepRow& r) {
            if (expected.empty()) expected = Sweep_csv_header(c.request, r.calculation) + '\n';
            expected += Sweep_csv_row(c.request, r) + '\n';
        });
        if (rejected) expected.clear();
        std::ostringstream out;
        const auto streamed = Sweep_csv(Table(), c.request, c.range, out);
        EXPECT_EQ(out.str(), expected) << c.range.from << ':' << c.range.to;
        ASSERT_EQ(streamed.has_value(), rejected.has_value());
        if (rejected) {
            EXPECT_EQ(streamed->box, rejected->box);
            EXPECT_EQ(streamed->message.text, rejected->message.text);
        }
    }
}

// Check_sweep gives the rejection the sweep meets, wherever in the range it would meet it: the
// range's own refusal, then what the rows meet (a fixed box, a gas without data).
TEST(Sweep, CheckSweepRefusesBeforeAnyRowWhatTheSweepWouldMeet) {
    CalcRequest no_data = Request("", "300");
    no_data.gas_a = 1;
    struct Case {
        CalcRequest request;
        SweepRange range;
    };
    const Case cases[] = {
        {Request("", "300"), {"1e3", "1e7", 9}},        // the last rows past the bound
        {Request("", "300"), {"1e7", "1e3", 9}},        // the first
        {Request("", "x"), {"1e-3", "1e3", 9}},         // the temperature
        {Request("", "300", "0"), {"1e-3", "1e3", 9}},  // the length
        {Request("", "300"), {"0", "1", 3}},            // the range itself
        {Request("", "300"), {"1e-3", "1e3", 9}},       // nothing
        {Request("", "300"), {"5", "5", 2}},           {no_data, {"1e-3", "1e3", 9}},
    };
    for (const Case& c : cases) {
        const auto met = Sweep(Table(), c.request, c.range, [](const SweepRow&) {});
        const auto checked = Check_sweep(Table(), c.request, c.range);
        ASSERT_EQ(checked.has_value(), met.has_value()) << c.range.from << ':' << c.range.to;
        if (met) {
            EXPECT_EQ(checked->box, met->box);
            EXPECT_EQ(checked->message.text, met->message.text);
        }
    }
}

namespace {

// Takes `room` bytes, then refuses every write, counting them.
class FullBuffer : public std::streambuf {
  public:
    explicit FullBuffer(std::streamsize room) : room_(room) {}
    int refused = 0;

  protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        if (n <= room_) {
            room_ -= n;
            return n;
        }
        ++refused;
        return 0;
    }
    int_type overflow(int_type c) override {
        return xsputn(nullptr, 1) == 1 ? c : traits_type::eof();
    }

  private:
    std::streamsize room_;
};

}  // namespace

TEST(Sweep, CsvStopsAtTheFirstWriteRefused) {
    for (const std::streamsize room : {0, 1000, 200000}) {
        FullBuffer full(room);
        std::ostream out(&full);
        const auto rejected =
            Sweep_csv(Table(), Request("", "300", "0.01"), {"1e-3", "1e3", 1000000000000LL}, out);
        EXPECT_FALSE(rejected);
        EXPECT_TRUE(out.bad()) << room;
        EXPECT_EQ(full.refused, 1) << room;
    }
}

// The pressure text is "%.6g"'s text in the C locale, where the sixth digit rounds, where the
// form changes to the exponent one and at the ends of the double range.
TEST(Sweep, PressureTextIsThatOfPrintfG6) {
    std::vector<double> values = {1e-6,     1e6,      0.0001,  9.99999e-05, 9.999995e-05,
                                  999999.5, 999999.4, 100000,  123456.5,    0.1234565,
                                  1e-300,   5e-324,   1.7e308, 133.322,     101325};
    for (int k = -7; k <= 7; ++k) {  // the doubles around halfway points of the sixth digit
        for (long long d = 100000; d < 1000000; d += 997) {
            const double h = (static_cast<double>(d) + 0.5) * std::pow(10.0, k - 5);
            values.push_back(std::nextafter(h, 0.0));
            values.push_back(h);
            values.push_back(std::nextafter(h, 1e300));
        }
    }
    for (double v : values) {
        char mine[kPressureTextMax];
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.6g", v);
        EXPECT_EQ(std::string(mine, Pressure_text_to(mine, v)), printed) << v;
    }
}

// A row's pressure is the float (and the double) its text reads as, whether it is worked out from
// the text's digits (an exponent of ten up to 10 either way) or read: the texts of the doubles next
// to the halfway points between floats, in every decade the ranges reach, and the forms of "%.6g".
TEST(Sweep, PressureValueIsWhatItsTextReadsAs) {
    std::vector<double> values = {1e-6,  1e6,  0.0001,  9.99999e-05, 999999, 100000,
                                  1e-20, 3e25, 133.322, 101325,      1e11,   1.5e-12};
    for (int k = -12; k <= 12; ++k) {
        for (long long d = 100000; d < 1000000; d += 1009) {
            const double p = static_cast<double>(d) * std::pow(10.0, k - 5);
            values.push_back(p);
            // The float halfway points near p: a text that lands on one rounds to even.
            const float f = static_cast<float>(p);
            values.push_back((static_cast<double>(f) + std::nextafter(f, 1e30f)) / 2);
        }
    }
    for (double v : values) {
        char text[kPressureTextMax];
        const std::string_view t(text, static_cast<size_t>(Pressure_text_to(text, v) - text));
        const float expected = Parse_float(t).value;
        EXPECT_EQ(Pressure_text_values(t).value, expected) << t;
        EXPECT_EQ(Pressure_text_values(t).number, Parse_double(t).value) << t;
    }
    // Texts whose six digits are a float's halfway point exactly: 2^24 + 1 and its neighbours.
    for (const char* t : {"1.67772e+07", "16777.3", "0.167772", "8.38861e+06", "1.00000e-10"}) {
        EXPECT_EQ(Pressure_text_values(t).value, Parse_float(t).value) << t;
        EXPECT_EQ(Pressure_text_values(t).number, Parse_double(t).value) << t;
    }
}

// The pressures step in double between the natural logarithms of the ends' float values, the
// logarithms themselves taken in float; each printed as "%.6g". Worked out apart from the
// program in that precision, these rows print otherwise when the logarithms are taken in
// double, when a step is rounded to float, or when the pressure itself is.
TEST(Sweep, PressuresStepBetweenTheFloatLogarithmsOfTheEnds) {
    struct Case {
        SweepRange range;
        size_t row;
        const char* text;
    };
    const Case cases[] = {
        {{"1e-3", "1e3", 101}, 13, "0.0060256"},  // 0.00602559 with float steps
        {{"1e-3", "1e3", 101}, 97, "660.694"},    // 660.693 with double logarithms
        {{"1", "1000", 101}, 81, "269.154"},      // 269.153 with double logarithms
        {{"1", "1000", 101}, 94, "660.694"},      // 660.693 as a float pressure
        {{"1", "1000", 9}, 7, "421.697"},         // 421.696 with float steps
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        Sweep(Table(), Request("", "300"), c.range,
              [&](const SweepRow& r) { texts.push_back(r.pressure_text); });
        ASSERT_GT(texts.size(), c.row);
        EXPECT_EQ(texts[c.row], c.text)
            << c.range.from << ':' << c.range.to << ':' << c.range.count;
    }
}
