// velmora-calc: the command-line companion of the window, for scripts and tables.
#include <QDateTime>
#include <cerrno>
#include <cstring>
#include <ostream>

#include "cli/args.h"
#include "cli/output.h"
#include "cli/run.h"
#include "platform/process.h"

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
    const int code = velmora::cli::Run(parsed.options, dir, QDateTime::currentDateTime(), out, err);
    out.flush();
    if (!checked.failure().empty()) {
        err << "velmora-calc: " << checked.failure() << '\n';
        return 1;
    }
    return code;
}
