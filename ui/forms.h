// The forms layer: what the windows take from the desktop (twips, background colours, the
// window font, names for screen readers, the focus mark, message boxes, modal showing, the Save
// dialog, the clock, the launcher, the other-instance test). Tests replace the seams with
// recorders. Each of these is a file of its own, forms_*.cpp, named by what it holds.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include "engine/message.h"
#include "platform/launcher.h"

class QAbstractButton;
class QApplication;
class QDialog;
class QFileDialog;
class QLabel;
class QMessageBox;
class QWidget;

namespace velmora {
struct GasTable;
class PlotWindow;
}  // namespace velmora

namespace velmora::forms {

// ---- twips: 1440 to the inch, converted with the primary screen's logical DPI ----------
double Twips_per_pixel();  // 15 at 96 dpi
int Px(double twips);      // twips to pixels, rounded
float Twips(int pixels);   // pixels to twips
QRect Twips_rect(double left, double top, double width, double height);

// ---- backgrounds ------------------------------------------------------------------------
inline const QColor kWhite{255, 255, 255};  // a box whose item is on
inline const QColor kGray{192, 192, 192};   // a box whose item is off, or the lock
// The text of a disabled box or list: readable on kGray (over 3:1), yet not the black of an
// enabled one.
inline const QColor kGrayText{80, 80, 80};
// Paints the box or list (every colour group, enabled or not) in `color`, with kGrayText for
// its text while it is disabled.
void Set_back_color(QWidget* w, const QColor& color);
// The colour the box is painted in now.
QColor Back_color(const QWidget* w);

// ---- the window font --------------------------------------------------------------------
inline constexpr const char* kFontName = "ＭＳ Ｐゴシック";
QFont Form_font(double point_size = 9.75);
// Maps the layout's font onto IPAPGothic (then Noto Sans CJK JP) and loads qtbase_ja so
// the standard buttons and dialogs read in Japanese. Once, before the first window.
void Install_platform(QApplication& app);

// A gas name as a window title or a list shows it: at most kShownNameLength characters, a
// longer one cut (never inside a character) and ended with "…". The display server takes a
// title of a bounded size only, and nobody reads a name of millions of characters.
inline constexpr qsizetype kShownNameLength = 200;
QString Shown_name(const std::string& name);

// ---- screen readers and the keyboard ----------------------------------------------------
// The name a screen reader says for a caption: without the colon that ends a caption in front
// of its box ("圧力：" is "圧力").
QString Spoken(const QString& caption);
// Shows `text` and names the control by it, so that its name never lags behind its caption.
void Set_caption(QLabel* label, const QString& text);
void Set_caption(QAbstractButton* button, const QString& text);
// The control with the focus is marked in `window` from the start, however the focus came
// there (the Enter key's walk, a click): the style otherwise hides the mark of check boxes,
// lists and buttons until Tab is first pressed.
void Show_focus_always(QWidget* window);

// ---- seams ------------------------------------------------------------------------------
// What the Save dialog is asked to do; `initial_path` is the last confirmed path.
struct SaveRequest {
    QString title;
    QStringList filters;   // "テキスト(*.txt)", "すべて(*.*)"
    int filter_index = 1;  // from 1
    QString default_suffix;
    bool confirm_overwrite = true;
    QString initial_path;
    // Further choices shown under the dialog's own (the picture's size), lent by the caller,
    // who keeps it and reads it once the dialog has answered; nullptr for none.
    QWidget* extra = nullptr;
};

struct Seams {
    // Every message box of the program.
    std::function<void(const QString& text, const QString& title, MsgIcon icon)> message;
    // Shows a dialog modally and returns its result code (QDialog::Accepted / Rejected).
    std::function<int(QDialog& dialog)> modal;
    // The chosen full path, or nullopt when cancelled.
    std::function<std::optional<QString>(QWidget* parent, const SaveRequest& request)> save_dialog;
    // Makes the launcher a window hands documents and programs to (xdg-open, a detached
    // process); the window keeps it, and an opener still running when the window goes is
    // stopped (the viewer it started stays open).
    std::function<std::unique_ptr<Launcher>()> launcher;
    // The local date and time now.
    std::function<QDateTime()> clock;
    // True when another instance of this program is running. The first answer false keeps
    // this instance marked as running until it ends.
    std::function<bool()> other_instance;
    // Makes the plot window; nullptr, with the message shown, when it cannot be made. None by
    // default: the program installs the loader of its module (app/main.cpp,
    // Plot_from_program_folder), a test the plot's code or its own maker.
    std::function<PlotWindow*(const GasTable& table, QWidget* parent)> plot_window;
};

// The seams in force; the defaults talk to the real desktop.
Seams& Platform();
// The real desktop's seams, for restoring after a test.
Seams Real_platform();

// The one way to show a message: a modal box with an OK button.
void Show_msg(const Message& message);
void Show_msg(const QString& text, const QString& title, MsgIcon icon);
// The box that the real desktop shows for a message; Ctrl+C in it copies its title and text.
std::unique_ptr<QMessageBox> Message_box(const QString& text, const QString& title, MsgIcon icon,
                                         QWidget* parent);
// Sets `dialog` up as the Save dialog that `request` asks for.
void Set_up_save_dialog(QFileDialog& dialog, const SaveRequest& request);
// A failure inside a command: its own description under "エラー", with the error icon.
void Show_failure(const std::exception& failure);
// Shows `dialog` through the modal seam.
int Show_modal(QDialog& dialog);

}  // namespace velmora::forms
