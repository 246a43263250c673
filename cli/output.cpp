/*
 * Passes stream output on to a C FILE without collecting it first. Writes, single characters and
 * flushes all lead to Put, which keeps the first failure and refuses everything after it. For a
 * console, Put also holds back an unfinished character, measured by Whole_utf8, until later bytes
 * complete it.
 */
#include "cli/output.h"

#include <cerrno>
#include <cstring>

#include "platform/process.h"

namespace velmora::cli {

std::size_t Whole_utf8(const char* s, std::size_t n) {
    // Back over the continuation bytes at the end to the byte that starts their character.
    std::size_t start = n, continuations = 0;
    // Three is the most continuation bytes a UTF-8 character can have.
    while (start > 0 && continuations < 3 &&
           (static_cast<unsigned char>(s[start - 1]) & 0xC0) == 0x80) {
        --start;
        ++continuations;
    }
    if (start == 0) return n;
    const auto lead = static_cast<unsigned char>(s[start - 1]);
    const std::size_t length = lead >= 0xF0 && lead < 0xF8   ? 4
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xC0 && lead < 0xE0 ? 2
                                                             : 1;
    // For E9 80, start is 1 and length 3; 1 + 1 < 3, so 0 is returned and both bytes wait.
    return continuations + 1 < length ? start - 1 : n;
}

CheckedOutput::CheckedOutput(std::FILE* file) : file_(file), console_(Is_console(file)) {}

bool CheckedOutput::Put(const char* s, std::size_t n) {
    if (!failure_.empty()) return false;
    // Cleared so that a stale errno is not reported; a failure that sets none becomes EIO.
    errno = 0;
    if (console_) {
        pending_.append(s, n);
        const std::size_t whole = Whole_utf8(pending_.data(), pending_.size());
        if (whole == 0 || Write_console(file_, pending_.data(), whole)) {
            pending_.erase(0, whole);
            return true;
        }
        failure_ = std::strerror(errno != 0 ? errno : EIO);
        return false;
    }
    // The flush matters because fwrite may succeed by merely filling the buffer.
    if (std::fwrite(s, 1, n, file_) == n && std::fflush(file_) == 0) return true;
    failure_ = std::strerror(errno != 0 ? errno : EIO);
    return false;
}

std::streamsize CheckedOutput::xsputn(const char* s, std::streamsize n) {
    return Put(s, static_cast<std::size_t>(n)) ? n : 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
    const char ch = traits_type::to_char_type(c);
    return Put(&ch, 1) ? c : traits_type::eof();
}

// An empty Put still flushes a file and reports an earlier failure.
int CheckedOutput::sync() { return Put("", 0) ? 0 : -1; }

}  // namespace velmora::cli
