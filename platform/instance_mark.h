// The mark that an instance of the program runs: an object the system holds for the process
// and lets go of when the process ends, however it ends (a kill, a crash, a session's end).
#pragma once

#include <filesystem>
#include <string>

namespace velmora {

enum class MarkState {
    Taken,       // this process holds the mark now, until it ends
    Held,        // a live process holds it
    Unavailable  // no mark could be made or tested: nothing keeps the program from starting
};

// The running program's file as the system names it: bytes on POSIX, UTF-16 on Windows.
std::filesystem::path Program_file();

// The mark's name for the program at `program`: "velmora-" and a hash of the path, the same
// for two spellings that the platform takes for one file (on Windows, letters of either case).
std::string Instance_mark_name(const std::filesystem::path& program);

// Takes the mark of that name. A mark that nobody holds is free, whatever is left of it; a
// second taking of a mark already held, by this process or another, is Held.
MarkState Take_instance_mark(const std::string& name);

#ifndef _WIN32
// The folder of the user's own that holds the marks: the session's runtime folder when the
// system gives a sound one, otherwise "velmora" in the user's cache folder, made private when
// missing. Empty when there is none. Never a shared folder another user could plant a name in.
std::filesystem::path Instance_mark_folder();

// Takes the advisory lock of the mark file at `file`, created when missing; the file's
// content is never read or written.
MarkState Take_mark_file(const std::filesystem::path& file);
#endif

}  // namespace velmora
