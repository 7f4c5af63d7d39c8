#pragma once
// The one-shot workers of this layer run on a std::thread and report into the
// page that started them. What a worker reports waits under a std::mutex
// until the GUI thread, polling, takes it: the worker never calls into Qt's
// event queue, so every hand-over is one the thread checker sees. A page that
// goes first stops its worker and joins it before deleting it.

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class ReportWorker : public QObject
{
    Q_OBJECT
public:
    ReportWorker();
    ~ReportWorker() override;

    // Asks the work to stop between two items and joins its thread (nothing
    // once joined). A derived destructor calls it first, so the work never
    // runs while a part of the object is being destroyed.
    void stop();

signals:
    // On the GUI thread, after the last of the work's reports.
    void finished();

protected:
    // Runs `work` on the thread. It owns what it reads (its captures) and
    // touches nothing of the object but stopRequested() and report().
    void startWork(std::function<void()> work);
    bool stopRequested() const { return m_stop.load(); }
    // From the work: `deliver` runs on the GUI thread, in the order reported.
    void report(std::function<void()> deliver);

private:
    void deliverReports();

    QTimer m_poll;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::vector<std::function<void()>> m_reports; // under m_lock
    bool m_ended = false;                         // under m_lock
    std::thread m_thread;
};

// Cuts the worker's connections to `receiver`, stops it, joins it and then
// deletes it. Does nothing for a null worker.
inline void stopWorker(ReportWorker *worker, QObject *receiver)
{
    if (!worker)
        return;
    worker->disconnect(receiver);
    worker->stop();
    delete worker;
}
