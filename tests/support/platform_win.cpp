// The file tests' platform on Windows.
#include "tests/support/platform.h"

namespace velmora::test {

bool File_modes_bind_this_process() { return false; }

bool Files_have_modes() { return false; }

}  // namespace velmora::test
