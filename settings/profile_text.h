// The profile format over the bytes of a whole file: finding a value and setting one.
#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

// The value of `key` in `section` of `file`, untruncated; empty when missing.
QString Profile_value(const QByteArray& file, const QString& section, const QString& key);

// `file` with `key` in `section` set to `value`; every line not concerned stays byte for byte.
QByteArray Profile_with(const QByteArray& file, const QString& section, const QString& key,
                        const QString& value);

}  // namespace velmora
