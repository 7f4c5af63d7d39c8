// The report workers' thread: a page that deletes its worker stops and joins
// the work before any part of the worker is destroyed.
#include "report/workerthread.h"

#include <QTest>
#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>
#include <vector>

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

// A worker whose work reports item after item until the GUI thread has
// delivered some of them while it went on: reports and deliveries overlap.
class Reporter : public ReportWorker
{
public:
    ~Reporter() override { stop(); }

    void start()
    {
        startWork([this] {
            int n = 0;
            for (; n < kMaxReports && !stopRequested() && delivered.load() < kOverlap; ++n) {
                report([this, n] {
                    received.push_back(n);
                    ++delivered;
                });
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            reported.store(n);
        });
    }

    static constexpr int kOverlap = 200;
    static constexpr int kMaxReports = 200000;
    std::atomic<int> delivered{0};
    std::atomic<int> reported{-1};
    std::vector<int> received; // on the GUI thread
};

} // namespace

class TestWorkerThread : public QObject
{
    Q_OBJECT
private slots:
    void stopWorkerJoinsBeforeDestruction_data();
    void stopWorkerJoinsBeforeDestruction();
    void reportsWhileDelivering();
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

// The work reports while the GUI thread delivers what came before: every
// report arrives once, in order.
void TestWorkerThread::reportsWhileDelivering()
{
    Reporter worker;
    bool finished = false;
    connect(&worker, &ReportWorker::finished, this, [&finished] { finished = true; });
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(finished, 20000);
    const int reported = worker.reported.load();
    QVERIFY2(reported < Reporter::kMaxReports, "nothing was delivered while the work reported");
    std::vector<int> all(static_cast<size_t>(reported));
    std::iota(all.begin(), all.end(), 0);
    QCOMPARE(worker.received, all);
}

QTEST_MAIN(TestWorkerThread)
#include "tst_workerthread.moc"
