// The plot window as the main window sees it: a window that shows a calculation over pressure.
// Its code is a module of its own (velmora_plot.so beside the program), loaded when the plot is
// first opened, so that a start maps none of the chart and OpenGL libraries; this interface
// names no chart type.
#pragma once

#include <QWidget>
#include <functional>
#include <utility>

#include "engine/front/calculate.h"
#include "engine/gas_record.h"

namespace velmora {

class PlotWindow : public QWidget {
  public:
    using QWidget::QWidget;
    ~PlotWindow() override = default;

    // Shows the calculation of `request` over the default range around its pressure. False
    // (and the message shown) when the request is refused, which a request of a successful
    // calculation never is.
    virtual bool Show_calculation(const CalcRequest& request) = 0;

    // What the plot's own commands (draw, save) ask before they compute: true while the
    // database it computes from is the one on disk. Else the owner has said why, and may have
    // closed the plot.
    void Set_db_check(std::function<bool()> check) { db_check_ = std::move(check); }

  protected:
    bool Db_current() const { return !db_check_ || db_check_(); }

  private:
    std::function<bool()> db_check_;
};

// What the module exports under kPlotFactory: a new plot window computing from `table`,
// which outlives it, as a window of its own owned by `parent`.
using PlotFactory = PlotWindow* (*)(const GasTable& table, QWidget* parent);
inline constexpr const char* kPlotFactory = "velmora_plot_window";
// The module's file name, with the platform's suffix for loadable modules (.so, .dll).
inline constexpr const char* kPlotModule = VELMORA_PLOT_MODULE;

}  // namespace velmora
