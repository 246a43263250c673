/*
 * Sends whole strings (xsputn), single characters (overflow) and flushes (sync) alike through Put,
 * which keeps the first failure and refuses every write after it.
 */
#include "cli/output.h"

#include <cerrno>
#include <cstring>

namespace velmora::cli {

bool CheckedOutput::Put(const char* s, std::size_t n) {
    if (!failure_.empty()) return false;
    // Cleared so that an error left by an earlier call is not reported; a failure that sets no
    // errno is told as EIO.
    errno = 0;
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

// Zero bytes always count as written, so only the fflush in Put, or an earlier failure, decides
// the result.
int CheckedOutput::sync() { return Put("", 0) ? 0 : -1; }

}  // namespace velmora::cli
