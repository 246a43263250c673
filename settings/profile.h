// The profile (ini) file reader and writer of the settings file.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

namespace velmora {

// The value of `key` in `section`: names match regardless of letter case; the text after the
// first "=", blanks trimmed and one pair of enclosing quotes removed, at most 49 characters.
// The empty text when the file, the section or the key is missing.
QString Profile_read(const QString& path, const QString& section, const QString& key);

// The whole settings file, read once for looking up several keys with Profile_value_of; the
// empty text when it is missing or cannot be read.
QByteArray Profile_file(const QString& path);

// The value of `key` in `section` of a file read with Profile_file, by Profile_read's rules.
QString Profile_value_of(const QByteArray& file, const QString& section, const QString& key);

// The values of several keys, by the same rules, found in one pass over the file.
std::vector<QString> Profile_values_of(const QByteArray& file, const QString& section,
                                       const QStringList& keys);

// Sets `key` in `section` to `value`: an existing key's line in place, a missing key after
// the last key of its section, a missing section at the end of the file, a missing file
// created. Every other line stays byte for byte. The file is replaced atomically; false when
// it could not be written, and then it is left exactly as it was.
bool Profile_write(const QString& path, const QString& section, const QString& key,
                   const QString& value);

// Sets several keys of `section` as Profile_write does one after the other, in a single
// pass over the file and a single replacement of it: it holds either all of them or none.
bool Profile_write_keys(const QString& path, const QString& section,
                        const QList<QPair<QString, QString>>& keys);

}  // namespace velmora
