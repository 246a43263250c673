#!/usr/bin/env python3
"""The mutation campaign over the rooms beside the engine's formulas and the database reader:
the settings rules, the report, the file replacement, the command line's defaults and options,
the sweep and its pressure column, the boundaries and the number-text readers. Each fault is
applied alone, the test programs of its room are rebuilt and run, and every fault must make at
least one of them fail (the equivalent ones are listed below with the reason no test can).

Run from the source tree after a first build:
    python3 tests/golden/room_mutants.py [NAME_PART [PATH_PART]]
(PATH_PART keeps the faults of the source files whose path holds it, e.g. "settings/";
--check only tells whether every fault still applies to the sources, without building.)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mutants import applicable, campaign, tests_of_room  # noqa: E402

NT = "engine/text/number_text.cpp"
SW = "engine/front/sweep.cpp"
PR = "engine/front/pressure_range.cpp"
BD = "engine/front/boundaries.cpp"
INI = "settings/settings_file.cpp"
PF = "settings/profile_file.cpp"
PT = "settings/profile_text.cpp"
ST = "settings/settings_values.cpp"
FR = "platform/file_replace_posix.cpp"
RN = "platform/replacement_names.cpp"
RW = "platform/read_whole.cpp"
RWP = "platform/read_whole_posix.cpp"
IM = "platform/instance_mark_posix.cpp"
OD = "shell/open_doc.cpp"
CN = "settings/cut_null.cpp"
RP = "report/report.cpp"
RS = "report/report_state.cpp"
AR = "cli/args.cpp"
AH = "cli/args.h"
RU = "cli/run.cpp"

MUTANTS = [
    # The number-text readers: full-width forms, blanks, malformed UTF-8.
    ("full-width 9 not mapped", NT, [("cp <= 0xFF19", "cp < 0xFF19")]),
    ("full-width 0 not mapped", NT, [("cp >= 0xFF10", "cp > 0xFF10")]),
    ("full-width plus not mapped", NT, [("cp == 0xFF0B", "cp == 0x10FFFF0")]),
    ("full-width minus not mapped", NT, [("cp == 0xFF0D", "cp == 0x10FFFF0")]),
    ("full-width point not mapped", NT, [("cp == 0xFF0E", "cp == 0x10FFFF0")]),
    ("full-width small e not mapped", NT, [("cp == 0xFF25 || cp == 0xFF45", "cp == 0xFF25")]),
    ("full-width capital E not mapped", NT, [("cp == 0xFF25 || cp == 0xFF45", "cp == 0xFF45")]),
    ("ideographic space not mapped", NT, [("cp == 0x3000", "cp == 0x10FFFF0")]),
    ("tab is not a blank of a number", NT, [("return c == ' ' || c == '\\t';", "return c == ' ';")]),
    ("an exponent without digits completes a whole number", NT,
     [("if (end == i || incomplete) return {};", "if (end == i) return {};")]),
    ("blanks not skipped before a leading number", NT,
     [("    while (i < s.size() && Is_blank(s[i])) ++i;\n    bool incomplete = false;\n"
       "    const size_t end = Scan_number(s, i, incomplete);\n    NumberText<double> out;",
       "    bool incomplete = false;\n"
       "    const size_t end = Scan_number(s, i, incomplete);\n    NumberText<double> out;")]),
    ("two-byte overlong forms accepted", NT, [("{0, 0, 0x80, 0x800, 0x10000}", "{0, 0, 0, 0x800, 0x10000}")]),
    ("three-byte overlong forms accepted", NT, [("{0, 0, 0x80, 0x800, 0x10000}", "{0, 0, 0x80, 0, 0x10000}")]),
    ("four-byte overlong forms accepted", NT, [("{0, 0, 0x80, 0x800, 0x10000}", "{0, 0, 0x80, 0x800, 0}")]),
    ("surrogates accepted", NT, [("(cp >= 0xD800 && cp <= 0xDFFF) || ", "")]),
    ("code points beyond U+10FFFF accepted", NT, [(" || cp > 0x10FFFF", "")]),
    ("lead bytes past F7 accepted", NT, [("b0 >= 0xF8 ? 0 : ", "")]),
    ("a lead byte taken as a continuation byte", NT, [("if ((b & 0xC0) != 0x80) {", "if ((b & 0x80) != 0x80) {")]),
    # The sweep and its pressure column.
    ("pressure column from the float pressure", SW,
     [("Pressure_text_to(text, p)", "Pressure_text_to(text, static_cast<float>(p))")]),
    ("pressure column with 7 digits", SW, [("std::chars_format::general, 6)", "std::chars_format::general, 7)")]),
    ("pressure column with 5 digits", SW, [("std::chars_format::general, 6)", "std::chars_format::general, 5)")]),
    ("sweep logarithms in double", SW,
     [("log_from_(exact::Logf(Parse_float(range.from).value))",
       "log_from_(std::log(static_cast<double>(Parse_float(range.from).value)))"),
      ("log_span_(exact::Logf(Parse_float(range.to).value) - log_from_)",
       "log_span_(std::log(static_cast<double>(Parse_float(range.to).value)) - log_from_)"),
      ("float log_from_, log_span_;", "double log_from_, log_span_;")]),
    ("sweep steps rounded to float", SW,
     [("const double p = exact::Exp(log_from_ + f * log_span_);",
       "const double p = exact::Exp(static_cast<float>(log_from_ + f * log_span_));")]),
    ("sweep pressures in float", SW,
     [("const double p = exact::Exp(log_from_ + f * log_span_);",
       "const double p = exact::Exp(static_cast<float>(log_from_ + f * log_span_));"),
      ("Pressure_text_to(text, p)", "Pressure_text_to(text, static_cast<float>(p))")]),
    ("the last point short of the upper end", SW,
     [("static_cast<double>(i) / static_cast<double>(n_ - 1)", "static_cast<double>(i) / static_cast<double>(n_)")]),
    ("regime column with the whole caption", SW, [("Put(out, Regime_word(calculation.output.regime))", "Put(out, Regime_caption(calculation.output.regime))")]),
    ("a result's text kept when its value changes", SW, [("if (!t.valid || t.bits != bits) {", "if (!t.valid) {")]),
    ("every result's text made again", SW, [("if (!t.valid || t.bits != bits) {", "if (true) {")]),
    ("a row's pressure number not kept", SW,
     [("r.pressure = Number_of(digits, text);", "r.pressure = 0.0;")]),
    ("a row's pressure number read as its float", SW,
     [("r.pressure = Number_of(digits, text);", "r.pressure = Value_of(digits, text);")]),
    ("a pressure number read as its float", SW,
     [("return {Value_of(s, text), Number_of(s, text)};", "return {Value_of(s, text), Value_of(s, text)};")]),
    ("rows written before a later row is rejected", SW,
     [("    if (auto rejected = Check_sweep(table, fixed, range)) return rejected;\n    Csv_stream csv(out);",
       "    Csv_stream csv(out);")]),
    ("two points refused", PR, [("range.count < kFewestRangePoints", "range.count <= kFewestRangePoints")]),
    ("the most points refused", PR, [("range.count > most_points", "range.count >= most_points")]),
    ("ends compared as texts", PR,
     [("Parse_float(range.from).value == Parse_float(range.to).value", "range.from == range.to")]),
    ("blanks around the count refused", NT,
     [("    while (i < end && Is_blank(s[i])) ++i;\n    while (end > i && Is_blank(s[end - 1])) --end;\n"
       "    NumberText<long long> out;",
       "    while (end > i && Is_blank(s[end - 1])) --end;\n    NumberText<long long> out;")]),
    ("a count beyond the integer range is not a number", PR,
     [("if (n.status == NumberStatus::Overflow)\n        return Refused(kRangeCount, msg::kTitleInput, msg::kOutOfRange);",
       "if (n.status == NumberStatus::Overflow)\n        return Refused(kRangeCount, msg::kTitleInput, msg::kEnterNumber);")]),
    # The boundaries.
    ("boundary bounds in double", BD,
     [("r.pressure = pressure * static_cast<double>(kn) / static_cast<double>(r.kn_bound);",
       "r.pressure = pressure * static_cast<double>(kn) /\n"
       "                     (r.kn_bound == 0.01f ? 0.01 : r.kn_bound == 0.1f ? 0.1 : 10.0);")]),
    ("boundary range checked on the double", BD,
     [("if (!std::isfinite(static_cast<float>(r.pressure)))", "if (!std::isfinite(r.pressure))")]),
    ("boundary range ends at the largest float", BD,
     [("if (!std::isfinite(static_cast<float>(r.pressure)))",
       "if (!(std::fabs(r.pressure) <= 3.4028234663852886e38))")]),
    ("boundaries not checked", BD,
     [("        if (!std::isfinite(static_cast<float>(r.pressure))) throw ArithmeticError(msg::kOverflow);\n", "")]),
    ("boundaries in pascals whatever the unit", BD,
     [("Boundary_pressures(static_cast<double>(cndt.Cndt_prs) / unit->to_pa, kn)",
       "Boundary_pressures(static_cast<double>(cndt.Cndt_prs) / (unit->to_pa > 0 ? 1.0 : 2.0), kn)")]),
    ("dilute limit at one diameter", BD,
     [("10.0 * static_cast<double>(vd.value().d_eff)", "static_cast<double>(vd.value().d_eff)")]),
    ("dilute limit at a hundred diameters", BD,
     [("10.0 * static_cast<double>(vd.value().d_eff)", "100.0 * static_cast<double>(vd.value().d_eff)")]),
    ("dilute limit in pascals whatever the unit", BD,
     [("return static_cast<double>(cndt.Cndt_prs) / unit.to_pa * static_cast<double>(limit.path) /",
       "return static_cast<double>(cndt.Cndt_prs) / (unit.to_pa > 0 ? 1.0 : 2.0) * static_cast<double>(limit.path) /")]),
    ("dilute limit from a zero diameter", BD,
     [("if (!vd.ok() || !(vd.value().d_eff > 0.0f)) return std::nullopt;", "if (!vd.ok()) return std::nullopt;")]),
    ("dilute limit with the viscosity asked for", BD,
     [("Calc_vis_dia(gas, cndt.Cndt_tmp, false);", "Calc_vis_dia(gas, cndt.Cndt_tmp, true);")]),
    # The settings rules.
    ("16-bit lower bound moved up by one", INI, [("whole < -32768.0", "whole < -32767.0")]),
    ("16-bit lower bound moved down by one", INI, [("whole < -32768.0", "whole < -32769.0")]),
    ("16-bit upper bound moved up by one", INI, [("whole > 32767.0", "whole > 32768.0")]),
    ("16-bit upper bound moved down by one", INI, [("whole > 32767.0", "whole > 32766.0")]),
    ("settings ties away from zero", INI, [("std::nearbyint(number.value)", "std::round(number.value)")]),
    ("settings truncated", INI, [("std::nearbyint(number.value)", "std::trunc(number.value)")]),
    ("fallback position 0", INI, [("kFallbackEdge = 10.0f", "kFallbackEdge = 0.0f")]),
    ("fallback moves the left edge alone", INI, [("            window.Move_top_twips(kFallbackEdge);\n", "")]),
    ("a number beyond the double range read as 0", INI,
     [("    if (number.status == NumberStatus::Overflow) return false;\n", "")]),
    ("a position beyond the float range taken", INI, [("    if (!std::isfinite(edge)) return false;  // beyond the float range\n", "")]),
    ("a refused position ignored", INI,
     [("return i == kKeyWindowLeft ? window.Move_left_twips(edge) : window.Move_top_twips(edge);",
       "(void)(i == kKeyWindowLeft ? window.Move_left_twips(edge) : window.Move_top_twips(edge));\n"
       "    return true;")]),
    ("left and top swapped on reading", INI,
     [("return i == kKeyWindowLeft ? window.Move_left_twips(edge) : window.Move_top_twips(edge);",
       "return i == kKeyWindowLeft ? window.Move_top_twips(edge) : window.Move_left_twips(edge);")]),
    ("positions with 6 digits", INI, [("'G', 7)", "'G', 6)")]),
    ("negative zero written", INI, [("    if (twips == 0.0f) twips = 0.0f;  // no \"-0\"\n", "")]),
    ("a value not cut at its NUL", INI, [("const QString text = Cut_null(value);", "const QString text = value;")]),
    ("one position beyond the float range written", INI,
     [("Position_text(window.Top_twips());",
       "std::optional<QString>(Position_text(window.Top_twips()).value_or(QStringLiteral(\"0\")));")]),
    ("settings keys in another order", ST,
     [("&Settings::Flg_kn,   &Settings::Flg_vis,  &Settings::Flg_dif, &Settings::Unit_prs,\n"
       "    &Settings::Unit_tmp,",
       "&Settings::Flg_kn,   &Settings::Flg_vis,  &Settings::Flg_dif, &Settings::Unit_tmp,\n"
       "    &Settings::Unit_prs,")]),
    ("tab is not a blank of a line", PT, [("c == ' ' || c == '\\t' || c == '\\r'", "c == ' ' || c == '\\r'")]),
    ("byte order mark part of the first name", PT,
     [("    if (b.startsWith(\"\\xEF\\xBB\\xBF\")) pos = 3;\n", "")]),
    ("comment lines read as keys", PT, [("if (t.begin == t.end || b[t.begin] == ';') return;", "if (t.begin == t.end) return;")]),
    ("single quotes kept", PT, [("(value.front() == '\"' || value.front() == '\\'')", "value.front() == '\"'")]),
    ("quotes that do not match removed", PT,
     [("value.back() == value.front()", "(value.back() == '\"' || value.back() == '\\'')")]),
    ("the last sign of a line, not the first", PT,
     [("const qsizetype at = View(b, s).indexOf(c);", "const qsizetype at = View(b, s).lastIndexOf(c);")]),
    ("a later section of the same name read on", PT,
     [("        if (line.kind == Kind::Section) break;\n", "        if (line.kind == Kind::Section) continue;\n")]),
    ("the last of two equal keys", PT, [("if (!scan.keys[k] && Same_name(", "if (Same_name(")]),
    ("letter case matters", PT, [("char Lower(char c) { return c >= 'A' && c <= 'Z'", "char Lower(char c) { return false")]),
    ("the sign before A folded as a letter", PT, [("return c >= 'A' && c <= 'Z'", "return c >= '@' && c <= 'Z'")]),
    ("missing keys after the last line of the section", PT,
     [("        if (line.kind != Kind::Key) continue;\n        scan.anchor = line;",
       "        scan.anchor = line;\n        if (line.kind != Kind::Key) continue;")]),
    ("no line end before added keys", PT, [("if (!anchor_ended) out += kLineEnd;", "if (!anchor_ended && false) out += kLineEnd;")]),
    ("a key line gets CR LF whatever its own line end", PT,
     [("out += end.isEmpty() ? QByteArrayView(kLineEnd) : end;",
       "out += end.isEmpty() || true ? QByteArrayView(kLineEnd) : end;")]),
    ("a key line loses its indentation", PT,
     [("        out += file.sliced(copied, line->name.end - copied);",
       "        out += file.sliced(copied, line->content.begin - copied);\n"
       "        out += View(file, line->name);")]),
    ("a new section without a line end before it", PT,
     [("        if (scan.any_line && !out.endsWith('\\n')) out += out.endsWith('\\r') ? \"\\n\" : kLineEnd;\n", "")]),
    ("a file ending in CR gets CR LF", PT, [("out += out.endsWith('\\r') ? \"\\n\" : kLineEnd;", "out += kLineEnd;")]),
    ("a key named twice keeps its first value", PT, [("            same->second = key.second;\n", "")]),
    ("50 characters of a value", PT, [("kMaxValue = 49;", "kMaxValue = 50;")]),
    ("half a character kept at the cut", PT, [("            if (value[keep - 1].isHighSurrogate()) --keep;  // never half a character\n", "")]),
    ("a CR in a value written", PF,
     [("return text.contains(QLatin1Char('\\n')) || text.contains(QLatin1Char('\\r'));",
       "return text.contains(QLatin1Char('\\n'));")]),
    ("a key with an equals sign written", PF, [(" || key.contains(QLatin1Char('='))", "")]),
    ("an unchanged file rewritten", PF, [("    if (updated == *old && QFileInfo::exists(path)) return true;  // nothing to change\n", "")]),
    # The file replacement.
    ("a link replaced instead of its target", FR,
     [("        if (!S_ISLNK(info.st_mode)) return 0;", "        return 0;")]),
    ("a dangling link replaced instead of its target made", FR,
     [("if (::lstat(path.constData(), &info) != 0) return errno == ENOENT ? 0 : errno;",
       "if (::stat(path.constData(), &info) != 0) return errno == ENOENT ? 0 : errno;")]),
    ("a relative link read from the working folder", FR,
     [("path = target.startsWith('/') ? target : Folder_of(path) + '/' + target;", "path = target;")]),
    ("links that go round replaced", FR, [("    return ELOOP;\n}", "    return 0;\n}")]),
    ("the file's mode not kept", FR, [("            (void)::fchmod(fd, old->st_mode & 07777);", "")]),
    ("the file's owner not kept", FR,
     [("                (void)::fchown(fd, old->st_uid, old->st_gid);", "")]),
    ("the mode set before the owner", FR,
     [("            if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {\n"
       "                (void)::fchown(fd, old->st_uid, old->st_gid);\n            }\n"
       "            (void)::fchmod(fd, old->st_mode & 07777);",
       "            (void)::fchmod(fd, old->st_mode & 07777);\n"
       "            if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {\n"
       "                (void)::fchown(fd, old->st_uid, old->st_gid);\n            }")]),
    ("a device or pipe replaced", FR, [("if (exists && !S_ISREG(old.st_mode)) {", "if (false) {")]),
    ("a file nobody may write replaced", FR,
     [("    if (exists && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Error_text(EACCES);\n", "")]),
    ("a folder in the file's place replaced", FR, [("    if (exists && S_ISDIR(old.st_mode)) return Error_text(EISDIR);\n", "")]),
    ("no sync before the rename", FR, [("    return ::fsync(fd) == 0;", "    return true;")]),
    ("leftovers of a killed replacement kept", RN,
     [("void Remove_stale_replacements(const QString& path) {\n",
       "void Remove_stale_replacements(const QString& path) {\n    if (!path.isNull()) return;\n")]),
    ("other hidden files taken for leftovers", RN,
     [("const QString prefix = QLatin1Char('.') + target.fileName() + kMark;",
       "const QString prefix = QLatin1Char('.') + target.fileName();")]),
    ("a missing file unreadable", RW,
     [("if (!read) return missing ? std::optional<QByteArray>(QByteArray()) : std::nullopt;",
       "if (!read) return std::nullopt;")]),
    ("a settings file past the limit read in part", RW, [("    if (!read->whole) return std::nullopt;\n", "")]),
    ("a file past the limit read whole", RWP,
     [("        if (read.bytes.size() > limit) {", "        if (false) {")]),
    ("a pipe or a device read as a file", RWP,
     [("if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {", "if (::fstat(fd, &info) != 0) {")]),
    ("a file of exactly the limit taken for a longer one", RWP,
     [("room < sizeof block ? room + 1 : sizeof block", "room < sizeof block ? room : sizeof block")]),
    # The instance mark.
    ("a mark's content makes it held", IM,
     [("    if (locked == 0) return MarkState::Taken;",
       "    if (locked == 0) return info.st_size > 0 ? MarkState::Held : MarkState::Taken;")]),
    ("a mark that cannot be locked counts as held", IM,
     [("    return held ? MarkState::Held : MarkState::Unavailable;",
       "    (void)held;\n    return MarkState::Held;")]),
    ("a pipe under the mark's name opened as the mark", IM,
     [("if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {", "if (::fstat(fd, &info) != 0) {")]),
    ("a read-only mark not opened", IM,
     [("    if (fd < 0 && errno == EACCES) fd = ::open(file.c_str(), O_RDONLY | kFlags);\n", "")]),
    ("a runtime folder others may write in taken", IM,
     [("info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;",
       "info.st_uid == ::geteuid();")]),
    ("a relative runtime folder taken", IM, [("    return folder.is_absolute() && ::stat(", "    return ::stat(")]),
    # The launcher's answers and the editor fallback.
    ("the help's own failure not shown", OD,
     [("    if (auto failure = Open_doc(launcher, app_dir + QStringLiteral(\"qtrhelp.htm\"), show)) {\n        show(*failure);",
       "    if (auto failure = Open_doc(launcher, app_dir + QStringLiteral(\"qtrhelp.htm\"), show)) {\n        (void)failure;")]),
    ("a launcher code shown under another title", OD,
     [("show(Message{msg::kTitleRead, text->toStdString(), MsgIcon::Error});",
       "show(Message{msg::kTitleError, text->toStdString(), MsgIcon::Error});")]),
    ("code 32 taken for a failure", OD, [("    if (code > 32) return std::nullopt;", "    if (code > 31) return std::nullopt;")]),
    ("code 33 taken for a failure", OD, [("    if (code > 32) return std::nullopt;", "    if (code > 33) return std::nullopt;")]),
    ("an editor that cannot run tried", OD, [("if (!editor.isFile() || !editor.isExecutable()) continue;", "if (!editor.isFile()) continue;")]),
    ("the editor started after the opener took the file", OD,
     [("    if (failure) Edit_database(launcher, win_dir, path, show);",
       "    Edit_database(launcher, win_dir, path, show);")]),
    ("cut at the last NUL", CN, [("text.indexOf(QChar(u'\\0'))", "text.lastIndexOf(QChar(u'\\0'))")]),
    # The report.
    ("report lines end with LF", RP, [("bytes += line.toLocal8Bit() + \"\\r\\n\";", "bytes += line.toLocal8Bit() + \"\\n\";")]),
    ("the length line whenever the flag is not 0", RP,
     [("if (s.Flg_kn == 1) lines << Condition_line", "if (s.Flg_kn != 0) lines << Condition_line")]),
    ("the Knudsen line whenever the flag is not 0", RP,
     [("if (s.Flg_kn == 1) lines << Result_line", "if (s.Flg_kn != 0) lines << Result_line")]),
    ("the gas B line whenever the flag is not 0", RP,
     [("if (s.Flg_dif == 1) lines << Gas_line", "if (s.Flg_dif != 0) lines << Gas_line")]),
    ("the viscosity line whenever the flag is not 0", RP,
     [("if (s.Flg_vis == 1) lines << Result_line", "if (s.Flg_vis != 0) lines << Result_line")]),
    ("the diffusion line whenever the flag is not 0", RP,
     [("if (s.Flg_dif == 1) lines << Result_line", "if (s.Flg_dif != 0) lines << Result_line")]),
    ("condition texts not cut at their NUL", RP,
     [("QStringLiteral(\"): \") + Cut_null(text);", "QStringLiteral(\"): \") + text;")]),
    ("gas names not cut at their NUL", RP, [("QStringLiteral(\": \") + Cut_null(name);", "QStringLiteral(\": \") + name;")]),
    ("Cut_last leaves half a character", "engine/captions.h",
     [("    while (keep > 0 && (static_cast<unsigned char>(caption[keep]) & 0xC0) == 0x80) --keep;\n", "")]),
    ("the hour without its leading zero", RP, [("yyyy/MM/dd HH:mm:ss", "yyyy/MM/dd H:mm:ss")]),
    ("one blank in the title line", RP, [("kAppTitle) + QStringLiteral(\"  \")", "kAppTitle) + QStringLiteral(\" \")")]),
    ("a failed save under the input title", RP, [("return Message{msg::kTitleError, failure->toStdString()", "return Message{msg::kTitleInput, failure->toStdString()")]),
    ("the Knudsen number with the table's unit", RP,
     [("Result_line(s.Chk_rslt[kKn], QStringLiteral(\"-\"), r.Rslt_kn)", "Result_line(s.Chk_rslt[kKn], s.Unit_rslt[kKn], r.Rslt_kn)")]),
    ("the diffusion flag from the viscosity item", RS, [("s.Flg_dif = request.diffusion_on ? 1 : 0;", "s.Flg_dif = request.viscosity_on ? 1 : 0;")]),
    # The command line's defaults and options.
    ("gas B defaults to the first gas", RU,
     [("Resolve(o.gas_b, table, *a, error)", "Resolve(o.gas_b, table, 0, error)")]),
    ("gas A defaults to the second gas", RU,
     [("Resolve(o.gas_a, table, 0, error)", "Resolve(o.gas_a, table, 1, error)")]),
    ("pressures in Torr by default", AH, [("int unit_prs = 0;", "int unit_prs = 1;")]),
    ("temperatures in degrees Celsius by default", AH, [("int unit_tmp = 0;", "int unit_tmp = 1;")]),
    ("Torr read as atm", AR, [("{\"Torr\", 1}", "{\"Torr\", 2}")]),
    ("the degree sign is no temperature unit", AR, [(", {\"℃\", 1}", "")]),
    ("units only in their own case", AR,
     [("char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }",
       "char Lower(char c) { return c; }")]),
    ("the first of a value given twice", AR,
     [("CLI::MultiOptionPolicy::TakeLast", "CLI::MultiOptionPolicy::TakeFirst")]),
    ("--gas and --gas-index together", AR, [("    gas->excludes(gas_index);", "    (void)gas, (void)gas_index;")]),
    ("a negative number taken for an option", AR,
     [("return c == '-' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');",
       "return c == '-' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');")]),
    ("a sweep of no rows taken", AR, [("if (!n || *n < kFewestRangePoints) {", "if (!n || *n < 0) {")]),
    ("--boundaries without --knudsen", AR,
     [("    if (o.boundaries && !o.length) return \"--boundaries needs --knudsen LENGTH\";\n", "")]),
    ("--report with --sweep", AR,
     [("    if (o.sweep && o.report) return \"--report and --sweep do not go together\";\n", "")]),
    ("the length box in use without --knudsen", RU,
     [("r.input.enabled = {true, true, o.length.has_value()};", "r.input.enabled = {true, true, true};")]),
    ("a gas index past the table taken", RU,
     [("        if (!table.Valid_index(*choice.index)) {", "        if (*choice.index < 0) {")]),
    ("gas B's name from gas A", RS, [("s.Gas_b_name = Name_at(table, request.gas_b);", "s.Gas_b_name = Name_at(table, request.gas_a);")]),
]

# Faults that no test can see, because every input gives the same outcome:
EQUIVALENT = {
    # A surrogate, a code point beyond U+10FFFF and what a lead byte past F7 starts all become
    # a character that no number holds, exactly as malformed bytes do: either way the text is
    # not a number. (Past F7, a four-byte reading of the sequence that lands below U+10000 is
    # refused as an overlong form.)
    "surrogates accepted",
    "code points beyond U+10FFFF accepted",
    "lead bytes past F7 accepted",
    # The texts of results that did not change are kept only to save their making: made
    # again they are the same bytes.
    "every result's text made again",
    # The sync is there for a power failure between the write and the rename; a test sees the
    # same bytes and names either way.
    "no sync before the rename",
    # A whole-text number whose "E" has no digits after it leaves the "E" unread, and a text
    # with anything unread after the blanks is not a number anyway.
    "an exponent without digits completes a whole number",
    # Qt writes the float -0 as "0" already: the line that makes it 0 first changes no byte.
    "negative zero written",
    # The leading number of a value stops at a NUL, which is no digit, blank or sign: what
    # follows the NUL never reaches the number, cut off or not.
    "a value not cut at its NUL",
    # flock on a regular file that could be opened fails only when another descriptor holds
    # the lock, or on a file system without locks (ENOLCK), which no test here can make.
    "a mark that cannot be locked counts as held",
}


def main():
    if sys.argv[1:] == ["--check"]:
        return applicable(MUTANTS)
    only = sys.argv[1] if len(sys.argv) > 1 else ""
    path_part = sys.argv[2] if len(sys.argv) > 2 else ""
    chosen = [m for m in MUTANTS if path_part in m[1]]
    return campaign(chosen, {e for e in EQUIVALENT if any(m[0] == e for m in chosen)},
                    tests_of_room, only)


if __name__ == "__main__":
    sys.exit(main())
