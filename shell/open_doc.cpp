// Launcher error codes to the read-error messages, and the editor fallback.
#include "shell/open_doc.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

#include "engine/messages.h"

namespace velmora {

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

std::optional<QString> Open_doc(Launcher& launcher, const QString& path) {
    return Launch_message(launcher.Shell_open(path));
}

bool Start_editor(Launcher& launcher, const QString& win_dir, const QString& path) {
    // An absolute path cannot be mistaken for an option of the editor.
    const QString argument = QFileInfo(path).absoluteFilePath();
    const QDir dir(win_dir);
    for (const char* name : kEditors) {
        const QFileInfo editor(dir.filePath(QString::fromUtf8(name)));
        if (!editor.isFile() || !editor.isExecutable()) continue;
        if (launcher.Start_detached(editor.absoluteFilePath(), {argument})) return true;
    }
    return false;
}

std::optional<Notice> Help_open(Launcher& launcher, const QString& app_dir) {
    try {
        if (auto message = Open_doc(launcher, app_dir + QStringLiteral("qtrhelp.htm"))) {
            return Notice{*message, QString::fromUtf8(msg::kTitleRead), Notice::Icon::Error};
        }
    } catch (const std::exception& e) {
        return Notice{QString::fromUtf8(e.what()), QString::fromUtf8(msg::kTitleError),
                      Notice::Icon::Error};
    }
    return std::nullopt;
}

std::optional<Notice> Database_open(Launcher& launcher, const QString& app_dir,
                                    const QString& win_dir) {
    const QString path = app_dir + QStringLiteral("gasprop.csv");
    try {
        if (auto message = Open_doc(launcher, path)) {
            return Notice{*message, QString::fromUtf8(msg::kTitleRead), Notice::Icon::Error};
        }
        return std::nullopt;
    } catch (const std::exception&) {
        // No launcher to call: the editor is started directly, without a message.
    }
    if (Start_editor(launcher, win_dir, path)) return std::nullopt;
    return Notice{
        QString::fromUtf8(kMsgNoEditor) + QLatin1Char('\n') + QFileInfo(path).absoluteFilePath(),
        QString::fromUtf8(kTitleDbReference), Notice::Icon::Warning};
}

}  // namespace velmora
