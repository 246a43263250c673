// Read_ini and Write_ini in process over the settings file as the program writes it and over
// files of 1 KB and 1 MB whose bulk is blank lines, comments or other keys, with the nine keys
// after the bulk. Each write changes one value, so every iteration rewrites the file. The
// 50 MB files and peak memory are measured as whole processes by ini_bench.sh.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "settings/settings_file.h"
#include "settings/settings_values.h"
#include "settings/window_position.h"

namespace {

// Stands in for the main window's position, so that settings can be read and written without a
// form on screen. Read hands Read_ini a fresh one in each iteration, while Write keeps a single
// const one for the whole run.
class Window : public velmora::WindowPosition {
  public:
    // The same position as WindowLeft and WindowTop in kKeys, so a write leaves those two keys at
    // their values.
    float left = 1500.0f, top = 1200.0f;
    float Left_twips() const override { return left; }
    float Top_twips() const override { return top; }
    // The comma expression stores v and then yields true for every v, even 0, which the assignment
    // alone would turn into false.
    bool Move_left_twips(float v) override { return (left = v), true; }
    bool Move_top_twips(float v) override { return (top = v), true; }
};

const char* const kKeys =
    "CalcKnudsenNumber=0\r\nCalcViscosity=0\r\nCalcDiffusion=1\r\nUnitPressure=1\r\n"
    "UnitTemperature=0\r\nClearButton=0\r\nDefaultGas=3\r\nWindowLeft=1500\r\nWindowTop=1200\r\n";

enum Kind { kOrdinary, kBlank, kComment, kKey };

// Builds the section line, then the filler, then the nine keys, so a reader must pass the whole
// bulk to reach them.
QByteArray Content(Kind kind, qsizetype size) {
    // kOrdinary also lands on the last text here, but the test below keeps it from being used.
    const char* unit = kind == kBlank     ? "\r\n"
                       : kind == kComment ? "; a comment line of the settings file\r\n"
                                          : "OtherKey=a value that no one reads\r\n";
    QByteArray text = "[QTR]\r\n";
    if (kind != kOrdinary) {
        // Whole filler lines that fit, rounded down: for 1024 bytes of blank lines, (1024 - 7 -
        // 152) / 2 = 432, which makes a file of 1023 bytes. A size below 159 gives no filler.
        const qsizetype n =
            (size - text.size() - qsizetype(std::strlen(kKeys))) / qsizetype(std::strlen(unit));
        text += QByteArray(unit).repeated(std::max<qsizetype>(n, 0));
    }
    return text + kKeys;
}

struct IniFile {
    IniFile(Kind kind, qsizetype size) : path(dir.filePath("qtr.ini")) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(Content(kind, size));
    }
    // Must stay declared before path, whose initializer calls dir.filePath; the folder and the
    // file go when the object does.
    QTemporaryDir dir;
    QString path;
};

void Read(benchmark::State& state, Kind kind) {
    const IniFile file(kind, state.range(0));
    for (auto _ : state) {
        // New objects each time, so values from an earlier iteration cannot pass the check below.
        velmora::Settings settings;
        Window window;
        velmora::Read_ini(settings, file.path, window);
        if (settings.Gas_def != 3) state.SkipWithError("the keys were not read");
        benchmark::DoNotOptimize(settings);
    }
}

void Write(benchmark::State& state, Kind kind) {
    const IniFile file(kind, state.range(0));
    velmora::Settings settings;
    settings.Unit_prs = 1;
    settings.Gas_def = 3;
    const Window window;
    for (auto _ : state) {
        // Flips between 0 and 1, and the file carries over from one iteration to the next, so the
        // new value differs from the one last written.
        settings.Flg_kn = static_cast<std::int16_t>(1 - settings.Flg_kn);
        if (velmora::Write_ini(settings, file.path, window)) state.SkipWithError("a message");
    }
}

void BM_Read_ini_ordinary(benchmark::State& s) { Read(s, kOrdinary); }
void BM_Write_ini_ordinary(benchmark::State& s) { Write(s, kOrdinary); }
void BM_Read_ini_blank_lines(benchmark::State& s) { Read(s, kBlank); }
void BM_Write_ini_blank_lines(benchmark::State& s) { Write(s, kBlank); }
void BM_Read_ini_comments(benchmark::State& s) { Read(s, kComment); }
void BM_Write_ini_comments(benchmark::State& s) { Write(s, kComment); }
void BM_Read_ini_other_keys(benchmark::State& s) { Read(s, kKey); }
void BM_Write_ini_other_keys(benchmark::State& s) { Write(s, kKey); }

// The size is 0 because Content ignores it for kOrdinary.
BENCHMARK(BM_Read_ini_ordinary)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Write_ini_ordinary)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Read_ini_blank_lines)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Write_ini_blank_lines)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Read_ini_comments)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Write_ini_comments)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Read_ini_other_keys)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Write_ini_other_keys)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
