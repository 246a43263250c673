// The plot module's loader: QLibrary on the module's whole path, every symbol bound at load
// time, so that a module that does not fit the program is refused here with a message rather
// than ending the program at its first call.
#include "ui/plot_module.h"

#include <QDir>
#include <QLibrary>

#include "engine/messages.h"
#include "platform/process.h"
#include "ui/forms.h"

namespace velmora {

PlotWindow* Plot_from_module(const QString& folder, const GasTable& table, QWidget* parent) {
    const QString path = QDir(folder).absoluteFilePath(QString::fromLatin1(kPlotModule));
    // Kept loaded for the rest of the run: its windows and their classes live in it.
    QLibrary module(path);
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    auto factory = reinterpret_cast<PlotFactory>(module.resolve(kPlotFactory));
    if (factory == nullptr) {
        forms::Show_msg(QString::fromUtf8(msg::kPlotModuleMissing) +
                            QDir::toNativeSeparators(path) +
                            QString::fromUtf8(msg::kPlotModuleMissingEnd) + QLatin1Char('\n') +
                            module.errorString(),
                        QString::fromUtf8(msg::kTitleError), MsgIcon::Error);
        return nullptr;
    }
    return factory(table, parent);
}

PlotWindow* Plot_from_program_folder(const GasTable& table, QWidget* parent) {
    return Plot_from_module(QString::fromStdString(Program_folder_utf8()), table, parent);
}

}  // namespace velmora
