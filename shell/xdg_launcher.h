// The launcher of the desktop: xdg-open for documents, QProcess for detached programs, and
// the mapping of an opener's answer to the Windows shell's result codes.
#pragma once

#include <functional>

#include "shell/launcher.h"

namespace velmora {

// The ShellExecute-style codes the launchers here answer with.
inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellPathNotFound = 3;
inline constexpr int kShellNoAssociation = 31;
inline constexpr int kShellHandedOver = 33;

// What an opener run answered: started is false when the program could not be run at all.
// An opener still busy when the wait ended counts as started with exit code 0.
struct OpenerOutcome {
    bool started = false;
    int exit_code = 0;
};
using Opener = std::function<OpenerOutcome(const QString& absolute_path)>;

// The code of handing path to run_opener: the folder and the file are checked first (3, 2),
// then a zero exit is success (33) and any other exit no association or a failed action
// (31). Throws std::runtime_error with a Japanese description when the opener did not start.
int Shell_code(const QString& path, const Opener& run_opener);

// Runs program (xdg-open) with the path as its one argument, waiting up to wait_ms for it to
// start and again to end; one still running then is left to finish by itself.
OpenerOutcome Run_opener(const QString& program, const QString& absolute_path, int wait_ms);

class XdgLauncher : public Launcher {
  public:
    explicit XdgLauncher(QString program = QStringLiteral("xdg-open"), int wait_ms = 5000);

    int Shell_open(const QString& path) override;
    bool Start_detached(const QString& program, const QStringList& args) override;

  private:
    QString program_;
    int wait_ms_;
};

// A launcher over two functions, for callers that keep their own seams for the opener and
// for starting a process.
class FunctionLauncher : public Launcher {
  public:
    using Starter = std::function<bool(const QString& program, const QStringList& args)>;
    FunctionLauncher(Opener open, Starter start)
        : open_(std::move(open)), start_(std::move(start)) {}

    int Shell_open(const QString& path) override { return Shell_code(path, open_); }
    bool Start_detached(const QString& program, const QStringList& args) override {
        return start_(program, args);
    }

  private:
    Opener open_;
    Starter start_;
};

}  // namespace velmora
