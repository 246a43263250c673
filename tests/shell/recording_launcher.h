// A launcher that answers with a scripted code (or cannot be called) and records every call.
#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "shell/launcher.h"

namespace velmora::test {

class RecordingLauncher : public Launcher {
  public:
    int code = 42;
    bool unavailable = false;  // Shell_open throws, as when xdg-open is missing
    bool start_ok = true;
    std::vector<QString> opened;
    struct Start {
        QString program;
        QStringList args;
    };
    std::vector<Start> started;

    int Shell_open(const QString& path) override {
        opened.push_back(path);
        if (unavailable) throw std::runtime_error("起動できません。");
        return code;
    }
    bool Start_detached(const QString& program, const QStringList& args) override {
        started.push_back({program, args});
        return start_ok;
    }
};

}  // namespace velmora::test
