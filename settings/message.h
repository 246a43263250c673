// The message function of the old callback shape, for callers that still hand one down: a
// function of text, title and icon, or the forms layer's three-argument Show_msg by address.
#pragma once

#include <functional>

#include <QString>

#include "engine/message.h"

namespace velmora {

class MessageFn : public std::function<void(const QString& text, const QString& title, MsgIcon)> {
    using Base = std::function<void(const QString&, const QString&, MsgIcon)>;

  public:
    using Base::Base;
    // Picks the three-argument function out of an overloaded name.
    MessageFn(void (*fn)(const QString&, const QString&, MsgIcon)) : Base(fn) {}  // NOLINT
};

}  // namespace velmora
