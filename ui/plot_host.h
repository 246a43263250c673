// The plot window's host services from this program's forms layer: what the main window hands
// to the plot's factory.
#pragma once

#include "plot/plot_contract.h"

namespace velmora {

// The forms layer as the plot window takes it, through the seams in force at each call (so a
// test's recorders serve the plot as they serve the main window). Lives to the end of the run.
const PlotHost& Forms_plot_host();

}  // namespace velmora
