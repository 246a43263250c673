// The program's surroundings on Linux: /proc/self/exe, arguments and streams as they come.
#include <fcntl.h>
#include <cerrno>

#include <filesystem>
#include <system_error>

#include "platform/process.h"

namespace velmora {

std::string Program_folder_utf8() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    return ec ? std::string("./") : exe.parent_path().string() + "/";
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
