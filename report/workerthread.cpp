/*
 * Closures queued by a std::thread are run by a 20 ms timer on the thread that owns the object,
 * and finished() follows the last of them.
 */
#include "report/workerthread.h"

// Often enough for a progress bar, rarely enough to cost nothing.
constexpr int kPollMs = 20;

ReportWorker::ReportWorker()
{
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &ReportWorker::deliverReports);
}

ReportWorker::~ReportWorker()
{
    stop();
}

void ReportWorker::stop()
{
    // Set before the join, or the join would wait for the whole work.
    m_stop.store(true);
    if (m_thread.joinable())
        m_thread.join();
}

void ReportWorker::startWork(std::function<void()> work)
{
    m_thread = std::thread([this, work = std::move(work)] {
        work();
        const std::lock_guard<std::mutex> lock(m_lock);
        m_ended = true;
    });
    m_poll.start();
}

void ReportWorker::report(std::function<void()> deliver)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_reports.push_back(std::move(deliver));
}

void ReportWorker::deliverReports()
{
    std::vector<std::function<void()>> reports;
    bool ended;
    {
        // One lock covers both reads: m_ended is set after the last report, so a true value means
        // this batch is the final one.
        const std::lock_guard<std::mutex> lock(m_lock);
        reports.swap(m_reports);
        ended = m_ended;
    }
    // Run without the lock, so the worker can go on reporting meanwhile.
    for (const auto &deliver : reports)
        deliver();
    if (ended && m_poll.isActive()) {
        m_poll.stop();
        emit finished();
    }
}
