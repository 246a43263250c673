// Load_db on arbitrary file content: no crash, no sanitizer report, and the table it leaves
// behind keeps the reader's promises whatever the bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/fuzz_file.h"
#include "gasdb/load_db.h"

using namespace velmora;
using fuzz::Require;

namespace {

// The molar mass is left out because it may be text or absent; the record loop checks it by kind.
bool Finite_numbers(const GasRecord& r) {
    return std::isfinite(r.Lj_sigma) && std::isfinite(r.Lj_epsk) && std::isfinite(r.Ref_tmp) &&
           std::isfinite(r.Ref_vis) && std::isfinite(r.Hs_dia);
}

// The numbers are compared with ==, so a NaN left in a slot fails here just as a leftover value
// does.
bool Untouched(const GasRecord& r) {
    return r.Gas_name.empty() && r.Mol_wt.kind == MolarMass::Kind::Nothing && r.Lj_sigma == 0 &&
           r.Lj_epsk == 0 && r.Ref_tmp == 0 && r.Ref_vis == 0 && r.Hs_dia == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::Scratch_file("gasprop.csv", data, size);
    // A table left over from the previous input must not mask a slot this load forgot.
    auto table = std::make_unique<GasTable>();
    table->records[0].Gas_name = "stale";
    // 7 lies within the allowed count, so the range check alone would pass a count the load never
    // set.
    table->Gas_count = 7;

    const LoadOutcome outcome = Load_db(path, *table);

    Require(outcome.time.has_value(), "a readable file's time was not handed back");
    Require(table->Gas_count >= 0 && table->Gas_count <= GasTable::kMaxLoaded,
            "Gas_count outside 0..200");
    // This comes before the failure return, so the last slot must stay blank after a failed load
    // too, and also when the table is full.
    Require(Untouched(table->records[GasTable::kSlots - 1]), "the 201st slot was filled");
    const bool success = outcome.status == LoadOutcome::Status::Success;
    // Status and message must agree both ways: success has no message, and every other status has
    // one.
    Require(success == !Load_message(outcome.status).has_value(),
            "a failure without a message, or a success with one");
    if (!success) {
        Require(table->Gas_count == 0, "a failed load counted records");
        return 0;
    }
    for (int i = 0; i < table->Gas_count; ++i) {
        const GasRecord& r = table->records[i];
        Require(r.Mol_wt.kind != MolarMass::Kind::Nothing, "a loaded record without molar mass");
        Require(r.Mol_wt.kind != MolarMass::Kind::Text || !r.Mol_wt.text.empty(),
                "a loaded record with an empty molar-mass text");
        Require(r.Mol_wt.kind != MolarMass::Kind::Number || std::isfinite(r.Mol_wt.number),
                "a molar mass beyond the double range");
        Require(Finite_numbers(r), "a molecular datum beyond the float range");
    }
    // When a successful load counts 0 records, this loop starts at slot 0 and catches the planted
    // "stale" name. With 3 records it starts at slot 3.
    for (int i = table->Gas_count; i < GasTable::kSlots; ++i) {
        Require(Untouched(table->records[i]), "a slot past Gas_count holds data");
    }
    return 0;
}
