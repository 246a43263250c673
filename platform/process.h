// The running program's own surroundings, as a command-line program needs them on every
// platform: the folder of its executable, its arguments as UTF-8, and standard streams that
// pass bytes through unchanged, or characters where they are a console.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace velmora {

// The folder of the running executable in UTF-8 with a trailing "/"; "./" when unknown. On
// Linux a folder whose name is not UTF-8 is given as the process's descriptor of it
// ("/proc/PID/fd/N/"), which reaches the very folder.
std::string Program_folder_utf8();

// The program's arguments after its name, in UTF-8 whatever the system's code page.
std::vector<std::string> Arguments_utf8(int argc, char** argv);

// Whether the process was started with a standard output at all (not `>&-`): with none, the
// first file the program opens would take its place.
bool Stdout_open();

// Standard output and standard error write bytes as given: no line-end translation.
void Binary_standard_streams();

// Whether `file` is a Windows console, which shows characters, not bytes: text written to it
// as UTF-8 bytes would be read in the console's code page. False for files and pipes, and on
// Linux, whose terminals read the bytes as they are.
bool Is_console(std::FILE* file);

// Writes `n` bytes of UTF-8 text (whole characters) to the console `file` as its characters,
// with the console's wide-character call. False, with errno set, when it fails.
bool Write_console(std::FILE* file, const char* utf8, std::size_t n);

}  // namespace velmora
