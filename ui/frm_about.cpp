// The about box: layout in twips, placement over the main window, and its texts from the
// build's version header.
#include "ui/frm_about.h"

#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "ui/forms.h"
#include "ui/place_dialog.h"
#include "velmora_version.h"

namespace velmora {

namespace {

// Returns the pointer it was given, with its type kept, so a control can be created, placed and
// stored in one statement. The twips count from the parent's corner.
template <class W>
W* Place(W* w, const char* name, double left, double top, double width, double height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(forms::Twips_rect(left, top, width, height));
    return w;
}

// Changes a copy of the label's palette and sets it back, so the other colour roles stay as they
// were.
void Black_text(QLabel* label) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
}

}  // namespace

QString Legal_notice() { return QString::fromUtf8(kLegalNotice); }

QString Version_text() { return QString::fromUtf8(kVersionText); }

// Builds the controls but leaves the labels blank; Form_Load must run before the box is shown.
FrmAbout::FrmAbout(QWidget* main_window, QWidget* parent)
    : QDialog(parent), main_window_(main_window) {
    setObjectName(QStringLiteral("frm_about"));
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close box
    // are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(forms::Form_font());
    // At 96 dpi, 15 twips make a pixel: 5055 by 1815 becomes 337 by 121.
    setFixedSize(forms::Px(5055), forms::Px(1815));
    // Without a main window the icon is null and picIcon stays empty.
    const QIcon icon = main_window ? main_window->windowIcon() : QIcon();
    setWindowIcon(icon);

    picIcon = Place(new QLabel(this), "picIcon", 240, 240, 480, 480);
    picIcon->setPixmap(icon.pixmap(forms::Px(480), forms::Px(480)));
    // An icon may yield a pixmap smaller than asked for; it then sits in the top left corner.
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblTitle = Place(new QLabel(this), "lblTitle", 1080, 240, 2085, 345);
    QFont title_font = forms::Form_font(12);
    title_font.setBold(true);
    lblTitle->setFont(title_font);
    Black_text(lblTitle);

    lblVersion = Place(new QLabel(this), "lblVersion", 1080, 600, 2085, 225);

    lblDescription = Place(new QLabel(this), "lblDescription", 1080, 1080, 3675, 525);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Black_text(lblDescription);

    cmdOK = Place(new QPushButton(QStringLiteral("OK"), this), "cmdOK", 3480, 360, 1305, 345);
    cmdOK->setAccessibleName(QStringLiteral("OK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &FrmAbout::cmdOK_Click);
    forms::Show_focus_always(this);
}

void FrmAbout::Form_Load() {
    Place_on_main(*this, main_window_);

    const QString title = QString::fromUtf8(kAppTitle);
    setWindowTitle(title + QStringLiteral(" のバージョン情報"));
    lblTitle->setText(title);
    lblVersion->setText(Version_text());
    // The notice and the contact address on two lines.
    lblDescription->setText(Legal_notice() + QLatin1Char('\n') + QStringLiteral("E-mail: ") +
                            QString::fromUtf8(kContactAddress));
    QStringList said;
    for (QLabel* label : {lblTitle, lblVersion, lblDescription}) {
        label->setAccessibleName(label->text());
        said.push_back(label->text());
    }
    // A reader says a dialog's loose labels only when one holds three or more words with
    // blanks between them, which a Japanese text seldom does: the dialog tells them itself.
    setAccessibleDescription(said.join(QLatin1Char(' ')));
    // Orca says the dialog's description only where it finds no such label, and then passes
    // over the name and the version; the button that holds the focus tells all three.
    cmdOK->setAccessibleDescription(said.join(QLatin1Char(' ')));
}

void FrmAbout::cmdOK_Click() { done(QDialog::Accepted); }

// Closing this way therefore also returns Accepted; done() does not call reject(), so there is no
// recursion.
void FrmAbout::reject() { cmdOK_Click(); }

}  // namespace velmora
