// The temporary names of a whole-file replacement and the clean-up of those a killed one left.
#include "platform/replacement_names.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include "platform/file_replace.h"

namespace velmora {

namespace {

const QString kMark = QStringLiteral(".velmora-tmp-");

}  // namespace

QString Replacement_temp_path(const QFileInfo& target) {
    return target.dir().filePath(QLatin1Char('.') + target.fileName() + kMark +
                                 QString::number(QRandomGenerator::global()->generate(), 16));
}

QByteArray Replacement_temp_path(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : target.left(slash + 1);
    return folder + '.' + target.mid(slash + 1) + kMark.toLatin1() +
           QByteArray::number(QRandomGenerator::global()->generate(), 16);
}

void Remove_stale_replacements(const QString& path) {
    const QFileInfo target(path);
    const QString prefix = QLatin1Char('.') + target.fileName() + kMark;
    // The folder's names compared with the prefix: a wildcard filter would compile a regular
    // expression on every start.
    QStringList stale;
    QDirIterator names(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (names.hasNext()) {
        names.next();
        if (names.fileName().startsWith(prefix)) stale.append(names.filePath());
    }
    for (const QString& name : stale) QFile::remove(name);
}

}  // namespace velmora
