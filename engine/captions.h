// The captions of the inputs and results as the main window shows them at design time; the
// report and the command-line companion use the same words.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace velmora::caption {

inline constexpr const char* kGasA = "気体A：";
inline constexpr const char* kPressure = "圧力：";
inline constexpr const char* kTemperature = "温度：";
inline constexpr const char* kLength = "代表寸法：";
inline constexpr const char* kGasB = "気体B：";

// Result captions by result index; index 6 is the caption after clearing.
inline constexpr std::array<const char*, 7> kResult{
    "平均自由行程：", "平均自由時間：", "平均分子速度：", "衝突周波数：",
    "クヌーセン数：", "粘性係数：",     "拡散係数："};

// Unit captions of the results; the Knudsen number has none (the report writes "-").
inline constexpr std::array<const char*, 7> kResultUnit{"m", "s",    "m/s", "1/s",
                                                        "-", "Pa･s", "m2/s"};

// A caption without its last character, the full-width colon "：" that ends every caption in
// front of its box ("圧力：" is "圧力"): the bare name of a column, an output line or a report
// line. UTF-8, cut before the whole last character.
constexpr std::string_view Cut_last(std::string_view caption) {
    std::size_t keep = caption.empty() ? 0 : caption.size() - 1;
    while (keep > 0 && (static_cast<unsigned char>(caption[keep]) & 0xC0) == 0x80) --keep;
    return caption.substr(0, keep);
}

}  // namespace velmora::caption
