// The captions of the inputs and results as the main window shows them at design time; the
// report and the command-line companion use the same words.
#pragma once

#include <array>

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

}  // namespace velmora::caption
