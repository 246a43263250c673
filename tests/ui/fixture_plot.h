// The plot window the window tests' fixture makes when the plot is asked for.
#pragma once

#include <QWidget>

#include "engine/gas_record.h"
#include "plot/plot_contract.h"

namespace velmora::test {

PlotWindow* Fixture_plot_window(const GasTable& table, QWidget* parent);

}  // namespace velmora::test
