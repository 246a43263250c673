// Load_db: the reader of the gas database gasprop.csv into the program-wide gas table.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/gas_record.h"
#include "engine/message.h"
#include "platform/file_time.h"

namespace velmora {

struct LoadOutcome {
    enum class Status { Success, Invalid, MissingOrInvalid };
    Status status = Status::MissingOrInvalid;
    std::optional<DbTime> time;  // the file's last-modified time when it could be read
};

// The reader never holds more of the file than this: 200 records of any sensible size fit many
// times over, and a file that grows while it is read, or a device put in its place, cannot run
// the memory out. A file whose records do not all end within it is missing or invalid.
inline constexpr std::size_t kDbFileLimit = std::size_t{64} << 20;

// Reads the regular file at path_utf8 into table and sets Gas_count. Invalid: a record without
// a molar mass; MissingOrInvalid: anything else that stops the read. After a failure Gas_count
// is 0; the records read before it stay in their slots. Only the first `limit` bytes are read.
LoadOutcome Load_db(const std::string& path_utf8, GasTable& table,
                    std::size_t limit = kDbFileLimit);

// The message of a failed load, under "リードエラー"; nothing for Success.
std::optional<Message> Load_message(LoadOutcome::Status status);

}  // namespace velmora
