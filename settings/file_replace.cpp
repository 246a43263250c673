// Atomic replacement of a whole file through QSaveFile.
#include "file_replace.h"

#include <cerrno>

#include <QSaveFile>

namespace velmora {

std::optional<QString> Replace_file(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes beside the target and renames only on a complete commit, so a full disk
    // or a crash leaves the old file whole. It also refuses an existing file that is not
    // writable: a read-only file in a writable folder is never replaced behind its back.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // commit() does not look at a failure of its own final flush (Qt 6.4 renames a file cut
    // short by a full disk), so the data is flushed and checked here first. A write cut short
    // leaves Qt without a description of its own; the system's is the one to show.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int cause = errno;
        const QString why = cause != 0 ? qt_error_string(cause) : file.errorString();
        file.cancelWriting();
        file.commit();  // discards the temporary file
        return why;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace velmora
