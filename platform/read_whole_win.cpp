// Whole-file reading of the database on Windows: ReadFile on the wide path in large blocks, as
// the file may be large.
#include <windows.h>

#include <QString>
#include <string>

#include "platform/read_whole.h"

namespace velmora {

std::optional<std::string> Read_whole_file(const std::string& path_utf8) {
    const std::wstring path = QString::fromStdString(path_utf8).toStdWString();
    // A folder cannot be opened without backup semantics: a folder in the file's place ends here.
    const HANDLE file =
        ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(file, &size) && size.QuadPart > 0) {
        bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    }
    char block[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file, block, sizeof block, &got, nullptr)) {
            ::CloseHandle(file);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(block, got);
    }
    ::CloseHandle(file);
    return bytes;
}

}  // namespace velmora
