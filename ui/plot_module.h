// Loading the plot window's module: found only in a given folder (the program's own), never
// through a search path that the environment sets.
#pragma once

#include <QString>
#include <functional>

#include "plot/plot_contract.h"

namespace velmora {

// Makes a plot window from the module kPlotModule in `folder`, loaded on the first call.
// nullptr when the module cannot be loaded (missing, unreadable, not a module of this
// program): then the message has been shown under "エラー" and nothing else changed.
PlotWindow* Plot_from_module(const QString& folder, const GasTable& table, QWidget* parent);

// The same from the running program's own folder: the program's forms::Seams::plot_window.
PlotWindow* Plot_from_program_folder(const GasTable& table, QWidget* parent);

}  // namespace velmora
