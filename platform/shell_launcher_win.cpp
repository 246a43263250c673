// ShellExecuteW on the document's whole path, as a wide string, in its own folder.
#include "platform/shell_launcher.h"

#include <windows.h>

#include <shellapi.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace velmora {

std::optional<Message> ShellLauncher::Shell_open(const QString& path, ShellAnswer answer) {
    // The shell's own codes for a missing file (2) or folder (3) are the ones checked here, so
    // that both launchers answer a missing document the same way.
    if (const auto missing = Missing_code(path)) {
        answer(*missing);
        return std::nullopt;
    }
    const QFileInfo info(path);
    const std::wstring file = QDir::toNativeSeparators(info.absoluteFilePath()).toStdWString();
    const std::wstring folder = QDir::toNativeSeparators(info.absolutePath()).toStdWString();
    const HINSTANCE result =
        ::ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, folder.c_str(), SW_SHOWNORMAL);
    answer(static_cast<int>(reinterpret_cast<INT_PTR>(result)));
    return std::nullopt;
}

bool ShellLauncher::Start_detached(const QString& program, const QStringList& args) {
    return QProcess::startDetached(program, args);
}

}  // namespace velmora
