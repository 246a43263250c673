// A module loaded by its whole path when a command first needs it, and one symbol of it, with
// the system's own loader (no toolkit): velmora-calc maps Qt only for what needs it.
#pragma once

#include <string>

namespace velmora {

// The address of `symbol` in the module at `path` (UTF-8), which stays loaded to the end of
// the process; nullptr and the system's reason in `error` when either is missing.
void* Module_symbol(const std::string& path, const char* symbol, std::string& error);

}  // namespace velmora
