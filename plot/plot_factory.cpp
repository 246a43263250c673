// The plot module's one entry point, resolved by name by the main window on its first plot.
#include "plot/frm_plot.h"

extern "C" Q_DECL_EXPORT velmora::PlotWindow* velmora_plot_window(const velmora::GasTable& table,
                                                                  QWidget* parent) {
    return new velmora::FrmPlot(table, parent);
}
