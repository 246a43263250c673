// The launcher seam: handing a document to its associated application and starting a program.
// The window reaches the desktop only through this interface; tests replace it with a recorder.
// Nothing is thrown across it: every outcome is a value.
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

#include "engine/message.h"

namespace velmora {

// The result codes of handing a document over, with the meaning of the Windows shell's: above
// 32 the document was handed over, otherwise an error code.
inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellPathNotFound = 3;
inline constexpr int kShellNoAssociation = 31;  // no application for the type, or it failed
inline constexpr int kShellHandedOver = 33;

// The code of a document that is not there: 3 when its folder is missing, 2 when the file is;
// nothing when it exists. Launchers check this before anything is started.
std::optional<int> Missing_code(const QString& path);

// Receives the result code of one handing-over, once.
using ShellAnswer = std::function<void(int code)>;

class Launcher {
  public:
    virtual ~Launcher() = default;

    // Hands the document at path to the application associated with its type, without waiting
    // for it. `answer` gets the result code once: before this returns for a missing folder (3)
    // or file (2), otherwise when the opener ends, which may be long after (33 handed over,
    // 31 no application or a failed action), or never when the launcher goes first. When
    // there is no opener to run at all, the failure's message comes back here instead and
    // `answer` is never called.
    virtual std::optional<Message> Shell_open(const QString& path, ShellAnswer answer) = 0;

    // Starts program with args as its argument vector, without waiting for it; false when the
    // program could not be started.
    virtual bool Start_detached(const QString& program, const QStringList& args) = 0;

    // Whether the code 31 means only that no application is associated with the document's
    // type (the Windows shell's), where the Database command's fallback editor opens it, and
    // not also an opener that failed (xdg-open's).
    virtual bool Tells_no_association() const { return false; }
};

}  // namespace velmora
