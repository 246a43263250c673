// The settings file's format by the line-by-line reader and writer it was first built with, as
// the reference of the profile target.
#pragma once

#include <QByteArray>
#include <QString>

namespace velmora::reference {

// The value of `key` in `section` of `file`, untruncated; empty when missing.
QString Value(const QByteArray& file, const QString& section, const QString& key);

// `file` with `key` in `section` set to `value`; every line not concerned stays byte for byte.
QByteArray With(const QByteArray& file, const QString& section, const QString& key,
                const QString& value);

}  // namespace velmora::reference
