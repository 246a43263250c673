// The desktop on Windows: the shell's ShellExecuteW for documents, and Notepad in the Windows
// folder as the fallback editor.
#include "platform/desktop.h"

#include <windows.h>

#include <QDir>

#include "platform/shell_launcher.h"

namespace velmora {

std::unique_ptr<Launcher> Desktop_launcher() { return std::make_unique<ShellLauncher>(); }

QString Editor_folder() {
    wchar_t folder[MAX_PATH + 1] = {};
    const UINT length = ::GetWindowsDirectoryW(folder, MAX_PATH + 1);
    // A length past the buffer is the size it would need: no Windows folder is that long.
    if (length == 0 || length > MAX_PATH) return QString();
    return QDir::fromNativeSeparators(
        QString::fromWCharArray(folder, static_cast<qsizetype>(length)));
}

QStringList Editor_names() { return {QStringLiteral("notepad.exe")}; }

}  // namespace velmora
