// The launcher of the desktop: xdg-open for documents, QProcess for detached programs.
#pragma once

#include "launcher.h"

namespace velmora {

class XdgLauncher : public Launcher {
  public:
    // program is the opener to run ("xdg-open" by default); wait_ms is how long its answer is
    // waited for before the document counts as handed over.
    explicit XdgLauncher(QString program = QStringLiteral("xdg-open"), int wait_ms = 5000);

    int Shell_open(const QString& path) override;
    bool Start_detached(const QString& program, const QStringList& args) override;

    // The ShellExecute-style codes this launcher answers with.
    static constexpr int kFileNotFound = 2;
    static constexpr int kPathNotFound = 3;
    static constexpr int kNoAssociation = 31;
    static constexpr int kHandedOver = 33;

  private:
    QString program_;
    int wait_ms_;
};

}  // namespace velmora
