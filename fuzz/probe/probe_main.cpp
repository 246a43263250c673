// velmora_probe: makes the hostile files of the bad-input runs and puts one of them through
// the real reader, printing what the program would do with it, how long it took, and whether
// anything the file held was lost.
//   velmora_probe list | make KIND DIR | db FILE | ini FILE | cndt FILE [UNIT_TMP]
#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/physics/conditions.h"
#include "fuzz/probe/hostile_files.h"
#include "gasdb/load_db.h"
#include "settings/settings_file.h"
#include "settings/settings_values.h"
#include "settings/window_position.h"
#include "tests/support/recording_window.h"

using namespace velmora;

namespace {

using Clock = std::chrono::steady_clock;

double Ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Only Load_db is timed, since the table is allocated before the clock starts. A load that ends in
// a message still returns 0, so the printed line, not the exit code, tells how it went.
int Db(const char* path) {
    auto table = std::make_unique<GasTable>();
    const auto t0 = Clock::now();
    const LoadOutcome o = Load_db(path, *table);
    const double ms = Ms_since(t0);
    const auto message = Load_message(o.status);
    std::printf("load_ms=%.1f Gas_count=%d message=%s\n", ms, table->Gas_count,
                message ? message->text.c_str() : "(none)");
    if (table->Gas_count > 0) {
        std::printf("first name bytes=%zu last name bytes=%zu\n", table->records[0].Gas_name.size(),
                    table->records[table->Gas_count - 1].Gas_name.size());
    }
    return 0;
}

// A file that cannot be opened gives the same empty bytes as an empty file, so comparing two
// results cannot tell those cases apart.
QByteArray Read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One of the nine keys, written by Write_ini and so rightly replaced.
bool Own_key_line(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    for (const char* key : kIniKeys) {
        // The name must be followed by "=", blanks aside, so a longer name that merely begins with
        // a key does not match: for a key AB, "ab = 1" matches and "ABC=1" does not.
        const QByteArray k(key);
        if (t.size() > k.size() && t.left(k.size()).compare(k, Qt::CaseInsensitive) == 0 &&
            t.mid(k.size()).trimmed().startsWith('=')) {
            return true;
        }
    }
    return false;
}

// Every line of `before` but the nine keys' own lines is still in `after`, in its order.
bool Other_lines_kept(const QByteArray& before, const QByteArray& after, int& kept, int& total) {
    const QList<QByteArray> old_lines = before.split('\n');
    const QList<QByteArray> new_lines = after.split('\n');
    // This position never moves back, which is what enforces the order. Each new line can match
    // only once, so a line standing twice in the old file needs two copies in the new.
    qsizetype at = 0;
    kept = total = 0;
    for (const QByteArray& line : old_lines) {
        if (Own_key_line(line)) continue;
        ++total;
        // A trailing CR is ignored on both sides, so a line whose end changed between LF and CR LF
        // still counts as kept.
        QByteArray bare = line;
        if (bare.endsWith('\r')) bare.chop(1);
        // A line that is not found uses up the rest of the new lines, so nothing after it can
        // match either: A, B, C against A, C gives kept 1 of 3.
        while (at < new_lines.size()) {
            QByteArray candidate = new_lines[at++];
            if (candidate.endsWith('\r')) candidate.chop(1);
            if (candidate == bare) {
                ++kept;
                break;
            }
        }
    }
    return kept == total;
}

// Returns 0 only when reading left the file as it was, the other lines survived the write, and the
// second read gave the same settings and window edges. A message from Write_ini is printed but
// does not by itself change the result.
int Ini(const char* file) {
    const QString path = QString::fromLocal8Bit(file);
    const QByteArray before = Read_all(path);
    Settings s;
    test::RecordingWindow w;
    auto t0 = Clock::now();
    Read_ini(s, path, w);
    const double read_ms = Ms_since(t0);
    std::string read = "settings=";
    for (int i = 0; i < kSettingKeys; ++i) {
        read += std::to_string(Setting_at(s, i)) + (i < kSettingKeys - 1 ? "," : "");
    }
    read += " moves=";
    for (const auto& m : w.moves) read += m.edge + std::to_string(m.twips) + " ";
    const bool untouched = Read_all(path) == before;

    // Writing the settings back into a copy keeps every other line.
    const QString copy = path + QStringLiteral(".written");
    // QFile::copy does not overwrite, so a copy left by an interrupted run has to go first.
    QFile::remove(copy);
    if (!QFile::copy(path, copy)) {
        std::printf("cannot copy for the write test\n");
        return 1;
    }
    std::string shown;
    t0 = Clock::now();
    if (const std::optional<Message> m = Write_ini(s, copy, w)) shown = m->title + ": " + m->text;
    const double write_ms = Ms_since(t0);
    int kept = 0, total = 0;
    const bool all = Other_lines_kept(before, Read_all(copy), kept, total);
    Settings again;
    test::RecordingWindow w2;
    Read_ini(again, copy, w2);
    bool same = w2.left == w.left && w2.top == w.top;
    for (int i = 0; i < kSettingKeys; ++i) same = same && Setting_at(again, i) == Setting_at(s, i);
    // One line for the table: what was read, then what writing it back kept.
    std::printf(
        "read_ms=%.1f %sfile unchanged=%s | write_ms=%.1f message=%s other lines "
        "kept=%d/%d%s reread same=%s\n",
        read_ms, read.c_str(), untouched ? "yes" : "NO", write_ms,
        shown.empty() ? "(none)" : shown.c_str(), kept, total, all ? "" : " LOST",
        same ? "yes" : "NO");
    QFile::remove(copy);
    return all && same && untouched ? 0 : 1;
}

// Returns 1 only when the file cannot be opened; refused input still returns 0 and shows as ok=0.
int Cndt(const char* file, int unit_tmp) {
    QFile f(QString::fromLocal8Bit(file));
    if (!f.open(QIODevice::ReadOnly)) return 1;
    CndtInput in;
    in.text = {f.readAll().toStdString(), "300", ""};
    in.enabled = {true, true, false};
    const auto t0 = Clock::now();
    const std::optional<Refusal> refused = Check_cndt(in, static_cast<std::int16_t>(unit_tmp));
    const double ms = Ms_since(t0);
    // Lets one printf serve both outcomes: accepted input prints ok=1 and box=0.
    const Refusal none{0, {}};
    const Refusal& c = refused ? *refused : none;
    std::printf("check_ms=%.1f ok=%d box=%d title=%s message=%s\n", ms, !refused, c.box,
                c.message.title.c_str(), c.message.text.c_str());
    return 0;
}

}  // namespace

// An unknown command or a wrong argument count falls through to the usage text and returns 2,
// distinct from the 1 of a failed run.
int main(int argc, char** argv) {
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "list") {
        for (const auto& k : probe::Hostile_kinds()) std::printf("%s\t%s\n", k.name, k.what);
        return 0;
    }
    if (cmd == "make" && argc == 4) return probe::Make_hostile(argv[2], argv[3]) ? 0 : 1;
    if (cmd == "db" && argc == 3) return Db(argv[2]);
    if (cmd == "ini" && argc == 3) return Ini(argv[2]);
    if (cmd == "cndt" && (argc == 3 || argc == 4))
        return Cndt(argv[2], argc == 4 ? std::atoi(argv[3]) : 0);
    std::fprintf(
        stderr,
        "usage: velmora_probe list | make KIND DIR | db FILE | ini FILE | cndt FILE [UNIT_TMP]\n");
    return 2;
}
