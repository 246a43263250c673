// The names a whole-file replacement gives its temporary files, shared by every platform's
// replacement so that a restart on any of them recognises what a killed one left.
#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

namespace velmora {

// A fresh temporary name beside `target`: ".qtr.ini.velmora-tmp-1a2b3c4d", hidden, in the
// target's folder (so the rename stays on one file system), and unmistakably ours.
QString Replacement_temp_path(const QFileInfo& target);
// The same beside the file at `target`, a path in the system's own bytes.
QByteArray Replacement_temp_path(const QByteArray& target);

}  // namespace velmora
