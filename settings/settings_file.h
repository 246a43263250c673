// The whole settings file, qtr.ini: all seven settings and the window position read from it at
// startup (Read_ini) and written back (Write_ini), over the profile reader and writer.
#pragma once

#include <optional>

#include <QString>

#include "engine/message.h"
#include "settings/settings_values.h"
#include "settings/window_position.h"

namespace velmora {

// Sets the seven settings from the file and moves the window to the stored position. A value
// out of the 16-bit range, a number too large to read, or a position the window refuses
// stops reading and puts the window at 10, 10. Shows nothing. What a rewrite of the file that
// was killed in the middle left beside it is removed first.
void Read_ini(Settings& settings, const QString& ini_path, WindowPosition& window);

// Writes the nine keys, the position taken from the window now. A file or folder that cannot
// be written is left as it was without a word; any other failure is the message to show.
std::optional<Message> Write_ini(const Settings& settings, const QString& ini_path,
                                 const WindowPosition& window);
}  // namespace velmora
