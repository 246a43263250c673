// The profile format over the bytes of a whole file: finding the values of several keys of one
// section and setting them, each in a single pass over the file.
#pragma once

#include <utility>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace velmora {

// The values of `keys` in `section` of `file`, one for each key in its order: untruncated, one
// pair of enclosing quotes removed, empty when missing. Names are compared as bytes, letter case
// aside for A to Z.
std::vector<QByteArray> Profile_values(QByteArrayView file, QByteArrayView section,
                                       const std::vector<QByteArrayView>& keys);

// `file` with each of `keys` set to its value in `section`, exactly as if they were set one
// after the other in their order; every line not concerned stays byte for byte.
QByteArray Profile_with_all(QByteArrayView file, QByteArrayView section,
                            const std::vector<std::pair<QByteArray, QByteArray>>& keys);

// The file with one key set.
QByteArray Profile_with(const QByteArray& file, const QString& section, const QString& key,
                        const QString& value);

}  // namespace velmora
