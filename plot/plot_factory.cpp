// The plot module's one entry point, resolved by name by the main window on its first plot:
// the window, with the services of the program that loads it.
#include "plot/frm_plot.h"

extern "C" Q_DECL_EXPORT velmora::PlotWindow* velmora_plot_window(const velmora::GasTable& table,
                                                                  const velmora::PlotHost& host,
                                                                  QWidget* parent) {
    return new velmora::FrmPlot(table, host, parent);
}
