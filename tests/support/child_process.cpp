// fork(), limits and privileges for the child, and waiting for its exit code.
#include "tests/support/child_process.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::test {

namespace {

bool Drop_root() {
    const passwd* pw = getpwnam("nobody");
    const uid_t uid = pw ? pw->pw_uid : 65534;
    const gid_t gid = pw ? pw->pw_gid : 65534;
    return setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0 && geteuid() != 0;
}

}  // namespace

int Run_in_child(const std::function<int()>& body, const ChildOptions& options) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (options.file_size_limit >= 0) {
            signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the child
            const rlim_t limit = static_cast<rlim_t>(options.file_size_limit);
            const rlimit rl{limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &rl) != 0) _exit(kChildCannotDrop);
        }
        if (options.unprivileged && geteuid() == 0 && !Drop_root()) _exit(kChildCannotDrop);
        int code = 100;
        try {
            code = body();
        } catch (...) {
            code = 101;
        }
        _exit(code);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace velmora::test
