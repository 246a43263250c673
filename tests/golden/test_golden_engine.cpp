// Every golden calculation through the engine's public steps, compared bit for bit.
#include <cstdio>

#include "engine/messages.h"
#include "engine/physics/conditions.h"
#include "engine/physics/kinetics.h"
#include "engine/text/display_format.h"
#include "golden_table.h"

using namespace velmora;

namespace {

// Comparing bits as text is stricter than comparing floats: 0.0 and -0.0 differ, and a NaN equals
// itself when its bits agree. The eight padded lower-case digits are the form of the table's own
// bits, so 1.0f reads 3f800000.
std::string Hex(float f) {
    char t[16];
    std::snprintf(t, sizeof t, "%08x", golden::Bits(f));
    return t;
}

}  // namespace

TEST(GoldenEngine, EveryCalculationMatchesTheReferenceBitForBit) {
    const std::vector<golden::CalcCase> cases = golden::Calc_cases();
    ASSERT_GT(cases.size(), 200u);
    for (const golden::CalcCase& c : cases) {
        SCOPED_TRACE(c.name);
        CndtInput input;
        input.text = {c.text[0], c.text[1], c.text[2]};
        input.enabled = {true, true, c.knudsen};
        const std::optional<Refusal> refused =
            Check_cndt(input, static_cast<std::int16_t>(c.unit_tmp));
        // The stage names the step at which a refused case must stop. Each earlier step has to
        // succeed first, and after the expected refusal there is nothing left to compute.
        if (c.stage == "check") {
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->message.title, c.title);
            EXPECT_EQ(refused->message.text, c.message);
            EXPECT_EQ(refused->box, c.box);
            continue;
        }
        ASSERT_FALSE(refused) << refused->message.text;
        const auto cond = To_condition(input, static_cast<std::int16_t>(c.unit_prs),
                                       static_cast<std::int16_t>(c.unit_tmp), c.knudsen);
        if (c.stage == "convert") {
            ASSERT_FALSE(cond.ok());
            EXPECT_EQ(cond.failure().description, c.message);
            continue;
        }
        ASSERT_TRUE(cond.ok()) << cond.failure().description;
        // A case refused later, in the calculation itself, still has to convert, but its converted
        // values are not compared.
        if (c.ok) {
            EXPECT_EQ(Hex(cond.value().Cndt_prs), Hex(c.cndt[0]));
            EXPECT_EQ(Hex(cond.value().Cndt_tmp), Hex(c.cndt[1]));
            if (c.knudsen) {
                EXPECT_EQ(Hex(cond.value().Cndt_lng), Hex(c.cndt[2]));
            }
        }
        GasTable table;
        for (std::size_t i = 0; i < c.gases.size(); ++i) table.records[i] = c.gases[i];
        table.Gas_count = static_cast<std::int16_t>(c.gases.size());
        const auto r = Calc_rslt(table, 0, static_cast<std::int16_t>(c.gas_b), cond.value(),
                                 c.knudsen, c.diffusion);
        // What is left is refused by the calculation, and the title tells the two kinds apart. For
        // missing molecular data only the kind is compared; an arithmetic failure must also carry
        // the reference's description.
        if (!c.ok) {
            ASSERT_FALSE(r.ok());
            if (c.title == msg::kTitleRead) {
                EXPECT_EQ(r.failure().kind, Failure::Kind::NoMolecularData);
            } else {
                EXPECT_EQ(r.failure().kind, Failure::Kind::Arithmetic);
                EXPECT_EQ(r.failure().description, c.message);
            }
            continue;
        }
        ASSERT_TRUE(r.ok()) << r.failure().description;
        for (int i = 0; i < 7; ++i) {
            // A "-" marks a result the reference gives no value for; neither its bits nor its text
            // is compared.
            if (c.bits[i] == "-") continue;
            const float v = r.value().result.At(i);
            EXPECT_EQ(Hex(v), c.bits[i]) << "result " << i;
            EXPECT_EQ(Format_result(v), c.shown[i]) << "result " << i;
        }
        // The regime exists exactly when the Knudsen number was asked for. The caption is compared
        // either way, so the table also holds what is shown without one.
        EXPECT_EQ(r.value().regime.has_value(), c.knudsen);
        EXPECT_EQ(Regime_caption(r.value().regime), c.regime);
        if (c.diffusion) {
            EXPECT_EQ(Diffusion_caption(0, static_cast<std::int16_t>(c.gas_b)),
                      c.diffusion_caption);
        }
    }
}

// The cases are given as bit patterns, so no decimal parsing comes between the table and the value
// being formatted.
TEST(GoldenEngine, DisplayFormatRoundsTheExactBinaryValue) {
    const std::vector<golden::FormatCase> cases = golden::Format_cases();
    ASSERT_GT(cases.size(), 40u);
    for (const golden::FormatCase& c : cases) {
        float f;
        // Copying the bytes keeps the pattern as it is, where a cast would convert the integer's
        // value to a float.
        std::memcpy(&f, &c.bits, sizeof f);
        EXPECT_EQ(Format_result(f), c.shown) << std::hex << c.bits;
    }
}
