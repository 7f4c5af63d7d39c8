// The store's lock in every state its name can be left in, and its refusals.
// Whatever the lines in MYDB/SYS/.LOCK say (none, unreadable, a dead
// process, another machine), a lock no process holds is taken at once; a
// held one is waited for and names its holder from its lines; a read-only
// medium, something at the lock's name that is no lock file of its own (a
// folder, a link, a dangling link, a FIFO, a socket, a hard link of another
// file) and a linked MYDB/SYS name their cause at once, both for an opening
// and for a save, and nothing outside the store is touched; a hard link's
// refusal says how to let writes in again. The lock's file stays, in its
// folder's group with its folder's read and write bits, which its owner's
// opening gives again, so users who share the folders write the store; one
// another user cannot write is refused naming it, one that even its owner
// cannot (an immutable file) for the system's reason. The name is looked at
// again once the lock is held, and the lock is let go explicitly, so no
// forked child keeps it. A second thread of this program that writes the
// same store waits for the lock without the page buffer's mutex, and a
// refusal by it says so; a refusal is the write's own, never an earlier
// one's. A file system without record locks is written without one, the
// opening and a copy say so, and the opening settles nothing.

#include "files/currentstore.h"
#include "files/storetransfer.h"
#include "framework/writefailure.h"
#include "store/checkedwrite.h"
#include "store/fileinfo.h"
#include "store/journal.h"
#include "store/layout.h"
#include "store/storelock.h"
#include "store/storeopen.h"
#include "store/storing.h"
#include "tests/support/bytewriter.h"
#include "tests/support/fatfilesystem.h"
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
#include <functional>
#include <grp.h>
#include <linux/fs.h>
#include <memory>
#include <mutex>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// "At once": far within the wait for another writer.
constexpr int kAtOnceMs = 500;

// A file's bytes, modes and time stamps, as a write through any of its names would change them.
struct FileMark
{
    QByteArray bytes;
    struct stat st = {};
    bool operator==(const FileMark &o) const
    {
        return bytes == o.bytes && st.st_mode == o.st.st_mode && st.st_mtim.tv_sec == o.st.st_mtim.tv_sec &&
               st.st_mtim.tv_nsec == o.st.st_mtim.tv_nsec && st.st_ctim.tv_sec == o.st.st_ctim.tv_sec &&
               st.st_ctim.tv_nsec == o.st.st_ctim.tv_nsec;
    }
};

FileMark markOf(const QString &path)
{
    FileMark m;
    m.bytes = readFixtureFile(path);
    ::lstat(QFile::encodeName(path).constData(), &m.st);
    return m;
}

// The lines of a lock's holder: process id, program, host.
QByteArray lockLines(qint64 pid, const QString &host = QSysInfo::machineHostName())
{
    const QString program = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName();
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n';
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

// Whether a lock of another open file of `path` keeps this one from locking it.
bool lockedElsewhere(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    const bool locked = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &whole) != 0 && errno == EAGAIN;
    if (fd >= 0)
        ::close(fd);
    return locked;
}

// A socket bound at `path`, until it is closed.
int boundSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || name.size() >= int(sizeof address.sun_path))
        return -1;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A source store with one settings entry to copy, and a target store.
struct TwoStores
{
    QTemporaryDir dir{scratchTemplate()};
    FixtureStore source{dir.path() + "/source"};
    FixtureStore target{dir.path() + "/target"};
    FILE_INFO copied;
    TwoStores()
    {
        source.createSkeleton();
        target.createSkeleton();
        copied = addSettingsFile(source, "copy", 8);
    }
};

// What the test hook does at the step "looked", once: renames `from` over
// `to`, or makes `to` a second name of `from`.
struct Replacing
{
    QString from, to;
    bool link = false;
} g_replacing;

void replaceAtLooked(const char *step)
{
    if (qstrcmp(step, "looked") != 0 || g_replacing.from.isEmpty())
        return;
    const QByteArray from = QFile::encodeName(g_replacing.from), to = QFile::encodeName(g_replacing.to);
    if (g_replacing.link)
        ::link(from.constData(), to.constData());
    else
        ::rename(from.constData(), to.constData());
    g_replacing.from.clear();
}

ino_t inodeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

QStringList lockNames(const QString &parent)
{
    return QDir(parent + "MYDB/SYS")
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System)
        .filter(".LOCK");
}

// A user a child process runs as: its user id, primary group and
// supplementary groups.
struct User
{
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// What `work` gives in a child process run as `user`. `exit` is the child's
// status: 0 once it reported, 2 where this process may not change to the user.
struct AsUser
{
    int exit = -1;
    Save save;
};

AsUser asUser(const User &user, const std::function<Save()> &work)
{
    AsUser r;
    int result[2];
    if (::pipe(result) != 0)
        return r;
    const pid_t child = fork();
    if (child == 0) {
        ::close(result[0]);
        setCounterState(CounterState::Unloaded);
        if (::setgroups(user.groups.size(), user.groups.data()) != 0 || ::setgid(user.gid) != 0 ||
            ::setuid(user.uid) != 0)
            ::_exit(2);
        const Save save = work();
        const QByteArray said = QByteArray::number(save.done) + '\n' + save.message.toUtf8();
        ::_exit(::write(result[1], said.constData(), size_t(said.size())) == said.size() ? 0 : 3);
    }
    ::close(result[1]);
    QByteArray said;
    char chunk[512];
    for (ssize_t n; (n = ::read(result[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, int(n));
    ::close(result[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return r;
    r.exit = WEXITSTATUS(status);
    const int cut = said.indexOf('\n');
    r.save.done = said.left(cut).toInt();
    r.save.message = QString::fromUtf8(said.mid(cut + 1));
    return r;
}

// An opening of the store, as a save's result: done unless the lock was refused.
Save opening(const QString &parent)
{
    const StoreOpening opened = openStore(parent);
    Save save;
    save.done = !opened.lock.refused();
    save.message = storeOpeningNote(opened);
    return save;
}

// `folder` and every folder below it.
QStringList foldersOf(const QString &folder)
{
    QStringList paths{folder};
    for (QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        paths << it.next();
    return paths;
}

// Gives every folder of `paths` the mode `mode` and, where `uid` is not
// -1, that owner and group.
bool setFolders(const QStringList &paths, mode_t mode, uid_t uid = uid_t(-1), gid_t gid = gid_t(-1))
{
    for (const QString &folder : paths) {
        const QByteArray native = QFile::encodeName(folder);
        if ((uid != uid_t(-1) && ::chown(native.constData(), uid, gid) != 0) ||
            ::chmod(native.constData(), mode) != 0)
            return false;
    }
    return true;
}

// A group id no group of this system has.
gid_t unusedGroup()
{
    for (gid_t gid = 60999; gid > 50000; --gid)
        if (!::getgrgid(gid))
            return gid;
    return 0;
}

// Sets or clears the immutable attribute of `path`, as chattr does; false
// where its file system keeps none.
bool setImmutable(const QString &path, bool on)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (set) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return set;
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
    void anOlderProgramsStagedLockIsCleanedTheLockStays();
    void aFileSystemWithoutLocksIsWrittenWithoutOne_data();
    void aFileSystemWithoutLocksIsWrittenWithoutOne();
    void anotherUserWritesTheStore_data();
    void anotherUserWritesTheStore();
    void usersShareTheStore_data();
    void usersShareTheStore();
    void anImmutableLockFileIsRefusedForItsReason_data();
    void anImmutableLockFileIsRefusedForItsReason();
    void theFileAtTheNameIsLocked();
    void aHardLinkMadeBeforeTheLockIsNeverWritten();
    void aForkedChildKeepsNoLock();
    void aLockWithLockingOffLeavesTheHeldOne();
};

void TestStoreLock::lockStates_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("message"); // of the refused save; PID the holder's process, HOST this one
    QTest::addColumn<QString>("note");    // of the opening; the same

    const QString busy = "另一个程序正在写入此文件库(主机 HOST,进程 PID)";
    QTest::newRow("empty") << "empty" << true << ""
                           << "";
    QTest::newRow("unreadable") << "unreadable" << true << ""
                                << "";
    QTest::newRow("of a dead process") << "dead" << true << ""
                                       << "";
    QTest::newRow("of another machine, held by no one") << "foreign left" << true << ""
                                                        << "";
    QTest::newRow("of a live process")
        << "live" << false << "保存失败: " + busy << "打开时未检查文件库:" + busy + "。";
    QTest::newRow("of a live process after another, on FAT")
        << "live fat" << false << "保存失败: " + busy << "打开时未检查文件库:" + busy + "。";
    const QString elsewhere = "另一个程序正在写入此文件库(主机 pc-elsewhere,进程 4711)";
    QTest::newRow("of another machine, held")
        << "foreign held" << false << "保存失败: " + elsewhere << "打开时未检查文件库:" + elsewhere + "。";
    QTest::newRow("of a dead process, on a read-only medium")
        << "read-only" << false << "保存失败"
        << "文件库中有一次未完成的写入无法完成,暂时不能写入此文件库。";
    QTest::newRow("a folder") << "folder" << false << "保存失败: MYDB/SYS/.LOCK 不是锁文件,而是一个文件夹"
                              << "打开时未检查文件库:MYDB/SYS/.LOCK 不是锁文件,而是一个文件夹。";
    QTest::newRow("a link to a file outside")
        << "link" << false << "保存失败: MYDB/SYS/.LOCK 不是锁文件,而是一个链接"
        << "打开时未检查文件库:MYDB/SYS/.LOCK 不是锁文件,而是一个链接。";
    QTest::newRow("a dangling link")
        << "dangling" << false << "保存失败: MYDB/SYS/.LOCK 不是锁文件,而是一个目标不存在的链接"
        << "打开时未检查文件库:MYDB/SYS/.LOCK 不是锁文件,而是一个目标不存在的链接。";
    QTest::newRow("a FIFO") << "fifo" << false << "保存失败: MYDB/SYS/.LOCK 不是锁文件,而是一个特殊文件"
                            << "打开时未检查文件库:MYDB/SYS/.LOCK 不是锁文件,而是一个特殊文件。";
    QTest::newRow("a socket") << "socket" << false << "保存失败: MYDB/SYS/.LOCK 不是锁文件,而是一个特殊文件"
                              << "打开时未检查文件库:MYDB/SYS/.LOCK 不是锁文件,而是一个特殊文件。";
    const QString hardLink = "MYDB/SYS/.LOCK 不是本文件库自己的锁文件,而是另一个文件的硬链接:在没有程序使用"
                             "此文件库时删除 MYDB/SYS/.LOCK(它不存放数据),即可再写入";
    QTest::newRow("a hard link of a file outside")
        << "hard link outside" << false << "保存失败: " + hardLink << "打开时未检查文件库:" + hardLink + "。";
    QTest::newRow("a hard link of the store's master list")
        << "hard link master" << false << "保存失败: " + hardLink << "打开时未检查文件库:" + hardLink + "。";
    QTest::newRow("behind a linked MYDB/SYS") << "linked" << false << "保存失败: 文件夹 MYDB/SYS 是一个链接"
                                              << "打开时未检查文件库:文件夹 MYDB/SYS 是一个链接。";
}

// The opening, then a save, each on the state freshly laid: a lock file no
// process holds is taken at once, whatever it holds, and then names this
// program; a held one is waited for and named by its lines; anything else is
// refused at once with its cause. Nothing outside the store changes (a file
// a hard link at the lock's name leads to neither in its bytes nor in its
// time stamps), and nothing of the lock is made but its file.
void TestStoreLock::lockStates()
{
    QFETCH(QString, state);
    QFETCH(bool, taken);
    QFETCH(QString, message);
    QFETCH(QString, note);
    QTemporaryDir dir(scratchTemplate());
    SmallFileSystem medium;
    if (state == "read-only" && !medium.isMounted())
        QSKIP("a tmpfs cannot be mounted here");
    std::unique_ptr<FatFileSystem> card;
    if (state == "live fat") {
        card.reset(new FatFileSystem);
        QVERIFY2(card->isMounted(), qPrintable("no FAT file system: " + card->error()));
    }
    const QString top = (state == "read-only" ? medium.path() : card ? card->path() : dir.path()) + "/";
    FixtureStore store(top + "store");
    store.createSkeleton();
    if (state == "hard link master")
        addSettingsFile(store, "listed", 3);
    const QString parent = store.parent();
    const QString lock = parent + "MYDB/SYS/.LOCK";
    const QString outside = top + "outside/";
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(writeFixtureFile(outside + "canary", "outside"));
    LockHolder holder;
    if (state == "live fat")
        QVERIFY(StoreLock(parent).held()); // its lines stand in the file before the holder's
    if (state.startsWith("live") || state == "foreign held")
        QVERIFY(holder.start(parent));
    if (state == "read-only")
        crashInADelete(store);
    if (state == "linked") {
        // The store's SYS folder elsewhere, with an old lock of another machine beside it.
        QVERIFY(QDir().rename(parent + "MYDB/SYS", outside + "SYS"));
        QVERIFY(QFile::link(outside + "SYS", parent + "MYDB/SYS"));
        QVERIFY(writeFixtureFile(outside + "SYS/.LOCK", lockLines(4711, "pc-elsewhere")));
    }
    const qint64 deadHolder = deadPid();
    const QString linked =
        state == "hard link master" ? store.path(FixtureStore::masterList(0)) : outside + "canary";
    int socket = -1;
    const auto closeSocket = qScopeGuard([&] {
        if (socket >= 0)
            ::close(socket);
    });
    auto lay = [&] {
        if (state == "empty")
            return writeFixtureFile(lock, QByteArray());
        if (state == "unreadable")
            return writeFixtureFile(lock, "\x01\xff\n");
        if (state == "dead")
            return writeFixtureFile(lock, lockLines(deadHolder));
        if (state == "foreign left" || state == "foreign held")
            return writeFixtureFile(lock, lockLines(4711, "pc-elsewhere"));
        if (state.startsWith("hard link"))
            return ::link(QFile::encodeName(linked).constData(), QFile::encodeName(lock).constData()) == 0;
        if (state == "folder")
            return QDir().mkpath(lock);
        if (state == "link")
            return QFile::link(outside + "canary", lock);
        if (state == "dangling")
            return QFile::link(outside + "none", lock);
        if (state == "fifo")
            return ::mkfifo(QFile::encodeName(lock).constData(), 0644) == 0;
        if (state == "socket")
            return (socket = boundSocket(lock)) >= 0;
        return true;
    };
    QVERIFY(lay());
    const FileMark linkedBefore = markOf(linked); // the link made: its ctime stands from here on
    if (state == "read-only") {
        QVERIFY(QFile::exists(lock) && QFile::exists(journalPath(parent)));
        QVERIFY(medium.setReadOnly(true));
    }
    const QMap<QString, QByteArray> outsideBefore = folderTree(outside);
    const QMap<QString, QByteArray> storeBefore = folderTree(parent);
    for (QString *text : {&message, &note})
        text->replace("PID", QString::number(holder.pid)).replace("HOST", QSysInfo::machineHostName());

    QElapsedTimer opening;
    opening.start();
    const StoreOpening opened = openStore(parent);
    QVERIFY2(opening.elapsed() < kAtOnceMs, qPrintable(QString::number(opening.elapsed()) + " ms"));
    QCOMPARE(storeOpeningNote(opened), note);
    QCOMPARE(folderTree(outside), outsideBefore);
    QVERIFY(markOf(linked) == linkedBefore);
    if (!taken)
        QCOMPARE(folderTree(parent), storeBefore);

    if (taken) {
        QFile::remove(lock);
        QVERIFY(lay());
    }
    const Save save = timedSave(parent);
    QCOMPARE(save.done, int(taken));
    QCOMPARE(save.message, message);
    QCOMPARE(folderTree(outside), outsideBefore);
    QVERIFY(markOf(linked) == linkedBefore);
    if (!taken) {
        QCOMPARE(folderTree(parent), storeBefore);
        // A held lock is waited for; nothing else is.
        QVERIFY2(holder.pid > 0 ? save.ms >= kStoreLockWaitMs - 100 : save.ms < kAtOnceMs,
                 qPrintable(QString::number(save.ms) + " ms"));
        return;
    }
    QVERIFY2(save.ms < kAtOnceMs, qPrintable(QString::number(save.ms) + " ms"));
    // The file stays, naming its last holder.
    QCOMPARE(lockNames(parent), QStringList{".LOCK"});
    QCOMPARE(readFixtureFile(lock), lockLines(QCoreApplication::applicationPid()));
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
    const TwoStores stores;
    const FixtureStore &source = stores.source, &target = stores.target;
    const FILE_INFO copied = stores.copied;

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
    QCOMPARE(lockNames(target.parent()), QStringList{".LOCK"});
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
    QCOMPARE(withStoreRefusal(QStringLiteral("删除失败"), why), QString("删除失败"));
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
// folder, and writes nothing, neither in the store nor where the link leads
// (the lock's file, which stays, was made by an earlier write).
void TestStoreLock::aLinkedFolderIsNamed()
{
    QFETCH(QString, folder);
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path() + "/store");
    store.createSkeleton();
    QVERIFY(StoreLock(store.parent()).held());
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
        QVERIFY(lockedElsewhere(store.parent() + "MYDB/SYS/.LOCK"));
    }
    QVERIFY(!lockedElsewhere(store.parent() + "MYDB/SYS/.LOCK"));
    QCOMPARE(lockNames(store.parent()), QStringList{".LOCK"});
}

// An opening's cleanup takes a staged lock an older program left (it made
// its lock under a staged name first) as any staged file; the lock's file
// is no staged file and stays as it is.
void TestStoreLock::anOlderProgramsStagedLockIsCleanedTheLockStays()
{
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path());
    store.createSkeleton();
    const QString sys = store.path("MYDB/SYS/");
    QVERIFY(StoreLock(store.parent()).held());
    const QByteArray lines = readFixtureFile(sys + ".LOCK");
    QVERIFY(writeFixtureFile(sys + ".LOCK.0badc0de.tmp", lockLines(deadPid())));
    QCOMPARE(openStore(store.parent()).staleRemoved, 1);
    QCOMPARE(lockNames(store.parent()), QStringList{".LOCK"});
    QCOMPARE(readFixtureFile(sys + ".LOCK"), lines);
    QCOMPARE(storeFaults(store.parent()), QStringList());
}

void TestStoreLock::aFileSystemWithoutLocksIsWrittenWithoutOne_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("no locks (ENOLCK)") << ENOLCK;
    QTest::newRow("no record locks (EINVAL)") << EINVAL;
    QTest::newRow("locks not supported (EOPNOTSUPP)") << EOPNOTSUPP;
}

// Where the lock call says the file system gives no lock, the store is
// written without one, as a program that takes no locks writes it: the
// opening says so in its note, each write's result and a copy's summary.
// The opening settles nothing of what a crash left (it cannot tell it from
// another program's commit half-way); the next write does.
void TestStoreLock::aFileSystemWithoutLocksIsWrittenWithoutOne()
{
    QFETCH(int, error);
    TwoStores stores;
    FixtureStore &source = stores.source, &target = stores.target;
    const FILE_INFO copied = stores.copied;
    const FILE_INFO cut = crashInADelete(target);
    const QMap<QString, QByteArray> crashed = rawStoreFiles(target.parent());
    QVERIFY(QFile::exists(journalPath(target.parent())));
    StoreLock::failLockCallsWith(error);
    const auto back = qScopeGuard([] { StoreLock::failLockCallsWith(0); });

    const StoreOpening opened = openStore(target.parent());
    QCOMPARE(storeOpeningNote(opened), QString("此文件库所在的文件系统不提供文件锁:本程序不加锁写入此文件库,"
                                               "不能防止另一个程序同时写入。"));
    QCOMPARE(int(opened.journal), int(JournalState::None));
    QCOMPARE(rawStoreFiles(target.parent()), crashed);
    StoreRefusal why;
    QElapsedTimer saving;
    saving.start();
    QCOMPARE(saveSettings(target.parent(), "next", &why), 1);
    QVERIFY2(saving.elapsed() < kAtOnceMs, qPrintable(QString::number(saving.elapsed()) + " ms"));
    QVERIFY(!why.refused() && why.unlocked);
    QVERIFY(!QFile::exists(journalPath(target.parent())));
    QCOMPARE(FixtureStore::parse(target.readRecord(FixtureStore::masterList(0), cut.masterSlot)).deleted,
             true);
    const TransferReport report = transferEntries(source.parent(), target.parent(), {copied});
    QCOMPARE(report.copied.size(), 1);
    QVERIFY2(report.summary().contains("\n目标文件库所在的文件系统不提供文件锁,已不加锁写入。\n"),
             qPrintable(report.summary()));
    QCOMPARE(storeFaults(target.parent()), QStringList());

    // With locks again nothing of that stays.
    StoreLock::failLockCallsWith(0);
    QCOMPARE(storeOpeningNote(openStore(target.parent())), QString());
    QCOMPARE(saveSettings(target.parent(), "again", &why), 1);
    QVERIFY(!why.unlocked);
}

void TestStoreLock::anotherUserWritesTheStore_data()
{
    QTest::addColumn<int>("folders");   // the store's folders' mode
    QTest::addColumn<bool>("narrowed"); // the lock's file made 0644 by its owner
    QTest::addColumn<QString>("message");
    QTest::newRow("the lock's file as the first user made it") << 0777 << false << "";
    QTest::newRow("a lock's file the second user may not write")
        << 0777 << true
        << "保存失败: 本用户不能写入锁文件 MYDB/SYS/.LOCK(属于用户 root):请该用户允许写入,"
           "或在没有程序使用此文件库时删除此文件";
    // Neither the folders nor the file: as any write into a read-only folder.
    QTest::newRow("folders the second user may not write") << 0755 << false << "保存失败";
}

// A store whose folders every user may write, made and opened by one user
// under the usual umask (022), is saved by a second user: the lock's file
// was made with its folder's bits, so the save goes through. One its owner
// narrowed refuses the save, naming the file, its owner and what to do.
void TestStoreLock::anotherUserWritesTheStore()
{
    QFETCH(int, folders);
    QFETCH(bool, narrowed);
    QFETCH(QString, message);
    if (::geteuid() != 0)
        QSKIP("a second user's save needs root to change to that user");
    constexpr uid_t kOther = 65534;
    QTemporaryDir dir(scratchTemplate());
    const mode_t mask = ::umask(022);
    const auto back = qScopeGuard([&] { ::umask(mask); });
    FixtureStore store(dir.path() + "/store");
    store.createSkeleton();
    QVERIFY(setFolders(foldersOf(dir.path()), mode_t(folders)));
    const QString lock = store.path("MYDB/SYS/.LOCK");
    QVERIFY(!openStore(store.parent()).lock.refused());
    if (narrowed)
        QVERIFY(::chmod(QFile::encodeName(lock).constData(), 0644) == 0);
    else if (folders == 0777)
        QCOMPARE(QFileInfo(lock).permissions() & 0x7777,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                     QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);

    const AsUser other = asUser({kOther, kOther, {}}, [&] { return timedSave(store.parent()); });
    QCOMPARE(other.exit, 0);
    QCOMPARE(other.save.done, int(message.isEmpty()));
    QCOMPARE(other.save.message, message);
    QCOMPARE(storeFaults(store.parent()), QStringList());
}

void TestStoreLock::usersShareTheStore_data()
{
    QTest::addColumn<QString>("folders"); // at first: "the group's" (root's, 0770) or "A's" (0755)
    // In turn: "A saves", "B opens"..., or the folders changed: "folders 0777", "folders the group's 0770".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("withoutLocks"); // a file system without record locks: none is held
    const QStringList inTurn{"A saves", "B saves", "A saves", "B saves", "A saves", "B saves"};
    QTest::newRow("two members of a group, folders 0770 of the group") << "the group's" << inTurn << false;
    QTest::newRow("two members of a group, on a file system without record locks")
        << "the group's" << inTurn << true;
    QTest::newRow("a lock's file made 0644 before the folders were opened to all")
        << "A's" << QStringList{"A opens", "folders 0777", "A opens", "B saves", "A saves"} << false;
    QTest::newRow("a lock's file made in its owner's group before the folders were given to a group")
        << "A's" << QStringList{"A opens", "folders the group's 0770", "A opens", "B saves", "A saves"}
        << false;
}

// Users A and B (each its own primary group, both in one supplementary group
// no file of the system has) under the usual umask (022): every one of their
// saves and openings goes through. The lock's file is made in its folder's
// group, folders without the setgid bit included, and its owner's opening
// gives a file made before the folders were shared the folder's group and
// bits again. Without record locks no lock is held, and the file made is
// in its folder's group all the same.
void TestStoreLock::usersShareTheStore()
{
    QFETCH(QString, folders);
    QFETCH(QStringList, steps);
    QFETCH(bool, withoutLocks);
    if (::geteuid() != 0)
        QSKIP("other users' saves need root to change to them");
    const gid_t group = unusedGroup();
    if (group == 0)
        QSKIP("every group id from 50001 to 60999 is used here");
    const User a{65534, 65534, {group}}, b{65533, 65533, {group}};
    QTemporaryDir dir(scratchTemplate());
    const mode_t mask = ::umask(022);
    const auto back = qScopeGuard([&] { ::umask(mask); });
    FixtureStore store(dir.path() + "/store");
    store.createSkeleton();
    const QStringList paths = foldersOf(dir.path());
    QVERIFY(folders == "the group's" ? setFolders(paths, 0770, 0, group)
                                     : setFolders(paths, 0755, a.uid, a.gid));
    for (const QString &step : steps) {
        if (step.startsWith("folders")) {
            QVERIFY(step == "folders 0777" ? setFolders(paths, 0777) : setFolders(paths, 0770, a.uid, group));
            continue;
        }
        const bool saves = step.endsWith("saves");
        const AsUser user = asUser(step.startsWith('A') ? a : b, [&] {
            if (withoutLocks)
                StoreLock::failLockCallsWith(ENOLCK); // in the child alone
            return saves ? timedSave(store.parent()) : opening(store.parent());
        });
        if (user.exit == 2)
            QSKIP("this process cannot change to users 65534 and 65533");
        QCOMPARE(user.exit, 0);
        QVERIFY2(user.save.done, qPrintable(step + ": " + user.save.message));
    }
    QCOMPARE(storeFaults(store.parent()), QStringList());
}

void TestStoreLock::anImmutableLockFileIsRefusedForItsReason_data()
{
    QTest::addColumn<QString>("writer"); // "root", "its owner" (another user id), "another user"
    QTest::newRow("root") << "root";
    QTest::newRow("the file's owner") << "its owner";
    // Its modes let every user write it: nothing its owner could allow.
    QTest::newRow("another user, of a file all may write") << "another user";
}

// A lock's file that no one may open for writing (an immutable file) refuses
// every write with the system's reason, as the lock's file that cannot be
// made does, not as a file its owner may open up. The file's owner
// (root, or another user) made it, in folders its writer may write.
void TestStoreLock::anImmutableLockFileIsRefusedForItsReason()
{
    QFETCH(QString, writer);
    if (::geteuid() != 0)
        QSKIP("an immutable file needs root");
    // The first folder whose file system keeps the attribute.
    std::unique_ptr<QTemporaryDir> dir;
    QStringList tried;
    for (const QString &place : {scratchTemplate(), QDir::tempPath() + "/tarn-store-XXXXXX",
                                 QDir::currentPath() + "/tarn-store-XXXXXX"}) {
        dir.reset(new QTemporaryDir(place));
        const QString probe = dir->filePath("probe");
        if (writeFixtureFile(probe, QByteArray()) && setImmutable(probe, true) && setImmutable(probe, false))
            break;
        tried << QFileInfo(place).absolutePath();
        dir.reset();
    }
    if (!dir)
        QSKIP(qPrintable("no immutable files in " + tried.join(", ")));
    const User user{65534, 65534, {}};
    const bool owned = writer == "its owner";
    FixtureStore store(dir->path() + "/store");
    store.createSkeleton();
    const QString lock = store.path("MYDB/SYS/.LOCK");
    QVERIFY(owned ? setFolders(foldersOf(dir->path()), 0755, user.uid, user.gid)
                  : setFolders(foldersOf(dir->path()), writer == "root" ? 0755 : 0777));
    const auto opened = [&] { return opening(store.parent()); };
    const auto saved = [&] {
        Save save = timedSave(store.parent());
        // What stands in a copy's summary: the system's reason.
        const StoreLock lock(store.parent());
        save.message +=
            '\n' + storeRefusalText(lock.refusal()) + '\n' + QString::number(lock.refusal().error);
        return save;
    };
    const auto asOwner = [&](const std::function<Save()> &work) {
        return owned ? asUser(user, work) : AsUser{0, work()};
    };
    const auto asWriter = [&](const std::function<Save()> &work) {
        return writer == "root" ? AsUser{0, work()} : asUser(user, work);
    };
    const AsUser made = asOwner(opened);
    QCOMPARE(made.exit, 0);
    QVERIFY(made.save.done);
    QVERIFY(setImmutable(lock, true));
    const auto mutableAgain = qScopeGuard([&] { setImmutable(lock, false); });
    const QMap<QString, QByteArray> before = folderTree(dir->path() + "/");

    const AsUser refused = asWriter(saved);
    QCOMPARE(refused.exit, 0);
    QCOMPARE(refused.save.done, 0);
    const QString reason = "无法写入锁文件 MYDB/SYS/.LOCK:" + qt_error_string(EPERM);
    QCOMPARE(refused.save.message, QString("保存失败: %1\n%1\n%2").arg(reason).arg(EPERM));
    QCOMPARE(folderTree(dir->path() + "/"), before);
    const AsUser reopened = asWriter(opened);
    QCOMPARE(reopened.exit, 0);
    QCOMPARE(reopened.save.message, "打开时未检查文件库:" + reason + "。");
    QVERIFY(setImmutable(lock, false));
    QCOMPARE(asWriter(saved).save.done, 1);
}

// Once the lock is held its name is looked at again: a file put at the name
// between the open and the lock (another program's rename) is the one the
// writer then locks, not the one it opened, which no name leads to.
void TestStoreLock::theFileAtTheNameIsLocked()
{
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path());
    store.createSkeleton();
    const QString lock = store.path("MYDB/SYS/.LOCK");
    QVERIFY(StoreLock(store.parent()).held());
    const QString other = store.path("MYDB/SYS/other");
    QVERIFY(writeFixtureFile(other, QByteArray()));
    const ino_t put = inodeOf(other);
    g_replacing = {other, lock};
    StoreLock::setHook(replaceAtLooked);
    const auto back = qScopeGuard([] { StoreLock::setHook(nullptr); });
    {
        const StoreLock held(store.parent());
        QVERIFY(held.held());
        QVERIFY(g_replacing.from.isEmpty()); // the rename was made
        QCOMPARE(inodeOf(lock), put);
        QVERIFY(lockedElsewhere(lock));
        QCOMPARE(readFixtureFile(lock), lockLines(QCoreApplication::applicationPid()));
    }
    QVERIFY(!lockedElsewhere(lock));
}

// A second name given to the lock's file between its open and the lock (a
// hard link made from outside the store) is found once the lock is held: the
// lock is let go, refused as a hard link, and nothing is written to the file.
void TestStoreLock::aHardLinkMadeBeforeTheLockIsNeverWritten()
{
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path() + "/store");
    store.createSkeleton();
    const QString lock = store.path("MYDB/SYS/.LOCK");
    QVERIFY(writeFixtureFile(lock, lockLines(deadPid())));
    const QString outside = dir.path() + "/outside";
    g_replacing = {lock, outside, true};
    StoreLock::setHook(replaceAtLooked);
    const auto back = qScopeGuard([] { StoreLock::setHook(nullptr); });
    const FileMark before = markOf(lock);
    const StoreLock refused(store.parent());
    QVERIFY(g_replacing.from.isEmpty()); // the link was made
    QVERIFY(!refused.held());
    QCOMPARE(int(refused.refusal().cause), int(StoreRefusal::Cause::NotALock));
    QCOMPARE(int(refused.refusal().shape), int(StoreRefusal::Shape::HardLink));
    QCOMPARE(refused.refusal().path, QString("MYDB/SYS/.LOCK"));
    FileMark after = markOf(outside);
    after.st.st_ctim = before.st.st_ctim; // the link's own change
    QVERIFY(after == before);
    QVERIFY(!lockedElsewhere(outside));
}

// A child forked while the lock is held (as a plain fork does, keeping
// copies of every descriptor) keeps nothing of it once the holder lets go:
// another program takes the lock at once.
void TestStoreLock::aForkedChildKeepsNoLock()
{
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path());
    store.createSkeleton();
    int wait[2];
    QVERIFY(::pipe(wait) == 0);
    pid_t child = -1;
    const auto reap = qScopeGuard([&] {
        ::close(wait[1]);
        if (child > 0)
            waitpid(child, nullptr, 0);
    });
    {
        const StoreLock held(store.parent());
        QVERIFY(held.held());
        child = fork();
        if (child == 0) {
            ::close(wait[1]);
            char c = 0;
            ::_exit(::read(wait[0], &c, 1) >= 0 ? 0 : 1); // until the test is done
        }
        ::close(wait[0]);
        QVERIFY(child > 0);
    }
    QElapsedTimer taking;
    taking.start();
    LockHolder other;
    QVERIFY(other.start(store.parent()));
    QVERIFY2(taking.elapsed() < kAtOnceMs, qPrintable(QString::number(taking.elapsed()) + " ms"));
    QVERIFY(other.end(false));
}

// A lock taken while locking is off (the benchmark's reference) meets no
// lock of this process: when it goes, the store's lock held before it stays.
void TestStoreLock::aLockWithLockingOffLeavesTheHeldOne()
{
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path());
    store.createSkeleton();
    const QString lock = store.path("MYDB/SYS/.LOCK");
    const StoreLock held(store.parent());
    QVERIFY(held.held());
    StoreLock::setLocking(false);
    const auto back = qScopeGuard([] { StoreLock::setLocking(true); });
    QVERIFY(StoreLock(store.parent()).held());
    StoreLock::setLocking(true);
    QVERIFY(lockedElsewhere(lock));
    QVERIFY(StoreLock(store.parent()).held()); // nested in the one held
    QVERIFY(lockedElsewhere(lock));
}

QTEST_GUILESS_MAIN(TestStoreLock)
#include "tst_storelock.moc"
