// The launcher of the Windows shell: ShellExecuteW with the verb "open", whose own result code
// (above 32 handed over, otherwise the error) is the answer.
#pragma once

#include "platform/launcher.h"

namespace velmora {

class ShellLauncher : public Launcher {
  public:
    // The shell answers before it returns: `answer` is called once, before this returns.
    std::optional<Message> Shell_open(const QString& path, ShellAnswer answer) override;
    bool Start_detached(const QString& program, const QStringList& args) override;
    // SE_ERR_NOASSOC (31) is the shell's answer for a type without an application, and no other.
    bool Tells_no_association() const override { return true; }
};

}  // namespace velmora
