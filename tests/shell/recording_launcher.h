// A launcher that answers with a scripted code (or cannot be called) and records every call,
// and a sink that keeps the messages a command gives.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/launcher.h"
#include "shell/open_doc.h"

namespace velmora::test {

class RecordingLauncher : public Launcher {
  public:
    int code = 42;             // answered before Shell_open returns
    bool unavailable = false;  // as when xdg-open is missing
    bool start_ok = true;
    bool tells_no_association = false;  // as the Windows shell's 31
    std::vector<QString> opened;
    struct Start {
        QString program;
        QStringList args;
    };
    std::vector<Start> started;

    std::optional<Message> Shell_open(const QString& path, ShellAnswer answer) override {
        opened.push_back(path);
        if (unavailable) return Message{"エラー", "起動できません。", MsgIcon::Error};
        answer(code);
        return std::nullopt;
    }
    bool Start_detached(const QString& program, const QStringList& args) override {
        started.push_back({program, args});
        return start_ok;
    }
    bool Tells_no_association() const override { return tells_no_association; }
};

// The messages shown through Sink(), in their order.
struct Shown {
    std::vector<Message> messages;
    MessageSink Sink() {
        return [this](const Message& m) { messages.push_back(m); };
    }
    // The one message shown, or nothing; more than one fails the test.
    std::optional<Message> Only() const {
        EXPECT_LE(messages.size(), 1u) << "one command shows at most one message";
        if (messages.empty()) return std::nullopt;
        return messages.front();
    }
};

inline QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace velmora::test
