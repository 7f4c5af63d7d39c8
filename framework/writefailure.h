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
// Whether a write's refusal by the store has a cause of its own to name:
// another program or operation holds the store's lock, something no writer
// makes stands at the lock's name, the lock's file is another user's that
// this user may not write or one the system refuses to open (immutable), or
// a folder on the write's way is a link.
// A write that failed as any write can (a read-only or full disk) has none,
// also where that kept the lock from being made.
bool storeRefusalNamed(const StoreRefusal &refusal);
// `message`, followed by the refusal's cause when it has one to name
// ("保存失败: 另一个程序正在写入此文件库"); otherwise `message` alone.
QString withStoreRefusal(const QString &message, const StoreRefusal &refusal);
// A refusal in words: another program (host H, process P) or another task of
// this program writes the store, what stands at the lock's name instead of a
// lock, whose lock's file may not be written or why the system refuses it,
// which folder is a link, or the cause that keeps the lock from being made
// (read-only). Empty for no cause.
QString storeRefusalText(const StoreRefusal &refusal);
// The text for another program's lock.
QString storeBusyText(const StoreLockHolder &holder);
