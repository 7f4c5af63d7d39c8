/*
 * Forks a child that takes the store's lock, reports the outcome as one byte over the ready pipe
 * and then blocks on the told pipe. end() closes the parent's end of told, which wakes the child
 * with an end of file, or kills it first; either way it reaps it.
 */
#include "tests/support/lockholder.h"

#include "store/storelock.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

LockHolder::~LockHolder()
{
    if (pid > 0)
        end(true);
}

bool LockHolder::start(const QString &storeParent)
{
    int ready[2], told[2];
    if (::pipe(ready) != 0 || ::pipe(told) != 0)
        return false;
    pid = fork();
    if (pid == 0) {
        ::close(ready[0]);
        ::close(told[1]);
        char held = 0;
        {
            // Scoped because _exit runs no destructors: the block's end releases the lock.
            const StoreLock lock(storeParent, StoreLock::Wait::No);
            held = lock.held() && !lock.refusal().unlocked ? 'y' : 'n';
            if (::write(ready[1], &held, 1) == 1)
                ::read(told[0], &held, 1); // until told, or until the parent's end closes
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(told[0]);
    m_go = told[1];
    char held = 0;
    const bool ok = pid > 0 && ::read(ready[0], &held, 1) == 1 && held == 'y';
    ::close(ready[0]);
    return ok;
}

bool LockHolder::end(bool kill)
{
    if (pid <= 0)
        return false;
    if (kill)
        ::kill(pid, SIGKILL);
    ::close(m_go);
    int status = 0;
    const bool reaped = waitpid(pid, &status, 0) == pid;
    // Makes a second end(), or the destructor after one, do nothing.
    pid = -1;
    return reaped;
}
