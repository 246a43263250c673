// A module loaded by its whole path when a command first needs it, and one symbol of it, with
// the system's own loader (no toolkit): velmora-calc maps Qt only for what needs it. The plot's
// modules are loaded through Plot_entry alone, by the window and by velmora-calc alike.
#pragma once

#include <string>

#include "engine/message.h"

namespace velmora {

// The address of `symbol` in the module at `path` (UTF-8), which stays loaded to the end of
// the process; nullptr and the system's reason in `error` when either is missing. Every
// symbol of the module is bound as it loads, so that a module that does not fit the program
// is refused here rather than ending the program at its first call.
void* Module_symbol(const std::string& path, const char* symbol, std::string& error);

// What looking for a plot module's entry found.
struct PlotEntry {
    void* address = nullptr;  // nullptr when the module or its entry cannot be had
    // Then the message, under "エラー", naming the module's whole path with the platform's
    // separators ("グラフを表示できません。部品 PATH を読み込めませんでした。"), and the
    // system's reason, which the window shows on a line of its own and velmora-calc in
    // brackets.
    Message missing;
    std::string why;
};

// The entry `symbol` of the plot's module `file` in `folder` (UTF-8, with or without its
// trailing separator), found there only, never on a search path the environment sets.
PlotEntry Plot_entry(const std::string& folder, const char* file, const char* symbol);

}  // namespace velmora
