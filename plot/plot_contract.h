// What a front end without a window asks of the plot module: the picture that the plot
// window's export writes for one calculation over a range, written to a file. The module is
// loaded by name only when a picture is wanted, so that nothing else pays for its libraries.
#pragma once

#include <optional>
#include <string>

#include "engine/front/calculate.h"
#include "engine/front/pressure_range.h"

namespace velmora {

struct PlotPicture {
    const GasTable* table = nullptr;
    CalcRequest request;              // the calculation, as the main window hands it over
    std::optional<SweepRange> range;  // typed into the range boxes; else the default range
    std::string path;                 // PNG, or SVG when it ends in ".svg" (in any case)
};

// The entry point of the module kPlotPictureModule, resolved by the name kPlotPicture: 0 and
// the file written whole; 1 and nothing written, with the window's message as
// "TITLE: TEXT" in `error`.
using PlotPictureMaker = int (*)(const PlotPicture& picture, std::string& error);
inline constexpr const char* kPlotPicture = "velmora_plot_picture";
// The module's file name, with the platform's suffix for loadable modules (.so, .dll).
inline constexpr const char* kPlotPictureModule = VELMORA_PLOT_PICTURE_MODULE;

}  // namespace velmora
