// The instance mark on POSIX systems: an advisory lock (flock) on a file in a folder of the
// user's own. The kernel drops the lock with the last descriptor of the file, so a killed
// instance leaves a file that nobody holds, and that is free whatever it holds.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/instance_mark.h"

namespace velmora {

std::string Compared_spelling(const std::filesystem::path& program) { return program.native(); }

std::filesystem::path Program_file() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

namespace {

// A folder only this user can change: it is a folder, this user owns it, and neither group nor
// others may write in it.
bool Private_folder(const std::filesystem::path& folder) {
    struct stat info {};
    return folder.is_absolute() && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::filesystem::path Environment_folder(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path Home_folder() {
    std::filesystem::path home = Environment_folder("HOME");
    if (home.is_absolute()) return home;
    const passwd* pw = ::getpwuid(::geteuid());
    return pw && pw->pw_dir ? std::filesystem::path(pw->pw_dir) : std::filesystem::path();
}

// Makes the folder when it is missing, for this user alone.
bool Make_private(const std::filesystem::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return Private_folder(folder);
}

}  // namespace

std::filesystem::path Instance_mark_folder() {
    const std::filesystem::path runtime = Environment_folder("XDG_RUNTIME_DIR");
    if (Private_folder(runtime)) return runtime;
    std::filesystem::path cache = Environment_folder("XDG_CACHE_HOME");
    if (!cache.is_absolute()) {
        const std::filesystem::path home = Home_folder();
        if (home.empty()) return {};
        cache = home / ".cache";
    }
    // The cache folder itself may be shared with other programs of the user; the mark's own
    // folder inside it is private.
    if (::mkdir(cache.c_str(), 0700) != 0 && errno != EEXIST) return {};
    const std::filesystem::path own = cache / "velmora";
    return Make_private(own) ? own : std::filesystem::path();
}

MarkState Take_mark_file(const std::filesystem::path& file) {
    // Never through a link, never blocking on a pipe planted under the name; a mark that this
    // user may only read is locked all the same.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    if (fd < 0 && errno == EACCES) fd = ::open(file.c_str(), O_RDONLY | kFlags);
    if (fd < 0) return MarkState::Unavailable;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return MarkState::Unavailable;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return MarkState::Taken;  // the descriptor stays open until the process ends
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? MarkState::Held : MarkState::Unavailable;
}

MarkState Take_instance_mark(const std::string& name) {
    const std::filesystem::path folder = Instance_mark_folder();
    if (folder.empty()) return MarkState::Unavailable;
    return Take_mark_file(folder / (name + ".lock"));
}

}  // namespace velmora
