// The instance mark: its name, and a mark that only a live process holds; whatever a killed
// instance, a crash or another user left under its name never keeps the program from starting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/instance_mark.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cstdlib>
#include <optional>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"
#endif

using namespace velmora;

namespace {

TEST(InstanceMarkName, OneNamePerProgramFileAsThePlatformComparesNames) {
    const std::filesystem::path program = Program_file();
    ASSERT_FALSE(program.empty());
    const std::string name = Instance_mark_name(program);
    EXPECT_EQ(name.rfind("velmora-", 0), 0u) << name;
    EXPECT_EQ(name.size(), 8u + 16u) << name;
    EXPECT_EQ(Instance_mark_name(program), name);
    EXPECT_NE(Instance_mark_name(program.parent_path() / "other"), name);
#ifdef _WIN32
    // The file system takes both spellings for one file.
    EXPECT_EQ(Instance_mark_name(L"C:\\Programs\\Velmora\\velmora.exe"),
              Instance_mark_name(L"c:\\programs\\VELMORA\\Velmora.EXE"));
#else
    EXPECT_NE(Instance_mark_name("/opt/Velmora/velmora"),
              Instance_mark_name("/opt/velmora/velmora"));
    // Names are bytes: two folders that no UTF-8 decoding tells apart are two programs.
    EXPECT_NE(Instance_mark_name("/opt/\xfe/velmora"), Instance_mark_name("/opt/\xff/velmora"));
#endif
}

#ifdef _WIN32

TEST(InstanceMark, HeldUntilItsHolderLetsGo) {
    const std::string name = Instance_mark_name(Program_file()) + "-test-held";
    EXPECT_EQ(Take_instance_mark(name), MarkState::Taken);
    EXPECT_EQ(Take_instance_mark(name), MarkState::Held);
}

#else

// Runs `body` in a child of its own, so that a mark it takes goes with it.
MarkState Take_in_child(const std::filesystem::path& file, bool unprivileged = false) {
    const int code = test::Run_in_child([&] { return static_cast<int>(Take_mark_file(file)); },
                                        test::ChildOptions{unprivileged, -1});
    EXPECT_GE(code, 0);
    EXPECT_LE(code, static_cast<int>(MarkState::Unavailable));
    return static_cast<MarkState>(code);
}

// A child that takes the mark and keeps it until it is killed; its id once it holds it.
pid_t Hold_in_child(const std::filesystem::path& file) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const char state = static_cast<char>(Take_mark_file(file));
        (void)!::write(ready[1], &state, 1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char state = -1;
    const bool told = ::read(ready[0], &state, 1) == 1;
    ::close(ready[0]);
    if (!told || state != static_cast<char>(MarkState::Taken)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

void Kill(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

std::filesystem::path In(const test::TempFolder& folder, const char* name) {
    return QFile::encodeName(folder.Path(QString::fromUtf8(name))).toStdString();
}

TEST(InstanceMark, OnlyALiveHolderKeepsItAndItsEndFreesIt) {
    test::TempFolder folder;
    const std::filesystem::path mark = In(folder, "velmora-a.lock");
    const pid_t holder = Hold_in_child(mark);
    ASSERT_GT(holder, 0);
    EXPECT_EQ(Take_in_child(mark), MarkState::Held);
    // Another program's mark is its own.
    EXPECT_EQ(Take_in_child(In(folder, "velmora-b.lock")), MarkState::Taken);
    Kill(holder);
    EXPECT_EQ(Take_in_child(mark), MarkState::Taken);
    // A taker that ended, however it ended, let go of it.
    EXPECT_EQ(Take_in_child(mark), MarkState::Taken);
}

TEST(InstanceMark, WithinOneProcessASecondTakingFindsItHeld) {
    test::TempFolder folder;
    const std::filesystem::path mark = In(folder, "velmora-c.lock");
    const int code = test::Run_in_child(
        [&] {
            const MarkState first = Take_mark_file(mark);
            const MarkState second = Take_mark_file(mark);
            return first == MarkState::Taken && second == MarkState::Held ? 0 : 1;
        },
        {});
    EXPECT_EQ(code, 0);
}

// What a killed instance, a full disk or another user can leave under the mark's name: each
// is free, and its content is left as it was.
TEST(InstanceMark, AnyLeftoverThatNobodyHoldsIsFree) {
    struct Case {
        const char* what;
        QByteArray content;
        mode_t mode;
        bool unprivileged;  // the taker may not write the file (a file of another user)
        MarkState expected;
    };
    const Case cases[] = {
        {"empty: killed between creating and writing", "", 0600, false, MarkState::Taken},
        {"the id of this very process", QByteArray::number(::getpid()) + "\n", 0600, false,
         MarkState::Taken},
        {"the id of a live process (init)", "1\nvelmora\n", 0600, false, MarkState::Taken},
        {"garbage", QByteArray("\xff\x00zz\n", 5), 0600, false, MarkState::Taken},
        {"large", QByteArray(1 << 20, 'x'), 0600, false, MarkState::Taken},
        {"readable, not writable for the taker", "99999\n", 0644, true, MarkState::Taken},
        // A file the taker cannot open at all cannot be held by anyone of its user either.
        {"unreadable for the taker", "99999\n", 0000, true, MarkState::Unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        folder.Write("velmora-d.lock", c.content, c.mode);
        const std::filesystem::path mark = In(folder, "velmora-d.lock");
        const MarkState got = Take_in_child(mark, c.unprivileged);
        EXPECT_EQ(got, c.expected);
        EXPECT_NE(got, MarkState::Held);
        EXPECT_EQ(folder.Read("velmora-d.lock"), c.content);
    }
}

// A name that is no regular file is never opened as the mark, and never blocks the taker.
TEST(InstanceMark, ANameThatIsNoRegularFileIsUnavailable) {
    test::TempFolder folder;
    const std::filesystem::path fifo = In(folder, "fifo.lock");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    folder.Write("target", "");
    const std::filesystem::path link = In(folder, "link.lock");
    ASSERT_EQ(::symlink(In(folder, "target").c_str(), link.c_str()), 0);
    const std::filesystem::path dir = In(folder, "dir.lock");
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    for (const auto& path : {fifo, link, dir}) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(Take_in_child(path), MarkState::Unavailable);
    }
    EXPECT_EQ(Take_in_child(In(folder, "none") / "velmora-e.lock"), MarkState::Unavailable);
}

// Sets an environment variable for the test's span, restoring it after.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

mode_t Mode(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(InstanceMarkFolder, TheRuntimeFolderWhenSoundElseAPrivateOneOfTheUser) {
    test::TempFolder base;
    const std::filesystem::path root = In(base, "");
    const auto dir = [&](const char* name, mode_t mode) {
        const std::filesystem::path path = root / name;
        ::mkdir(path.c_str(), 0700);
        ::chmod(path.c_str(), mode);
        return path.string();
    };
    const std::string runtime = dir("runtime", 0700);
    const std::string shared = dir("shared", 01777);  // as /tmp
    const std::string home = dir("home", 0755);
    const std::filesystem::path fallback = std::filesystem::path(home) / ".cache" / "velmora";
    struct Case {
        const char* what;
        std::optional<std::string> runtime_dir;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"runtime folder", runtime, runtime},
        {"runtime folder others may write in", shared, fallback},
        {"relative runtime folder", std::string("runtime"), fallback},
        {"missing runtime folder", runtime + "/none", fallback},
        {"no runtime folder", std::nullopt, fallback},
    };
    const ScopedEnv home_env("HOME", home);
    const ScopedEnv cache_env("XDG_CACHE_HOME", std::nullopt);
    // From the folder that holds "runtime": a relative name would find it.
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedEnv runtime_env("XDG_RUNTIME_DIR", c.runtime_dir);
        EXPECT_EQ(Instance_mark_folder(), c.expected);
    }
    std::filesystem::current_path(was);
    EXPECT_EQ(Mode(fallback), 0700u);
    {
        // The user's cache folder named apart from the home folder.
        const ScopedEnv runtime_env("XDG_RUNTIME_DIR", std::nullopt);
        const ScopedEnv cache("XDG_CACHE_HOME", dir("cache", 0755));
        EXPECT_EQ(Instance_mark_folder(), root / "cache" / "velmora");
    }
    {
        // A fallback folder that others may change is none: then there is no mark.
        const ScopedEnv runtime_env("XDG_RUNTIME_DIR", std::nullopt);
        ::chmod(fallback.c_str(), 0777);
        EXPECT_EQ(Instance_mark_folder(), std::filesystem::path());
        EXPECT_EQ(Take_instance_mark("velmora-f"), MarkState::Unavailable);
        ::chmod(fallback.c_str(), 0700);
    }
}

#endif

}  // namespace
