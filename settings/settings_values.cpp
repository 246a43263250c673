// The seven settings by their key's index.
#include "settings/settings_values.h"

namespace velmora {

namespace {

// Index i here must match kIniKeys[i], or a value lands in the wrong setting.
constexpr std::array<std::int16_t Settings::*, kSettingKeys> kMembers{
    &Settings::Flg_kn,   &Settings::Flg_vis,  &Settings::Flg_dif, &Settings::Unit_prs,
    &Settings::Unit_tmp, &Settings::Clr_mode, &Settings::Gas_def};

}  // namespace

// at() throws std::out_of_range for any other key, a negative one included.
std::int16_t& Setting_at(Settings& settings, int key) { return settings.*kMembers.at(key); }

std::int16_t Setting_at(const Settings& settings, int key) { return settings.*kMembers.at(key); }

}  // namespace velmora
