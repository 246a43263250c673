// The plot module for a program without a window (velmora-calc --plot): the plot window made
// on Qt's offscreen platform, laid out at the size it opens at, and its export written.
#include <QApplication>
#include <cstdio>
#include <memory>

#include "engine/messages.h"
#include "plot/frm_plot.h"
#include "plot/plot_contract.h"
#include "ui/forms.h"
#include "ui/plot_host.h"

namespace {

QString U(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

extern "C" Q_DECL_EXPORT int velmora_plot_picture(const velmora::PlotPicture& picture,
                                                  std::string& error) {
    namespace forms = velmora::forms;
    // No display is needed, nor used when there is one; and Qt's notes about the platform are
    // no business of a script's standard error. Windows always has its desktop, and the zip
    // carries its platform alone: there the picture is drawn as the window draws it (the same
    // fonts, so the bytes of the window's export) on a window never shown, unless a platform
    // is asked for (the tests' offscreen one).
#ifndef _WIN32
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    static int argc = 1;
    static char name[] = "velmora-calc";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    forms::Install_platform(app);
    forms::Platform().message = [&error](const QString& text, const QString& title,
                                         velmora::MsgIcon) {
        if (error.empty()) error = (title + QStringLiteral(": ") + text).toStdString();
    };
    if (!velmora::Picture_format(picture.path)) {
        if (velmora::Has_suffix(picture.path, ".svg")) {
            error = std::string(velmora::msg::kTitleError) + ": " + velmora::kNoSvg;
            return 1;
        }
        error = std::string(velmora::msg::kTitleError) + ": " + picture.path +
                ": a picture is written as .png, .svg or .pdf";
        return 1;
    }
    if (picture.size) {
        if (const auto refused = velmora::Check_picture_size(*picture.size)) {
            error = std::string(velmora::msg::kTitleError) + ": " + *refused;
            return 1;
        }
    }
    auto* plot = new velmora::FrmPlot(*picture.table, velmora::Forms_plot_host(), nullptr);
    std::unique_ptr<velmora::FrmPlot> owner(plot);
    plot->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!plot->Show_calculation(picture.request)) return 1;
    if (picture.range && !plot->Show_range(*picture.range)) return 1;
#ifdef _WIN32
    plot->setAttribute(Qt::WA_DontShowOnScreen);
#endif
    plot->show();
    // The window's own size, whatever the size of the screen that Qt makes up offscreen.
    plot->resize(plot->Default_size());
    QApplication::processEvents();
    if (const auto failure = plot->Save_picture(U(picture.path), picture.size)) {
        error = std::string(velmora::msg::kTitleError) + ": " + failure->toStdString();
        return 1;
    }
    return 0;
}
