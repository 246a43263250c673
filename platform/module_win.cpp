#include <windows.h>

#include <system_error>

#include "platform/module.h"

namespace velmora {

void* Module_symbol(const std::string& path, const char* symbol, std::string& error) {
    const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(),
                                           static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    if (size > 0)
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(),
                              static_cast<int>(path.size()), wide.data(), size);
    // A file that is no module of this system is refused with its error code, not with the
    // system's "bad image" box over the window.
    DWORD mode = 0;
    ::SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &mode);
    HMODULE module = ::LoadLibraryW(wide.c_str());
    const DWORD failure = ::GetLastError();
    ::SetThreadErrorMode(mode, nullptr);
    if (module == nullptr) {
        error = std::system_category().message(static_cast<int>(failure));
        return nullptr;
    }
    void* address = reinterpret_cast<void*>(::GetProcAddress(module, symbol));
    if (address == nullptr)
        error = std::system_category().message(static_cast<int>(::GetLastError()));
    return address;
}

}  // namespace velmora
