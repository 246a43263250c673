// What velmora-calc does with a parsed command line.
#pragma once

#include <ostream>
#include <string>

#include "cli/args.h"
#include "cli/report_text.h"

namespace velmora::cli {

// Returns the exit code: 0 done, 1 a failure the system reports, 2 a usage error.
// `program_dir` ends with "/" and holds the default gasprop.csv.
int Run(const Options& options, const std::string& program_dir, const ReportTime& now,
        std::ostream& out, std::ostream& err);

}  // namespace velmora::cli
