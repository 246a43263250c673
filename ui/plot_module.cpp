// The plot module's loader for the window: the platform's one loader of the plot's modules,
// its message shown under "エラー".
#include "ui/plot_module.h"

#include "platform/module.h"
#include "platform/process.h"
#include "ui/forms.h"
#include "ui/plot_host.h"

namespace velmora {

PlotWindow* Plot_from_module(const QString& folder, const GasTable& table, QWidget* parent) {
    // Kept loaded for the rest of the run: its windows and their classes live in it.
    const PlotEntry entry = Plot_entry(folder.toStdString(), kPlotModule, kPlotFactory);
    if (entry.address == nullptr) {
        forms::Show_msg(QString::fromStdString(entry.missing.text) + QLatin1Char('\n') +
                            QString::fromStdString(entry.why),
                        QString::fromStdString(entry.missing.title), entry.missing.icon);
        return nullptr;
    }
    return reinterpret_cast<PlotFactory>(entry.address)(table, Forms_plot_host(), parent);
}

PlotWindow* Plot_from_program_folder(const GasTable& table, QWidget* parent) {
    return Plot_from_module(QString::fromStdString(Program_folder_utf8()), table, parent);
}

}  // namespace velmora
