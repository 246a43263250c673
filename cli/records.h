// Results for scripts: records of fields with ASCII keys, written as JSON (one object on one
// line) or as TSV (a header line of the keys, then one line per record).
#pragma once

#include <string>
#include <vector>

#include "cli/args.h"

namespace velmora::cli {

struct Field {
    enum class Kind { Number, Text, Bool, Null };
    std::string key;
    std::string value;  // a number's text as JSON writes it, a text as UTF-8, "true"/"false"
    Kind kind = Kind::Text;
};
using Record = std::vector<Field>;

Field Number_field(std::string key, std::string number);  // a text that is no JSON number: Text
Field Text_field(std::string key, std::string text);
Field Bool_field(std::string key, bool value);
Field Null_field(std::string key);

// One record: a JSON object, or the TSV header and line.
std::string Record_text(const Record& record, Format format);

// The fields of `head` and a list of records under `list_key`: in JSON one object holding both;
// in TSV one line per record, each led by the fields of `head`.
std::string Records_text(const Record& head, const std::string& list_key,
                         const std::vector<Record>& rows, Format format);

}  // namespace velmora::cli
