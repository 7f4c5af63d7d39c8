// Every store write that spans several files, cut short at each of its steps:
// a child process ends (_exit) after the k-th rename or removal of its
// commits, or sees every rename from the k-th on fail. The parent then opens
// the store and finds it whole (storeFaults) and equal to the store before the
// write or after it (after some whole entries, for a transfer), never a mix.

#include "files/storetransfer.h"
#include "store/checkedwrite.h"
#include "store/fileinfo.h"
#include "store/layout.h"
#include "store/storeopen.h"
#include "store/storing.h"
#include "tests/support/bytewriter.h"
#include "tests/support/storecheck.h"
#include "tests/support/storefixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

FILE_INFO asEntry(const FixtureEntry &f)
{
    FILE_INFO e;
    std::memcpy(&e, FixtureStore::record(f).constData(), sizeof e);
    return e;
}

// A store of three entries: a settings file, a recording with its setup and a
// data part, and a task with its setup.
QList<FixtureEntry> fillStore(FixtureStore &store, int seed)
{
    store.createSkeleton();
    QList<FixtureEntry> entries;
    entries << store.addEntry(3, "2018-09-13 09:00:00");
    store.writeContent(entries.last(), patternBytes(232, seed));
    entries << store.addEntry(7, "2018-09-13 09:10:00");
    store.writeContent(entries.last(), patternBytes(300, seed + 1));
    store.writeSibling(entries.last(), "SET", patternBytes(804, seed + 2));
    store.writeDataPart(entries.last(), 0, patternBytes(5000, seed + 3));
    entries << store.addEntry(1, "2018-09-13 09:20:00");
    store.writeContent(entries.last(), patternBytes(440, seed + 4));
    store.writeSibling(entries.last(), "SET", patternBytes(804, seed + 5));
    return entries;
}

// The two stores of one run: the one written and, for a transfer, its source.
struct Stores
{
    QTemporaryDir dir{scratchTemplate()};
    FixtureStore target{dir.path() + "/target"};
    FixtureStore source{dir.path() + "/source"};
    QList<FixtureEntry> targetEntries, sourceEntries;
    Stores()
    {
        targetEntries = fillStore(target, 1);
        sourceEntries = fillStore(source, 50);
    }
};

// One write; `part` (0..parts) bounds a transfer to its first entries. 1 when it succeeded.
int runOperation(const QString &operation, Stores &s, int part)
{
    static QByteArray bytes = patternBytes(232, 99);
    static Block block{232, bytes.data()};
    const QString parent = s.target.parent();
    FILE_INFO e;
    if (operation == "save" || operation == "save task") {
        std::memset(&e, 0, sizeof e);
        const bool task = operation == "save task";
        e.kind = task ? 1 : 3;
        setEntryText(e.name, sizeof e.name, "new");
        setEntryText(e.modified, sizeof e.modified, "2018-09-14 10:00:00");
        e.origin = 3;
        BlockList list{&e, kFileInfoSize, &block, 1};
        if (!task)
            return storeNewFile(parent, &list);
        const FILE_INFO setup = asEntry(s.targetEntries[0]);
        return storeNewTask(parent, &list, &setup);
    }
    if (operation == "overwrite") {
        e = asEntry(s.targetEntries[0]);
        BlockList list{&e, kFileInfoSize, &block, 1};
        return overwriteStoredFile(parent, &list, nullptr, "2019-01-01 00:00:00");
    }
    e = asEntry(s.targetEntries[1]);
    if (operation == "rewrite")
        return rewriteStoreRecord(parent, &e, "renamed", "a remark", "2019-01-01 00:00:00");
    if (operation == "rename")
        return renameStoreRecord(parent, &e, "renamed", "2019-01-01 00:00:00");
    if (operation == "remark")
        return setStoreRemark(parent, &e, "a remark", "2019-01-01 00:00:00");
    if (operation == "delete")
        return deleteStoreFile(parent, &e);
    QList<FILE_INFO> entries;
    for (int i = 0; i < part; ++i)
        entries << asEntry(s.sourceEntries[i]);
    const TransferReport report = transferEntries(s.source.parent(), parent, entries);
    return report.copied.size() == part ? 1 : 0;
}

} // namespace

class TestCrashes : public QObject
{
    Q_OBJECT
private slots:
    void oldOrNewAtEveryStep_data();
    void oldOrNewAtEveryStep();
};

void TestCrashes::oldOrNewAtEveryStep_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("mode");
    for (const char *op :
         {"save", "save task", "overwrite", "rewrite", "rename", "remark", "delete", "transfer"}) {
        QTest::newRow(QByteArray(op).append(", ended").constData())
            << QString(op) << int(commitfault::Mode::ExitAfter);
        QTest::newRow(QByteArray(op).append(", renames fail").constData())
            << QString(op) << int(commitfault::Mode::FailFrom);
    }
}

void TestCrashes::oldOrNewAtEveryStep()
{
    QFETCH(QString, operation);
    QFETCH(int, mode);
    const int parts = operation == "transfer" ? 3 : 1;

    // The stores the write may leave: before it, and after each whole part.
    QList<QMap<QString, QByteArray>> allowed;
    int steps = 0;
    for (int part = 0; part <= parts; ++part) {
        Stores s;
        setCounterState(CounterState::Unloaded);
        if (part == 0) {
            allowed << storeState(s.target.parent());
            continue;
        }
        commitfault::set(commitfault::Mode::Off, 0);
        QCOMPARE(runOperation(operation, s, part), 1);
        QCOMPARE(storeFaults(s.target.parent()), QStringList());
        allowed << storeState(s.target.parent());
        steps = commitfault::stepsTaken();
    }
    QVERIFY(steps > 2);

    int sawOld = 0, sawNew = 0, sawBetween = 0;
    const bool exits = mode == int(commitfault::Mode::ExitAfter);
    for (int k = exits ? 0 : 1; k <= steps + 1; ++k) {
        Stores s;
        setCounterState(CounterState::Unloaded);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            commitfault::set(commitfault::Mode(mode), k);
            ::_exit(runOperation(operation, s, parts));
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        const int code = WEXITSTATUS(status);
        const QByteArray at =
            QByteArray("step ") + QByteArray::number(k) + ", exit " + QByteArray::number(code);
        // Ended only where a step k was due; a write that said done is whole.
        QVERIFY2(code == (exits && k <= steps ? commitfault::kExitCode : code), at);
        QVERIFY2(code == 0 || code == 1 || code == commitfault::kExitCode, at);

        openStore(s.target.parent());
        const QStringList faults = storeFaults(s.target.parent());
        QVERIFY2(faults.isEmpty(), at + ": " + faults.join("; ").toUtf8());
        const int which = allowed.indexOf(storeState(s.target.parent()));
        QVERIFY2(which >= 0, at + ": a store that is neither the old nor the new one");
        if (code == 1)
            QVERIFY2(which == parts, at + ": said done but not all of it is there");
        // Renames that fail from the journal's on leave nothing: the old store.
        // From a later one on they leave the journal (putting the renamed
        // files back needs renames too), and opening completes the write.
        if (!exits && parts == 1 && code == 0)
            QVERIFY2(which == (k == 1 ? 0 : 1), at);
        if (k > steps)
            QVERIFY2(code == 1 && which == parts, at);
        ++(which == 0 ? sawOld : which == parts ? sawNew : sawBetween);
    }
    // Both outcomes occur: the steps really cut the write.
    QVERIFY(sawOld > 0);
    QVERIFY(sawNew > 0);
    if (parts > 1)
        QVERIFY(sawBetween > 0);
}

QTEST_GUILESS_MAIN(TestCrashes)
#include "tst_crashes.moc"
