// Opening documents for the Help and Database commands: the launcher's error codes turned
// into messages, and the text-editor fallback of the Database command.
#pragma once

#include <QString>
#include <optional>

#include "shell/launcher.h"

namespace velmora {

inline constexpr const char* kTitleDbReference = "データベースの参照";
inline constexpr const char* kMsgDbReminder =
    "データベースを更新した場合、QTRを再起動する必要があります。";
// Followed by the database's whole path on a line of its own, so it can be opened by hand.
inline constexpr const char* kMsgNoEditor =
    "テキストエディタが見つかりません。次のファイルをお使いのテキストエディタで直接開いて"
    "ください。";

// The desktop text editors looked for in Win_dir, in this order.
inline constexpr const char* kEditors[] = {
    "gnome-text-editor", "gedit",   "kate", "kwrite", "mousepad", "pluma", "xed",
    "featherpad",        "leafpad",
};

// A message box the caller shows when a command is done.
struct Notice {
    enum class Icon { Error, Warning, Information };
    QString text;
    QString title;
    Icon icon = Icon::Error;
};

// The message for a launcher result, shown under "リードエラー"; nothing for a result above 32.
std::optional<QString> Launch_message(int code);

// Hands path to the launcher and gives the message of a launcher error, if any. A launcher that
// cannot be called at all raises std::runtime_error, which passes through.
std::optional<QString> Open_doc(Launcher& launcher, const QString& path);

// Starts the first installed editor of kEditors in win_dir with path as its one argument.
// False when none is installed or none could be started.
bool Start_editor(Launcher& launcher, const QString& win_dir, const QString& path);

// The launching part of the Help command: App_dir + "qtrhelp.htm" through Open_doc. Gives the
// message to show: a launcher error under "リードエラー", a run-time failure under "エラー".
std::optional<Notice> Help_open(Launcher& launcher, const QString& app_dir);

// The launching part of the Database command, after the results are cleared and the reminder
// shown: App_dir + "gasprop.csv" through Open_doc; when the launcher cannot be called, the
// editor fallback. Gives the message to show, if any.
std::optional<Notice> Database_open(Launcher& launcher, const QString& app_dir,
                                    const QString& win_dir);

}  // namespace velmora
