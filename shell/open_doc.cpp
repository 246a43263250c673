// Launcher error codes to the read-error messages, and the editor fallback.
#include "shell/open_doc.h"

#include <QDir>
#include <QFileInfo>

#include "engine/messages.h"
#include "platform/desktop.h"

namespace velmora {

// Help_open and Database_open both go through Open_doc, which wraps the caller's sink in a
// callback that turns the launcher's code into text with Launch_message. An opener that cannot be
// run is a return value instead, and there the two part: Help_open shows it, Database_open drops
// it and tries the editors with Start_editor. A code without its own case, such as 31, gets its
// number in front of a general text.
std::optional<QString> Launch_message(int code) {
    if (code > 32) return std::nullopt;
    switch (code) {
        case 0:
            return QStringLiteral("システムメモリが不足しています。");
        case 2:
            return QString::fromUtf8(msg::kFileNotFound);
        case 3:
            return QStringLiteral("ファイルのパスが無効です。");
        case 8:
            return QStringLiteral("メモリが不足しています。");
        default:
            return QString::number(code) +
                   QStringLiteral("：起動エラー　ファイルのパスを確認してください。");
    }
}

std::optional<Message> Open_doc(Launcher& launcher, const QString& path, const MessageSink& show) {
    // `show` is captured by copy because the answer may come after the caller has returned, when a
    // reference would dangle.
    return launcher.Shell_open(path, [show](int code) {
        if (const auto text = Launch_message(code)) {
            show(Message{msg::kTitleRead, text->toStdString(), MsgIcon::Error});
        }
    });
}

bool Start_editor(Launcher& launcher, const QString& win_dir, const QString& path) {
    // An absolute path cannot be mistaken for an option of the editor.
    const QString argument = QFileInfo(path).absoluteFilePath();
    const QDir dir(win_dir);
    for (const QString& name : Editor_names()) {
        const QFileInfo editor(dir.filePath(name));
        if (!editor.isFile() || !editor.isExecutable()) continue;
        if (launcher.Start_detached(editor.absoluteFilePath(), {argument})) return true;
    }
    return false;
}

void Help_open(Launcher& launcher, const QString& app_dir, const MessageSink& show) {
    // The name is appended without a separator, so app_dir must end in one: "/opt/q/" gives
    // "/opt/q/qtrhelp.htm".
    if (auto failure = Open_doc(launcher, app_dir + QStringLiteral("qtrhelp.htm"), show)) {
        show(*failure);
    }
}

namespace {

// The fallback editor on the database, or the message that none could be started.
void Edit_database(Launcher& launcher, const QString& win_dir, const QString& path,
                   const MessageSink& show) {
    if (Start_editor(launcher, win_dir, path)) return;
    show(Message{
        kTitleDbReference,
        (QString::fromUtf8(kMsgNoEditor) + QLatin1Char('\n') + QFileInfo(path).absoluteFilePath())
            .toStdString(),
        MsgIcon::Warning});
}

}  // namespace

void Database_open(Launcher& launcher, const QString& app_dir, const QString& win_dir,
                   const MessageSink& show) {
    const QString path = app_dir + QStringLiteral("gasprop.csv");
    std::optional<Message> failure;
    if (launcher.Tells_no_association()) {
        // A Windows without a program for .csv still has its text editor: the database opens
        // there rather than in a launch error (the launcher outlives its answer).
        failure = launcher.Shell_open(path, [&launcher, win_dir, path, show](int code) {
            if (code == kShellNoAssociation) {
                Edit_database(launcher, win_dir, path, show);
            } else if (const auto text = Launch_message(code)) {
                show(Message{msg::kTitleRead, text->toStdString(), MsgIcon::Error});
            }
        });
    } else {
        failure = Open_doc(launcher, path, show);
    }
    // No launcher to call: the editor is started directly, without a message.
    if (failure) Edit_database(launcher, win_dir, path, show);
}

}  // namespace velmora
