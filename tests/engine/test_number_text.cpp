/*
 * Checks how text typed by a user or read from settings becomes a number. Parse_float and
 * Parse_double demand that the whole text be one number, blanks around it aside, while
 * Leading_number takes what it can from the front and ignores the rest. Parse_float also reads
 * full-width characters, so the tests cover both valid UTF-8 forms and malformed bytes that
 * resemble them. A status keeps text that is no number apart from a number too large for the type.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/number_text.h"

using velmora::NumberText;
using velmora::Parse_float;
using Status = velmora::NumberStatus;

// The value counts only where the status is Ok; in the other rows it is a filler that the loop
// does not compare.
struct FloatCase {
    const char* text;
    Status status;
    float value;
};

TEST(ParseFloat, RecognisesWholeTexts) {
    // Too large and too small are treated differently: 1e39 is an overflow, but 1e-50 is an
    // ordinary number that rounds to 0. A zero with a huge exponent stays zero, so the exponent
    // alone must not decide on overflow. An exponent letter without digits spoils the whole text
    // here, unlike in Leading_number.
    const FloatCase cases[] = {
        {"1", Status::Ok, 1.0f},
        {"  -2.5  ", Status::Ok, -2.5f},
        {"+3", Status::Ok, 3.0f},
        {"1.", Status::Ok, 1.0f},
        {".5", Status::Ok, 0.5f},
        {"1.7E-05", Status::Ok, 1.7e-5f},
        {"2e3", Status::Ok, 2000.0f},
        {"1e+2", Status::Ok, 100.0f},
        {"\t7\t", Status::Ok, 7.0f},
        {"", Status::NotNumeric, 0.0f},
        {"   ", Status::NotNumeric, 0.0f},
        {".", Status::NotNumeric, 0.0f},
        {"-", Status::NotNumeric, 0.0f},
        {"1e", Status::NotNumeric, 0.0f},
        {"1e+", Status::NotNumeric, 0.0f},
        {"1 2", Status::NotNumeric, 0.0f},
        {"1,5", Status::NotNumeric, 0.0f},
        {"abc", Status::NotNumeric, 0.0f},
        {"12abc", Status::NotNumeric, 0.0f},
        {"0x10", Status::NotNumeric, 0.0f},
        {"inf", Status::NotNumeric, 0.0f},
        {"nan", Status::NotNumeric, 0.0f},
        {"1e39", Status::Overflow, 0.0f},
        {"-1e39", Status::Overflow, 0.0f},
        {"1e-50", Status::Ok, 0.0f},
        {"0e999999", Status::Ok, 0.0f},
        // A Japanese input method: full-width digits, sign, point, exponent letter and space.
        {"１２．５", Status::Ok, 12.5f},
        {"－３", Status::Ok, -3.0f},
        {"＋1Ｅ２", Status::Ok, 100.0f},
        {"　300　", Status::Ok, 300.0f},
        {"３００ｋ", Status::NotNumeric, 0.0f},
        {"０．２５", Status::Ok, 0.25f},
        {"９", Status::Ok, 9.0f},
        {"１２３４５６７８", Status::Ok, 12345678.0f},
        {"９ｅ－１", Status::Ok, 0.9f},
        {"\t－\t", Status::NotNumeric, 0.0f},
        {"\xff", Status::NotNumeric, 0.0f},
    };
    for (const auto& c : cases) {
        const NumberText<float> n = Parse_float(c.text);
        EXPECT_EQ(n.status, c.status) << '"' << c.text << '"';
        if (c.status == Status::Ok) {
            EXPECT_EQ(n.value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(ParseFloat, TakesTheNearestFloatStraightFromTheDecimal) {
    // Just above the halfway point between 1 and the next float: through a double it lands on
    // the halfway point and then rounds to even (1.0); the direct route gives the float above.
    const NumberText<float> n = Parse_float("1.0000000596046448");
    // The halfway point is 1 + 2^-24, or 1.000000059604644775..., and the text lies about 2.5e-17
    // above it. Doubles near 1 are 2.2e-16 apart, so a double cannot hold that difference.
    ASSERT_EQ(n.status, Status::Ok);
    EXPECT_EQ(n.value, std::nextafter(1.0f, 2.0f));
    // The float widens to double exactly, so the long literals admit a single float; its
    // neighbours near 133 are about 1.5e-5 away.
    EXPECT_EQ(Parse_float("133.322").value, 133.32200622558594);
    EXPECT_EQ(Parse_float("1e-6").value, 9.999999974752427e-07);
}

TEST(ParseFloat, LargestFloatIsNotAnOverflow) {
    // The text is slightly below the largest float, 3.40282347e38, and rounds to it.
    EXPECT_EQ(Parse_float("3.4028234e38").status, Status::Ok);
    EXPECT_EQ(Parse_float("3.5e38").status, Status::Overflow);
}

TEST(LeadingNumber, ReadsTheLeadingNumberOfASettingsValue) {
    struct Case {
        const char* text;
        bool numeric;
        double value;
    };
    // An unfinished exponent is dropped and the digits before it are kept, so "7E" gives 7 and
    // "1e+" gives 1, while "2.5E1x" has a complete one and gives 25. A sign must touch its digits.
    const Case cases[] = {
        {"1", true, 1.0},   {" 3", true, 3.0},    {"1abc", true, 1.0},    {"abc", false, 0.0},
        {"", false, 0.0},   {"-0.5", true, -0.5}, {"2.5E1x", true, 25.0}, {"7E", true, 7.0},
        {"1e+", true, 1.0}, {"+4", true, 4.0},    {".25", true, 0.25},    {"- 1", false, 0.0},
    };
    for (const auto& c : cases) {
        const auto n = velmora::Leading_number(c.text);
        EXPECT_EQ(n.status != Status::NotNumeric, c.numeric) << c.text;
        // Compared for texts without a number too, which must therefore yield 0.
        EXPECT_EQ(n.value, c.value) << c.text;
        EXPECT_NE(n.status, Status::Overflow) << c.text;
    }
    EXPECT_EQ(velmora::Leading_number("1e400").status, Status::Overflow);
    // Underflow must not be reported as overflow; which other status it gets is left open.
    EXPECT_NE(velmora::Leading_number("1e-400").status, Status::Overflow);
}

// Bytes that are not UTF-8 are no character at all, even where a lax decoder would find a
// digit, a blank or a full-width form in them: such a text is not a number.
TEST(ParseFloat, MalformedUtf8IsNotANumber) {
    struct Case {
        // Names the case in failure messages, where the raw bytes would be unreadable.
        const char* what;
        const char* text;
    };
    // An overlong form spreads a small code over more bytes than it needs. A decoder that merely
    // joins the payload bits reads C0 B1 as 0x31, the digit 1, and E0 80 AE as 0x2E, which would
    // turn the sixth-listed kind of text into "1.5". EF BC alone is the start of a full-width
    // digit.
    const Case cases[] = {
        {"two-byte overlong 1", "\xc0\xb1"},
        {"two-byte overlong 1 after a digit", "2\xc0\xb1"},
        {"three-byte overlong 1", "\xe0\x80\xb1"},
        {"four-byte overlong 1", "\xf0\x80\x80\xb1"},
        {"two-byte overlong blank", "1\xc0\xa0"},
        {"three-byte overlong point",
         "1\xe0\x80\xae"
         "5"},
        {"four-byte overlong full-width 1", "\xf0\x8f\xbc\x91"},
        {"five-byte lead over a 1", "\xf8\x80\x80\xb1"},
        {"lead byte FF", "\xff\x80\x80\xb1"},
        {"surrogate D800", "1\xed\xa0\x80"},
        {"surrogate DFFF",
         "\xed\xbf\xbf"
         "1"},
        {"beyond U+10FFFF", "1\xf4\x90\x80\x80"},
        {"lone continuation byte", "1\x80"},
        {"cut short", "1\xef\xbc"},
        {"a lead byte where a continuation byte belongs", "\xef\xbc\xd1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parse_float(c.text).status, Status::NotNumeric) << c.what;
        EXPECT_EQ(velmora::Parse_double(c.text).status, Status::NotNumeric) << c.what;
    }
    // The shortest forms around them still read: the full-width one, U+3000 as a blank.
    EXPECT_EQ(Parse_float("\xef\xbc\x91").value, 1.0f);
    // The literal is split because a hex escape takes in all hex digits that follow: joined, the 1
    // would become part of the last escape.
    EXPECT_EQ(Parse_float("\xe3\x80\x80"
                          "1")
                  .value,
              1.0f);
}
