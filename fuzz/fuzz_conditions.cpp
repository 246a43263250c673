// The one calculation on arbitrary condition texts, and the number recognition under it: the
// float and double readings of one text agree, the settings reader's leading number agrees with
// both; Calculate refuses exactly what Check_cndt refuses, with its box and message, and boxes
// it accepts convert to a usable condition in SI units; a sweep row's reading (the pressure read
// into a reading of the other boxes) gives the same outcome bit for bit.
#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "engine/front/calculate.h"
#include "engine/messages.h"
#include "engine/physics/conditions.h"
#include "engine/text/number_text.h"
#include "fuzz/fuzz_file.h"

using namespace velmora;
using fuzz::Require;

namespace {

// Gates the comparison with Leading_number, which scans the raw bytes and does not turn full-width
// forms into ASCII as the Parse functions do.
bool Ascii(const std::string& s) {
    for (const char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// Reads one text three ways and holds the readings against each other, so no expected value is
// needed. It takes any bytes, malformed UTF-8 included.
void Check_number(const std::string& text) {
    const NumberText<float> f = Parse_float(text);
    const NumberText<double> d = Parse_double(text);
    // Only being a number must agree. Overflow may differ: "1e39" is beyond float but an ordinary
    // double.
    Require((f.status != NumberStatus::NotNumeric) == (d.status != NumberStatus::NotNumeric),
            "the float and the double reading disagree on being a number");
    if (d.status != NumberStatus::NotNumeric) {
        Require(std::isfinite(f.value) && std::isfinite(d.value), "a reading is not finite");
        if (d.status == NumberStatus::Overflow) {
            Require(f.status == NumberStatus::Overflow, "beyond double yet within float");
        } else if (f.status == NumberStatus::Overflow) {
            // The comparison can be strict: a decimal just above FLT_MAX still rounds down to it,
            // and overflow begins half a unit further on, which the double reading can tell from
            // FLT_MAX.
            Require(std::fabs(d.value) > FLT_MAX, "float overflow of a value within float range");
        } else {
            // Both nearest to the same decimal: the float is the double rounded, or (after a
            // double rounding) the float next to it.
            const float via_double = static_cast<float>(d.value);
            Require(std::isfinite(via_double) || std::fabs(d.value) > FLT_MAX,
                    "float reading of a value beyond float range");
            // A decimal just under that overflow boundary reads as FLT_MAX directly, while its
            // double may round onto the boundary and become infinity in the cast. There is then no
            // finite neighbour to compare with.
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
    // This holds in one direction only: "12abc" and "1E" have a leading number without being
    // numbers as a whole. On overflow both values are 0, so the equality still holds.
    if (d.status != NumberStatus::NotNumeric && Ascii(text)) {
        Require(lead.status == d.status && lead.value == d.value,
                "a whole number reads differently as a leading number");
    }
}

// One gas of each model; the fuzzed texts pick the conditions, not the gas.
const GasTable& Table() {
    // Built on the first call and then shared by the later runs in the process; being const, it
    // carries nothing from one input to the next.
    static const GasTable table = [] {
        GasTable t;
        t.records[0].Gas_name = "lj";
        t.records[0].Mol_wt = MolarMass::Of_number(28.0134);
        t.records[0].Lj_sigma = 3.798f;
        t.records[0].Lj_epsk = 71.4f;
        t.records[1].Gas_name = "hs";
        t.records[1].Mol_wt = MolarMass::Of_number(4.0026);
        t.records[1].Hs_dia = 2.18f;
        t.Gas_count = 2;
        return t;
    }();
    return table;
}

// Compares representations rather than values: 0 and -0 count as different, and a NaN matches one
// of the same bits, where == would say the reverse in both cases.
bool Same_bits(const CalcResult& a, const CalcResult& b) {
    for (int i = 0; i < 7; ++i) {
        const float x = a.At(i), y = b.At(i);
        if (std::memcmp(&x, &y, sizeof x) != 0) return false;
    }
    return true;
}

// Whether both succeeded is settled first, because a refusal and a calculation are each read only
// from an outcome that holds one.
bool Same(const CalcOutcome& a, const CalcOutcome& b) {
    if (a.ok() != b.ok()) return false;
    if (!a.ok()) {
        return a.refusal().box == b.refusal().box &&
               a.refusal().message.text == b.refusal().message.text &&
               a.refusal().message.title == b.refusal().message.title;
    }
    return Same_bits(a.calculation().output.result, b.calculation().output.result) &&
           a.calculation().output.regime == b.calculation().output.regime;
}

// Works back from the refusal to the text of the box it names and requires that text to justify
// the message.
void Check_refusal(const CndtInput& input, std::int16_t unit_tmp, const Refusal& r) {
    const bool unit_known = unit_tmp == 0 || unit_tmp == 1;
    if (!unit_known) {
        // An unknown unit has to be reported in this one way whatever the boxes hold, so the texts
        // are not looked at.
        Require(r.box == kBoxPressure && r.message.title == msg::kTitleError &&
                    r.message.text == msg::kIndexOutOfRange,
                "an unknown temperature unit refused otherwise");
        return;
    }
    // The range test comes first because the box number then indexes the arrays here and below.
    Require(r.box >= 0 && r.box < 3 && input.enabled[r.box], "a disabled box was refused");
    Require(!r.message.text.empty(), "a refusal without a message");
    Require(r.message.icon == MsgIcon::Error, "a refusal without the error icon");
    if (r.message.title == msg::kTitleInput) {
        const std::string& text = input.text[r.box];
        // A text that reads as a number can only have been refused for its range; "12a" must ask
        // for a number, and an empty box for a value.
        Require(
            r.message.text == (text.empty()                                   ? msg::kEnterValue
                               : Parse_float(text).status == NumberStatus::Ok ? msg::kOutOfRange
                                                                              : msg::kEnterNumber),
            "the wrong input message");
    } else {
        Require(r.message.title == msg::kTitleError, "an unknown title");
        Require(Parse_float(input.text[r.box]).status == NumberStatus::Overflow,
                "a failure that is not an overflow");
    }
}

// Takes the verdict of Check_cndt once and holds Calculate to it under each of the three pressure
// units, since that check is not given the pressure unit.
void Check_calculation(const CndtInput& input, std::int16_t unit_tmp, std::uint8_t gases) {
    const std::optional<Refusal> checked = Check_cndt(input, unit_tmp);
    Require(checked || unit_tmp == 0 || unit_tmp == 1, "an unknown temperature unit passed");
    if (checked) Check_refusal(input, unit_tmp, *checked);
    CalcRequest request;
    request.input = input;
    request.Unit_tmp = unit_tmp;
    request.knudsen_on = input.enabled[kBoxLength];
    request.viscosity_on = true;
    // The low three bits choose the items: 5 (binary 101) turns diffusion on with gas_a 0 and
    // gas_b 1. Both gas numbers stay within the two records of the table, and they may be equal.
    request.diffusion_on = gases & 1;
    request.gas_a = static_cast<std::int16_t>(gases >> 1 & 1);
    request.gas_b = static_cast<std::int16_t>(gases >> 2 & 1);
    for (std::int16_t unit_prs = 0; unit_prs < 3; ++unit_prs) {
        request.Unit_prs = unit_prs;
        const CalcOutcome outcome = Calculate(Table(), request);
        if (checked) {
            Require(!outcome.ok() && outcome.refusal().box == checked->box &&
                        outcome.refusal().message.text == checked->message.text &&
                        outcome.refusal().message.title == checked->message.title,
                    "the calculation refused otherwise than Check_cndt");
            Require(!outcome.converted(), "refused texts were converted");
        } else {
            // The conversion is run separately here so that the values Calculate reports having
            // used can be compared with it.
            const auto cond = To_condition(input, unit_prs, unit_tmp, request.knudsen_on);
            Require(cond.ok(), "accepted boxes that do not convert");
            const CalcCondition& v = cond.value();
            Require(std::isfinite(v.Cndt_prs) && v.Cndt_prs > 0, "an accepted pressure is not > 0");
            Require(std::isfinite(v.Cndt_tmp) && v.Cndt_tmp > 0,
                    "an accepted temperature is not > 0");
            Require(!request.knudsen_on || (std::isfinite(v.Cndt_lng) && v.Cndt_lng > 0),
                    "an accepted length is not > 0");
            Require(outcome.converted() && outcome.converted()->Cndt_prs == v.Cndt_prs &&
                        outcome.converted()->Cndt_tmp == v.Cndt_tmp,
                    "the calculation converted otherwise than To_condition");
            // Accepted boxes may still lead to a refusal by the computation itself, which has to
            // carry -1 since no box is at fault.
            Require(outcome.ok() || outcome.refusal().box == -1,
                    "a failure of the computation names a box");
        }
        // A sweep's row: the other boxes read once, the pressure read into that reading.
        CalcRequest other = request;
        // The placeholder is not a number, so a pressure left over from the first reading could
        // not pass for the real one. The original request goes to Calculate below; only the
        // reading is made from the altered copy.
        other.input.text[kBoxPressure] = "x";
        CndtReading reading = Read_cndt(other.input);
        Read_box(reading, kBoxPressure, input.text[kBoxPressure]);
        Require(Same(outcome, Calculate(Table(), request, reading)),
                "a sweep row's reading calculates otherwise");
    }
}

}  // namespace

// Uses each input twice: whole, as one number text, then split into flags and three box texts for
// the calculation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check_number(std::string(reinterpret_cast<const char*>(data), size));

    FuzzedDataProvider in(data, size);
    // Bit 0 enables the length box, bits 1 to 3 pick diffusion and the gases, bit 6 is the unit,
    // and bit 7 replaces that unit by an arbitrary one. So 0x4B gives unit 1, the length box on
    // and gases 5.
    const auto flags = in.ConsumeIntegral<std::uint8_t>();
    // Mostly the two real units; now and then any value a hand-edited settings file could give.
    const std::int16_t unit_tmp = (flags & 0x80) ? in.ConsumeIntegral<std::int16_t>()
                                                 : static_cast<std::int16_t>(flags >> 6 & 1);
    CndtInput input;
    for (int box = 0; box < 3; ++box) {
        input.enabled[box] = box < 2 || (flags & 1);
        // The last box takes all the bytes that remain, so it has to be filled after the other
        // two. Its text is kept even when the box is disabled, which lets Check_refusal see that a
        // disabled box is not refused.
        input.text[box] =
            box < 2 ? in.ConsumeRandomLengthString() : in.ConsumeRemainingBytesAsString();
        Check_number(input.text[box]);
    }
    // The items and gases of the calculation from the flags the texts leave free.
    Check_calculation(input, unit_tmp, static_cast<std::uint8_t>(flags >> 1 & 7));
    return 0;
}
