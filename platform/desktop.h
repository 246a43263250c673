// The desktop the program runs on: the launcher that hands documents to their applications,
// the folder the fallback editor is looked for in, and the editors looked for there. Each
// platform has its own definitions (desktop_posix.cpp, desktop_win.cpp).
#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "platform/launcher.h"

namespace velmora {

// The launcher of the real desktop.
std::unique_ptr<Launcher> Desktop_launcher();

// The folder the fallback text editor is looked for in: the system's own programs' folder, the
// Windows folder on Windows and /usr/bin elsewhere.
QString Editor_folder();

// The text editors looked for in that folder, in this order.
QStringList Editor_names();

}  // namespace velmora
