// Check_cndt and the number recognition on arbitrary texts: the float and double readings of
// one text agree, the settings reader's leading number agrees with both, and a check that
// accepts the boxes always leads to a usable condition in SI units.
#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/messages.h"
#include "engine/physics/conditions.h"
#include "engine/text/number_text.h"
#include "fuzz/fuzz_file.h"

using namespace velmora;
using fuzz::Require;

namespace {

bool Ascii(const std::string& s) {
    for (const char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

void Check_number(const std::string& text) {
    const NumberText<float> f = Parse_float(text);
    const NumberText<double> d = Parse_double(text);
    Require((f.status != NumberStatus::NotNumeric) == (d.status != NumberStatus::NotNumeric),
            "the float and the double reading disagree on being a number");
    if (d.status != NumberStatus::NotNumeric) {
        Require(std::isfinite(f.value) && std::isfinite(d.value), "a reading is not finite");
        if (d.status == NumberStatus::Overflow) {
            Require(f.status == NumberStatus::Overflow, "beyond double yet within float");
        } else if (f.status == NumberStatus::Overflow) {
            Require(std::fabs(d.value) > FLT_MAX, "float overflow of a value within float range");
        } else {
            // Both nearest to the same decimal: the float is the double rounded, or (after a
            // double rounding) the float next to it.
            const float via_double = static_cast<float>(d.value);
            Require(std::isfinite(via_double) || std::fabs(d.value) > FLT_MAX,
                    "float reading of a value beyond float range");
            if (std::isfinite(via_double)) {
                const bool same_or_next = f.value == via_double ||
                                          f.value == std::nextafter(via_double, INFINITY) ||
                                          f.value == std::nextafter(via_double, -INFINITY);
                Require(same_or_next, "the float reading is not the nearest float");
            }
        }
    }
    const NumberText<double> lead = Leading_number(text);
    Require(lead.status == NumberStatus::NotNumeric || std::isfinite(lead.value),
            "a leading number is not finite");
    if (d.status != NumberStatus::NotNumeric && Ascii(text)) {
        Require(lead.status == d.status && lead.value == d.value,
                "a whole number reads differently as a leading number");
    }
}

void Check_boxes(const CndtInput& input, std::int16_t unit_tmp) {
    const CndtCheck c = Check_cndt(input, unit_tmp);
    const bool unit_known = unit_tmp == 0 || unit_tmp == 1;
    if (!unit_known) {
        Require(!c.ok && c.box == kBoxPressure && c.title == msg::kTitleError,
                "an unknown temperature unit passed the check");
        return;
    }
    if (!c.ok) {
        Require(c.box >= 0 && c.box < 3 && input.enabled[c.box], "a disabled box was rejected");
        Require(!c.message.empty(), "a rejection without a message");
        if (c.title == msg::kTitleInput) {
            const std::string& text = input.text[c.box];
            Require(
                c.message == (text.empty()                                   ? msg::kEnterValue
                              : Parse_float(text).status == NumberStatus::Ok ? msg::kOutOfRange
                                                                             : msg::kEnterNumber),
                "the wrong input message");
        } else {
            Require(c.title == msg::kTitleError, "an unknown title");
            Require(Parse_float(input.text[c.box]).status == NumberStatus::Overflow,
                    "a failure that is not an overflow");
        }
        return;
    }
    for (std::int16_t unit_prs = 0; unit_prs < 3; ++unit_prs) {
        const auto cond = To_condition(input, unit_prs, unit_tmp, input.enabled[kBoxLength]);
        Require(cond.ok(), "accepted boxes that do not convert");
        const CalcCondition& v = cond.value();
        Require(std::isfinite(v.Cndt_prs) && v.Cndt_prs > 0, "an accepted pressure is not > 0");
        Require(std::isfinite(v.Cndt_tmp) && v.Cndt_tmp > 0, "an accepted temperature is not > 0");
        Require(!input.enabled[kBoxLength] || (std::isfinite(v.Cndt_lng) && v.Cndt_lng > 0),
                "an accepted length is not > 0");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check_number(std::string(reinterpret_cast<const char*>(data), size));

    FuzzedDataProvider in(data, size);
    const auto flags = in.ConsumeIntegral<std::uint8_t>();
    // Mostly the two real units; now and then any value a hand-edited settings file could give.
    const std::int16_t unit_tmp = (flags & 0x80) ? in.ConsumeIntegral<std::int16_t>()
                                                 : static_cast<std::int16_t>(flags >> 6 & 1);
    CndtInput input;
    for (int box = 0; box < 3; ++box) {
        input.enabled[box] = box < 2 || (flags & 1);
        input.text[box] =
            box < 2 ? in.ConsumeRandomLengthString() : in.ConsumeRemainingBytesAsString();
        Check_number(input.text[box]);
    }
    Check_boxes(input, unit_tmp);
    return 0;
}
