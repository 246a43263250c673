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
#include <QFileInfo>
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

// Writes into a fresh file of the folder and gives it a temporary name; the named path, or the
// failure's errno.
struct Written {
    QString named;
    int error = 0;
};

Written Write_named(const QFileInfo& target, const QByteArray& bytes, const struct stat* old) {
    const QByteArray dir = QFile::encodeName(target.absolutePath());
#ifdef O_TMPFILE
    int fd = ::open(dir.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = fd >= 0;
#else
    int fd = -1;
    const bool unnamed = false;
#endif
    Written w;
    w.named = Replacement_temp_path(target);
    const QByteArray named = QFile::encodeName(w.named);
    if (!unnamed) {
        // A file system without unnamed files: the temporary file has its name from the start.
        fd = ::open(named.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0) return {QString(), errno};
    }
    if (old) (void)::fchmod(fd, old->st_mode & 07777);
    if (!Write_all(fd, bytes)) {
        w.error = errno ? errno : EIO;
    } else if (unnamed) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW) !=
            0) {
            w.error = errno;
        }
    }
    ::close(fd);
    if (w.error && !unnamed) ::unlink(named.constData());
    if (w.error) w.named.clear();
    return w;
}

}  // namespace

std::optional<QString> Replace_file(const QString& path, const QByteArray& bytes) {
    QFileInfo target(path);
    if (target.isSymLink() && target.exists()) target = QFileInfo(target.canonicalFilePath());
    const QByteArray t = QFile::encodeName(target.absoluteFilePath());

    struct stat old {};
    const bool exists = ::stat(t.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return Error_text(EISDIR);
    // A device or a pipe is not replaced by a regular file (as root the rename would succeed).
    if (exists && !S_ISREG(old.st_mode)) {
        return QStringLiteral("%1 は通常のファイルではないため、書き込めません。")
            .arg(target.absoluteFilePath());
    }
    // An existing file that may not be written is never replaced behind its back, even though
    // the folder would allow the rename. A file that nobody may write is read-only for root
    // as well, who passes every permission check.
    if (exists && ::access(t.constData(), W_OK) != 0) return Error_text(errno);
    if (exists && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Error_text(EACCES);

    // What an earlier replacement killed between naming and renaming left goes first.
    Remove_stale_replacements(target.absoluteFilePath());
    const Written w = Write_named(target, bytes, exists ? &old : nullptr);
    if (w.error) return Error_text(w.error);
    const QByteArray named = QFile::encodeName(w.named);
    if (::rename(named.constData(), t.constData()) != 0) {
        const int error = errno;
        ::unlink(named.constData());
        return Error_text(error);
    }
    return std::nullopt;
}

}  // namespace velmora
