// Replacing a whole file atomically: the old content stays until every byte of the new one
// is on disk, and a write killed in the middle leaves nothing behind that a restart cannot
// recognise.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace velmora {

// Writes `bytes` as the new content of the file at `path`, created when missing. A symbolic
// link is followed to the file it names, which is the one replaced (and created, when the link
// dangles); the link stays a link. Links that go round are refused. The new file keeps the old
// one's owner, group and mode (set-id and sticky bits too) as far as the system allows.
// Nullopt on success; otherwise the failure's own description, with the file as it was and no
// temporary file left behind. A leftover of an earlier replacement that was killed is removed
// first.
std::optional<QString> Replace_file(const QString& path, const QByteArray& bytes);

// Removes what a replacement of `path` that was killed before it finished may have left in
// the file's folder. Only names of the replacement's own making are touched.
void Remove_stale_replacements(const QString& path);

}  // namespace velmora
