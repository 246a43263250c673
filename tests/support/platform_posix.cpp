// The file tests' platform on Linux.
#include <unistd.h>

#include "tests/support/platform.h"

namespace velmora::test {

bool File_modes_bind_this_process() { return ::geteuid() != 0; }

bool Files_have_modes() { return true; }

}  // namespace velmora::test
