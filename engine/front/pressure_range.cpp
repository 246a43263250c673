#include "engine/front/pressure_range.h"

#include "engine/messages.h"
#include "engine/physics/conditions.h"
#include "engine/text/number_text.h"

namespace velmora {

namespace {

Refusal Refused(int box, const std::string& title, const std::string& text) {
    return Refusal{box, Message{title, text + " (" + Range_box_name(box) + ")", MsgIcon::Error}};
}

// One end, checked as the pressure box checks its text.
std::optional<Refusal> Check_end(int box, const std::string& text) {
    CndtReading reading;
    Read_box(reading, kBoxPressure, text);
    reading.enabled[kBoxPressure] = true;
    const std::optional<Refusal> refused = Check_cndt(reading, 0);
    if (!refused) return std::nullopt;
    return Refused(box, refused->message.title, refused->message.text);
}

}  // namespace

const char* Range_box_name(int box) {
    switch (box) {
        case kRangeFrom:
            return "圧力の下限";
        case kRangeTo:
            return "圧力の上限";
        default:
            break;
    }
    return "点数";
}

std::optional<Refusal> Check_pressure_range(const SweepRange& range, long long most_points) {
    if (auto bad = Check_end(kRangeFrom, range.from)) return bad;
    if (auto bad = Check_end(kRangeTo, range.to)) return bad;
    // The sweep steps between the float values of the ends: ends that read as one float
    // would draw every point at one pressure.
    if (Parse_float(range.from).value == Parse_float(range.to).value)
        return Refused(kRangeTo, msg::kTitleInput, msg::kOutOfRange);
    if (range.count < kFewestRangePoints || range.count > most_points)
        return Refused(kRangeCount, msg::kTitleInput, msg::kOutOfRange);
    return std::nullopt;
}

std::optional<Refusal> Read_range_count(std::string_view text, long long& count) {
    const NumberText<long long> n = Parse_integer(text);
    if (n.status == NumberStatus::Ok) {
        count = n.value;
        return std::nullopt;
    }
    if (n.status == NumberStatus::Overflow)
        return Refused(kRangeCount, msg::kTitleInput, msg::kOutOfRange);
    // Blanks alone are no value, as in the pressure box.
    const std::string ascii_blank_free = [&] {
        std::string t(text);
        for (const char* blank : {" ", "\t", "\u3000"}) {
            for (size_t at; (at = t.find(blank)) != std::string::npos;)
                t.erase(at, std::string_view(blank).size());
        }
        return t;
    }();
    return Refused(kRangeCount, msg::kTitleInput,
                   ascii_blank_free.empty() ? msg::kEnterValue : msg::kEnterNumber);
}

}  // namespace velmora
