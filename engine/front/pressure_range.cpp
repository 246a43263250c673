#include "engine/front/pressure_range.h"

#include <charconv>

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
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return Refused(kRangeCount, msg::kTitleInput, msg::kEnterValue);
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, count);
    if (parsed.ec == std::errc::invalid_argument || parsed.ptr != end)
        return Refused(kRangeCount, msg::kTitleInput, msg::kEnterNumber);
    if (parsed.ec != std::errc()) return Refused(kRangeCount, msg::kTitleInput, msg::kOutOfRange);
    return std::nullopt;
}

}  // namespace velmora
