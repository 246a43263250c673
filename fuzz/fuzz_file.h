// The one scratch file of a fuzzing process: a private folder made on first use, the input's
// bytes written over the same file each time, the folder removed at exit.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmora::fuzz {

inline const std::filesystem::path& Scratch_dir() {
    // Held through a pointer that is never freed, so the folder's name outlives every static
    // destructor and the exit handler can still remove it.
    static const std::filesystem::path* const dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        auto* made = new std::filesystem::path(pattern);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Scratch_dir(), ec);
        });
        return made;
    }();
    return *dir;
}

// Writes the bytes as the whole content of `name` in the scratch folder; returns its path.
inline std::string Scratch_file(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = Scratch_dir() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) {
        std::perror("scratch file");
        std::abort();
    }
    return path.string();
}

// A broken invariant: said on stderr, then the process aborts so libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

inline void Require(bool ok, const char* what) {
    if (!ok) Fail(what);
}

}  // namespace velmora::fuzz
