// The plot's modules as both front ends load them: one path, one loader, one message.
#include "platform/module.h"
#include "engine/messages.h"

namespace velmora {

PlotEntry Plot_entry(const std::string& folder, const char* file, const char* symbol) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    path += file;
#ifdef _WIN32
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
#endif
    PlotEntry entry;
    entry.address = Module_symbol(path, symbol, entry.why);
    if (entry.address == nullptr) {
        entry.missing =
            Message{msg::kTitleError, msg::kPlotModuleMissing + path + msg::kPlotModuleMissingEnd,
                    MsgIcon::Error};
    }
    return entry;
}

}  // namespace velmora
