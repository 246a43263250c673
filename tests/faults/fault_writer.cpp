// Writes the settings file or a report over and over, alternating two versions, until it is
// killed: `fault_writer ini|report FOLDER`.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "settings/settings_file.h"
#include "tests/faults/fault_writer.h"

namespace {

// Saves one of two fixed contents to the same file in an endless loop, so that the process that
// started it can kill it in the middle of a write. The window position is constant, so two
// settings writes differ only by their version.
class FixedPosition : public velmora::WindowPosition {
  public:
    float Left_twips() const override { return 1500; }
    float Top_twips() const override { return 1200; }
    bool Move_left_twips(float) override { return true; }
    bool Move_top_twips(float) override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    const QString what = QString::fromLocal8Bit(argv[1]);
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    const FixedPosition window;
    std::puts("ready");
    // Output to a pipe is buffered, so without the flush the parent would wait in vain for this
    // first line.
    std::fflush(stdout);
    for (int v = 0;; v ^= 1) {
        if (what == QLatin1String("ini")) {
            velmora::Write_ini(velmora::faults::Settings_version(v), dir.filePath("qtr.ini"),
                               window);
        } else {
            velmora::Save_rslt(dir.filePath("report.txt"), velmora::faults::Report_version(v));
        }
    }
}
