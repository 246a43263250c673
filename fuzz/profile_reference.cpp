// The settings file's format as it was first written: every lookup and every key written splits
// the whole file into lines again. Slow on large files, plain to check by eye: the profile
// target holds the one-pass reader and writer to it, byte for byte.
#include "fuzz/profile_reference.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace velmora::reference {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

bool Is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A half-open byte range of the file.
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
};

Span Trimmed(const QByteArray& b, Span s) {
    while (s.begin < s.end && Is_blank(b[s.begin])) ++s.begin;
    while (s.end > s.begin && Is_blank(b[s.end - 1])) --s.end;
    return s;
}

QByteArray Bytes(const QByteArray& b, Span s) { return b.mid(s.begin, s.end - s.begin); }

enum class Kind { Other, Section, Key };

struct Line {
    Span content;    // without its line end
    qsizetype next;  // start of the following line
    Kind kind = Kind::Other;
    Span name;   // section or key name, trimmed
    Span value;  // key lines: after the first "=", trimmed
};

void Classify(const QByteArray& b, Line& line) {
    const Span t = Trimmed(b, line.content);
    if (t.begin == t.end || b[t.begin] == ';') return;
    if (b[t.begin] == '[') {
        // Searched within the line only: a file of many lines stays linear.
        const qsizetype close = QByteArrayView(b).first(t.end).indexOf(']', t.begin);
        if (close < 0 || close >= t.end) return;  // no closing bracket: not a header
        line.kind = Kind::Section;
        line.name = Trimmed(b, {t.begin + 1, close});
        return;
    }
    line.kind = Kind::Key;
    qsizetype eq = QByteArrayView(b).first(t.end).indexOf('=', t.begin);
    if (eq < 0 || eq >= t.end) eq = t.end;  // a key without "=" holds the empty text
    line.name = Trimmed(b, {t.begin, eq});
    line.value = Trimmed(b, {std::min(eq + 1, t.end), t.end});
}

std::vector<Line> Split(const QByteArray& b) {
    std::vector<Line> lines;
    qsizetype pos = 0;
    // A UTF-8 byte order mark that an editor put in front belongs to no name.
    if (b.startsWith("\xEF\xBB\xBF")) pos = 3;
    while (pos < b.size()) {
        qsizetype lf = b.indexOf('\n', pos);
        Line line;
        if (lf < 0) {
            line.content = {pos, b.size()};
            line.next = b.size();
        } else {
            const qsizetype end = (lf > pos && b[lf - 1] == '\r') ? lf - 1 : lf;
            line.content = {pos, end};
            line.next = lf + 1;
        }
        Classify(b, line);
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

// Names compare as bytes, letter case aside for A to Z, as the program's reader compares them.
bool Same_name(const QByteArray& b, Span name, const QString& wanted) {
    if (name.end - name.begin != wanted.size()) return false;
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        const auto byte = static_cast<unsigned char>(b[name.begin + i]);
        if (byte >= 0x80 || lower(byte) != lower(wanted[i].unicode())) return false;
    }
    return true;
}

// Where a key stands: its section's header line, the key's own line, the section's last key.
struct Place {
    std::optional<size_t> section;
    std::optional<size_t> key;
    size_t last_in_section = 0;  // the header, or the last key line of the section
};

Place Find(const QByteArray& b, const std::vector<Line>& lines, const QString& section,
           const QString& key) {
    Place place;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (!place.section) {
            if (line.kind == Kind::Section && Same_name(b, line.name, section)) {
                place.section = i;
                place.last_in_section = i;
            }
            continue;
        }
        if (line.kind == Kind::Section) break;  // a later section of the same name is not read
        if (line.kind != Kind::Key) continue;
        place.last_in_section = i;
        if (!place.key && Same_name(b, line.name, key)) place.key = i;
    }
    return place;
}

QByteArray Key_line(const QByteArray& key, const QString& value) {
    return key + '=' + value.toUtf8();
}

// The file up to the end of `line`, its line end made sure.
QByteArray Through(const QByteArray& b, const Line& line) {
    QByteArray out = b.left(line.next);
    if (line.next == line.content.end) out += kLineEnd;  // the last line had no line end
    return out;
}

}  // namespace

QString Value(const QByteArray& file, const QString& section, const QString& key) {
    const std::vector<Line> lines = Split(file);
    const Place place = Find(file, lines, section, key);
    if (!place.key) return {};
    QByteArray value = Bytes(file, lines[*place.key].value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.mid(1, value.size() - 2);
    }
    return QString::fromUtf8(value);
}

QByteArray With(const QByteArray& file, const QString& section, const QString& key,
                const QString& value) {
    const std::vector<Line> lines = Split(file);
    const Place place = Find(file, lines, section, key);
    if (place.key) {
        // The line keeps its indentation, the key's spelling and its own line end.
        const Line& line = lines[*place.key];
        QByteArray end = file.mid(line.content.end, line.next - line.content.end);
        if (end.isEmpty()) end = kLineEnd;
        return file.left(line.name.end) + '=' + value.toUtf8() + end + file.mid(line.next);
    }
    if (place.section) {
        // After the section's last key, ahead of the blank lines and comments that part it
        // from what follows.
        const Line& anchor = lines[place.last_in_section];
        return Through(file, anchor) + Key_line(key.toUtf8(), value) + kLineEnd +
               file.mid(anchor.next);
    }
    QByteArray out = file;
    if (!lines.empty() && !out.endsWith('\n')) out += out.endsWith('\r') ? "\n" : kLineEnd;
    return out + '[' + section.toUtf8() + ']' + kLineEnd + Key_line(key.toUtf8(), value) + kLineEnd;
}

}  // namespace velmora::reference
