// What the file tests may expect of the platform they run on.
#pragma once

namespace velmora::test {

// Whether a file's mode can lock this process out of reading or writing it: not for the
// superuser, who passes every permission check, nor on Windows, where a mode only sets the
// read-only attribute.
bool File_modes_bind_this_process();

// Whether files carry modes for owner, group and others (POSIX), which a replacement keeps.
bool Files_have_modes();

}  // namespace velmora::test
