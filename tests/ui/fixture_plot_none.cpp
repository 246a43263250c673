// Where no plot is built (the Windows build): the program's own loader, which finds no module
// beside the test program and says so, as the program does.
#include <QCoreApplication>

#include "tests/ui/fixture_plot.h"
#include "ui/plot_module.h"

namespace velmora::test {

PlotWindow* Fixture_plot_window(const GasTable& table, QWidget* parent) {
    return Plot_from_module(QCoreApplication::applicationDirPath(), table, parent);
}

}  // namespace velmora::test
