// A writer killed outright (SIGKILL, TerminateProcess) at random moments leaves the old whole file
// or the new whole file, never a truncated or mixed one, and no temporary file beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <random>
#include <set>
#include <thread>

#include "platform/file_replace.h"
#include "settings/settings_file.h"
#include "tests/faults/fault_writer.h"

using namespace velmora;

namespace {

class FixedPosition : public WindowPosition {
  public:
    float Left_twips() const override { return 1500; }
    float Top_twips() const override { return 1200; }
    bool Move_left_twips(float) override { return true; }
    bool Move_top_twips(float) override { return true; }
};

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bytes each version leaves when it is written completely.
std::set<QByteArray> Whole_versions(const QString& kind, const QString& folder) {
    std::set<QByteArray> out;
    for (int v = 0; v < 2; ++v) {
        QTemporaryDir d(folder + "/expected-XXXXXX");
        if (kind == "ini") {
            Write_ini(faults::Settings_version(v), d.filePath("qtr.ini"), FixedPosition());
            out.insert(Read(d.filePath("qtr.ini")));
        } else {
            Save_rslt(d.filePath("report.txt"), faults::Report_version(v));
            out.insert(Read(d.filePath("report.txt")));
        }
    }
    return out;
}

void Kill_repeatedly(const QString& kind, const QString& target) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QElapsedTimer timer;
    timer.start();
    const std::set<QByteArray> whole = Whole_versions(kind, scratch.path());
    ASSERT_EQ(whole.size(), 2u);
    // The kills land anywhere within a few writes of both versions, however fast this build
    // writes (a sanitized one is many times slower).
    const auto span_us = std::max<qint64>(20000, 3 * timer.nsecsElapsed() / 1000);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 random(42);
    std::set<QByteArray> seen;
    for (int round = 0; round < 60; ++round) {
        QProcess writer;
        writer.start(FAULT_WRITER, {kind, dir.path()});
        ASSERT_TRUE(writer.waitForStarted());
        ASSERT_TRUE(writer.waitForReadyRead(5000));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % span_us));
        writer.kill();  // SIGKILL on Linux, TerminateProcess on Windows
        writer.waitForFinished();

        // A kill between naming the new file and renaming it may leave it, under a name of
        // the writer's own; the next reading of the settings (or the next write of the file)
        // removes it.
        QStringList entries = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& e : entries) {
            ASSERT_TRUE(e == target || e.startsWith("." + target + ".velmora-tmp-"))
                << e.toStdString();
        }
        Remove_stale_replacements(dir.filePath(target));
        entries = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        ASSERT_LE(entries.size(), 1) << "left beside the file: " << entries.join(' ').toStdString();
        if (entries.isEmpty()) continue;  // killed before the first file was complete
        ASSERT_EQ(entries.front(), target);
        const QByteArray bytes = Read(dir.filePath(target));
        ASSERT_TRUE(whole.count(bytes)) << "round " << round << ": a file of " << bytes.size()
                                        << " bytes that no complete write leaves";
        seen.insert(bytes);
    }
    EXPECT_EQ(seen.size(), 2u) << "the kills should have caught both versions on the disk";
}

}  // namespace

TEST(KilledWriter, SettingsFileIsAlwaysWhole) { Kill_repeatedly("ini", "qtr.ini"); }

TEST(KilledWriter, ReportIsAlwaysWhole) { Kill_repeatedly("report", "report.txt"); }
