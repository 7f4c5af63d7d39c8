#pragma once
// Why a write failed, in words the user can act on and in the interface's
// language: the disk is full, the folder is read-only, the file or folder is
// gone, another program writes the store. Shared by every message about a
// failed write.

#include <QString>

struct StoreLockHolder;

// The cause of a failed write to `path` as an errno value: `error` when it
// names one of the causes, otherwise what the target's folder shows now (no
// folder, a folder that cannot be written, a file system with no room
// left). 0 when none of them applies.
int writeFailureError(const QString &path, int error);
// The cause's text for an errno value (disk full, read-only, gone); empty
// for any other.
QString writeFailureCause(int error);
// `message`, followed by the cause of the failed write to `path` when one is
// known ("保存失败: 磁盘已满").
QString withWriteFailureCause(const QString &message, const QString &path, int error);
// The same for a failed write into the store under `storeFolder`: another
// program's lock when that refused it (storeLockRefusalText); otherwise, as
// the store's writers keep no errno, what the store shows.
QString withStoreWriteFailureCause(const QString &message, const QString &storeFolder);
// "another program is writing this store (host H, process P)" when another
// program's lock refused the last write of this process to the store; empty
// otherwise.
QString storeLockRefusalText(const QString &storeFolder);
// The same text for a known holder.
QString storeBusyText(const StoreLockHolder &holder);
