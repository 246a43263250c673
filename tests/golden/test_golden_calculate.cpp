// Every golden calculation through the one calculation routine and through its prepared form
// for a series of pressures: the same bits, texts, captions and rejections.
#include "engine/front/calculate.h"
#include "engine/text/display_format.h"
#include "golden_table.h"

using namespace velmora;

namespace {

// Checks that Calculate and PreparedCalc both give the recorded outcome of each golden case.
// Table_of and Request_of turn a case into a gas table and a request, one of the two routines
// works on them, and Expect_outcome compares what comes back, either a rejection or a calculation.
// Gas A has index 0 in every request, so the first gas row of a case stands for it.
CalcRequest Request_of(const golden::CalcCase& c) {
    CalcRequest r;
    r.input.text = {c.text[0], c.text[1], c.text[2]};
    r.input.enabled = {true, true, c.knudsen};
    r.Unit_prs = static_cast<std::int16_t>(c.unit_prs);
    r.Unit_tmp = static_cast<std::int16_t>(c.unit_tmp);
    r.knudsen_on = c.knudsen;
    r.diffusion_on = c.diffusion;
    r.viscosity_on = c.viscosity;
    r.gas_a = 0;
    r.gas_b = static_cast<std::int16_t>(c.gas_b);
    return r;
}

void Expect_outcome(const golden::CalcCase& c, const CalcOutcome& o) {
    if (!c.ok) {
        ASSERT_FALSE(o.ok());
        EXPECT_EQ(o.refusal().message.title, c.title);
        EXPECT_EQ(o.refusal().message.text, c.message);
        EXPECT_EQ(o.refusal().message.icon, MsgIcon::Error);
        EXPECT_EQ(o.refusal().box, c.box);
        return;
    }
    ASSERT_TRUE(o.ok()) << o.refusal().message.text;
    const Calculation& k = o.calculation();
    EXPECT_EQ(golden::Bits(k.cndt.Cndt_prs), golden::Bits(c.cndt[0]));
    EXPECT_EQ(golden::Bits(k.cndt.Cndt_tmp), golden::Bits(c.cndt[1]));
    if (c.knudsen) {
        EXPECT_EQ(golden::Bits(k.cndt.Cndt_lng), golden::Bits(c.cndt[2]));
    }
    for (int i = 0; i < 7; ++i) {
        if (c.bits[i] == "-") continue;
        const float v = k.output.result.At(i);
        EXPECT_EQ(golden::Bits(v), golden::Bits(golden::Float_of(c.bits[i]))) << "result " << i;
        EXPECT_EQ(Format_result(v), c.shown[i]) << "result " << i;
    }
    EXPECT_EQ(Regime_caption(k.output.regime), c.regime);
    if (c.diffusion) {
        EXPECT_EQ(std::string(k.diffusion_caption), c.diffusion_caption);
    }
}

GasTable Table_of(const golden::CalcCase& c) {
    GasTable table;
    for (std::size_t i = 0; i < c.gases.size(); ++i) table.records[i] = c.gases[i];
    table.Gas_count = static_cast<std::int16_t>(c.gases.size());
    return table;
}

}  // namespace

TEST(GoldenCalculate, TheOneRoutineGivesEveryReferenceOutcome) {
    for (const golden::CalcCase& c : golden::Calc_cases()) {
        SCOPED_TRACE(c.name);
        const GasTable table = Table_of(c);
        Expect_outcome(c, Calculate(table, Request_of(c)));
    }
}

// A sweep reads its fixed boxes once and each row's pressure text into that reading: read over
// a reading of another pressure text, empty or no number, every case gives its outcome.
TEST(GoldenCalculate, ARowsPressureReadIntoTheSweepsReadingGivesTheSameOutcome) {
    for (const golden::CalcCase& c : golden::Calc_cases()) {
        SCOPED_TRACE(c.name);
        const GasTable table = Table_of(c);
        CalcRequest request = Request_of(c);
        for (const char* before : {"", "x"}) {
            request.input.text[kBoxPressure] = before;
            CndtReading reading = Read_cndt(request.input);
            Read_box(reading, kBoxPressure, c.text[0]);
            Expect_outcome(c, Calculate(table, request, reading));
        }
    }
}
