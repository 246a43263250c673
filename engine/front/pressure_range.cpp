#include "engine/front/pressure_range.h"

#include <charconv>

#include "engine/messages.h"
#include "engine/physics/conditions.h"
#include "engine/text/number_text.h"

namespace velmora {

namespace {

RangeRefusal Refused(int box, const std::string& title, const std::string& text) {
    return RangeRefusal{box,
                        Message{title, text + " (" + Range_box_name(box) + ")", MsgIcon::Error}};
}

// One end, checked as the pressure box checks its text.
std::optional<RangeRefusal> Check_end(int box, const std::string& text) {
    const CndtCheck check = Check_number(kBoxPressure, Parse_float(text), text.empty(), 0);
    if (check.ok) return std::nullopt;
    return Refused(box, check.title, check.message);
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

std::optional<RangeRefusal> Check_pressure_range(const SweepRange& range, long long most_points) {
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

std::optional<RangeRefusal> Read_range_count(std::string_view text, long long& count) {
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
