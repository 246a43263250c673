// Atomic replacement of a whole file: the new content goes into an unnamed file in the same
// folder (O_TMPFILE), is flushed to disk, gets a name of our own making and is renamed over
// the target. A process killed before the rename leaves the unnamed file to the kernel, so
// nothing is left behind; only the moment between naming and renaming can leave a file, whose
// name a restart recognises. (QSaveFile leaves its named temporary file when killed.)
#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/replacement_names.h"

namespace velmora {

namespace {

QString Error_text(int error) { return qt_error_string(error); }

bool Write_all(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return ::fsync(fd) == 0;
}

// Links that lead to links are followed this far, as the system's own path lookup does.
constexpr int kMaxLinks = 40;

// The folder part of a path in bytes: "." for a bare name.
QByteArray Folder_of(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The file that a write to `path` lands on, as opening it would find it: each symbolic link
// followed to what it names, a dangling link's target given back so that it is created
// there. 0, or the errno that stops it: ELOOP for links that go round.
int Follow_links(QByteArray& path) {
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode)) return 0;
        QByteArray target(info.st_size > 0 ? info.st_size + 1 : 4096, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), target.size());
        if (n < 0) return errno;
        if (n >= target.size()) return ENAMETOOLONG;
        target.truncate(n);
        path = target.startsWith('/') ? target : Folder_of(path) + '/' + target;
    }
    return ELOOP;
}

// Writes into a fresh file of the target's folder and gives it a temporary name; the named
// path, or the failure's errno. The new file takes the old one's owner, group and mode where
// the system allows it: a file that root rewrote stays its user's, with its set-id and sticky
// bits. The owner goes first, as a change of owner clears the set-id bits.
struct Written {
    QByteArray named;
    int error = 0;
};

Written Write_named(const QByteArray& target, const QByteArray& bytes, const struct stat* old) {
    const QByteArray dir = Folder_of(target);
#ifdef O_TMPFILE
    int fd = ::open(dir.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = fd >= 0;
#else
    int fd = -1;
    const bool unnamed = false;
#endif
    Written w;
    w.named = Replacement_temp_path(target);
    if (!unnamed) {
        // A file system without unnamed files: the temporary file has its name from the start.
        fd = ::open(w.named.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0) return {QByteArray(), errno};
    }
    if (!Write_all(fd, bytes)) {
        w.error = errno ? errno : EIO;
    } else {
        if (old) {
            // Refused to a user who owns neither; the file is then the writer's, as before.
            if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
                (void)::fchown(fd, old->st_uid, old->st_gid);
            }
            (void)::fchmod(fd, old->st_mode & 07777);
        }
        if (unnamed) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, w.named.constData(),
                         AT_SYMLINK_FOLLOW) != 0) {
                w.error = errno;
            }
        }
    }
    ::close(fd);
    if (w.error && !unnamed) ::unlink(w.named.constData());
    if (w.error) w.named.clear();
    return w;
}

}  // namespace

std::optional<QString> Replace_file(const QString& path, const QByteArray& bytes) {
    QByteArray t = QFile::encodeName(path);
    if (const int error = Follow_links(t)) return Error_text(error);

    struct stat old {};
    const bool exists = ::stat(t.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return Error_text(EISDIR);
    // A device or a pipe is not replaced by a regular file (as root the rename would succeed).
    if (exists && !S_ISREG(old.st_mode)) {
        return QStringLiteral("%1 は通常のファイルではないため、書き込めません。")
            .arg(QFile::decodeName(t));
    }
    // An existing file that may not be written is never replaced behind its back, even though
    // the folder would allow the rename. A file that nobody may write is read-only for root
    // as well, who passes every permission check.
    if (exists && ::access(t.constData(), W_OK) != 0) return Error_text(errno);
    if (exists && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Error_text(EACCES);

    // What an earlier replacement killed between naming and renaming left goes first.
    Remove_stale_replacements(QFile::decodeName(t));
    const Written w = Write_named(t, bytes, exists ? &old : nullptr);
    if (w.error) return Error_text(w.error);
    if (::rename(w.named.constData(), t.constData()) != 0) {
        const int error = errno;
        ::unlink(w.named.constData());
        return Error_text(error);
    }
    return std::nullopt;
}

}  // namespace velmora
