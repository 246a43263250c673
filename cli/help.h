// The texts of velmora-calc --help and --version around the option lines that CLI11 writes.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace velmora::cli {

extern const char* const kDescription;
extern const char* const kFooter;

// CLI11's help with the program's usage forms in place of its one generated usage line.
class HelpFormatter : public CLI::Formatter {
  public:
    std::string make_usage(const CLI::App* app, std::string name) const override;
    // An option's value name alone: the exclusions are told in the description.
    std::string make_option_opts(const CLI::Option* option) const override;
};

}  // namespace velmora::cli
