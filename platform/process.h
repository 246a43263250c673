// The running program's own surroundings, as a command-line program needs them on every
// platform: the folder of its executable, its arguments as UTF-8, and standard streams that
// pass bytes through unchanged.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// The folder of the running executable in UTF-8 with a trailing "/"; "./" when unknown.
std::string Program_folder_utf8();

// The program's arguments after its name, in UTF-8 whatever the system's code page.
std::vector<std::string> Arguments_utf8(int argc, char** argv);

// Whether the process was started with a standard output at all (not `>&-`): with none, the
// first file the program opens would take its place.
bool Stdout_open();

// Standard output and standard error write bytes as given: no line-end translation.
void Binary_standard_streams();

}  // namespace velmora
