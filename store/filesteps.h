#pragma once
// File-system steps the store's writers share: paths made absolute and clean,
// folder syncs, and the renames and removals of a commit, each one step of
// the commit's test hook (commitfault, checkedwrite.h).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace filestep {

QByteArray native(const QString &path);
// Makes renames and new names in a folder durable; a folder that cannot be
// synced changes nothing.
void syncFolder(const QString &folder);
void syncFolderOf(const QString &path);
void syncFoldersOf(const QStringList &paths);
// An absolute path without "." or doubled separators; a folder ends in "/".
// A relative path is taken from the working folder, the empty one included.
QString cleanPath(const QString &path);
QString cleanFolder(const QString &folder);
// Something stands at path (a dangling link too).
bool exists(const QString &path);

// Ends the process when the test hook says this is the step to end at.
void exitIfDue();
bool renameStep(const QString &from, const QString &to);
// True when the file is gone afterwards.
bool unlinkStep(const QString &path);

} // namespace filestep
