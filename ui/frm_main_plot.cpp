// The Graph command: the plot window of the last successful calculation, opened or raised, and
// kept following each later one.
#include <QAction>

#include "plot/plot_contract.h"
#include "ui/forms.h"
#include "ui/frm_main.h"

namespace velmora {

PlotWindow* FrmMain::Plot() const { return plot_; }

void FrmMain::Follow_plot(const CalcRequest& request) {
    plot_request_ = request;
    if (plot_) plot_->Show_calculation(*plot_request_);
}

void FrmMain::mcalc_graph_Click() {
    if (!mcalc_graph->isEnabled() || !plot_request_) return;
    if (!Ask_db() || db_locked_) return;
    if (!plot_) {
        // The plot's code is loaded now, on its first use; failing that, the message was shown.
        // A window without a maker of plot windows has no plot.
        if (!forms::Platform().plot_window) return;
        plot_ = forms::Platform().plot_window(state_.gas, this);
        if (!plot_) return;
        plot_->Set_db_check([this] { return Ask_db() && !db_locked_; });
        if (!plot_->Show_calculation(*plot_request_)) {
            plot_->deleteLater();
            return;
        }
    }
    plot_->show();
    plot_->raise();
    plot_->activateWindow();
}

}  // namespace velmora
