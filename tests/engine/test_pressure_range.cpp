// The one check of a pressure range that the plot and velmora-calc --sweep make.
#include <gtest/gtest.h>

#include <string>

#include "engine/front/pressure_range.h"
#include "engine/messages.h"

namespace velmora {
namespace {

// Holds the range check to its answers: a good range is let through, a bad one is refused with a
// box number, a title, a text and an icon. The tables feed Check_pressure_range, which takes both
// ends as text and the count as a number, and Read_range_count, which turns the text of the count
// box into such a number. Both hand back an empty result for acceptance, so a filled one is a
// refusal. Reading and checking are separate steps: -2 is read as a count without complaint, and a
// negative count is refused by the range check.
struct RangeCase {
    SweepRange range;
    // 0 is the lower end, 1 the upper end and 2 the number of points.
    int box;  // -1: accepted
    const char* title;
    const char* text;
};

TEST(PressureRange, EachPartIsCheckedInOrderAndNamedInItsMessage) {
    // Where several parts are bad the earliest is named: ends 1 and 1 with a count of 0 give box
    // 1, not box 2. The end 1.00000001 counts as equal to 1, as it does in single precision, whose
    // next value above 1 is about 1.00000012.
    const RangeCase cases[] = {
        {{"1e-6", "1e6", 2}, -1, "", ""},  // the pressure box's whole range, the fewest points
        {{"1e3", "1e-3", 5}, -1, "", ""},  // from high to low
        {{" 0.5 ", "５", 9}, -1, "", ""},  // as the pressure box reads a text
        {{"", "1", 10}, 0, "入力エラー", "値を入力してください。 (圧力の下限)"},
        {{"1e-7", "1", 10}, 0, "入力エラー", "範囲を越えています。 (圧力の下限)"},
        {{"1e39", "1", 10}, 0, "エラー", "オーバーフローしました。 (圧力の下限)"},
        {{"x", "", 1}, 0, "入力エラー", "数値を入力してください。 (圧力の下限)"},  // first wins
        {{"1", "abc", 10}, 1, "入力エラー", "数値を入力してください。 (圧力の上限)"},
        {{"1", "1.5e6", 10}, 1, "入力エラー", "範囲を越えています。 (圧力の上限)"},
        {{"1", "-1e40", 10}, 1, "エラー", "オーバーフローしました。 (圧力の上限)"},
        // Ends equal as the sweep reads them, in any spelling.
        {{"1", "1", 10}, 1, "入力エラー", "範囲を越えています。 (圧力の上限)"},
        {{"0.001", "1e-3", 10}, 1, "入力エラー", "範囲を越えています。 (圧力の上限)"},
        {{"1", "1.00000001", 10}, 1, "入力エラー", "範囲を越えています。 (圧力の上限)"},
        {{"1", "1", 0}, 1, "入力エラー", "範囲を越えています。 (圧力の上限)"},
        {{"1", "10", 1}, 2, "入力エラー", "範囲を越えています。 (点数)"},
        {{"1", "10", -3}, 2, "入力エラー", "範囲を越えています。 (点数)"},
    };
    for (const RangeCase& c : cases) {
        const auto refused = Check_pressure_range(c.range);
        const std::string what =
            c.range.from + ":" + c.range.to + ":" + std::to_string(c.range.count);
        if (c.box < 0) {
            // The message is streamed only if the expectation fails, and then refused holds a
            // value; on a pass it is not dereferenced.
            EXPECT_FALSE(refused) << what << " " << refused->message.text;
            continue;
        }
        ASSERT_TRUE(refused) << what;
        EXPECT_EQ(refused->box, c.box) << what;
        EXPECT_EQ(refused->message.title, c.title) << what;
        EXPECT_EQ(refused->message.text, c.text) << what;
        EXPECT_EQ(refused->message.icon, MsgIcon::Error);
    }
}

TEST(PressureRange, TheMostPointsAreTheCallersAndUnlimitedByDefault) {
    EXPECT_FALSE(Check_pressure_range({"1", "10", kAnyRangePoints}));
    // The limit itself is allowed: 10000 points pass and 10001 do not.
    EXPECT_FALSE(Check_pressure_range({"1", "10", 10000}, 10000));
    const auto refused = Check_pressure_range({"1", "10", 10001}, 10000);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->box, kRangeCount);
}

TEST(PressureRange, ACountBoxReadsADecimalInteger) {
    struct Case {
        const char* text;
        long long count;  // read, or 0 with the message
        const char* message;
    };
    const Case cases[] = {
        {"121", 121, nullptr},
        {" 7\t", 7, nullptr},
        {"-2", -2, nullptr},  // a number; the range check refuses it
        {"+12", 12, nullptr},
        // The digits, sign and blanks of a Japanese input method, as every number box takes them.
        {"１２１", 121, nullptr},
        {"\u3000７\u3000", 7, nullptr},
        {"－２", -2, nullptr},
        {"１．５", 0, "数値を入力してください。 (点数)"},
        {"9223372036854775807", 9223372036854775807LL, nullptr},
        {"-", 0, "数値を入力してください。 (点数)"},
        {"\u3000", 0, "値を入力してください。 (点数)"},
        {"1 2", 0, "数値を入力してください。 (点数)"},
        {"", 0, "値を入力してください。 (点数)"},
        {"  ", 0, "値を入力してください。 (点数)"},
        {"1.5", 0, "数値を入力してください。 (点数)"},
        {"1e3", 0, "数値を入力してください。 (点数)"},
        {"abc", 0, "数値を入力してください。 (点数)"},
        {"99999999999999999999", 0, "範囲を越えています。 (点数)"},
    };
    for (const Case& c : cases) {
        long long count = 0;
        const auto refused = Read_range_count(c.text, count);
        if (c.message == nullptr) {
            EXPECT_FALSE(refused) << c.text;
            EXPECT_EQ(count, c.count) << c.text;
        } else {
            ASSERT_TRUE(refused) << c.text;
            EXPECT_EQ(refused->box, kRangeCount);
            EXPECT_EQ(refused->message.title, msg::kTitleInput);
            EXPECT_EQ(refused->message.text, c.message) << c.text;
        }
    }
}

}  // namespace
}  // namespace velmora
