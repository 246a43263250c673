// The instance mark on Windows: a named mutex in the session's namespace. The kernel closes
// the handle when the process ends, however it ends, and the object goes with its last handle.
#include <windows.h>

#include "platform/instance_mark.h"

namespace velmora {

std::string Compared_spelling(const std::filesystem::path& program) {
    std::wstring path = program.native();
    // The long form of the name, so that a short (8.3) spelling of the same file compares equal.
    const DWORD size = ::GetLongPathNameW(path.c_str(), nullptr, 0);
    if (size > 0) {
        std::wstring full(size, L'\0');
        const DWORD n = ::GetLongPathNameW(path.c_str(), full.data(), size);
        if (n > 0 && n < size) path.assign(full.data(), n);
    }
    // File names compare without regard to case, as the file system upper-cases them.
    if (!path.empty()) {
        std::wstring upper(path.size(), L'\0');
        const int n = ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, path.data(),
                                      static_cast<int>(path.size()), upper.data(),
                                      static_cast<int>(upper.size()), nullptr, nullptr, 0);
        if (n == static_cast<int>(upper.size())) path = upper;
    }
    std::string bytes;
    for (const wchar_t unit : path) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>((unit >> 8) & 0xFF));
    }
    return bytes;
}

std::filesystem::path Program_file() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

MarkState Take_instance_mark(const std::string& name) {
    const std::wstring object = L"Local\\" + std::wstring(name.begin(), name.end());
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, object.c_str());
    if (mutex == nullptr) {
        // An object of that name this user may not open (another kind of object, or one made
        // with other rights) keeps nobody from starting.
        return MarkState::Unavailable;
    }
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return MarkState::Held;
    }
    return MarkState::Taken;  // the handle stays open until the process ends
}

}  // namespace velmora
