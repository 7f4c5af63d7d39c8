#pragma once
// A child process that holds a store's lock (storelock.h) as another program
// writing the store does, until it is told to end or is killed; the lock's
// file stays either way.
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
