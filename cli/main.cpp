// velmora-calc: the command-line companion of the window, for scripts and tables.
#include <cerrno>
#include <cstring>
#include <ctime>
#include <ostream>

#include "cli/args.h"
#include "cli/output.h"
#include "cli/run.h"
#include "platform/process.h"

namespace {

// The local time now, as the window's report dates itself.
velmora::cli::ReportTime Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

int main(int argc, char** argv) {
    velmora::Binary_standard_streams();
    // Messages go to a Windows console as characters too, to files and pipes as UTF-8 bytes.
    velmora::cli::CheckedOutput err_buffer(stderr);
    std::ostream err(&err_buffer);
    const std::vector<std::string> args = velmora::Arguments_utf8(argc, argv);
    const velmora::cli::Parsed parsed = velmora::cli::Parse_args(args);
    if (!parsed.error.empty()) {
        err << "velmora-calc: " << parsed.error << "; see velmora-calc --help\n";
        return 2;
    }
    if (!velmora::Stdout_open()) {
        err << "velmora-calc: " << std::strerror(EBADF) << '\n';
        return 1;
    }
    const std::string dir = velmora::Program_folder_utf8();
    velmora::cli::CheckedOutput checked(stdout);
    std::ostream out(&checked);
    const int code = velmora::cli::Run(parsed.options, dir, Now(), out, err);
    out.flush();
    if (!checked.failure().empty()) {
        err << "velmora-calc: " << checked.failure() << '\n';
        return 1;
    }
    return code;
}
