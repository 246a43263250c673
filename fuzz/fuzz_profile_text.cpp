// The profile text functions on arbitrary file bytes, in memory: the one-pass reader and
// writer against the line-by-line reference they replaced, byte for byte, and the reader's
// limits. Setting the nine keys together, or one of them alone, gives the reference's very
// bytes; what was set reads back, and no other of the nine keys changes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "fuzz/fuzz_file.h"
#include "fuzz/profile_reference.h"
#include "settings/profile_file.h"
#include "settings/profile_text.h"
#include "settings/settings_values.h"

using namespace velmora;
using fuzz::Require;

namespace {

const QString kSection = QString::fromLatin1(kIniSection);

// What each key is set to: a plain number, the empty text, and a quoted text with a blank,
// which reads back without its quotes.
const std::array<const char*, 3> kValues{"-123", "", "\"x y\""};
const std::array<const char*, 3> kReadBack{"-123", "", "x y"};

std::vector<QByteArrayView> Key_views() {
    std::vector<QByteArrayView> keys;
    for (const char* key : kIniKeys) keys.emplace_back(key);
    return keys;
}

// The reference reads values as text: bytes that are no UTF-8 compare as the text they give.
std::vector<QString> Texts(const std::vector<QByteArray>& values) {
    std::vector<QString> v;
    for (const QByteArray& b : values) v.push_back(QString::fromUtf8(b));
    return v;
}

std::vector<QString> Reference_values(const QByteArray& file) {
    std::vector<QString> v;
    for (const char* key : kIniKeys) {
        v.push_back(reference::Value(file, kSection, QString::fromLatin1(key)));
    }
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<QByteArrayView> keys = Key_views();

    // Reading: the nine values found in one pass are the reference's, key by key.
    const std::vector<QString> before = Reference_values(file);
    const std::vector<QByteArray> values = Text_values(file, QByteArrayView("QTR"), keys);
    Require(Texts(values) == before, "a value differs from the reference reader's");
    QStringList names;
    for (const char* key : kIniKeys) names.append(QString::fromLatin1(key));
    for (const QString& v : Text_values_as_read(file, kSection, names)) {
        Require(v.size() <= 49, "a value longer than 49 characters");
        Require(!v.contains(QLatin1Char('\n')), "a value running over a line end");
    }

    // Writing the nine together: the reference's bytes after nine writes one after the other.
    std::vector<std::pair<QByteArray, QByteArray>> all;
    QByteArray reference = file;
    for (size_t i = 0; i < kIniKeys.size(); ++i) {
        const char* value = kValues[i % kValues.size()];
        all.emplace_back(kIniKeys[i], value);
        reference = reference::With(reference, kSection, QString::fromLatin1(kIniKeys[i]),
                                    QString::fromLatin1(value));
    }
    const QByteArray written = Text_with_values(file, QByteArrayView("QTR"), all);
    Require(written == reference, "the nine keys written differ from the reference's bytes");
    const std::vector<QByteArray> after = Text_values(written, QByteArrayView("QTR"), keys);
    for (size_t i = 0; i < kIniKeys.size(); ++i) {
        Require(after[i] == kReadBack[i % kReadBack.size()], "a written value does not read back");
    }

    // Writing one key alone, a key picked by the input's length: the reference's bytes, and
    // that key alone changed.
    const size_t i = size % kIniKeys.size();
    const QString key = QString::fromLatin1(kIniKeys[i]);
    const QByteArray one = Text_with_value(file, kSection, key, QStringLiteral("-123"));
    Require(one == reference::With(file, kSection, key, QStringLiteral("-123")),
            "one key written differs from the reference's bytes");
    const std::vector<QString> now = Texts(Text_values(one, QByteArrayView("QTR"), keys));
    for (size_t k = 0; k < kIniKeys.size(); ++k) {
        Require(now[k] == (k == i ? QStringLiteral("-123") : before[k]),
                k == i ? "a written value does not read back" : "writing one key changed another");
    }
    return 0;
}
