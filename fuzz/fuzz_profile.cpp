// The settings file's reader and writer on arbitrary file content, through the file: Read_ini,
// then one Write_ini of what it read, then Read_ini again. Nothing crashes, the window moves
// within bounds, and what was written is what is read back. The profile text itself is
// checked in memory by the profile_text target.
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_file.h"
#include "settings/settings_file.h"
#include "settings/settings_values.h"
#include "settings/window_position.h"

using namespace velmora;
using fuzz::Require;

namespace {

// The main window's stand-in: takes every position and remembers the last of each edge.
class Window : public WindowPosition {
  public:
    float left = 0.0f, top = 0.0f;
    int moves = 0;
    float Left_twips() const override { return left; }
    float Top_twips() const override { return top; }
    bool Move_left_twips(float v) override { return Take(v, left); }
    bool Move_top_twips(float v) override { return Take(v, top); }

  private:
    bool Take(float v, float& edge) {
        Require(std::isfinite(v), "a window edge beyond the float range");
        edge = v;
        ++moves;
        return true;
    }
};

// Equal up to the 7 significant digits the file keeps of a position.
bool Close(float a, float b) { return a == b || std::fabs(a - b) <= 1e-6f * std::fabs(a); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = QString::fromStdString(fuzz::Scratch_file("qtr.ini", data, size));

    Settings settings;
    Window window;
    Read_ini(settings, path, window);
    Require(window.moves <= static_cast<int>(kIniKeys.size()), "the window moved too often");

    // Write_ini over the hostile file, then Read_ini again: what was written is what is read.
    const Settings written = settings;
    const Window at = window;
    Require(!Write_ini(written, path, at), "Write_ini showed a message");
    Settings reread;
    Window again;
    Read_ini(reread, path, again);
    for (int i = 0; i < kSettingKeys; ++i) {
        Require(Setting_at(reread, i) == Setting_at(written, i), "a setting did not survive");
    }
    Require(Close(again.left, at.left) && Close(again.top, at.top), "the position did not survive");
    return 0;
}
