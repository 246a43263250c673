/*
 * Exercises how the three condition texts (pressure, temperature, length) are checked and then
 * converted to SI. Check_cndt returns an optional refusal, so an empty result means the input is
 * accepted; To_condition returns either the floats in pascals, kelvin and metres or a failure. The
 * table test fixes which box is blamed and with which message, and the later tests fix the exact
 * converted values. Pressure units are indexed 0 to 2 and temperature units 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/messages.h"
#include "engine/physics/conditions.h"

using namespace velmora;

namespace {

// The length text is stored even when its box is off, so a case can show that a disabled box's
// content is ignored.
CndtInput Input(const char* p, const char* t, const char* l, bool length_on = true) {
    CndtInput in;
    in.text = {p, t, l};
    in.enabled = {true, true, length_on};
    return in;
}

}  // namespace

TEST(CheckCndt, RangesMessagesAndTheBoxReported) {
    struct Case {
        const char* p;
        const char* t;
        const char* l;
        bool length_on;
        // 0 reads the temperature as kelvin, 1 as degrees Celsius; the lower bound depends on it,
        // so "-10" is refused under 0 and accepted under 1.
        std::int16_t unit_tmp;
        bool ok;
        int box;
        const char* title;
        const char* message;
    };
    const Case cases[] = {
        {"1e-6", "300", "1", true, 0, true, 0, "", ""},
        {"9.9e-7", "300", "1", true, 0, false, 0, msg::kTitleInput, msg::kOutOfRange},
        {"1e6", "1e6", "1e6", true, 0, true, 0, "", ""},
        {"1.1e6", "300", "1", true, 0, false, 0, msg::kTitleInput, msg::kOutOfRange},
        {"1", "-273.1499", "1", true, 1, true, 0, "", ""},
        {"1", "-273.15", "1", true, 1, false, 1, msg::kTitleInput, msg::kOutOfRange},
        {"1", "0.0001", "1", true, 0, true, 0, "", ""},
        {"1", "0", "1", true, 0, false, 1, msg::kTitleInput, msg::kOutOfRange},
        {"1", "-10", "1", true, 0, false, 1, msg::kTitleInput, msg::kOutOfRange},
        {"1", "-10", "1", true, 1, true, 0, "", ""},
        {"1", "300", "1e-9", true, 0, true, 0, "", ""},
        {"1", "300", "0", true, 0, false, 2, msg::kTitleInput, msg::kOutOfRange},
        // An empty pressure is reported first, whatever the later boxes hold.
        {"", "x", "", true, 0, false, 0, msg::kTitleInput, msg::kEnterValue},
        {" ", "300", "1", true, 0, false, 0, msg::kTitleInput, msg::kEnterNumber},
        {"1", "abc", "1", true, 0, false, 1, msg::kTitleInput, msg::kEnterNumber},
        {"1", "300", "", true, 0, false, 2, msg::kTitleInput, msg::kEnterValue},
        // A disabled length box is not looked at.
        {"1", "300", "junk", false, 0, true, 0, "", ""},
        // Beyond the float range is a failure, not a range message.
        {"1e39", "300", "1", true, 0, false, 0, msg::kTitleError, msg::kOverflow},
        {"1", "300", "-1e40", true, 0, false, 2, msg::kTitleError, msg::kOverflow},
        // A temperature unit outside its table fails before any box, on the pressure box.
        {"", "", "", true, 2, false, 0, msg::kTitleError, msg::kIndexOutOfRange},
        {"1", "300", "1", true, -1, false, 0, msg::kTitleError, msg::kIndexOutOfRange},
    };
    for (const auto& c : cases) {
        const std::optional<Refusal> r = Check_cndt(Input(c.p, c.t, c.l, c.length_on), c.unit_tmp);
        SCOPED_TRACE(std::string(c.p) + " | " + c.t + " | " + c.l);
        EXPECT_EQ(!r, c.ok);
        // EXPECT_EQ does not stop the test, so r is tested again before it is dereferenced.
        if (!c.ok && r) {
            EXPECT_EQ(r->box, c.box);
            EXPECT_EQ(r->message.title, c.title);
            EXPECT_EQ(r->message.text, c.message);
            EXPECT_EQ(r->message.icon, MsgIcon::Error);
        }
    }
}

TEST(CheckCndt, OneMillionAtmospheresPassesTheCheck) {
    // True here means refused: the empty length box is enabled. The next line turns that box off
    // and the same texts pass.
    EXPECT_TRUE(Check_cndt(Input("1e6", "300", ""), 0)) << "an empty length box in use";
    EXPECT_FALSE(Check_cndt(Input("1e6", "300", "", false), 0));
    const auto c = To_condition(Input("1e6", "300", "", false), 2, 0, false);
    ASSERT_TRUE(c.ok());
    // 1e6 atm times 101325 Pa. The upper bound applies to the number as typed, not to the pascals.
    EXPECT_EQ(c.value().Cndt_prs, 1.01325e11f);
}

TEST(ToCondition, ConvertsIntoSiWithOneRoundingEach) {
    auto c = To_condition(Input("1", "25", "0.01"), 1, 1, true);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.value().Cndt_prs, 133.32200622558594);
    EXPECT_EQ(c.value().Cndt_tmp, static_cast<float>(25.0 + 273.1499938964844));
    EXPECT_EQ(c.value().Cndt_lng, 0.01f);

    // The accepted -273.1499 degrees Celsius lies below the smallest kelvin value accepted.
    c = To_condition(Input("1", "-273.1499", ""), 0, 1, false);
    ASSERT_TRUE(c.ok());
    // The text is rounded to a float before the offset is added. Floats near 273 lie 2^-15 apart,
    // and the one nearest -273.1499 is three steps from the offset 273.1499938964844, giving 3 x
    // 2^-15 = 9.155e-5 rather than 1e-4.
    EXPECT_NEAR(c.value().Cndt_tmp, 9.16e-5, 0.01e-5);
    EXPECT_LT(c.value().Cndt_tmp, 0.0001f);
    EXPECT_EQ(c.value().Cndt_lng, 0.0f) << "length is not read with the Knudsen item off";
}

TEST(ToCondition, PressureUnitOutsideItsTableIsAFailure) {
    // Index 3 is the first past the pressure units; the failure comes back in the result and is
    // not thrown.
    const auto c = To_condition(Input("1", "300", ""), 3, 0, false);
    ASSERT_FALSE(c.ok());
    EXPECT_EQ(c.failure().kind, Failure::Kind::Arithmetic);
    EXPECT_EQ(c.failure().description, msg::kIndexOutOfRange);
}
