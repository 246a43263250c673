// The report's lines in their order, and Save_rslt.
#include "report/report.h"

#include <string_view>

#include "engine/captions.h"
#include "engine/messages.h"
#include "engine/physics/conditions.h"
#include "engine/text/display_format.h"
#include "platform/file_replace.h"
#include "settings/cut_null.h"
#include "velmora_version.h"

namespace velmora {

namespace {

// The condition goes in as the text held in its box, passed through Cut_null but never parsed or
// rounded, unlike a result, which Result_line formats from its float.
QString Condition_line(const QString& caption, const QString& unit, const QString& text) {
    return Cut_last(caption) + QLatin1Char('(') + unit + QStringLiteral("): ") + Cut_null(text);
}

QString Gas_line(const QString& caption, const QString& name) {
    return Cut_last(caption) + QStringLiteral(": ") + Cut_null(name);
}

QString Result_line(const QString& caption, const QString& unit, float value) {
    return Cut_last(caption) + QLatin1Char('(') + unit + QStringLiteral("): ") +
           QString::fromStdString(Format_result(value));
}

}  // namespace

// The cut itself is made on UTF-8 bytes, so the text is converted there and back. The view
// returned may point into utf8, which therefore has to stay a named local until the last line has
// copied from it.
QString Cut_last(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::string_view cut =
        caption::Cut_last({utf8.constData(), static_cast<size_t>(utf8.size())});
    return QString::fromUtf8(cut.data(), static_cast<qsizetype>(cut.size()));
}

QString Report_title_line() {
    return QString::fromUtf8(kAppTitle) + QStringLiteral("  ") + QString::fromUtf8(kVersionText);
}

// Each flag adds its lines only when it equals 1, and Flg_kn and Flg_dif each govern a condition
// and its result together. With Flg_kn 1 and Flg_dif 0, the conditions are gas A, pressure,
// temperature and length, and the results have a Knudsen line but none for diffusion.
QStringList Report_lines(const ReportState& s, const QDateTime& now) {
    const CalcResult& r = s.result;
    QStringList lines;
    lines << Report_title_line() << now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) << QString()
          << QStringLiteral("[計算条件]");
    lines << Gas_line(s.Lbl_gasA, s.Gas_a_name);
    lines << Condition_line(s.Lbl_prs, s.Lbl_unit_prs, s.Txt_cndt[kBoxPressure]);
    lines << Condition_line(s.Lbl_tmp, s.Lbl_unit_tmp, s.Txt_cndt[kBoxTemperature]);
    if (s.Flg_kn == 1) lines << Condition_line(s.Lbl_lng, s.Lbl_unit_lng, s.Txt_cndt[kBoxLength]);
    if (s.Flg_dif == 1) lines << Gas_line(s.Lbl_gasB, s.Gas_b_name);
    lines << QString() << QStringLiteral("[計算結果]");
    // The results from kPath up to, but not including, kKn are written whatever the flags say; the
    // loop relies on their indexes being consecutive.
    for (int i = kPath; i < kKn; ++i) lines << Result_line(s.Chk_rslt[i], s.Unit_rslt[i], r.At(i));
    // The Knudsen number has no dimension, so a dash stands in the unit's place.
    if (s.Flg_kn == 1) lines << Result_line(s.Chk_rslt[kKn], QStringLiteral("-"), r.Rslt_kn);
    if (s.Flg_vis == 1) lines << Result_line(s.Chk_rslt[kVis], s.Unit_rslt[kVis], r.Rslt_vis);
    if (s.Flg_dif == 1) lines << Result_line(s.Chk_rslt[kDif], s.Unit_rslt[kDif], r.Rslt_dif);
    return lines;
}

std::optional<Message> Save_rslt(const QString& path, const QStringList& lines) {
    // Every line, the last included, ends in CR LF on each platform. An empty list still reaches
    // Replace_file, with no bytes.
    QByteArray bytes;
    // The system's ANSI code page, as the program's text files are written: UTF-8 on Linux (Qt's
    // local 8-bit there), the code page of the system on Windows (Shift-JIS on a Japanese one).
    for (const QString& line : lines) bytes += line.toLocal8Bit() + "\r\n";
    const std::optional<QString> failure = Replace_file(path, bytes);
    if (!failure) return std::nullopt;
    return Message{msg::kTitleError, failure->toStdString(), MsgIcon::Error};
}

}  // namespace velmora
