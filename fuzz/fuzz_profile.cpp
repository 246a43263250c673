// The settings file's reader and writer on arbitrary file content: Read_ini, the profile
// reader for every key, and one write of every key read back whole. Nothing crashes, values
// obey the reader's limits, and writing one key loses no other key's value.
#include <QByteArray>
#include <QString>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_file.h"
#include "settings/ini.h"
#include "settings/profile.h"
#include "settings/profile_text.h"
#include "settings/settings.h"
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

const QString kSection = QString::fromLatin1(kIniSection);

std::array<QString, kIniKeys.size()> Values(const QByteArray& file) {
    std::array<QString, kIniKeys.size()> v;
    for (size_t i = 0; i < kIniKeys.size(); ++i) {
        v[i] = Profile_value(file, kSection, QString::fromLatin1(kIniKeys[i]));
    }
    return v;
}

// Equal up to the 7 significant digits the file keeps of a position.
bool Close(float a, float b) { return a == b || std::fabs(a - b) <= 1e-6f * std::fabs(a); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = QString::fromStdString(fuzz::Scratch_file("qtr.ini", data, size));

    for (const char* key : kIniKeys) {
        const QString v = Profile_read(path, kSection, QString::fromLatin1(key));
        Require(v.size() <= 49, "a value longer than 49 characters");
        Require(!v.contains(QLatin1Char('\n')), "a value running over a line end");
    }

    Settings settings;
    Window window;
    Read_ini(settings, path, window);
    Require(window.moves <= static_cast<int>(kIniKeys.size()), "the window moved too often");

    // Setting one key in memory changes that key alone among the nine.
    const auto before = Values(bytes);
    for (size_t i = 0; i < kIniKeys.size(); ++i) {
        const QString key = QString::fromLatin1(kIniKeys[i]);
        const QByteArray updated = Profile_with(bytes, kSection, key, QStringLiteral("-123"));
        const auto after = Values(updated);
        for (size_t k = 0; k < kIniKeys.size(); ++k) {
            if (k == i) {
                Require(after[k] == QLatin1String("-123"), "a written value does not read back");
            } else {
                Require(after[k] == before[k], "writing one key changed another");
            }
        }
    }

    // Write_ini over the hostile file, then Read_ini again: what was written is what is read.
    const Settings written = settings;
    const Window at = window;
    Write_ini(written, path, at, [](const QString&, const QString&, MsgIcon) {
        fuzz::Fail("Write_ini showed a message");
    });
    Settings reread;
    Window again;
    Read_ini(reread, path, again);
    for (int i = 0; i < kSettingKeys; ++i) {
        Require(Setting_at(reread, i) == Setting_at(written, i), "a setting did not survive");
    }
    Require(Close(again.left, at.left) && Close(again.top, at.top), "the position did not survive");
    return 0;
}
