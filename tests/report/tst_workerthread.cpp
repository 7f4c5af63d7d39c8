// The report workers' thread: a page that deletes its worker stops and joins
// the work before any part of the worker is destroyed.
#include "report/workerthread.h"

#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A worker whose work runs until it is asked to stop (or ends at once), and
// whose destructor notes whether the work was still running when it began:
// what a page's worker derives is what its work uses.
class Probe : public ReportWorker
{
public:
    Probe(bool endAtOnce, bool *ranIntoDestruction)
        : m_endAtOnce(endAtOnce), m_ranIntoDestruction(ranIntoDestruction)
    {
    }
    ~Probe() override { *m_ranIntoDestruction = m_running.load(); }

    void start()
    {
        m_running = true;
        startWork([this] {
            while (!m_endAtOnce && !stopRequested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m_running = false;
        });
    }

private:
    const bool m_endAtOnce;
    bool *const m_ranIntoDestruction;
    std::atomic<bool> m_running{false};
};

} // namespace

class TestWorkerThread : public QObject
{
    Q_OBJECT
private slots:
    void stopWorkerJoinsBeforeDestruction_data();
    void stopWorkerJoinsBeforeDestruction();
};

void TestWorkerThread::stopWorkerJoinsBeforeDestruction_data()
{
    QTest::addColumn<bool>("endAtOnce");
    QTest::newRow("working") << false;
    QTest::newRow("finished") << true;
}

void TestWorkerThread::stopWorkerJoinsBeforeDestruction()
{
    QFETCH(bool, endAtOnce);
    QObject page;
    bool ranIntoDestruction = true;
    bool finished = false;
    auto *worker = new Probe(endAtOnce, &ranIntoDestruction);
    connect(worker, &ReportWorker::finished, &page, [&finished] { finished = true; });
    worker->start();
    if (endAtOnce)
        QTRY_VERIFY(finished);
    stopWorker(worker, &page);
    QVERIFY(!ranIntoDestruction);
}

QTEST_MAIN(TestWorkerThread)
#include "tst_workerthread.moc"
