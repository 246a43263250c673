// The message function the forms layer hands to code below it: every message box of the
// program goes through one of these.
#pragma once

#include <functional>

#include <QString>

namespace velmora {

enum class MsgIcon { Error, Warning, Information };

using MessageFn = std::function<void(const QString& text, const QString& title, MsgIcon icon)>;

}  // namespace velmora
