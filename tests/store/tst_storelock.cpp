// The store's lock in every state its name can be left in, and its refusals.
// Each state of MYDB/SYS/.LOCK (empty, unreadable, naming a dead or a live
// process, on a read-only medium, a folder, a dangling link, behind a linked
// MYDB/SYS) is taken over at once or names its cause, both for an opening
// and for a save; nothing outside the store is touched and nothing of the
// lock stays behind. A second thread of this program that writes the same
// store waits for the lock without the page buffer's mutex, and a refusal by
// it says so; a refusal is the write's own, never an earlier one's.

#include "files/currentstore.h"
#include "files/storetransfer.h"
#include "framework/writefailure.h"
#include "store/checkedwrite.h"
#include "store/fileinfo.h"
#include "store/journal.h"
#include "store/storelock.h"
#include "store/storeopen.h"
#include "store/storing.h"
#include "tests/support/bytewriter.h"
#include "tests/support/lockholder.h"
#include "tests/support/smallfilesystem.h"
#include "tests/support/storecheck.h"
#include "tests/support/storefixture.h"
#include "tests/support/storewrites.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A save of a settings file, as the save dialog does it; its message on a failure.
struct Save
{
    int done = 0;
    qint64 ms = 0;
    QString message;
};

Save timedSave(const QString &parent)
{
    StoreRefusal why;
    QElapsedTimer timer;
    timer.start();
    Save save;
    save.done = saveSettings(parent, "next", &why);
    save.ms = timer.elapsed();
    if (!save.done)
        save.message = withStoreRefusal(QStringLiteral("保存失败"), why);
    return save;
}

bool setAge(const QString &path, int seconds)
{
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// A lock's lines as a program of this machine writes them, naming `pid`.
QByteArray lockLines(qint64 pid)
{
    const QString program = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName();
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() +
           '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

// The process id of a process that has ended.
qint64 deadPid()
{
    const pid_t child = fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

QStringList lockNames(const QString &parent)
{
    return QDir(parent + "MYDB/SYS")
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System)
        .filter(".LOCK");
}

} // namespace

class TestStoreLock : public QObject
{
    Q_OBJECT
private slots:
    void lockStates_data();
    void lockStates();
    void aSecondThreadWaitsWithoutTheMutex_data();
    void aSecondThreadWaitsWithoutTheMutex();
    void aRefusalIsTheWritesOwn();
    void aLinkedFolderIsNamed_data();
    void aLinkedFolderIsNamed();
    void aStoreInTheWorkingFolderIsLockedThere();
};

void TestStoreLock::lockStates_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("takenOver");
    QTest::addColumn<QString>("message"); // of the refused save; PID the holder's process, HOST this one
    QTest::addColumn<QString>("note");    // of the opening; the same

    const QString busy = "另一个程序正在写入此文件库(主机 HOST,进程 PID)";
    QTest::newRow("empty, old") << "empty old" << true << ""
                                << "";
    QTest::newRow("empty, fresh") << "empty fresh" << true << ""
                                  << "打开时未检查文件库:另一个程序正在写入此文件库。";
    QTest::newRow("unreadable, old") << "unreadable old" << true << ""
                                     << "";
    QTest::newRow("of a dead process") << "dead" << true << ""
                                       << "";
    QTest::newRow("of a live process")
        << "live" << false << "保存失败: " + busy << "打开时未检查文件库:" + busy + "。";
    QTest::newRow("of a dead process, on a read-only medium")
        << "read-only" << false << "保存失败"
        << "文件库中有一次未完成的写入无法完成,暂时不能写入此文件库。";
    QTest::newRow("a folder") << "folder" << false << "保存失败: MYDB/SYS/.LOCK 不是锁文件,而是一个文件夹"
                              << "打开时未检查文件库:MYDB/SYS/.LOCK 不是锁文件,而是一个文件夹。";
    QTest::newRow("a dangling link")
        << "dangling" << false << "保存失败: MYDB/SYS/.LOCK 不是锁文件,而是一个目标不存在的链接"
        << "打开时未检查文件库:MYDB/SYS/.LOCK 不是锁文件,而是一个目标不存在的链接。";
    QTest::newRow("behind a linked MYDB/SYS, an old one")
        << "linked" << false << "保存失败: 文件夹 MYDB/SYS 是一个链接"
        << "打开时未检查文件库:文件夹 MYDB/SYS 是一个链接。";
}

// The opening, then a save, each on the state freshly laid: a lock left by a
// crash is taken over at once (an empty one only a moment old once it has
// stayed so for a moment), a live one waited for and named, anything else
// refused at once with its cause. Nothing outside the store changes, and
// nothing of the lock stays but what was there.
void TestStoreLock::lockStates()
{
    QFETCH(QString, state);
    QFETCH(bool, takenOver);
    QFETCH(QString, message);
    QFETCH(QString, note);
    QTemporaryDir dir(scratchTemplate());
    SmallFileSystem medium;
    if (state == "read-only" && !medium.isMounted())
        QSKIP("a tmpfs cannot be mounted here");
    const QString top = (state == "read-only" ? medium.path() : dir.path()) + "/";
    FixtureStore store(top + "store");
    store.createSkeleton();
    const QString parent = store.parent();
    const QString lock = parent + "MYDB/SYS/.LOCK";
    const QString outside = top + "outside/";
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(writeFixtureFile(outside + "canary", "outside"));
    LockHolder holder;
    if (state == "live")
        QVERIFY(holder.start(parent));
    if (state == "read-only")
        crashInADelete(store);
    if (state == "linked") {
        // The store's SYS folder elsewhere, with an old lock of another machine beside it.
        QVERIFY(QDir().rename(parent + "MYDB/SYS", outside + "SYS"));
        QVERIFY(QFile::link(outside + "SYS", parent + "MYDB/SYS"));
        QVERIFY(writeFixtureFile(outside + "SYS/.LOCK", "4711\ntarn\npc-elsewhere\n\n\n"));
        QVERIFY(setAge(outside + "SYS/.LOCK", 60));
    }
    const qint64 deadHolder = deadPid();
    auto lay = [&] {
        if (state == "empty old" || state == "empty fresh")
            return writeFixtureFile(lock, QByteArray()) && setAge(lock, state == "empty old" ? 5 : 0);
        if (state == "unreadable old")
            return writeFixtureFile(lock, "\x01\xff\n") && setAge(lock, 5);
        if (state == "dead")
            return writeFixtureFile(lock, lockLines(deadHolder));
        if (state == "folder")
            return QDir().mkpath(lock);
        if (state == "dangling")
            return QFile::link(outside + "none", lock);
        return true;
    };
    QVERIFY(lay());
    if (state == "read-only") {
        QVERIFY(QFile::exists(lock) && QFile::exists(journalPath(parent)));
        QVERIFY(medium.setReadOnly(true));
    }
    const QMap<QString, QByteArray> outsideBefore = folderTree(outside);
    const QMap<QString, QByteArray> storeBefore = folderTree(parent);
    for (QString *text : {&message, &note})
        text->replace("PID", QString::number(holder.pid)).replace("HOST", QSysInfo::machineHostName());

    const StoreOpening opened = openStore(parent);
    QCOMPARE(storeOpeningNote(opened), note);
    QCOMPARE(folderTree(outside), outsideBefore);
    if (!takenOver)
        QCOMPARE(folderTree(parent), storeBefore);

    if (takenOver) {
        QFile::remove(lock);
        QVERIFY(lay());
    }
    const Save save = timedSave(parent);
    QCOMPARE(save.done, int(takenOver));
    QCOMPARE(save.message, message);
    QCOMPARE(folderTree(outside), outsideBefore);
    if (!takenOver) {
        QCOMPARE(folderTree(parent), storeBefore);
        // Another program is waited for; nothing else is.
        QVERIFY2(state == "live" ? save.ms >= kStoreLockWaitMs - 100 : save.ms < kStoreLockNamingMs,
                 qPrintable(QString::number(save.ms) + " ms"));
        return;
    }
    // At once, or, for a lock only a moment old, once it has stayed empty a moment.
    QVERIFY2(state == "empty fresh" ? save.ms >= kStoreLockNamingMs - 100 && save.ms < kStoreLockWaitMs
                                    : save.ms < kStoreLockNamingMs,
             qPrintable(QString::number(save.ms) + " ms"));
    QCOMPARE(lockNames(parent), QStringList());
    QCOMPARE(storeFaults(parent), QStringList());
}

void TestStoreLock::aSecondThreadWaitsWithoutTheMutex_data()
{
    QTest::addColumn<bool>("heldBeyondTheWait");
    QTest::newRow("the copy ends within the wait") << false;
    QTest::newRow("the copy holds the lock beyond the wait") << true;
}

// A copy between stores holds the target's lock through its copying; a save
// into the target from a second thread waits for the lock without holding
// the page buffer's mutex, so the copy ends and the save follows. A save
// that waits longer than kStoreLockWaitMs is refused as this program's own.
void TestStoreLock::aSecondThreadWaitsWithoutTheMutex()
{
    QFETCH(bool, heldBeyondTheWait);
    QTemporaryDir dir(scratchTemplate());
    FixtureStore source(dir.path() + "/source");
    FixtureStore target(dir.path() + "/target");
    source.createSkeleton();
    target.createSkeleton();
    const FILE_INFO copied = addSettingsFile(source, "copy", 8);

    std::mutex mutex;
    std::condition_variable changed;
    bool copying = false, saveDone = false;
    Save save;
    std::thread saver;
    const TransferProgress progress = [&](qint64, qint64) {
        std::unique_lock<std::mutex> lock(mutex);
        if (copying)
            return true;
        copying = true;
        saver = std::thread([&] {
            const Save s = timedSave(target.parent());
            std::lock_guard<std::mutex> done(mutex);
            save = s;
            saveDone = true;
            changed.notify_all();
        });
        // The save is under way while the copy holds the target's lock.
        if (heldBeyondTheWait)
            changed.wait(lock, [&] { return saveDone; });
        else
            changed.wait_for(lock, std::chrono::milliseconds(300), [&] { return saveDone; });
        return true;
    };
    const TransferReport report = transferEntries(source.parent(), target.parent(), {copied}, progress);
    QVERIFY(saver.joinable());
    saver.join();
    QCOMPARE(report.copied.size(), 1);
    QCOMPARE(save.done, int(!heldBeyondTheWait));
    QCOMPARE(save.message,
             heldBeyondTheWait ? QStringLiteral("保存失败: 本程序的另一项操作正在写入此文件库") : QString());
    QCOMPARE(lockNames(target.parent()), QStringList());
    QCOMPARE(storeFaults(target.parent()), QStringList());
}

// A write that fails after another program's lock refused an earlier one
// names no holder: the refusal goes with the write that met it.
void TestStoreLock::aRefusalIsTheWritesOwn()
{
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path());
    store.createSkeleton();
    LockHolder holder;
    QVERIFY(holder.start(store.parent()));
    QVERIFY(timedSave(store.parent()).message.contains(QString::number(holder.pid)));
    QVERIFY(holder.end(false));
    FILE_INFO unlisted = settingsEntry("unlisted");
    std::memcpy(unlisted.storePath, "MYDB/SETTING/00000003/00000009.SET", 35);
    StoreRefusal why;
    QCOMPARE(deleteStoreFile(store.parent(), &unlisted, nullptr, &why), 0);
    QCOMPARE(withStoreRefusal(QStringLiteral("删除失败"), why),
             QString("删除失败"));
}

void TestStoreLock::aLinkedFolderIsNamed_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("MYDB/SYS") << "MYDB/SYS";
    QTest::newRow("MYDB/SETTING") << "MYDB/SETTING";
    QTest::newRow("the kind's folder") << "MYDB/SETTING/00000003";
    QTest::newRow("the kind's TYPE list folder") << "MYDB/SYS/TYPE/00000003";
}

// A save refused because a folder on its way below MYDB is a link names that
// folder, and writes nothing, neither in the store nor where the link leads.
void TestStoreLock::aLinkedFolderIsNamed()
{
    QFETCH(QString, folder);
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path() + "/store");
    store.createSkeleton();
    const QString outside = dir.path() + "/outside";
    QVERIFY(QDir().mkpath(store.path(folder)));
    QVERIFY(QDir().rename(store.path(folder), outside));
    QVERIFY(QFile::link(outside, store.path(folder)));
    const QMap<QString, QByteArray> before = folderTree(dir.path() + "/");
    const Save save = timedSave(store.parent());
    QCOMPARE(save.done, 0);
    QCOMPARE(save.message, QString("保存失败: 文件夹 %1 是一个链接").arg(folder));
    QCOMPARE(folderTree(dir.path() + "/"), before);
}

// The empty store folder is the working folder, for the lock as for the writers.
void TestStoreLock::aStoreInTheWorkingFolderIsLockedThere()
{
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path());
    store.createSkeleton();
    const QString before = QDir::currentPath();
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    QVERIFY(QDir::setCurrent(dir.path()));
    {
        const StoreLock lock{QString()};
        QVERIFY(lock.held());
        QCOMPARE(lockNames(store.parent()), QStringList{".LOCK"});
    }
    QCOMPARE(lockNames(store.parent()), QStringList());
}

QTEST_GUILESS_MAIN(TestStoreLock)
#include "tst_storelock.moc"
