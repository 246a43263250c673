// The program's surroundings on Windows: the module's wide path, the wide command line (argv
// holds the ANSI code page's bytes, which cannot carry every name), and standard streams set
// to binary so that a "\n" stays one byte, as on Linux; a console is written characters.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <algorithm>
#include <cerrno>

#include <shellapi.h>

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "platform/process.h"

namespace velmora {

std::string Program_folder_utf8() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return "./";
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const QString folder =
        QFileInfo(QDir::fromNativeSeparators(QString::fromStdWString(path))).absolutePath();
    return folder.toStdString() + "/";
}

std::vector<std::string> Arguments_utf8(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) args.push_back(QString::fromWCharArray(wide[i]).toStdString());
    ::LocalFree(wide);
    return args;
}

bool Stdout_open() { return ::_get_osfhandle(1) != -1; }

void Binary_standard_streams() {
    // Only streams the process was started with: a closed one stays closed.
    if (::_get_osfhandle(1) != -1) (void)::_setmode(1, _O_BINARY);
    if (::_get_osfhandle(2) != -1) (void)::_setmode(2, _O_BINARY);
}

namespace {

HANDLE Console_of(std::FILE* file) {
    const int fd = ::_fileno(file);
    if (fd < 0) return nullptr;
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode)) return nullptr;
    return handle;
}

}  // namespace

bool Is_console(std::FILE* file) { return Console_of(file) != nullptr; }

bool Write_console(std::FILE* file, const char* utf8, std::size_t n) {
    const HANDLE console = Console_of(file);
    if (console == nullptr) {
        errno = EBADF;
        return false;
    }
    const std::wstring text = QString::fromUtf8(utf8, static_cast<qsizetype>(n)).toStdWString();
    // A console takes a limited amount at a time: long texts go in pieces.
    std::size_t done = 0;
    while (done < text.size()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
        DWORD written = 0;
        if (!::WriteConsoleW(console, text.data() + done, piece, &written, nullptr) ||
            written == 0) {
            errno = EIO;
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace velmora
