#include "plot/svg_text.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace velmora {

namespace {

// After the family the picture was drawn in, those a reader's machine is likelier to have.
const QString kFallback = QStringLiteral(
    ", 'IPA PGothic', 'Noto Sans CJK JP', 'Noto Sans JP', 'Hiragino Kaku Gothic ProN', "
    "'Yu Gothic', Meiryo, sans-serif");

struct Group {
    QString attributes;
    QString content;
};

// Qt's generator sets one text run per element, split wherever the script or the font changes,
// each placed by Qt's own widths: "圧力 (" and "Torr)" apart. A renderer with other widths
// then breaks the line. The runs of one line, one after another in one group, become one
// element placed where the first was.
QString Joined_texts(const QString& content) {
    static const QRegularExpression text(QStringLiteral(
        R"re(<text ([^>]*?)x="([^"]*)" y="([^"]*)" ([^>]*?)\s*>([^<]*)</text>\s*)re"));
    static const QRegularExpression family(QStringLiteral(R"re(font-family="([^"]*)")re"));
    QString out;
    qsizetype at = 0;
    QString before, y, after, words, x;
    bool open = false;
    auto close = [&] {
        if (!open) return;
        QString attributes = after;
        const auto f = family.match(attributes);
        if (f.hasMatch()) {
            attributes.replace(
                f.capturedStart(), f.capturedLength(),
                QStringLiteral("font-family=\"") + f.captured(1) + kFallback + QLatin1Char('"'));
        }
        out += QStringLiteral("<text ") + before + QStringLiteral("x=\"") + x +
               QStringLiteral("\" y=\"") + y + QStringLiteral("\" ") + attributes.trimmed() +
               QLatin1Char('>') + words + QStringLiteral("</text>\n");
        open = false;
    };
    for (auto it = text.globalMatch(content); it.hasNext();) {
        const auto m = it.next();
        const QString between = content.mid(at, m.capturedStart() - at);
        if (!between.trimmed().isEmpty()) {
            close();
            out += between;
        }
        at = m.capturedEnd();
        if (open && m.captured(1) == before && m.captured(3) == y && m.captured(4) == after &&
            m.captured(2).toDouble() >= x.toDouble()) {
            words += m.captured(5);
            continue;
        }
        close();
        before = m.captured(1);
        x = m.captured(2);
        y = m.captured(3);
        after = m.captured(4);
        words = m.captured(5);
        open = true;
    }
    close();
    out += content.mid(at);
    return out;
}

}  // namespace

QByteArray Tidy_svg(const QByteArray& svg) {
    const QString s = QString::fromUtf8(svg);
    // The generator wraps everything in one group and paints each state change into a group of
    // its own inside it, most of them empty.
    const qsizetype outer = s.indexOf(QStringLiteral("<g "));
    const qsizetype body = outer < 0 ? -1 : s.indexOf(QLatin1Char('\n'), outer);
    const qsizetype end = s.lastIndexOf(QStringLiteral("</g>"));
    if (body < 0 || end < body) return svg;
    static const QRegularExpression group(QStringLiteral(R"re(<g ([^>]*)>(.*?)</g>)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression font(
        QStringLiteral(R"re(\s*font-(family|size|weight|style)="[^"]*")re"));
    std::vector<Group> groups;
    const QString inside = s.mid(body + 1, end - body - 1);
    qsizetype at = 0;
    for (auto it = group.globalMatch(inside); it.hasNext();) {
        const auto m = it.next();
        const QString between = inside.mid(at, m.capturedStart() - at).trimmed();
        if (!between.isEmpty()) groups.push_back({QString(), between});
        at = m.capturedEnd();
        const QString content = m.captured(2).trimmed();
        if (content.isEmpty()) continue;
        // The texts carry their own font, and the rest has none to carry.
        QString attributes = m.captured(1);
        attributes.remove(font);
        attributes = attributes.simplified();
        if (!groups.empty() && groups.back().attributes == attributes && !attributes.isEmpty()) {
            groups.back().content += QLatin1Char('\n') + content;
        } else {
            groups.push_back({attributes, content});
        }
    }
    const QString rest = inside.mid(at).trimmed();
    if (!rest.isEmpty()) groups.push_back({QString(), rest});

    QString out = s.left(body + 1);
    for (const Group& g : groups) {
        if (g.attributes.isEmpty()) {
            out += g.content + QLatin1Char('\n');
            continue;
        }
        const QString content =
            g.content.contains(QStringLiteral("<text")) ? Joined_texts(g.content) : g.content;
        out += QStringLiteral("<g ") + g.attributes + QStringLiteral(">\n") + content.trimmed() +
               QStringLiteral("\n</g>\n");
    }
    out += s.mid(end);
    return out.toUtf8();
}

}  // namespace velmora
