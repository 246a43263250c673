// Runs xdg-open with the document as its one argument and maps its exit code to the Windows
// shell's result codes when it comes, so that the callers keep the messages they know.
#include "platform/xdg_launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <utility>

#include "engine/messages.h"

namespace velmora {

namespace {

// Long enough for a loaded machine to fork and exec; the opener's own run is never waited for.
constexpr int kStartWaitMs = 5000;

}  // namespace

XdgLauncher::XdgLauncher(QString program) : program_(std::move(program)) {}

XdgLauncher::~XdgLauncher() {
    for (QProcess* opener : openers_.findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        opener->disconnect();
        // Only the opener itself is ended; what it started has its own process and stays.
        opener->kill();
        opener->waitForFinished(1000);
    }
}

std::optional<Message> XdgLauncher::Shell_open(const QString& path, ShellAnswer answer) {
    if (const auto missing = Missing_code(path)) {
        answer(*missing);
        return std::nullopt;
    }
    const QFileInfo info(path);
    auto* opener = new QProcess(&openers_);
    opener->setProgram(program_);
    // The absolute form never begins with '-', so the opener cannot take it for an option.
    opener->setArguments({info.absoluteFilePath()});
    opener->setStandardInputFile(QProcess::nullDevice());
    // No pipes of ours: a viewer the opener starts inherits them, and would die writing to one
    // once the program has gone. Its complaints go where the program's own go.
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    opener->start();
    // Waiting for the start is a matter of a fork and an exec; a missing opener must be known
    // now, so that the Database command can turn to the editor instead.
    if (!opener->waitForStarted(kStartWaitMs)) {
        delete opener;
        return Message{msg::kTitleError, "文書を開くプログラム (xdg-open) を起動できません。",
                       MsgIcon::Error};
    }
    QObject::connect(
        opener, &QProcess::finished, opener,
        [opener, answer = std::move(answer)](int exit_code, QProcess::ExitStatus status) {
            opener->deleteLater();
            const bool ok = status == QProcess::NormalExit && exit_code == 0;
            answer(ok ? kShellHandedOver : kShellNoAssociation);
        });
    return std::nullopt;
}

bool XdgLauncher::Start_detached(const QString& program, const QStringList& args) {
    return QProcess::startDetached(program, args);
}

int XdgLauncher::Running() const {
    return static_cast<int>(openers_.findChildren<QProcess*>(Qt::FindDirectChildrenOnly).size());
}

}  // namespace velmora
