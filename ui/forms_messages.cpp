// The forms layer's messages: every message of the program through the message seam, a failure
// inside a command under "エラー", and the box the real desktop shows, whose Ctrl+C copies it.
#include "ui/forms.h"

#include "engine/messages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace velmora::forms {

namespace {

// A message box whose Ctrl+C puts its title and text on the clipboard, as the desktop the
// program comes from does, so that a user can paste an error into a mail or a report. The copy
// is plain text: the title, an empty line, the text, and a line end.
class CopyingMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(windowTitle() + QStringLiteral("\n\n") + text() +
                                                  QLatin1Char('\n'));
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

}  // namespace

void Show_msg(const Message& message) {
    Show_msg(QString::fromStdString(message.text), QString::fromStdString(message.title),
             message.icon);
}

void Show_msg(const QString& text, const QString& title, MsgIcon icon) {
    Platform().message(text, title, icon);
}

void Show_failure(const std::exception& failure) {
    Show_msg(QString::fromUtf8(failure.what()), QString::fromUtf8(msg::kTitleError),
             MsgIcon::Error);
}

std::unique_ptr<QMessageBox> Message_box(const QString& text, const QString& title, MsgIcon icon,
                                         QWidget* parent) {
    QMessageBox::Icon qicon = QMessageBox::Critical;
    switch (icon) {
        case MsgIcon::Error:
            qicon = QMessageBox::Critical;
            break;
        case MsgIcon::Warning:
            qicon = QMessageBox::Warning;
            break;
        case MsgIcon::Information:
            qicon = QMessageBox::Information;
            break;
    }
    return std::make_unique<CopyingMessageBox>(qicon, title, text, QMessageBox::Ok, parent);
}

}  // namespace velmora::forms
