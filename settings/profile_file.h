// The profile reader and writer over a file on disk, by its path: the file read whole, one key
// read, one key or several keys of a section written, each write one atomic replacement of the
// file. The format itself is profile_text.h's.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace velmora {

// The whole file, read once for looking up several keys with Text_values_as_read; the empty
// text when it is missing or cannot be read.
QByteArray Read_profile_file(const QString& path);

// The value of `key` in `section` of the file: names match regardless of letter case; the text
// after the first "=", blanks trimmed and one pair of enclosing quotes removed, at most 49
// characters. The empty text when the file, the section or the key is missing.
QString Read_profile_value(const QString& path, const QString& section, const QString& key);

// Sets `key` in `section` to `value`: an existing key's line in place, a missing key after
// the last key of its section, a missing section at the end of the file, a missing file
// created. Every other line stays byte for byte. The file is replaced atomically; false when
// it could not be written, and then it is left exactly as it was.
bool Write_profile_value(const QString& path, const QString& section, const QString& key,
                         const QString& value);

// Sets several keys of `section` as Write_profile_value does one after the other, in a single
// pass over the file and a single replacement of it: it holds either all of them or none.
bool Write_profile_values(const QString& path, const QString& section,
                          const QList<QPair<QString, QString>>& keys);

}  // namespace velmora
