// Standard output of velmora-calc: each piece handed over is written and flushed at once and
// checked, so a write that fails (a full disk, a closed stream, a pipe without a reader) is
// known at the piece that failed, with the system's reason. To a Windows console the text goes
// as characters (files and pipes get the same UTF-8 bytes as on Linux).
#pragma once

#include <cstdio>
#include <streambuf>
#include <string>

namespace velmora::cli {

// The length of the longest start of `s` that ends on a whole UTF-8 character: the bytes of a
// character cut between two writes wait for the rest. Bytes that no character can start with
// count as whole (the console shows them as replacement characters).
std::size_t Whole_utf8(const char* s, std::size_t n);

class CheckedOutput : public std::streambuf {
  public:
    explicit CheckedOutput(std::FILE* file);
    // Empty while every write went through; else strerror's text for the first that failed.
    const std::string& failure() const { return failure_; }

  protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool Put(const char* s, std::size_t n);
    std::FILE* file_;
    bool console_;
    std::string pending_;  // the start of a character cut off by the last write to a console
    std::string failure_;
};

}  // namespace velmora::cli
