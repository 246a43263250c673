// The forms layer's real desktop: conversions, colours, font mapping, and the default seams.
#include "ui/forms.h"

#include "ui/accessibility.h"

#include "engine/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/desktop.h"
#include "platform/instance_mark.h"
#include "platform/process.h"

namespace velmora::forms {

double Twips_per_pixel() {
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        dpi = screen->logicalDotsPerInchX();
    }
    if (dpi <= 0.0) dpi = 96.0;
    return 1440.0 / dpi;
}

int Px(double twips) { return static_cast<int>(std::lround(twips / Twips_per_pixel())); }

float Twips(int pixels) { return static_cast<float>(pixels * Twips_per_pixel()); }

QRect Twips_rect(double left, double top, double width, double height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

namespace {

// Background roles a box or list paints with; a closed drop-down list uses Button.
void Paint_roles(QPalette& pal, const QColor& color) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, color);
        pal.setColor(group, QPalette::Button, color);
        pal.setColor(group, QPalette::Window, color);
    }
    pal.setColor(QPalette::Disabled, QPalette::Text, kGrayText);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, kGrayText);
}

}  // namespace

void Set_back_color(QWidget* w, const QColor& color) {
    QPalette pal = w->palette();
    Paint_roles(pal, color);
    w->setPalette(pal);
    if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setAutoFillBackground(true);
}

QColor Back_color(const QWidget* w) { return w->palette().color(QPalette::Base); }

namespace {

// The installed family the layout's font is drawn with, spelt as installed; empty until the
// platform is installed, or when neither the font nor a substitute is.
QString& Drawn_family() {
    static QString family;
    return family;
}

}  // namespace

QFont Form_font(double point_size) {
    const QString& drawn = Drawn_family();
    QFont font(drawn.isEmpty() ? QString::fromUtf8(kFontName) : drawn);
    font.setPointSizeF(point_size);
    return font;
}

void Install_platform(QApplication& app) {
    const QString layout_family = QString::fromUtf8(kFontName);
    QFont::insertSubstitutions(layout_family,
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    // The fonts name the family the substitution finds, once: a font of a family that is not
    // installed makes the toolkit gather fallback fonts for every script it draws, at the first
    // paint, though every caption's glyph is in the substitute.
    const QStringList installed = QFontDatabase::families();
    const auto installed_as = [&installed](const QString& family) {
        for (const QString& name : installed) {
            if (name.compare(family, Qt::CaseInsensitive) == 0) return name;
        }
        return QString();
    };
    Drawn_family() = installed_as(layout_family);
    for (const QString& family : QFont::substitutes(layout_family)) {
        if (!Drawn_family().isEmpty()) break;
        Drawn_family() = installed_as(family);  // the substitutes are kept in lower case
    }
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
    app.setFont(Form_font());
}

QString Shown_name(const std::string& name) {
    // Only the start of a long name is decoded: at most four bytes per character.
    const std::size_t head = static_cast<std::size_t>(kShownNameLength + 1) * 4;
    QString text =
        QString::fromUtf8(name.data(), static_cast<qsizetype>(std::min(name.size(), head)));
    if (text.size() <= kShownNameLength && name.size() <= head) return text;
    qsizetype keep = kShownNameLength;
    if (text[keep - 1].isHighSurrogate()) --keep;
    text.truncate(keep);
    return text + QChar(0x2026);
}

QString Spoken(const QString& caption) {
    QString name = caption;
    while (name.endsWith(QChar(0xFF1A)) || name.endsWith(QLatin1Char(':')) ||
           name.endsWith(QLatin1Char(' '))) {
        name.chop(1);
    }
    return name;
}

void Set_caption(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(Spoken(text));
    Caption_changed(label);
}

void Set_caption(QAbstractButton* button, const QString& text) {
    button->setText(text);
    button->setAccessibleName(Spoken(text));
    Caption_changed(button);
}

namespace {

// The toolkit forgets the mark's attribute when the window is created for showing, so it is set
// again each time the window is shown or activated.
class FocusMarker : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return false;
    }
};

}  // namespace

void Show_focus_always(QWidget* window) {
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    window->installEventFilter(new FocusMarker(window));
}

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

void Real_message(const QString& text, const QString& title, MsgIcon icon) {
    Message_box(text, title, icon, QApplication::activeWindow())->exec();
}

// A filter as the dialog lists it: the caption shown whole, its pattern read as the desktop the
// captions come from reads it, where "*.*" is every file, also one without a dot.
QString Listed_filter(const QString& caption) {
    const qsizetype open = caption.lastIndexOf(QLatin1Char('('));
    QStringList patterns;
    if (open >= 0 && caption.endsWith(QLatin1Char(')'))) {
        patterns = caption.mid(open + 1, caption.size() - open - 2)
                       .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    for (QString& pattern : patterns) {
        pattern = pattern.trimmed();
        if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    }
    if (patterns.isEmpty()) patterns.push_back(QStringLiteral("*"));
    return caption + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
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

void Set_up_save_dialog(QFileDialog& dialog, const SaveRequest& request) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A dialog with no title of its own carries the system's Save title (名前を付けて保存 in
    // Qt's Japanese), not the program's name, which an empty title shows.
    dialog.setWindowTitle(request.title.isEmpty() ? QFileDialog::tr("Save As") : request.title);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The list shows each caption as it is; the patterns that follow it stay out of sight.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const QString& caption : request.filters) filters.push_back(Listed_filter(caption));
    dialog.setNameFilters(filters);
    if (request.filter_index >= 1 && request.filter_index <= filters.size()) {
        dialog.selectNameFilter(filters.at(request.filter_index - 1));
    }
    dialog.setDefaultSuffix(request.default_suffix);
    // A type of one suffix given the name a suffix of its own: a name typed with PDF picked
    // is a .pdf. A type of many keeps the request's.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, request](const QString& filter) {
            const QRegularExpression one(QStringLiteral("^[^(]*\\(\\*\\.(\\w+)\\)$"));
            const auto m = one.match(filter);
            dialog.setDefaultSuffix(m.hasMatch() ? m.captured(1) : request.default_suffix);
        });
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirm_overwrite);
    if (request.extra != nullptr) {
        // Choices of the program's own need the dialog's own widgets: its grid takes them in a
        // row under the file type's.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            grid->addWidget(request.extra, grid->rowCount(), 0, 1, grid->columnCount());
            request.extra->show();
        }
    }
    if (!request.initial_path.isEmpty()) dialog.selectFile(request.initial_path);
}

int Show_modal(QDialog& dialog) { return Platform().modal(dialog); }

}  // namespace velmora::forms
