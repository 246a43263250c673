// The forms layer's Save dialog: a file dialog set up as a save request asks (title, filters
// listed as the captions read, the suffix that follows the chosen type, the caller's further
// choices under the dialog's own).
#include "ui/forms.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QRegularExpression>

namespace velmora::forms {

namespace {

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

}  // namespace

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

}  // namespace velmora::forms
