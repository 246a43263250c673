// The forms layer's seams: the ones in force, and the real desktop's answers they start with (the
// message box, modal showing, the Save dialog shown, the launcher, the clock, the instance mark).
#include "ui/forms.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include "platform/desktop.h"
#include "platform/instance_mark.h"
#include "platform/process.h"

namespace velmora::forms {

namespace {

void Real_message(const QString& text, const QString& title, MsgIcon icon) {
    Message_box(text, title, icon, QApplication::activeWindow())->exec();
}

std::optional<QString> Real_save_dialog(QWidget* parent, const SaveRequest& request) {
    QFileDialog dialog(parent);
    Set_up_save_dialog(dialog, request);
    const int result = dialog.exec();
    // The choices lent go back to their owner before the dialog, their parent, is gone.
    if (request.extra != nullptr) {
        request.extra->hide();
        request.extra->setParent(nullptr);
    }
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// Once this process holds the mark, it is the running instance until it ends.
bool Real_other_instance() {
    static bool holding = false;
    if (holding) return false;
    const MarkState state = Take_instance_mark(Instance_mark_name(Program_file()));
    holding = state == MarkState::Taken;
    // Only a mark a live process holds means another instance: a mark that cannot be made
    // or tested must not keep the program from starting.
    return state == MarkState::Held;
}

}  // namespace

Seams Real_platform() {
    Seams s;
    s.message = Real_message;
    s.modal = [](QDialog& dialog) { return dialog.exec(); };
    s.save_dialog = Real_save_dialog;
    s.launcher = [] { return Desktop_launcher(); };
    s.clock = [] { return QDateTime::currentDateTime(); };
    s.other_instance = Real_other_instance;
    return s;
}

Seams& Platform() {
    static Seams seams = Real_platform();
    return seams;
}

int Show_modal(QDialog& dialog) { return Platform().modal(dialog); }

}  // namespace velmora::forms
