// Bounded reading of a file on Windows: ReadFile on the wide path in large blocks, as the file
// may be large, and never past the limit, as the file may grow while it is read.
#include <windows.h>

#include <QString>
#include <algorithm>
#include <string>

#include "platform/read_whole.h"

namespace velmora {

std::optional<FileStart> Read_file_start(const std::string& path_utf8, std::size_t limit,
                                         bool* missing) {
    if (missing) *missing = false;
    const std::wstring path = QString::fromStdString(path_utf8).toStdWString();
    // A folder cannot be opened without backup semantics: a folder in the file's place ends here.
    const HANDLE file =
        ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (missing) *missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return std::nullopt;
    }
    // A pipe or a device is no file to read whole.
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        return std::nullopt;
    }
    FileStart read;
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(file, &size) && size.QuadPart > 0) {
        read.bytes.reserve(std::min(static_cast<std::size_t>(size.QuadPart), limit));
    }
    char block[1 << 16];
    for (;;) {
        // One byte past the limit tells a file of exactly the limit from a longer one.
        const std::size_t room = limit - read.bytes.size();
        const std::size_t ask_for = room < sizeof block ? room + 1 : sizeof block;
        DWORD got = 0;
        const DWORD ask = static_cast<DWORD>(ask_for);
        if (!::ReadFile(file, block, ask, &got, nullptr)) {
            ::CloseHandle(file);
            return std::nullopt;
        }
        if (got == 0) break;
        read.bytes.append(block, got);
        if (read.bytes.size() > limit) {
            read.bytes.resize(limit);
            read.whole = false;
            break;
        }
    }
    ::CloseHandle(file);
    return read;
}

}  // namespace velmora
