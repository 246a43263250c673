// The forms layer's font and language: the layout's font drawn with the installed family that
// stands in for it, and Qt's Japanese translation for the standard buttons and dialogs.
#include "ui/forms.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

namespace velmora::forms {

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

}  // namespace velmora::forms
