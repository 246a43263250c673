// Whole-file reading and the UTF-8 / CP932 decision for the database text.
#include "gasdb/db_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArrayView>
#include <QStringDecoder>
#include <cerrno>

namespace velmora {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

// Plain reads into the string: a file stream would set up the C++ locale's facets on the first
// start of the program for the one file it reads.
std::optional<std::string> Read_whole_file(const std::string& path_utf8) {
    const int fd = ::open(path_utf8.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char block[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;  // a folder in the file's place ends here too
        }
        bytes.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> Decode_db_text(std::string bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (view.isValidUtf8()) {
        // The bytes are the text already: no second copy of a large file.
        if (bytes.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0) bytes.erase(0, kUtf8Bom.size());
        return bytes;
    }
    // Stateless, so that a lead byte cut off by the end of the file counts as an error instead
    // of waiting in the decoder for a trail byte that never comes.
    QStringDecoder cp932("CP932", QStringDecoder::Flag::Stateless);
    if (!cp932.isValid()) return std::nullopt;
    const QString text = cp932.decode(view);
    if (cp932.hasError()) return std::nullopt;
    return text.toStdString();
}

}  // namespace velmora
