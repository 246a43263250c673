// The Graph command: the plot window of the last successful calculation, opened or raised, and
// kept following each later one.
#include <QAction>

#include "plot/plot_contract.h"
#include "ui/forms.h"
#include "ui/frm_main.h"

namespace velmora {

PlotWindow* FrmMain::Plot() const { return plot_ && plot_->isVisible() ? plot_.data() : nullptr; }

void FrmMain::Follow_plot(const CalcRequest& request) {
    plot_request_ = request;
    // A closed plot is kept hidden and takes the calculation when it is opened again.
    if (plot_ && plot_->isVisible()) plot_->Show_calculation(*plot_request_);
}

void FrmMain::Close_plot() {
    if (!plot_) return;
    plot_->close();
    plot_->deleteLater();
    plot_ = nullptr;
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
    }
    // A new plot, or one closed since, shows the last calculation as a new window does; one
    // that cannot show it goes.
    if (!plot_->isVisible() && !plot_->Show_calculation(*plot_request_)) {
        plot_->deleteLater();
        plot_ = nullptr;
        return;
    }
    plot_->show();
    plot_->raise();
    plot_->activateWindow();
}

}  // namespace velmora
