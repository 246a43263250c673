// Records the messages a piece of code shows instead of showing them.
#pragma once

#include <vector>

#include <QString>

#include "settings/message.h"

namespace velmora::test {

struct MessageRecorder {
    struct Shown {
        QString text, title;
        MsgIcon icon;
    };
    std::vector<Shown> shown;

    MessageFn Fn() {
        return [this](const QString& text, const QString& title, MsgIcon icon) {
            shown.push_back({text, title, icon});
        };
    }
};

}  // namespace velmora::test
