// The plot's contract with the programs that load it: the module names, the window the main
// window sees (PlotWindow) and the factory that makes it, and the picture a front end without a
// window asks for (PlotPicture). The plot is a module loaded by name only when it is wanted, so
// that a start of the window or of velmora-calc maps none of Qt Charts; nothing here names a
// chart type, and velmora-calc, which only reads these declarations, links no widget. What the
// window takes from the program (PlotHost) is handed to its factory.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/front/calculate.h"
#include "engine/front/pressure_range.h"
#include "engine/gas_record.h"
#include "engine/message.h"

class QAbstractButton;
class QLabel;

namespace velmora::forms {
struct SaveRequest;
enum class Exposed;
}  // namespace velmora::forms

namespace velmora {

// The modules' file names, with the platform's suffix for loadable modules (.so, .dll): the
// window's, loaded on the first Ctrl+G, and the picture's, loaded by velmora-calc --plot.
inline constexpr const char* kPlotModule = VELMORA_PLOT_MODULE;
inline constexpr const char* kPlotPictureModule = VELMORA_PLOT_PICTURE_MODULE;

// ---- the window ---------------------------------------------------------------------------
// A window that shows a calculation over pressure.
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

// What the plot window takes from the program that makes it: the program's forms layer
// (ui/forms.h, ui/accessibility.h; each call is the forms layer's of that name), handed to the
// factory, so that the module binds no symbol of the program's and one module serves every
// program and test that loads it. It outlives every window made with it.
class PlotHost {
  public:
    virtual ~PlotHost() = default;

    // The program's message box and Save dialog: its seams, which a window test replaces.
    virtual void Show_msg(const QString& text, const QString& title, MsgIcon icon) const = 0;
    void Show_msg(const Message& message) const {
        Show_msg(QString::fromStdString(message.text), QString::fromStdString(message.title),
                 message.icon);
    }
    // The chosen full path, or nullopt when cancelled.
    virtual std::optional<QString> Save_dialog(QWidget* parent,
                                               const forms::SaveRequest& request) const = 0;
    // The window font of the program's windows, and a gas name as their titles show it.
    virtual QFont Form_font() const = 0;
    virtual QString Shown_name(const std::string& name) const = 0;
    // The focus mark, and what a screen reader is told: the program's one account of its
    // controls, the plot's among them.
    virtual void Show_focus_always(QWidget* window) const = 0;
    virtual void Set_caption(QLabel* label, const QString& text) const = 0;
    virtual void Set_caption(QAbstractButton* button, const QString& text) const = 0;
    virtual void Expose(QWidget* w, forms::Exposed as) const = 0;
    virtual void Describe(QWidget* w, const QString& text) const = 0;
    virtual void Set_reading(QWidget* chart, const QString& text) const = 0;
};

// What the module kPlotModule exports under kPlotFactory: a new plot window computing from
// `table`, which outlives it, with the services of `host`, as a window of its own owned by
// `parent`.
using PlotFactory = PlotWindow* (*)(const GasTable& table, const PlotHost& host, QWidget* parent);
inline constexpr const char* kPlotFactory = "velmora_plot_window";

// ---- the picture --------------------------------------------------------------------------
// The picture that the plot window's export writes for one calculation over a range, written
// to a file in the format its name asks for and at a chosen size.
enum class PictureFormat { Png, Svg, Pdf };

// Whether `path` ends in `suffix` (lower case) after a name, in any case.
inline bool Has_suffix(std::string_view path, std::string_view suffix) {
    if (path.size() <= suffix.size()) return false;
    const std::string_view tail = path.substr(path.size() - suffix.size());
    for (size_t i = 0; i < suffix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(tail[i])) != suffix[i]) return false;
    }
    return true;
}

// The format a picture file's name asks for by its suffix, ".png", ".svg" or ".pdf" in any
// case; nullopt for any other name, and for ".svg" where the build has no SVG writer (on
// Windows), so that nothing is written under a name that promises another format.
inline std::optional<PictureFormat> Picture_format(std::string_view path) {
    auto ends = [path](std::string_view suffix) { return Has_suffix(path, suffix); };
    if (ends(".png")) return PictureFormat::Png;
    if (ends(".pdf")) return PictureFormat::Pdf;
#ifndef _WIN32
    if (ends(".svg")) return PictureFormat::Svg;
#endif
    return std::nullopt;
}

// What a build without an SVG writer says for a name ending in ".svg", in the window and on
// the command line alike.
inline constexpr const char* kNoSvg =
    "この版ではSVG画像を保存できません。PNG画像またはPDFとして保存してください。";

// A picture of `width` x `height` pixels at `dpi`, the resolution its PNG says. The chart is
// laid out at the size those pixels are at 96 dpi and drawn at dpi / 96, so that a picture
// at twice the resolution is the same picture at twice the pixels; a PDF or SVG page has that
// laid-out size.
struct PictureSize {
    int width = 0;
    int height = 0;
    double dpi = 96.0;
};
inline constexpr int kPictureSideMin = 200;  // pixels, each side
inline constexpr int kPictureSideMax = 10000;
inline constexpr double kPictureDpiMin = 36.0;
inline constexpr double kPictureDpiMax = 1200.0;
// The layout at the picture's own resolution must still hold the chart's texts.
inline constexpr int kPictureLayoutMin = 200;

// Why a size cannot be drawn, or nullopt when it can.
inline std::optional<std::string> Check_picture_size(const PictureSize& size) {
    if (size.width < kPictureSideMin || size.width > kPictureSideMax ||
        size.height < kPictureSideMin || size.height > kPictureSideMax)
        return "the picture's width and height are from " + std::to_string(kPictureSideMin) +
               " to " + std::to_string(kPictureSideMax) + " pixels";
    if (!(size.dpi >= kPictureDpiMin && size.dpi <= kPictureDpiMax))
        return "the picture's resolution is from 36 to 1200 dpi";
    if (size.width * 96.0 / size.dpi < kPictureLayoutMin ||
        size.height * 96.0 / size.dpi < kPictureLayoutMin)
        return "the picture is too small for its resolution";
    return std::nullopt;
}

struct PlotPicture {
    const GasTable* table = nullptr;
    CalcRequest request;              // the calculation, as the main window hands it over
    std::optional<SweepRange> range;  // typed into the range boxes; else the default range
    std::string path;                 // its suffix names the format (Picture_format)
    std::optional<PictureSize> size;  // else the plot window's own chart at 96 dpi
};

// The entry point of the module kPlotPictureModule, resolved by the name kPlotPicture: 0 and
// the file written whole; 1 and nothing written, with the window's message as
// "TITLE: TEXT" in `error` (a name of no format or a size Check_picture_size refuses too).
using PlotPictureMaker = int (*)(const PlotPicture& picture, std::string& error);
inline constexpr const char* kPlotPicture = "velmora_plot_picture";

}  // namespace velmora
