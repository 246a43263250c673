// One Read_ini or one Write_ini over a given settings file, for whole-process timing and peak
// memory by ini_bench.sh:  velmora_ini_once read|write FILE [FLAG]
// A write sets CalcKnudsenNumber to FLAG (0 or 1) and the other keys to what the file has, so
// that alternating flags make every run a real rewrite.
#include <QString>
#include <cstdio>
#include <cstring>

#include "settings/settings_file.h"
#include "settings/settings_values.h"
#include "settings/window_position.h"

namespace {

class Window : public velmora::WindowPosition {
  public:
    float left = 0.0f, top = 0.0f;
    float Left_twips() const override { return left; }
    float Top_twips() const override { return top; }
    bool Move_left_twips(float v) override { return (left = v), true; }
    bool Move_top_twips(float v) override { return (top = v), true; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "read") != 0 && std::strcmp(argv[1], "write") != 0)) {
        std::fprintf(stderr, "usage: velmora_ini_once read|write FILE [FLAG]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[2]);
    velmora::Settings settings;
    Window window;
    if (std::strcmp(argv[1], "read") == 0) {
        velmora::Read_ini(settings, path, window);
        std::printf("%d %d %g %g\n", settings.Unit_prs, settings.Gas_def,
                    static_cast<double>(window.left), static_cast<double>(window.top));
        return 0;
    }
    settings.Flg_kn = static_cast<std::int16_t>(argc > 3 ? std::atoi(argv[3]) : 1);
    settings.Unit_prs = 1;
    settings.Gas_def = 3;
    window.left = 1500.0f;
    window.top = 1200.0f;
    return velmora::Write_ini(settings, path, window) ? 1 : 0;
}
