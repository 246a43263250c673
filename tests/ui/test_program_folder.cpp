// The program installed in a folder whose name is not UTF-8 (POSIX names are bytes): the window
// finds its database and settings there, and velmora-calc its database and its plot module.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "plot/plot_contract.h"
#include "ui/forms.h"
#include "ui/plot_module.h"

namespace {

// Files by their byte paths, as no text names them.
bool Copy(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
    return in.good() && out.good() && ::chmod(to.c_str(), 0755) == 0;
}

bool Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return out.good();
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Starts the program at its byte path, its output into `out`; QProcess would take the path as
// text first.
pid_t Spawn(const std::string& exe, const std::vector<std::string>& args, const std::string& out) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

// The exit code, or -1 when it did not end within the time.
int Wait_for(pid_t pid, int seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        QTest::qWait(50);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

class ProgramFolderNotUtf8 : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(base_.isValid());
        dir_ = QFile::encodeName(base_.path()).toStdString() + "/\xfe\xff-\x92\x82";
        ASSERT_EQ(::mkdir(dir_.c_str(), 0755), 0);
        // The programs and every module beside them.
        const QDir built = QFileInfo(QStringLiteral(VELMORA_EXE)).absoluteDir();
        for (const QString& name : built.entryList(QDir::Files)) {
            if (name == "gasprop.csv" || name == "qtr.ini" || name == "qtrhelp.htm") continue;
            ASSERT_TRUE(Copy(QFile::encodeName(built.filePath(name)).toStdString(),
                             In(name.toUtf8().constData())))
                << name.toStdString();
        }
        ASSERT_TRUE(Write(In("gasprop.csv"),
                          "a,b,c,d,e,f,g\r\nN2,28.0134,3.798,71.4,0,0,0\r\n"
                          "Ar,39.948,3.542,93.3,0,0,0\r\n"));
    }
    // Qt cannot name the folder to remove it.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string In(const char* name) const { return dir_ + "/" + name; }

    QTemporaryDir base_;
    std::string dir_;
};

TEST_F(ProgramFolderNotUtf8, VelmoraCalcReadsItsDatabaseAndLoadsItsPlot) {
    const std::string out = QFile::encodeName(base_.filePath("out.txt")).toStdString();
    ASSERT_EQ(Wait_for(Spawn(In("velmora-calc"), {"--list"}, out), 20), 0) << Read(out);
    EXPECT_EQ(Read(out).substr(0, 5), "0\tN2\t") << Read(out);
    // A database in CP932 is decoded by the module beside velmora-calc, found the same way.
    ASSERT_TRUE(
        Write(In("gasprop.csv"), "a,b,c,d,e,f,g\r\n\x92\x82\x91\x66,28.0134,0,0,0,0,3.7\r\n"));
    ASSERT_EQ(Wait_for(Spawn(In("velmora-calc"), {"--list"}, out), 20), 0) << Read(out);
    EXPECT_EQ(Read(out).substr(0, 9), "0\t\xE7\xAA\x92\xE7\xB4\xA0\t") << Read(out);
    if (!QFile::exists(QString::fromStdString(
                           QFile::encodeName(QFileInfo(VELMORA_EXE).absolutePath()).toStdString()) +
                       "/velmora_plot_picture.so")) {
        GTEST_SKIP() << "no plot module in this build";
    }
    const std::string png = QFile::encodeName(base_.filePath("plot.png")).toStdString();
    EXPECT_EQ(Wait_for(Spawn(In("velmora-calc"), {"--plot", png, "1", "300"}, out), 60), 0)
        << Read(out);
    EXPECT_EQ(Read(png).substr(1, 3), "PNG");
}

// The window loads the database: the default gas of the settings, beyond the two gases, is
// set back to the first and the settings file of the folder is written at once.
TEST_F(ProgramFolderNotUtf8, TheWindowFindsItsDatabaseAndSettings) {
    ASSERT_TRUE(Write(In("qtr.ini"), "[QTR]\r\nDefaultGas=7\r\n"));
    const std::string out = QFile::encodeName(base_.filePath("out.txt")).toStdString();
    const pid_t pid = Spawn(In("velmora"), {}, out);
    bool written = false;
    for (int i = 0; i < 400 && !written; ++i) {
        written = Read(In("qtr.ini")).find("DefaultGas=0\r\n") != std::string::npos;
        if (!written) QTest::qWait(25);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_TRUE(written) << Read(In("qtr.ini")) << Read(out);
}

#ifdef VELMORA_PLOT_DIR
// The window's loader takes the module from the folder as the platform names it: a folder of
// such a name is named by the process's descriptor of it.
TEST_F(ProgramFolderNotUtf8, TheWindowsPlotModuleLoadsFromTheFolderByItsDescriptor) {
    const std::string built = QFile::encodeName(QStringLiteral(VELMORA_PLOT_DIR)).toStdString();
    ASSERT_TRUE(Copy(built + "/velmora_plot.so", In("velmora_plot.so")));
    const int fd = ::open(dir_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const QString folder = QStringLiteral("/proc/%1/fd/%2/").arg(::getpid()).arg(fd);
    std::vector<QString> messages;
    velmora::forms::Platform().message = [&](const QString& text, const QString&,
                                             velmora::MsgIcon) { messages.push_back(text); };
    velmora::GasTable table;
    table.Gas_count = 1;
    table.records[0].Gas_name = "N2";
    velmora::PlotWindow* plot = velmora::Plot_from_module(folder, table, nullptr);
    EXPECT_NE(plot, nullptr);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    delete plot;
    velmora::forms::Platform() = velmora::forms::Real_platform();
    ::close(fd);
}
#endif

}  // namespace
