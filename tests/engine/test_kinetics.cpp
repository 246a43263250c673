/*
 * Feeds small gas tables built in memory to Calc_rslt and checks what comes back: the seven
 * results, the flow regime, or the kind and text of a failure. Row makes one gas and Table stores
 * the rows in order, so the two numbers passed after the table pick gases by position. The first
 * flag asks for the Knudsen number, on which the regime depends; the second asks for the diffusion
 * coefficient, which is what brings the second gas in.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/messages.h"
#include "engine/physics/kinetics.h"
#include "engine/text/display_format.h"

using namespace velmora;

namespace {

// A zero sigma, epsilon/k or diameter means no data, so the arguments decide the model: sigma and
// epsk together give a Lennard-Jones gas, d without them a hard sphere.
GasRecord Row(const char* name, double M, float sigma, float epsk, float d = 0) {
    GasRecord g;
    g.Gas_name = name;
    g.Mol_wt = MolarMass::Of_number(M);
    g.Lj_sigma = sigma;
    g.Lj_epsk = epsk;
    g.Hs_dia = d;
    return g;
}

// The position in the list becomes the gas number that Calc_rslt is given.
GasTable Table(std::initializer_list<GasRecord> rows) {
    GasTable t;
    for (const auto& r : rows) t.records[t.Gas_count++] = r;
    return t;
}

// Pressure in Pa, temperature in K, length in m; the pressure is the float nearest to 133.322.
// With a mean free path of 4.9794e-5 m, the length 0.01 gives a Knudsen number of 4.9794e-3, below
// the 0.01 where slip flow begins.
const CalcCondition kOneTorr{133.32200622558594f, 300.0f, 0.01f};

}  // namespace

TEST(CalcRslt, LennardJonesGasAtOneTorrWithEveryItemShowsItsSevenTexts) {
    const GasTable t = Table({Row("N2", 28.0, 3.8f, 70.0f)});
    const auto r = Calc_rslt(t, 0, 0, kOneTorr, true, true);
    ASSERT_TRUE(r.ok());
    const char* expected[] = {"4.9794E-05", "1.0455E-07", "4.7629E+02", "9.5651E+06",
                              "4.9794E-03", "1.7747E-05", "1.4230E-02"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Format_result(r.value().result.At(i)), expected[i]) << i;
    EXPECT_EQ(r.value().regime, FlowRegime::Continuum);
}

TEST(CalcRslt, MutualDiffusionWithAHardSphereGasAndTheTransitionRegime) {
    const GasTable t = Table({Row("A", 28.0, 3.8f, 70.0f), Row("He-like", 4.0, 0, 0, 2.6f)});
    CalcCondition c = kOneTorr;
    // A length a hundred times shorter lifts the Knudsen number to 4.9794e-5 / 1e-4, about 0.50,
    // well inside the transition range from 0.1 to 10.
    c.Cndt_lng = 1e-4f;
    const auto r = Calc_rslt(t, 0, 1, c, true, true);
    ASSERT_TRUE(r.ok());
    const CalcResult& x = r.value().result;
    EXPECT_NEAR(x.Rslt_kn, 0.50, 0.005);
    EXPECT_EQ(r.value().regime, FlowRegime::Transition);
    EXPECT_NEAR(x.Rslt_dif, 3.94e-2, 0.005e-2);
    EXPECT_NEAR(x.Rslt_mspd, 476, 0.5);
    // Mean free time and collision frequency are reciprocal only up to rounding.
    EXPECT_NEAR(static_cast<double>(x.Rslt_mft) * x.Rslt_colfrq, 1.0, 1e-6);
    EXPECT_EQ(std::string(Diffusion_caption(0, 1)), "相互拡散係数：");
    EXPECT_EQ(std::string(Diffusion_caption(1, 1)), "自己拡散係数：");
}

TEST(CalcRslt, IdenticalRowsGiveMutualDiffusionCloseToSelfDiffusion) {
    const GasTable t = Table({Row("A", 28.0, 3.8f, 70.0f), Row("B", 28.0, 3.8f, 70.0f)});
    const auto self = Calc_rslt(t, 0, 0, kOneTorr, false, true);
    const auto mutual = Calc_rslt(t, 0, 1, kOneTorr, false, true);
    ASSERT_TRUE(self.ok() && mutual.ok());
    // Two positions with equal data still take the mutual route, so the results agree up to
    // rounding and not bit for bit: 1e-8 is about ten float steps at 1.4e-2.
    EXPECT_NEAR(mutual.value().result.Rslt_dif, self.value().result.Rslt_dif, 1e-8);
    EXPECT_FALSE(self.value().regime.has_value()) << "no regime without the Knudsen item";
}

TEST(CalcRslt, GasBWithoutDataFailsOnlyForAMutualDiffusion) {
    const GasTable t = Table({Row("A", 28.0, 3.8f, 70.0f), Row("empty", 4.0, 0, 0)});
    EXPECT_TRUE(Calc_rslt(t, 0, 1, kOneTorr, true, false).ok());
    EXPECT_TRUE(Calc_rslt(t, 0, 0, kOneTorr, true, true).ok());
    const auto r = Calc_rslt(t, 0, 1, kOneTorr, true, true);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure().kind, Failure::Kind::NoMolecularData);
    // The first gas needs data even with both optional items switched off.
    EXPECT_EQ(Calc_rslt(t, 1, 1, kOneTorr, false, false).failure().kind,
              Failure::Kind::NoMolecularData);
}

TEST(CalcRslt, ArithmeticFailures) {
    struct Case {
        GasTable table;
        std::int16_t b;
        const char* description;
    };
    GasRecord text_mass = Row("T", 0, 3.8f, 70.0f);
    text_mass.Mol_wt = MolarMass::Of_text("heavy");
    // In the third case the masses 4 and -4 cancel when the pair is combined, though the first gas
    // alone is computable. In the last, 300 / -70 is a negative reduced temperature, which cannot
    // be raised to a fractional power.
    const Case cases[] = {
        // A molar mass of 0 fails before the model is chosen, even without molecular data.
        {Table({Row("zero", 0.0, 0, 0)}), 0, msg::kDivisionByZero},
        {Table({text_mass}), 0, msg::kMolarMassNotNumber},
        {Table({Row("A", 4.0, 0, 0, 2.6f), Row("B", -4.0, 0, 0, 2.6f)}), 1, msg::kDivisionByZero},
        {Table({Row("A", 28.0, 3.8f, -70.0f)}), 0, msg::kPowerOfNegative},
    };
    for (const auto& c : cases) {
        // Calc_rslt hands arithmetic errors back as a Failure, where Calc_vis_dia throws them.
        const auto r = Calc_rslt(c.table, 0, c.b, kOneTorr, false, true);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.failure().kind, Failure::Kind::Arithmetic);
        EXPECT_EQ(r.failure().description, c.description);
    }
}

TEST(FlowRegime, BoundsAreThe32BitValues) {
    struct Case {
        float kn;
        FlowRegime regime;
    };
    // A bound belongs to the regime above it, so each is tried with the float just below. The
    // 32-bit comparison matters at 0.01f, which is about 0.0099999998: against the double 0.01 it
    // would still count as continuum.
    const Case cases[] = {
        {0.0f, FlowRegime::Continuum},      {std::nextafter(0.01f, 0.0f), FlowRegime::Continuum},
        {0.01f, FlowRegime::Slip},          {std::nextafter(0.1f, 0.0f), FlowRegime::Slip},
        {0.1f, FlowRegime::Transition},     {std::nextafter(10.0f, 0.0f), FlowRegime::Transition},
        {10.0f, FlowRegime::FreeMolecular}, {1e30f, FlowRegime::FreeMolecular},
    };
    for (const auto& c : cases) EXPECT_EQ(Flow_regime(c.kn), c.regime) << c.kn;
    EXPECT_STREQ(Regime_caption(FlowRegime::FreeMolecular), "流れの領域 - 自由分子流");
    EXPECT_STREQ(Regime_caption(std::nullopt), "流れの領域 -");
}
