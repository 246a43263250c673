// The desktop on Linux: xdg-open for documents, and the desktops' own text editors in /usr/bin.
#include "platform/desktop.h"

#include "platform/xdg_launcher.h"

namespace velmora {

std::unique_ptr<Launcher> Desktop_launcher() { return std::make_unique<XdgLauncher>(); }

QString Editor_folder() { return QStringLiteral("/usr/bin"); }

QStringList Editor_names() {
    return {QStringLiteral("gnome-text-editor"),
            QStringLiteral("gedit"),
            QStringLiteral("kate"),
            QStringLiteral("kwrite"),
            QStringLiteral("mousepad"),
            QStringLiteral("pluma"),
            QStringLiteral("xed"),
            QStringLiteral("featherpad"),
            QStringLiteral("leafpad")};
}

}  // namespace velmora
