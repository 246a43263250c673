// The program's surroundings on Linux: /proc/self/exe, arguments and streams as they come.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/text/utf8.h"
#include "platform/process.h"

namespace velmora {

std::string Program_folder_utf8() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) return "./";
    const std::string folder = exe.parent_path().string();
    if (Valid_utf8(folder)) {
        return folder + "/";
    }
    // A folder name in bytes that are no UTF-8 has no text that names it again: it is opened
    // once, for the process's life, and named through the descriptor, whose name is plain
    // ASCII that every reader of a path takes as it is (Qt, the dynamic loader, the system),
    // and that names the same folder to a program this one starts (a viewer of the help).
    static const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return folder + "/";
    return "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(fd) + "/";
}

std::vector<std::string> Arguments_utf8(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

bool Stdout_open() { return ::fcntl(1, F_GETFD) != -1; }

void Binary_standard_streams() {}

bool Is_console(std::FILE*) { return false; }

bool Write_console(std::FILE*, const char*, std::size_t) {
    errno = ENOTTY;
    return false;
}

}  // namespace velmora
