// The profile format over the bytes of a whole file held in memory (no file is read or written
// here): the values of keys of one section, and the text with keys of one section set, each in
// a single pass over the text. Names are compared as bytes, letter case aside for A to Z.
#pragma once

#include <utility>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace velmora {

// The values of `keys` in `section` of `file`, one for each key in its order: untruncated, one
// pair of enclosing quotes removed, empty when missing.
std::vector<QByteArray> Text_values(QByteArrayView file, QByteArrayView section,
                                    const std::vector<QByteArrayView>& keys);

// The same values as the profile reader hands them back: UTF-8 decoded, at most 49 characters
// (as from a buffer of 50), never cut inside a character.
std::vector<QString> Text_values_as_read(const QByteArray& file, const QString& section,
                                         const QStringList& keys);

// `file` with each of `keys` set to its value in `section`, exactly as if they were set one
// after the other in their order; every line not concerned stays byte for byte.
QByteArray Text_with_values(QByteArrayView file, QByteArrayView section,
                            const std::vector<std::pair<QByteArray, QByteArray>>& keys);

// `file` with one key of `section` set.
QByteArray Text_with_value(const QByteArray& file, const QString& section, const QString& key,
                           const QString& value);

}  // namespace velmora
