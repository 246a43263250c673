// The reader of gasprop.csv: a header of seven items, then records of seven items each,
// counted item by item whatever the line breaks.
#include "gasdb/load_db.h"

#include "engine/messages.h"
#include "engine/text/number_text.h"
#include "gasdb/db_items.h"
#include "gasdb/db_text.h"
#include "platform/file_start.h"

namespace velmora {

namespace {

constexpr int kItemsPerRow = 7;

// How reading one row ended.
enum class RowEnd { Read, Cut, Unusable };

// A number item as the nearest float; empty or no number is 0 (the datum is not given). A
// value beyond the float range cannot be stored and makes the file unusable.
bool Number_item(const DbItem& item, float& field) {
    const NumberText<float> n = Parse_float(item.text);
    if (n.status == NumberStatus::Overflow) return false;
    field = n.status == NumberStatus::Ok ? n.value : 0.0f;
    return true;
}

// The molar mass kept as the file gives it: a quoted item stays text even when it reads as a
// number; the calculation converts it where it is used.
bool Molar_mass_item(const DbItem& item, MolarMass& field) {
    if (item.quoted) {
        field = MolarMass::Of_text(item.text);
        return true;
    }
    if (item.text.empty()) {
        field = MolarMass{};
        return true;
    }
    const NumberText<double> n = Parse_double(item.text);
    if (n.status == NumberStatus::Overflow) return false;
    field = n.status == NumberStatus::Ok ? MolarMass::Of_number(n.value)
                                         : MolarMass::Of_text(item.text);
    return true;
}

// Reads the seven items of one record straight into its slot, field by field.
RowEnd Read_record(ItemReader& reader, GasRecord& gas) {
    float* const numbers[] = {&gas.Lj_sigma, &gas.Lj_epsk, &gas.Ref_tmp, &gas.Ref_vis, &gas.Hs_dia};
    for (int k = 0; k < kItemsPerRow; ++k) {
        std::optional<DbItem> item = reader.Next();
        if (!item) return RowEnd::Cut;
        bool stored = true;
        if (k == 0) {
            gas.Gas_name = std::move(item->text);
        } else if (k == 1) {
            stored = Molar_mass_item(*item, gas.Mol_wt);
        } else {
            stored = Number_item(*item, *numbers[k - 2]);
        }
        if (!stored) return RowEnd::Unusable;
    }
    return RowEnd::Read;
}

bool Molar_mass_missing(const MolarMass& m) {
    return m.kind == MolarMass::Kind::Nothing ||
           (m.kind == MolarMass::Kind::Text && m.text.empty());
}

// `whole`: the text is all of the file; otherwise the file goes on unread after it, and a table
// that ends with the text is cut short, not complete.
LoadOutcome::Status Read_table(std::string_view text, bool whole, GasTable& table) {
    ItemReader reader(text);
    for (int k = 0; k < kItemsPerRow; ++k) {
        if (!reader.Next()) return LoadOutcome::Status::MissingOrInvalid;
    }
    int i = 0;
    while (!reader.At_end()) {
        GasRecord& gas = table.records[i];
        if (Read_record(reader, gas) != RowEnd::Read) return LoadOutcome::Status::MissingOrInvalid;
        if (Molar_mass_missing(gas.Mol_wt)) return LoadOutcome::Status::Invalid;
        ++i;
        // Whatever follows the last slot is never looked at.
        if (i == GasTable::kMaxLoaded) break;
    }
    if (!whole && i < GasTable::kMaxLoaded) return LoadOutcome::Status::MissingOrInvalid;
    table.Gas_count = static_cast<std::int16_t>(i);
    return LoadOutcome::Status::Success;
}

}  // namespace

LoadOutcome Load_db(const std::string& path_utf8, GasTable& table, std::size_t limit) {
    table = GasTable{};
    LoadOutcome outcome;
    outcome.time = Db_file_time(path_utf8);
    if (!outcome.time) return outcome;

    std::optional<FileStart> read = Read_file_start(path_utf8, limit);
    if (!read) return outcome;
    if (!read->whole) {
        // What was read ends after its last line end: no character of either encoding is cut
        // there, and no line is taken for whole that goes on unread.
        const std::size_t line_end = read->bytes.rfind('\n');
        read->bytes.resize(line_end == std::string::npos ? 0 : line_end + 1);
    }
    const std::optional<std::string> text = Decode_db_text(std::move(read->bytes));
    if (!text) return outcome;

    outcome.status = Read_table(*text, read->whole, table);
    return outcome;
}

std::optional<Message> Load_message(LoadOutcome::Status status) {
    const auto read_error = [](const char* text) {
        return Message{msg::kTitleRead, text, MsgIcon::Error};
    };
    switch (status) {
        case LoadOutcome::Status::Success:
            return std::nullopt;
        case LoadOutcome::Status::Invalid:
            return read_error(msg::kDbInvalid);
        case LoadOutcome::Status::MissingOrInvalid:
            break;
    }
    return read_error(msg::kDbMissingOrInvalid);
}

}  // namespace velmora
