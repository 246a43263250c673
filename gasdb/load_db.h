// Load_db: the reader of the gas database gasprop.csv into the program-wide gas table.
#pragma once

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

// Reads the file at path_utf8 into table and sets Gas_count. Invalid: a record without a molar
// mass; MissingOrInvalid: anything else that stops the read. After a failure Gas_count is 0;
// the records read before it stay in their slots.
LoadOutcome Load_db(const std::string& path_utf8, GasTable& table);

// The message of a failed load, under "リードエラー"; nothing for Success.
std::optional<Message> Load_message(LoadOutcome::Status status);

}  // namespace velmora
