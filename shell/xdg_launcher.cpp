// Runs xdg-open with the document as its one argument and maps its outcome to the Windows
// shell's result codes, so that the callers keep the messages they know.
#include "xdg_launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <stdexcept>
#include <utility>

namespace velmora {

XdgLauncher::XdgLauncher(QString program, int wait_ms)
    : program_(std::move(program)), wait_ms_(wait_ms) {}

int XdgLauncher::Shell_open(const QString& path) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) return kPathNotFound;
    if (!info.exists()) return kFileNotFound;

    // The absolute form never begins with '-', so the opener cannot take it for an option.
    auto proc = std::make_unique<QProcess>();
    proc->setProgram(program_);
    proc->setArguments({info.absoluteFilePath()});
    proc->setStandardInputFile(QProcess::nullDevice());
    proc->start();
    if (!proc->waitForStarted(wait_ms_)) {
        if (proc->error() == QProcess::FailedToStart) {
            throw std::runtime_error(QStringLiteral("文書を開くプログラム %1 を起動できません。")
                                         .arg(program_)
                                         .toStdString());
        }
        return kNoAssociation;
    }
    if (!proc->waitForFinished(wait_ms_)) {
        // Some openers stay until the application closes. Leave it running: destroying the
        // QProcess would kill it, so it goes away by itself once it ends.
        QProcess* running = proc.release();
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
        return kHandedOver;
    }
    if (proc->exitStatus() == QProcess::NormalExit && proc->exitCode() == 0) return kHandedOver;
    // 1 bad arguments, 2 no such file, 3 no tool for the type, 4 the action failed.
    return kNoAssociation;
}

bool XdgLauncher::Start_detached(const QString& program, const QStringList& args) {
    return QProcess::startDetached(program, args);
}

}  // namespace velmora
