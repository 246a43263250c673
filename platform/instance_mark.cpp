// The mark's name, the same on every platform once the path is spelt as the platform compares it.
#include <cstdint>
#include <cstdio>

#include "platform/instance_mark.h"

namespace velmora {

// The platform's own spelling of the path for comparing: its bytes as they are on POSIX, in
// upper case on Windows.
std::string Compared_spelling(const std::filesystem::path& program);

std::string Instance_mark_name(const std::filesystem::path& program) {
    // FNV-1a: the hash only tells programs apart, nobody gains by making two paths collide.
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char byte : Compared_spelling(program)) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string("velmora-") + hex;
}

}  // namespace velmora
