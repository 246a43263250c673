// Runs xdg-open with the document as its one argument and maps its outcome to the Windows
// shell's result codes, so that the callers keep the messages they know.
#include "shell/xdg_launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <memory>
#include <stdexcept>
#include <utility>

namespace velmora {

int Shell_code(const QString& path, const Opener& run_opener) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) return kShellPathNotFound;
    if (!info.exists()) return kShellFileNotFound;
    // The absolute form never begins with '-', so the opener cannot take it for an option.
    const OpenerOutcome outcome = run_opener(info.absoluteFilePath());
    if (!outcome.started) {
        throw std::runtime_error("文書を開くプログラム (xdg-open) を起動できません。");
    }
    // xdg-open: 1 bad arguments, 2 no such file, 3 no tool for the type, 4 the action failed.
    return outcome.exit_code == 0 ? kShellHandedOver : kShellNoAssociation;
}

OpenerOutcome Run_opener(const QString& program, const QString& absolute_path, int wait_ms) {
    auto proc = std::make_unique<QProcess>();
    proc->setProgram(program);
    proc->setArguments({absolute_path});
    proc->setStandardInputFile(QProcess::nullDevice());
    proc->start();
    if (!proc->waitForStarted(wait_ms)) return {false, 0};
    if (!proc->waitForFinished(wait_ms)) {
        // Some openers stay until the application closes. Destroying the QProcess would kill
        // it, so it is left to end by itself and goes away then.
        QProcess* running = proc.release();
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
        return {true, 0};
    }
    if (proc->exitStatus() != QProcess::NormalExit) return {true, -1};
    return {true, proc->exitCode()};
}

XdgLauncher::XdgLauncher(QString program, int wait_ms)
    : program_(std::move(program)), wait_ms_(wait_ms) {}

int XdgLauncher::Shell_open(const QString& path) {
    return Shell_code(path, [this](const QString& absolute_path) {
        return Run_opener(program_, absolute_path, wait_ms_);
    });
}

bool XdgLauncher::Start_detached(const QString& program, const QStringList& args) {
    return QProcess::startDetached(program, args);
}

}  // namespace velmora
