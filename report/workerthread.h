#pragma once
// The one-shot worker threads of this layer report into the page that
// started them; a page that goes first stops its thread and waits for it.

#include <QObject>
#include <QThread>

// Cuts the thread's connections to `receiver`, asks it to stop between two
// items, waits for it and deletes it. Does nothing for a null thread.
inline void stopWorker(QThread *thread, QObject *receiver)
{
    if (!thread)
        return;
    thread->disconnect(receiver);
    thread->requestInterruption();
    thread->wait();
    delete thread;
}
