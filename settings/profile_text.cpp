// Lines of a profile file: section headers "[name]", key lines "key=value", comments (";")
// and anything else, which is kept but never matched. One pass over the file notes where the
// wanted section's keys stand; nothing is kept of the other lines, so a file of millions of
// blank lines or comments costs its own bytes and no more.
#include "settings/profile_text.h"

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// The reader hands back at most this many characters of a value, as from a buffer of 50.
constexpr qsizetype kMaxValue = 49;

bool Is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool Same_name(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// A half-open byte range of the file.
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
};

Span Trimmed(QByteArrayView b, Span s) {
    while (s.begin < s.end && Is_blank(b[s.begin])) ++s.begin;
    while (s.end > s.begin && Is_blank(b[s.end - 1])) --s.end;
    return s;
}

QByteArrayView View(QByteArrayView b, Span s) { return b.sliced(s.begin, s.end - s.begin); }

enum class Kind { Other, Section, Key };

struct Line {
    Span content;        // without its line end
    qsizetype next = 0;  // start of the following line
    Kind kind = Kind::Other;
    Span name;   // section or key name, trimmed
    Span value;  // key lines: after the first "=", trimmed
};

qsizetype Find_in(QByteArrayView b, char c, Span s) {
    const qsizetype at = View(b, s).indexOf(c);
    return at < 0 ? -1 : s.begin + at;
}

void Classify(QByteArrayView b, Line& line) {
    const Span t = Trimmed(b, line.content);
    if (t.begin == t.end || b[t.begin] == ';') return;
    if (b[t.begin] == '[') {
        const qsizetype close = Find_in(b, ']', t);
        if (close < 0) return;  // no closing bracket: not a header
        line.kind = Kind::Section;
        line.name = Trimmed(b, {t.begin + 1, close});
        return;
    }
    line.kind = Kind::Key;
    qsizetype eq = Find_in(b, '=', t);
    if (eq < 0) eq = t.end;  // a key without "=" holds the empty text
    line.name = Trimmed(b, {t.begin, eq});
    line.value = Trimmed(b, {std::min(eq + 1, t.end), t.end});
}

// The line that starts at `pos`.
Line Line_at(QByteArrayView b, qsizetype pos) {
    Line line;
    const qsizetype lf = b.sliced(pos).indexOf('\n');
    if (lf < 0) {
        line.content = {pos, b.size()};
        line.next = b.size();
    } else {
        const qsizetype at = pos + lf;
        line.content = {pos, (at > pos && b[at - 1] == '\r') ? at - 1 : at};
        line.next = at + 1;
    }
    Classify(b, line);
    return line;
}

// Where the wanted keys stand: the first section of the name (a later one of the same name is
// not read), the first line of each key in it, and the section's last key line (or its header
// when it has none), after which missing keys go.
struct Scan {
    bool any_line = false;  // the file holds a line, a byte order mark aside
    std::optional<Line> section;
    Line anchor;
    std::vector<std::optional<Line>> keys;
};

Scan Scan_file(QByteArrayView b, QByteArrayView section, const std::vector<QByteArrayView>& keys) {
    Scan scan;
    scan.keys.resize(keys.size());
    qsizetype pos = 0;
    // A UTF-8 byte order mark that an editor put in front belongs to no name.
    if (b.startsWith("\xEF\xBB\xBF")) pos = 3;
    scan.any_line = pos < b.size();
    while (pos < b.size()) {
        const Line line = Line_at(b, pos);
        pos = line.next;
        if (!scan.section) {
            if (line.kind == Kind::Section && Same_name(View(b, line.name), section)) {
                scan.section = line;
                scan.anchor = line;
            }
            continue;
        }
        if (line.kind == Kind::Section) break;
        if (line.kind != Kind::Key) continue;
        scan.anchor = line;
        for (size_t k = 0; k < keys.size(); ++k) {
            if (!scan.keys[k] && Same_name(View(b, line.name), keys[k])) {
                scan.keys[k] = line;
                break;  // a name repeated among the wanted keys is found by its first
            }
        }
    }
    return scan;
}

QByteArray Unquoted(QByteArrayView value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.sliced(1, value.size() - 2);
    }
    return value.toByteArray();
}

// The keys in their order, a key named again (letter case aside) taking the later value in
// the place of the first, as writing them one after the other leaves them.
std::vector<std::pair<QByteArray, QByteArray>> Merged(
    const std::vector<std::pair<QByteArray, QByteArray>>& keys) {
    std::vector<std::pair<QByteArray, QByteArray>> out;
    for (const auto& key : keys) {
        auto same = std::find_if(out.begin(), out.end(),
                                 [&key](const auto& k) { return Same_name(k.first, key.first); });
        if (same == out.end()) {
            out.push_back(key);
        } else {
            same->second = key.second;
        }
    }
    return out;
}

}  // namespace

std::vector<QByteArray> Text_values(QByteArrayView file, QByteArrayView section,
                                    const std::vector<QByteArrayView>& keys) {
    const Scan scan = Scan_file(file, section, keys);
    std::vector<QByteArray> values(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        // A key named twice among the wanted ones reads the same line both times.
        std::optional<Line> line = scan.keys[k];
        for (size_t j = 0; !line && j < k; ++j) {
            if (Same_name(keys[j], keys[k])) line = scan.keys[j];
        }
        if (line) values[k] = Unquoted(View(file, line->value));
    }
    return values;
}

std::vector<QString> Text_values_as_read(const QByteArray& file, const QString& section,
                                         const QStringList& keys) {
    std::vector<QByteArray> names;
    for (const QString& key : keys) names.push_back(key.toUtf8());
    const std::vector<QByteArrayView> views(names.begin(), names.end());
    std::vector<QString> values;
    for (const QByteArray& bytes : Text_values(file, section.toUtf8(), views)) {
        QString value = QString::fromUtf8(bytes);
        if (value.size() > kMaxValue) {
            qsizetype keep = kMaxValue;
            if (value[keep - 1].isHighSurrogate()) --keep;  // never half a character
            value.truncate(keep);
        }
        values.push_back(std::move(value));
    }
    return values;
}

QByteArray Text_with_values(QByteArrayView file, QByteArrayView section,
                            const std::vector<std::pair<QByteArray, QByteArray>>& keys) {
    const std::vector<std::pair<QByteArray, QByteArray>> merged = Merged(keys);
    std::vector<QByteArrayView> names;
    for (const auto& key : merged) names.push_back(key.first);
    const Scan scan = Scan_file(file, section, names);

    QByteArray added;  // the key lines that the file lacks, in their order
    for (size_t k = 0; k < merged.size(); ++k) {
        if (!scan.keys[k]) added += merged[k].first + '=' + merged[k].second + kLineEnd;
    }
    QByteArray out;
    if (!scan.section) {
        out.reserve(file.size() + added.size() + section.size() + 6);
        out = file.toByteArray();
        if (scan.any_line && !out.endsWith('\n')) out += out.endsWith('\r') ? "\n" : kLineEnd;
        return out + '[' + section.toByteArray() + ']' + kLineEnd + added;
    }

    // The lines of existing keys, in file order: each keeps its indentation, the key's spelling
    // and its own line end, and gets the new value.
    std::vector<std::pair<const Line*, const QByteArray*>> in_place;
    for (size_t k = 0; k < merged.size(); ++k) {
        if (scan.keys[k]) in_place.emplace_back(&*scan.keys[k], &merged[k].second);
    }
    std::sort(in_place.begin(), in_place.end(),
              [](const auto& a, const auto& b) { return a.first->next < b.first->next; });
    out.reserve(file.size() + added.size() + 64 * static_cast<qsizetype>(in_place.size()));
    qsizetype copied = 0;
    bool anchor_ended = scan.anchor.next > scan.anchor.content.end;
    for (const auto& [line, value] : in_place) {
        out += file.sliced(copied, line->name.end - copied);
        out += '=';
        out += *value;
        const QByteArrayView end = file.sliced(line->content.end, line->next - line->content.end);
        out += end.isEmpty() ? QByteArrayView(kLineEnd) : end;
        copied = line->next;
        if (line->next == scan.anchor.next) anchor_ended = true;
    }
    // Missing keys after the section's last key, ahead of the blank lines and comments that
    // part it from what follows.
    if (!added.isEmpty()) {
        out += file.sliced(copied, scan.anchor.next - copied);
        copied = scan.anchor.next;
        if (!anchor_ended) out += kLineEnd;  // the last line had no line end
        out += added;
    }
    out += file.sliced(copied);
    return out;
}

QByteArray Text_with_value(const QByteArray& file, const QString& section, const QString& key,
                           const QString& value) {
    return Text_with_values(file, section.toUtf8(), {{key.toUtf8(), value.toUtf8()}});
}

}  // namespace velmora
