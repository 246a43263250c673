// velmora-calc: the command-line companion of the window, for scripts and tables.
#include <QDateTime>
#include <iostream>

#include "cli/args.h"
#include "cli/run.h"
#include "files/process.h"

int main(int argc, char** argv) {
    velmora::Binary_standard_streams();
    const std::vector<std::string> args = velmora::Arguments_utf8(argc, argv);
    const velmora::cli::Parsed parsed = velmora::cli::Parse_args(args);
    if (!parsed.error.empty()) {
        std::cerr << "velmora-calc: " << parsed.error << '\n' << velmora::cli::kUsage;
        return 2;
    }
    const std::string dir = velmora::Program_folder_utf8();
    return velmora::cli::Run(parsed.options, dir, QDateTime::currentDateTime(), std::cout,
                             std::cerr);
}
