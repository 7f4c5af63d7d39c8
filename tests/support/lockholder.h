#pragma once
// A child process that holds a store's lock, MYDB/SYS/.LOCK under its
// parent folder, made by a QLockFile as an older program writing the store
// does (the program writes the same lines), until it is told to end (the
// lock released) or killed (the file left behind).
//
//   LockHolder holder;
//   QVERIFY(holder.start(parent));   // the lock is held from here on
//   ... holder.pid ...
//   QVERIFY(holder.end(false));      // released and reaped

#include <QString>
#include <sys/types.h>

class LockHolder
{
public:
    ~LockHolder();
    // True once the child holds the lock.
    bool start(const QString &storeParent);
    // Ends it as told, or by SIGKILL; true when it is reaped.
    bool end(bool kill);

    pid_t pid = -1;

private:
    int m_go = -1;
};
