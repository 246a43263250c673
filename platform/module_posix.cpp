/*
 * Finds one symbol in a shared object through dlopen and dlsym, handing failures back as text.
 */
#include <dlfcn.h>

#include "platform/module.h"

namespace velmora {

void* Module_symbol(const std::string& path, const char* symbol, std::string& error) {
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* why = ::dlerror();
        error = why != nullptr ? why : "cannot load " + path;
        return nullptr;
    }
    void* address = ::dlsym(module, symbol);
    if (address == nullptr) {
        const char* why = ::dlerror();
        // A symbol that exists with a null value can leave dlerror null, hence the fallback text.
        error = why != nullptr ? why : std::string("no symbol ") + symbol;
    }
    return address;
}

}  // namespace velmora
