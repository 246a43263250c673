// A temporary folder for file tests, with byte-exact reading and writing of its files and a
// permission setting that is undone before the folder goes.
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace velmora::test {

class TempFolder {
  public:
    TempFolder() { QFile::setPermissions(dir_.path(), kOpen); }
    ~TempFolder() { Set_mode(dir_.path(), 0700); }

    // Folder rights for every user, so that an unprivileged child can work in it.
    static constexpr QFile::Permissions kOpen =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
        QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
        QFile::ExeOther;

    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString Dir() const { return dir_.path(); }

    static void Set_mode(const QString& path, mode_t mode) {
        ::chmod(QFile::encodeName(path).constData(), mode);
    }

    void Write(const QString& name, const QByteArray& bytes, mode_t mode = 0666) const {
        QFile f(Path(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.close();
        Set_mode(Path(name), mode);
    }

    // The file's bytes; "<missing>" when there is no such file.
    QByteArray Read(const QString& name) const {
        QFile f(Path(name));
        if (!f.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<missing>");
        return f.readAll();
    }

    // Every entry of the folder, hidden ones included: a temporary file would show here.
    QStringList Entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

  private:
    QTemporaryDir dir_;
};

}  // namespace velmora::test
