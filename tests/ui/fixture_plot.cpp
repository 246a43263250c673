// Where the plot is built: the plot's own code, linked into the tests.
#include "tests/ui/fixture_plot.h"
#include "plot/frm_plot.h"
#include "ui/plot_host.h"

namespace velmora::test {

PlotWindow* Fixture_plot_window(const GasTable& table, QWidget* parent) {
    return new FrmPlot(table, Forms_plot_host(), parent);
}

}  // namespace velmora::test
