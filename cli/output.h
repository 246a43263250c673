// Standard output of velmora-calc: each piece handed over is written and flushed at once and
// checked, so a write that fails (a full disk, a closed stream, a pipe without a reader) is
// known at the piece that failed, with the system's reason.
#pragma once

#include <cstdio>
#include <streambuf>
#include <string>

namespace velmora::cli {

class CheckedOutput : public std::streambuf {
  public:
    explicit CheckedOutput(std::FILE* file) : file_(file) {}
    // Empty while every write went through; else strerror's text for the first that failed.
    const std::string& failure() const { return failure_; }

  protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool Put(const char* s, std::size_t n);
    std::FILE* file_;
    std::string failure_;
};

}  // namespace velmora::cli
