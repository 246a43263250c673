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
    HMODULE module = ::LoadLibraryW(wide.c_str());
    if (module == nullptr) {
        error = std::system_category().message(static_cast<int>(::GetLastError()));
        return nullptr;
    }
    void* address = reinterpret_cast<void*>(::GetProcAddress(module, symbol));
    if (address == nullptr)
        error = std::system_category().message(static_cast<int>(::GetLastError()));
    return address;
}

}  // namespace velmora
