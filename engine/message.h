// engine/message.h: the one shape of every message the user sees.
#pragma once

#include <string>

namespace velmora {
enum class MsgIcon { Error, Warning, Information };
struct Message {
    std::string title;  // UTF-8, e.g. "入力エラー"
    std::string text;   // UTF-8
    MsgIcon icon = MsgIcon::Error;
};
}  // namespace velmora
