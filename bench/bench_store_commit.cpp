// What the commit journal costs: 1,000 saves of a small settings file (232
// bytes) into a store on this machine's disk, then 100 deletes of them, with
// the journaled and locked commit against the same saves and deletes with the
// commit as it was before journals and the store's lock (files renamed one
// after another, each rename's folder synced, no journal, no lock file). The
// two stores are written in alternating rounds of 100 saves (and 20 deletes),
// so a change in the disk's speed meets both.
//
// ratio: journaled time / unjournaled time over all saves and deletes; the
// target is at most 1.5. The milliseconds per save and per delete are printed
// for each.

#include "store/checkedwrite.h"
#include "store/fileinfo.h"
#include "store/layout.h"
#include "store/storelock.h"
#include "store/storeopen.h"
#include "store/storing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kSaves = 1000;
constexpr int kDeletes = 100;
constexpr int kRounds = 10;

struct Run
{
    Run(const char *n, bool j) : name(n), journaled(j) {}
    const char *name;
    bool journaled;
    QTemporaryDir dir{QDir::homePath() + QStringLiteral("/.tarn-bench-XXXXXX")};
    QString parent;
    std::vector<FILE_INFO> saved;
    qint64 saveNs = 0;
    qint64 firstRoundNs = 0; // the first 100 saves, into lists still small
    qint64 deleteNs = 0;
    int failures = 0;
};

QByteArray content()
{
    QByteArray b(232, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(i * 7);
    return b;
}

void saves(Run &run, int count)
{
    FileBatch::setJournaling(run.journaled);
    StoreLock::setLocking(run.journaled);
    static QByteArray bytes = content();
    Block block{uint32_t(bytes.size()), bytes.data()};
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        FILE_INFO e;
        std::memset(&e, 0, sizeof e);
        e.kind = 3;
        e.origin = 3;
        setEntryText(e.name, sizeof e.name, "bench");
        setEntryText(e.modified, sizeof e.modified, "2018-09-13 10:00:00");
        BlockList list{&e, kFileInfoSize, &block, 1};
        if (storeNewFile(run.parent, &list))
            run.saved.push_back(e);
        else
            ++run.failures;
    }
    run.saveNs += t.nsecsElapsed();
}

void deletes(Run &run, int from, int count)
{
    FileBatch::setJournaling(run.journaled);
    StoreLock::setLocking(run.journaled);
    QElapsedTimer t;
    t.start();
    for (int i = from; i < from + count && i < int(run.saved.size()); ++i)
        if (!deleteStoreFile(run.parent, &run.saved[size_t(i)]))
            ++run.failures;
    run.deleteNs += t.nsecsElapsed();
}

} // namespace

int main()
{
    Run runs[2] = {Run("unjournaled (before)", false), Run("journaled and locked", true)};
    for (Run &run : runs) {
        if (!run.dir.isValid()) {
            std::printf("cannot make a folder under %s\n", qPrintable(QDir::homePath()));
            return 1;
        }
        run.parent = run.dir.path() + QStringLiteral("/");
        if (!createStore(run.parent)) {
            std::printf("cannot make a store in %s\n", qPrintable(run.parent));
            return 1;
        }
    }
    for (int round = 0; round < kRounds; ++round)
        for (Run &run : runs) {
            saves(run, kSaves / kRounds);
            if (round == 0)
                run.firstRoundNs = run.saveNs;
        }
    for (int round = 0; round < kRounds; ++round)
        for (Run &run : runs)
            deletes(run, round * (kDeletes / kRounds), kDeletes / kRounds);
    FileBatch::setJournaling(true);
    StoreLock::setLocking(true);

    for (const Run &run : runs) {
        std::printf("%-22s %d saves: %8.1f ms (%.2f ms a save); %d deletes: %7.1f ms (%.2f ms a delete)%s\n",
                    run.name, kSaves, run.saveNs / 1e6, run.saveNs / 1e6 / kSaves, kDeletes,
                    run.deleteNs / 1e6, run.deleteNs / 1e6 / kDeletes, run.failures ? " FAILURES" : "");
    }
    const double before = double(runs[0].saveNs + runs[0].deleteNs);
    const double after = double(runs[1].saveNs + runs[1].deleteNs);
    for (const Run &run : runs)
        std::printf("%-22s first %d saves: %.2f ms a save\n", run.name, kSaves / kRounds,
                    run.firstRoundNs / 1e6 / (kSaves / kRounds));
    std::printf("saves alone: %.2f, deletes alone: %.2f\n", double(runs[1].saveNs) / double(runs[0].saveNs),
                double(runs[1].deleteNs) / double(runs[0].deleteNs));
    std::printf("ratio: %.2f\n", after / before);
    return runs[0].failures || runs[1].failures ? 1 : 0;
}
