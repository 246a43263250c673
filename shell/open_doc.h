// Opening documents for the Help and Database commands: the launcher's error codes turned
// into messages, and the text-editor fallback of the Database command.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "engine/message.h"
#include "platform/launcher.h"

namespace velmora {

inline constexpr const char* kTitleDbReference = "データベースの参照";
inline constexpr const char* kMsgDbReminder =
    "データベースを更新した場合、QTRを再起動する必要があります。";
// Followed by the database's whole path on a line of its own, so it can be opened by hand.
inline constexpr const char* kMsgNoEditor =
    "テキストエディタが見つかりません。次のファイルをお使いのテキストエディタで直接開いて"
    "ください。";

// Where a command's message goes; it may be called after the command has returned.
using MessageSink = std::function<void(const Message& message)>;

// The message for a launcher result, shown under "リードエラー"; nothing for a result above 32.
std::optional<QString> Launch_message(int code);

// Hands path to the launcher; `show` gets the message of a launcher error under
// "リードエラー", once, whenever the launcher answers. When the launcher cannot be called at all
// its failure comes back here and `show` is never called.
std::optional<Message> Open_doc(Launcher& launcher, const QString& path, const MessageSink& show);

// Starts the first installed editor of Editor_names() in win_dir with path as its one argument.
// False when none is installed or none could be started.
bool Start_editor(Launcher& launcher, const QString& win_dir, const QString& path);

// The launching part of the Help command: App_dir + "qtrhelp.htm" through Open_doc. `show` gets
// at most one message: a launcher error under "リードエラー", or the launcher's own failure
// under "エラー".
void Help_open(Launcher& launcher, const QString& app_dir, const MessageSink& show);

// The launching part of the Database command, after the results are cleared and the reminder
// shown: App_dir + "gasprop.csv" through Open_doc; when the launcher cannot be called, or says
// for certain that no application is associated with the type (Tells_no_association), the
// editor fallback. `show` gets at most one message.
void Database_open(Launcher& launcher, const QString& app_dir, const QString& win_dir,
                   const MessageSink& show);

}  // namespace velmora
