// Whole-file replacement on Windows: the new content goes into a temporary file of our own
// naming in the same folder, written through and flushed (FlushFileBuffers), given the old
// file's attributes, and then renamed over the target by MoveFileExW with
// MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH, which returns once the rename is on disk.
// ReplaceFileW is not used: where it fails part of the way (the target held open without
// sharing) it leaves a temporary file of its own making that we cannot name. On any failure
// our temporary file goes and the old file stays whole. Paths reach the system as wide strings.
#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <string>

#include "platform/file_replace.h"
#include "platform/replacement_names.h"

namespace velmora {

namespace {

std::wstring Native(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

// The system's own description of a Windows error code.
QString Error_text(DWORD error) { return qt_error_string(static_cast<int>(error)); }

// Writes every byte through to the disk; the error code of the first failure, or 0.
DWORD Write_all(HANDLE file, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 30));
        DWORD written = 0;
        if (!::WriteFile(file, p, chunk, &written, nullptr)) return ::GetLastError();
        if (written == 0) return ERROR_WRITE_FAULT;
        p += written;
        left -= written;
    }
    return ::FlushFileBuffers(file) ? 0 : ::GetLastError();
}

// Writes the bytes into a new file of the target's folder; its name, or the failure's code.
struct Written {
    QString named;
    DWORD error = 0;
};

Written Write_named(const QFileInfo& target, const QByteArray& bytes) {
    Written w;
    w.named = Replacement_temp_path(target);
    const std::wstring named = Native(w.named);
    const HANDLE file = ::CreateFileW(named.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {QString(), ::GetLastError()};
    w.error = Write_all(file, bytes);
    ::CloseHandle(file);
    if (w.error) {
        ::DeleteFileW(named.c_str());
        w.named.clear();
    }
    return w;
}

}  // namespace

std::optional<QString> Replace_file(const QString& path, const QByteArray& bytes) {
    QFileInfo target(path);
    if (target.isSymbolicLink() && target.exists()) {
        target = QFileInfo(target.canonicalFilePath());
    }
    const std::wstring t = Native(target.absoluteFilePath());

    const DWORD attributes = ::GetFileAttributesW(t.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return Error_text(ERROR_ACCESS_DENIED);
    if (exists && (attributes & FILE_ATTRIBUTE_DEVICE)) {
        return QStringLiteral("%1 は通常のファイルではないため、書き込めません。")
            .arg(QDir::toNativeSeparators(target.absoluteFilePath()));
    }
    // A read-only file is never replaced behind its back, though the folder would allow it.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) return Error_text(ERROR_ACCESS_DENIED);

    Remove_stale_replacements(target.absoluteFilePath());
    const Written w = Write_named(target, bytes);
    if (w.error) return Error_text(w.error);
    const std::wstring named = Native(w.named);
    // A hidden or archived settings file stays so.
    if (exists) ::SetFileAttributesW(named.c_str(), attributes);
    if (!::MoveFileExW(named.c_str(), t.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        ::DeleteFileW(named.c_str());
        return Error_text(error);
    }
    return std::nullopt;
}

}  // namespace velmora
