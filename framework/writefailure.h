#pragma once
// Why a write failed, in words the user can act on and in the interface's
// language: the disk is full, the folder is read-only, the file or folder is
// gone, another program writes the store, a folder is a link. Shared by every message about a
// failed write.

#include <QString>

struct StoreLockHolder;
struct StoreRefusal;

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
// The same for a failed write into the store under `storeFolder`: the
// write's own refusal when it has one (storeRefusalText); otherwise, as the
// store's writers keep no errno, what the store shows.
QString withStoreWriteFailureCause(const QString &message, const QString &storeFolder,
                                   const StoreRefusal &refusal);
// A refusal in words: another program (host H, process P) or another task of
// this program writes the store, what stands at the lock's name instead of a
// lock, which folder is a link, or the cause that keeps the lock from being
// made (read-only). Empty for no cause.
QString storeRefusalText(const StoreRefusal &refusal);
// The text for another program's lock.
QString storeBusyText(const StoreLockHolder &holder);
