// Two programs on one store. Two child processes save, rename, delete and
// copy entries into one store at once for many rounds, each opening the store
// now and then as a program starting on it does; every operation is done
// whole or refused with a message naming the other program, and the store
// then holds exactly what the children report done. A lock no process holds
// (its program died, or its lines are another machine's) is taken by the
// next writer at once; while another program holds the lock, a reader
// settles nothing of its journal and a writer waits briefly, then refuses,
// naming it. Without record locks, a program that only opens the store
// settles nothing either, and another's saves all go through.

#include "files/currentstore.h"
#include "files/storetransfer.h"
#include "framework/writefailure.h"
#include "store/checkedwrite.h"
#include "store/fileinfo.h"
#include "store/journal.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "store/storelock.h"
#include "store/storeopen.h"
#include "store/storing.h"
#include "tests/support/bytewriter.h"
#include "tests/support/lockholder.h"
#include "tests/support/storecheck.h"
#include "tests/support/storefixture.h"
#include "tests/support/storewrites.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRounds = 300;
constexpr int kChildren = 2;

QByteArray nameOf(const FILE_INFO &e)
{
    return QByteArray(e.name, int(strnlen(e.name, sizeof e.name)));
}

// Why a write to the store was refused, in the words the program shows;
// empty when no other program's lock refused it. The message names the
// holder: another process of this machine.
QString refusal(const StoreRefusal &why)
{
    const StoreLockHolder &holder = why.holder;
    if (why.cause != StoreRefusal::Cause::OtherProgram || holder.pid == QCoreApplication::applicationPid())
        return QString();
    const QString text = withStoreRefusal(QStringLiteral("x"), why);
    const bool named = holder.pid > 0 && holder.host == QSysInfo::machineHostName() &&
                       text.contains(QString::number(holder.pid)) && text.contains(holder.host);
    return named ? text : QString();
}

// One child's rounds. Its report, one line each: "live NAME" for every entry
// it saved and still holds, "copied N", and "unexplained WHAT" for every
// operation that failed without another program's lock as the reason.
QByteArray childRounds(int id, const QString &target, const QString &source, const FILE_INFO &sourceEntry)
{
    QByteArray content = patternBytes(232, id);
    Block block{uint32_t(content.size()), content.data()};
    QList<FILE_INFO> mine;
    QStringList unexplained;
    int copied = 0;
    StoreRefusal why;
    auto failed = [&](const QString &what) {
        if (refusal(why).isEmpty())
            unexplained << what;
    };
    for (int round = 0; round < kRounds; ++round) {
        if (round % 10 == 0)
            openStore(target);
        FILE_INFO e =
            settingsEntry(("p" + QByteArray::number(id) + "s" + QByteArray::number(round)).constData());
        BlockList list{&e, kFileInfoSize, &block, 1};
        if (storeNewFile(target, &list, &why))
            mine << e;
        else
            failed(QStringLiteral("save %1").arg(round));
        if (round % 2 == 0 && !mine.isEmpty()) {
            const QByteArray name = "p" + QByteArray::number(id) + "r" + QByteArray::number(round);
            if (!renameStoreRecord(target, &mine.last(), name.constData(), "2018-09-15 10:00:00", &why))
                failed(QStringLiteral("rename %1").arg(round));
        }
        if (round % 3 == 2 && !mine.isEmpty()) {
            FILE_INFO gone = mine.first();
            if (deleteStoreFile(target, &gone, nullptr, &why))
                mine.removeFirst();
            else
                failed(QStringLiteral("delete %1").arg(round));
        }
        if (round % 5 == 4) {
            const TransferReport report = transferEntries(source, target, {sourceEntry});
            if (report.copied.size() == 1)
                ++copied;
            else if (!report.refused ||
                     !report.refusal.startsWith(QStringLiteral("另一个程序正在写入此文件库(主机 ")))
                unexplained << QStringLiteral("transfer %1: %2").arg(round).arg(report.summary());
        }
    }
    QByteArray out;
    for (const FILE_INFO &m : mine)
        out += "live " + nameOf(m) + '\n';
    out += "copied " + QByteArray::number(copied) + '\n';
    for (const QString &u : unexplained)
        out += "unexplained " + u.toUtf8() + '\n';
    return out;
}

// Names of the live entries of every master list file, sorted.
QStringList liveNames(const FixtureStore &store)
{
    QStringList names;
    for (uint32_t file = 0; store.recordCount(FixtureStore::masterList(file)) > 0; ++file)
        for (int slot = 0; slot < store.recordCount(FixtureStore::masterList(file)); ++slot) {
            const FixtureEntry e =
                FixtureStore::parse(store.readRecord(FixtureStore::masterList(file), slot));
            if (!e.deleted)
                names << QString::fromLatin1(e.name);
        }
    names.sort();
    return names;
}

// A lock file as another machine's program writes it: process id, program,
// host, machine id, boot id.
bool writeForeignLock(const QString &parent)
{
    return writeFixtureFile(parent + "MYDB/SYS/.LOCK",
                            "4711\ntarn\npc-elsewhere\n0123456789abcdef0123456789abcdef\nboot\n");
}

// Reaps a child; its exit status, -1 when it did not exit.
int reaped(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

class TestTwoPrograms : public QObject
{
    Q_OBJECT
private slots:
    void twoWritersLoseNothing();
    void aLockNoProcessHoldsIsTakenAtOnce_data();
    void aLockNoProcessHoldsIsTakenAtOnce();
    void readerSettlesNothingWhileLocked();
    void readerSettlesNothingWithoutLocks();
};

void TestTwoPrograms::twoWritersLoseNothing()
{
    QTemporaryDir dir(scratchTemplate());
    FixtureStore target(dir.path() + "/target");
    FixtureStore source(dir.path() + "/source");
    target.createSkeleton();
    addSettingsFile(target, "kept", 7);
    source.createSkeleton();
    const FILE_INFO sourceEntry = addSettingsFile(source, "copy", 8);

    QList<pid_t> children;
    for (int id = 0; id < kChildren; ++id) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            setCounterState(CounterState::Unloaded);
            const QByteArray report = childRounds(id, target.parent(), source.parent(), sourceEntry);
            ::_exit(writeFixtureFile(dir.path() + QStringLiteral("/child%1").arg(id), report) ? 0 : 2);
        }
        children << child;
    }
    for (pid_t child : children) {
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    QStringList expected{"kept"}, unexplained;
    for (int id = 0; id < kChildren; ++id) {
        const QList<QByteArray> lines =
            readFixtureFile(dir.path() + QStringLiteral("/child%1").arg(id)).split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("live "))
                expected << QString::fromLatin1(line.mid(5));
            else if (line.startsWith("copied "))
                for (int n = line.mid(7).toInt(); n > 0; --n)
                    expected << "copy";
            else if (line.startsWith("unexplained "))
                unexplained << QStringLiteral("child %1: %2").arg(id).arg(QString::fromUtf8(line.mid(12)));
        }
    }
    expected.sort();
    // Nothing of the lock stays once the writers are done but its file.
    const QStringList sys = QDir(target.path("MYDB/SYS")).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(sys.filter(".LOCK") == QStringList{".LOCK"}, qPrintable(sys.join(", ")));
    openStore(target.parent());
    const QStringList faults = storeFaults(target.parent());
    const QStringList live = liveNames(target);
    QStringList lost, extra;
    for (const QString &n : expected)
        if (live.count(n) < expected.count(n) && !lost.contains(n))
            lost << n;
    for (const QString &n : live)
        if (live.count(n) > expected.count(n) && !extra.contains(n))
            extra << n;
    qInfo("%d faults, %d failed without a reason, %d lost, %d not reported; %d entries live",
          int(faults.size()), int(unexplained.size()), int(lost.size()), int(extra.size()), int(live.size()));
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " faults: " + faults.join("; ")));
    QVERIFY2(unexplained.isEmpty(), qPrintable(QString::number(unexplained.size()) +
                                               " failed without a reason: " + unexplained.join("; ")));
    QVERIFY2(lost.isEmpty() && extra.isEmpty(),
             qPrintable("lost: " + lost.join(", ") + "; not reported: " + extra.join(", ")));
    QCOMPARE(live, expected);
}

void TestTwoPrograms::aLockNoProcessHoldsIsTakenAtOnce_data()
{
    QTest::addColumn<QString>("left");
    QTest::newRow("holder killed with SIGKILL") << "killed";
    QTest::newRow("holder ended inside a commit") << "crashed";
    QTest::newRow("another machine's lines") << "foreign";
}

// The next writer takes a lock whose holder is gone at once (and settles the
// journal it left), whatever the lock's file says: no process holds it. The
// file stays and then names that writer.
void TestTwoPrograms::aLockNoProcessHoldsIsTakenAtOnce()
{
    QFETCH(QString, left);
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path());
    store.createSkeleton();
    crashInADelete(store);
    const QString lockPath = store.path("MYDB/SYS/.LOCK");
    if (left == "killed") {
        openStore(store.parent()); // the crash's journal goes first
        LockHolder holder;
        QVERIFY(holder.start(store.parent()));
        QVERIFY(readFixtureFile(lockPath).startsWith(QByteArray::number(holder.pid) + '\n'));
        QVERIFY(holder.end(true));
    } else if (left == "foreign") {
        openStore(store.parent());
        QVERIFY(writeForeignLock(store.parent()));
    }
    QVERIFY(QFile::exists(lockPath));

    QElapsedTimer waited;
    waited.start();
    StoreRefusal why;
    QCOMPARE(saveSettings(store.parent(), "next", &why), 1);
    const qint64 ms = waited.elapsed();
    QVERIFY2(ms < kStoreLockWaitMs / 4, qPrintable(QString::number(ms) + " ms"));
    QVERIFY(
        readFixtureFile(lockPath).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    QCOMPARE(storeFaults(store.parent()), QStringList());
    QVERIFY(!QFile::exists(journalPath(store.parent())));
}

// While another program holds the lock over the journal of a cut commit, an
// opening and a counter load read on and change nothing, a write waits
// briefly and refuses naming that program; once it is gone the next opening
// completes the journal.
void TestTwoPrograms::readerSettlesNothingWhileLocked()
{
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path());
    store.createSkeleton();
    FILE_INFO e = crashInADelete(store);
    QVERIFY(QFile::exists(journalPath(store.parent())));
    LockHolder holder;
    QVERIFY(holder.start(store.parent()));
    const QMap<QString, QByteArray> before = rawStoreFiles(store.parent());

    const StoreOpening opened = openStore(store.parent());
    QCOMPARE(rawStoreFiles(store.parent()), before);
    QCOMPARE(loadStoreSysFiles(store.parent()), 1);
    QCOMPARE(rawStoreFiles(store.parent()), before);
    QVERIFY(opened.lock.busy());
    QCOMPARE(opened.lock.holder.pid, qint64(holder.pid));
    QCOMPARE(opened.lock.holder.host, QSysInfo::machineHostName());
    QCOMPARE(int(opened.journal), int(JournalState::None));
    QVERIFY(storeOpeningNote(opened).contains(QString::number(holder.pid)));
    FILE_INFO page[40];
    QCOMPARE(readMasterListPage(store.parent(), page, 0), 1);
    QCOMPARE(rawStoreFiles(store.parent()), before);

    QElapsedTimer waited;
    waited.start();
    StoreRefusal why;
    QCOMPARE(setStoreRemark(store.parent(), &e, "later", "2019-01-01 00:00:00", &why), 0);
    QVERIFY2(waited.elapsed() >= kStoreLockWaitMs - 100, qPrintable(QString::number(waited.elapsed())));
    const QString text = withStoreRefusal(QStringLiteral("保存失败"), why);
    QVERIFY2(text.contains(QString::number(holder.pid)) && text.contains(QSysInfo::machineHostName()),
             qPrintable(text));
    QCOMPARE(rawStoreFiles(store.parent()), before);

    QVERIFY(holder.end(false));
    QCOMPARE(int(openStore(store.parent()).journal), int(JournalState::Completed));
    QCOMPARE(storeFaults(store.parent()), QStringList());
    QVERIFY(FixtureStore::parse(store.readRecord(FixtureStore::masterList(0), 0)).deleted);
}

// Where the file system gives no record locks (the test hook), one program
// saves in a loop while another only opens the store in a loop: the opening
// cannot tell that a commit is half-way and settles, cleans and mends
// nothing, so every save goes through and the store is whole.
void TestTwoPrograms::readerSettlesNothingWithoutLocks()
{
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path() + "/store");
    store.createSkeleton();
    const QString saved = dir.path() + "/saved", opened = dir.path() + "/opened";
    const pid_t saver = fork();
    QVERIFY(saver >= 0);
    if (saver == 0) {
        StoreLock::failLockCallsWith(ENOLCK);
        setCounterState(CounterState::Unloaded);
        int done = 0;
        for (int round = 0; round < kRounds; ++round)
            done += saveSettings(store.parent(), ("s" + QByteArray::number(round)).constData());
        ::_exit(writeFixtureFile(saved, QByteArray::number(done)) ? 0 : 2);
    }
    const pid_t opener = fork();
    QVERIFY(opener >= 0);
    if (opener == 0) {
        StoreLock::failLockCallsWith(ENOLCK);
        int openings = 0;
        for (; !QFile::exists(saved); ++openings)
            openStore(store.parent());
        ::_exit(writeFixtureFile(opened, QByteArray::number(openings)) ? 0 : 2);
    }
    QCOMPARE(reaped(saver), 0);
    QCOMPARE(reaped(opener), 0);
    qInfo("%s saves, %s openings meanwhile", readFixtureFile(saved).constData(),
          readFixtureFile(opened).constData());
    QVERIFY(readFixtureFile(opened).toInt() > 1);
    QCOMPARE(readFixtureFile(saved).toInt(), kRounds);
    QCOMPARE(storeFaults(store.parent()), QStringList());
    QCOMPARE(liveNames(store).size(), kRounds);
}

QTEST_GUILESS_MAIN(TestTwoPrograms)
#include "tst_twoprograms.moc"
