/*
 * Checks how Calc_vis_dia picks a model from the data a gas row holds and derives viscosity and
 * effective diameter from it. A row without usable data comes back as a failed result, while
 * nonsensical numbers throw ArithmeticError, so Ok and Arithmetic_failure wrap the two ways of
 * calling it. Gas_row takes molar mass, sigma, epsilon/k, reference temperature, reference
 * viscosity and hard-sphere diameter, with 0 for no data. The Lennard-Jones viscosity outlives a
 * call, so the order of calls in the last test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/messages.h"
#include "engine/physics/models.h"
#include "tests/support/gas_rows.h"

using namespace velmora;

namespace {

using test::Gas_row;

// On a failed result the test is marked as failed and goes on with a zeroed VisDia, since there is
// no value to read. An ArithmeticError is not caught here and ends the test.
VisDia Ok(const GasRecord& g, float T, bool want = true) {
    const auto r = Calc_vis_dia(g, T, want);
    EXPECT_TRUE(r.ok());
    return r.ok() ? r.value() : VisDia{};
}

// Turns the three possible outcomes into one text, so that a call that succeeds, or fails for want
// of data, shows up as a mismatch with the expected message.
std::string Arithmetic_failure(const GasRecord& g, float T) {
    try {
        const auto r = Calc_vis_dia(g, T, true);
        return r.ok() ? "no failure" : "no molecular data";
    } catch (const ArithmeticError& e) {
        return e.what();
    }
}

}  // namespace

TEST(Models, EachModelGivesItsViscosityAndDiameterAtItsTemperature) {
    const VisDia lj = Ok(Gas_row(28, 3.8f, 70, 0, 0, 0), 300);
    EXPECT_NEAR(lj.mu, 1.77e-5, 0.005e-5);
    EXPECT_NEAR(lj.d_eff, 3.71e-10, 0.005e-10);

    const VisDia hs = Ok(Gas_row(28, 0, 0, 0, 0, 3.7f), 300);
    EXPECT_NEAR(hs.mu, 1.79e-5, 0.005e-5);
    // The diameter is given in angstroms. Exact equality holds only if the product with 1e-10f is
    // formed in double and rounded to float once.
    EXPECT_EQ(hs.d_eff, static_cast<float>(3.7f * static_cast<double>(1e-10f)));

    const VisDia ref = Ok(Gas_row(28, 0, 0, 300, 1.8e-5f, 0), 1200);
    // sqrt(1200 / 300) is 2, and doubling a float is exact, so no tolerance is needed.
    EXPECT_EQ(ref.mu, static_cast<float>(2.0 * static_cast<double>(1.8e-5f)));
    EXPECT_EQ(Ok(Gas_row(28, 0, 0, 300, 1.8e-5f, 0), 300).mu, 1.8e-5f) << "at T0 mu is mu0 exactly";
}

TEST(Models, PrecedenceTakesTheFirstModelWithData) {
    const GasRecord all = Gas_row(28, 3.8f, 70, 300, 1.8e-5f, 3.7f);
    const VisDia a = Ok(all, 300);
    const VisDia lj = Ok(Gas_row(28, 3.8f, 70, 0, 0, 0), 300);
    EXPECT_EQ(a.mu, lj.mu);
    EXPECT_EQ(a.d_eff, lj.d_eff);
    EXPECT_EQ(Model_of(all), Model::LennardJones);

    // Half a Lennard-Jones pair falls through to the reference viscosity.
    EXPECT_EQ(Model_of(Gas_row(28, 3.8f, 0, 300, 1.8e-5f, 0)), Model::ReferenceViscosity);
    EXPECT_EQ(Ok(Gas_row(28, 3.8f, 0, 300, 1.8e-5f, 0), 300).mu, 1.8e-5f);
    // A reference temperature without a reference viscosity is half a pair too, and falls through
    // to the hard sphere.
    EXPECT_EQ(Model_of(Gas_row(28, 0, 0, 300, 0, 3.7f)), Model::HardSphere);
    EXPECT_EQ(Model_of(Gas_row(28, 0, 0, 0, 0, -1e-30f)), Model::HardSphere) << "negative counts";
    EXPECT_EQ(Model_of(Gas_row(28, 0, 0, 0, 0, 0)), Model::None);
}

TEST(Models, DiameterFollowsTemperatureExceptForHardSpheres) {
    const GasRecord hs = Gas_row(28, 0, 0, 0, 0, 3.7f);
    EXPECT_EQ(Ok(hs, 300).d_eff, Ok(hs, 1200).d_eff);
    EXPECT_NEAR(Ok(hs, 1200).mu / Ok(hs, 300).mu, 2.0, 1e-6);
    EXPECT_NEAR(Ok(hs, 300).d_eff, 3.7e-10, 1e-16);
    // The equivalent diameter of the hard-sphere viscosity is the diameter again.
    const VisDia back = Ok(Gas_row(28, 0, 0, 300, Ok(hs, 300).mu, 0), 300);
    // The viscosity computed at 300 K goes in as the reference value at 300 K, so the diameter is
    // recovered through two formulas and their float roundings; hence a tolerance ten times wider
    // than for the direct diameter above.
    EXPECT_NEAR(back.d_eff, 3.7e-10, 1e-15);

    const GasRecord lj = Gas_row(28, 3.8f, 70, 0, 0, 0);
    EXPECT_NE(Ok(lj, 300).d_eff, Ok(lj, 1000).d_eff);
    // mu0 sqrt(T/T0) grows exactly as the hard-sphere viscosity does, so the reference model's
    // diameter, though derived from mu(T), comes out the same at every temperature.
    const GasRecord ref = Gas_row(28, 0, 0, 273.15f, 1.66e-5f, 0);
    EXPECT_NEAR(Ok(ref, 300).d_eff, Ok(ref, 1000).d_eff, 1e-6 * Ok(ref, 300).d_eff);
}

TEST(Models, HardSphereSkipsTheViscosityWhenNotWanted) {
    // With the last argument false the viscosity stays 0 but the diameter is still delivered, as
    // it needs neither temperature nor molar mass.
    const VisDia d = Ok(Gas_row(28, 0, 0, 0, 0, 3.7f), 300, false);
    EXPECT_EQ(d.mu, 0.0f);
    EXPECT_GT(d.d_eff, 0.0f);
    // The viscosity's failure cannot happen when it is not evaluated.
    GasRecord text_mass = Gas_row(28, 0, 0, 0, 0, 3.7f);
    text_mass.Mol_wt = MolarMass::Of_text("abc");
    EXPECT_TRUE(Calc_vis_dia(text_mass, 300, false).ok());
}

TEST(Models, FailuresOfNonsensicalRows) {
    EXPECT_FALSE(Calc_vis_dia(Gas_row(28, 0, 0, 0, 0, 0), 300, true).ok());
    EXPECT_EQ(Calc_vis_dia(Gas_row(28, 0, 0, 0, 0, 0), 300, true).failure().kind,
              Failure::Kind::NoMolecularData);

    struct Case {
        GasRecord row;
        const char* description;
    };
    GasRecord text_mass = Gas_row(0, 3.8f, 70, 0, 0, 0);
    text_mass.Mol_wt = MolarMass::Of_text("abc");
    // The signs reach different steps. A reference temperature of -300 makes T/T0 equal to -1
    // under the root; a negative reference viscosity passes that step, the ratio being 1, and
    // fails in the root for the diameter. The diameter 1e-30 overflows because viscosity goes with
    // 1/d²: scaled from 1.79e-5 at 3.7, it would be about 2e56, far above the float limit of
    // 3.4e38.
    const Case cases[] = {
        {Gas_row(28, 3.8f, -70, 0, 0, 0), msg::kPowerOfNegative},
        {Gas_row(28, 0, 0, -300, 1.8e-5f, 0), msg::kRootOfNegative},
        {Gas_row(28, 0, 0, 300, -1.8e-5f, 0), msg::kRootOfNegative},
        {Gas_row(-28, 3.8f, 70, 0, 0, 0), msg::kRootOfNegative},
        {Gas_row(28, 0, 0, 0, 0, 1e-30f), msg::kOverflow},
        {text_mass, msg::kMolarMassNotNumber},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Arithmetic_failure(c.row, 300), c.description);
    }
}

TEST(Models, MolarMassTextThatIsANumberIsUsed) {
    GasRecord g = Gas_row(0, 3.8f, 70, 0, 0, 0);
    g.Mol_wt = MolarMass::Of_text(" 28 ");
    // Blanks around the number are accepted, and the result must equal that of the numeric mass
    // bit for bit.
    EXPECT_EQ(Ok(g, 300).mu, Ok(Gas_row(28, 3.8f, 70, 0, 0, 0), 300).mu);
}

// The Lennard-Jones viscosity is kept from one call to the next at the same gas and
// temperature: a change of any one of sigma, epsilon/k, the molar mass or the temperature, and a
// failure between two calls, must give the viscosity computed afresh.
TEST(Models, TheKeptViscosityIsAlwaysThatOfTheGasAndTemperatureAsked) {
    struct Step {
        GasRecord row;
        float T;
    };
    // After the repeated first step, sigma, epsilon/k, mass and temperature change one at a time,
    // so a comparison that left out any one of them would return the previous step's viscosity.
    // The later returns to the first row check that an older value is not mixed up with the
    // latest.
    const Step steps[] = {
        {Gas_row(28, 3.8f, 70, 0, 0, 0), 300}, {Gas_row(28, 3.8f, 70, 0, 0, 0), 300},
        {Gas_row(28, 3.9f, 70, 0, 0, 0), 300}, {Gas_row(28, 3.9f, 71, 0, 0, 0), 300},
        {Gas_row(32, 3.9f, 71, 0, 0, 0), 300}, {Gas_row(32, 3.9f, 71, 0, 0, 0), 301},
        {Gas_row(28, 3.8f, 70, 0, 0, 0), 300}, {Gas_row(28, 3.8f, 70, 0, 0, 0), 1e-3f},
        {Gas_row(28, 3.8f, 70, 0, 0, 0), 300},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(Ok(s.row, s.T).mu, Calc_vis_lj(s.row, s.T)) << s.row.Lj_sigma << " " << s.T;
    }
    const GasRecord good = Gas_row(28, 3.8f, 70, 0, 0, 0);
    const GasRecord bad = Gas_row(28, 3.8f, -70, 0, 0, 0);
    // The bad row differs from the good one only in the sign of epsilon/k and follows a success at
    // the same temperature. It must fail and not be answered with the kept value, and the good
    // call after it must not pick up anything the failure left behind.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Arithmetic_failure(bad, 300), msg::kPowerOfNegative);
        EXPECT_EQ(Ok(good, 300).mu, Calc_vis_lj(good, 300));
    }
}
