// The hostile files of the bad-input runs, made byte for byte from a fixed recipe so every run
// sees the same bytes.
#pragma once

#include <string>
#include <vector>

namespace velmora::probe {

struct Hostile {
    const char* name;  // file name, also the kind asked for on the command line
    const char* what;  // one line for the table
};

// Every kind the generator knows, in the order the table lists them.
const std::vector<Hostile>& Hostile_kinds();

// Writes the file of `kind` into `dir`; false for an unknown kind or a failed write.
bool Make_hostile(const std::string& kind, const std::string& dir);

}  // namespace velmora::probe
