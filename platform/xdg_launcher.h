// The launcher of the desktop: xdg-open for documents, read when it ends without the window
// waiting for it, and QProcess for detached programs.
#pragma once

#include <QObject>

#include "platform/launcher.h"

namespace velmora {

class XdgLauncher : public Launcher {
  public:
    explicit XdgLauncher(QString program = QStringLiteral("xdg-open"));
    // Openers still running are stopped without an answer. A viewer an opener started is a
    // process of its own and stays open.
    ~XdgLauncher() override;
    XdgLauncher(const XdgLauncher&) = delete;
    XdgLauncher& operator=(const XdgLauncher&) = delete;

    // The folder and the file are checked first (3, 2); then the opener runs with the absolute
    // path as its one argument, and its exit answers: 0 is 33, anything else (xdg-open's 1 bad
    // arguments, 2 no such file, 3 no tool for the type, 4 the action failed, or a crash) 31.
    // An opener that cannot be started is a failure under "エラー", told at once.
    std::optional<Message> Shell_open(const QString& path, ShellAnswer answer) override;
    bool Start_detached(const QString& program, const QStringList& args) override;

    // Openers started and not yet let go: one is freed as soon as its answer is given.
    int Running() const;

  private:
    QString program_;
    QObject openers_;  // parent of every opener until it ends
};

}  // namespace velmora
