// Running part of a test in a child process: as an unprivileged user, so that file
// permissions hold although the tests may run as root, and under a file-size limit, so that a
// write fails part of the way as on a full disk.
#pragma once

#include <functional>

namespace velmora::test {

struct ChildOptions {
    bool unprivileged = false;       // as "nobody" when running as root
    long long file_size_limit = -1;  // bytes; negative for none
};

// The child could not give up root.
inline constexpr int kChildCannotDrop = 77;

// The child's exit code: the value `body` returned, or -1 when it did not exit normally.
int Run_in_child(const std::function<int()>& body, const ChildOptions& options);

}  // namespace velmora::test
