// Writer processes racing for one store's lock. Two, three and six writers
// save and delete in loops, and open the store now and then (its cleanup of
// staged files), on the temporary folder and on a FAT file system, while
// the lock's holder is killed (SIGKILL) at random moments and another
// writer started in its place. Each writer proves the lock's exclusion
// itself: holding the lock, it makes a marker with O_EXCL naming itself, and
// finds any marker there of a holder still running. Two interleavings are
// laid step by step through the lock's test hook, each after a holder was
// killed holding the lock: a writer that has opened the lock's file when
// another takes the lock first, and a writer that has opened it when an
// opening takes the lock and cleans staged files. The one that opened it
// waits for the lock and then writes. Afterwards: no overlap, every save
// that said it succeeded is in the store under its own number, and the
// store is consistent after the program's own opening.
//
// The writers are this test program run again ("--writer ..."). The number
// of kills a row makes is fixed; TARN_LOCKRACE_KILLS asks for more.

#include "store/fileinfo.h"
#include "store/storelock.h"
#include "store/storeopen.h"
#include "store/storing.h"
#include "tests/support/bytewriter.h"
#include "tests/support/fatfilesystem.h"
#include "tests/support/storecheck.h"
#include "tests/support/storefixture.h"
#include "tests/support/storewrites.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKills = 30;
constexpr int kEventMs = 5000; // far beyond the lock's wait

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

bool appendLine(const QString &path, const QByteArray &line)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const QByteArray whole = line + '\n';
    const bool ok = fd >= 0 && ::write(fd, whole.constData(), size_t(whole.size())) == whole.size();
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// A process as the marker names it: its id and start time, so that an id
// used again is no holder.
QByteArray processMark(pid_t pid)
{
    const QByteArray stat = readFixtureFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? QByteArray::number(pid) + ' ' + fields.at(19) : QByteArray();
}

// Whether the process a marker names still runs: not ended, not a zombie,
// and not on its way out (PF_EXITING is set before the kernel closes its
// files, and with them drops its lock).
bool running(const QByteArray &mark)
{
    const pid_t pid = pid_t(mark.split(' ').value(0).toInt());
    if (pid <= 0 || processMark(pid) != mark)
        return false;
    const QByteArray stat = readFixtureFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    constexpr unsigned kExiting = 0x4;
    return fields.size() > 6 && fields.at(0) != "Z" && fields.at(0) != "X" &&
           (fields.at(6).toUInt() & kExiting) == 0;
}

// --- the writer process ---

struct WriterState
{
    QString control;         // the race's folder: marker, overlaps, logs, stop
    QSet<QByteArray> pauses; // steps to stop at, once each
    bool marked = false;
};

WriterState &writer()
{
    static WriterState w;
    return w;
}

void say(const QByteArray &event)
{
    const QByteArray line = event + '\n';
    if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
        ::_exit(3);
}

// Holding the lock: the marker names this process, unless a holder still running has one.
void enter()
{
    WriterState &w = writer();
    const QString marker = w.control + QStringLiteral("/inside");
    const QByteArray self = processMark(::getpid());
    for (;;) {
        const int fd =
            ::open(QFile::encodeName(marker).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            w.marked = ::write(fd, self.constData(), size_t(self.size())) == self.size();
            ::close(fd);
            return;
        }
        const QByteArray other = readFixtureFile(marker);
        if (running(other)) {
            appendLine(w.control + QStringLiteral("/overlaps"), self + " entered while " + other + " held");
            return;
        }
        ::unlink(QFile::encodeName(marker).constData()); // a killed holder's
    }
}

void leave()
{
    WriterState &w = writer();
    if (w.marked)
        ::unlink(QFile::encodeName(w.control + QStringLiteral("/inside")).constData());
    w.marked = false;
}

void hook(const char *step)
{
    WriterState &w = writer();
    if (qstrcmp(step, "held") == 0)
        enter();
    // A pause at a step that holds the lock holds it, marked.
    if (w.pauses.remove(QByteArray(step))) {
        say(QByteArray("paused ") + step);
        char go = 0;
        if (::read(STDIN_FILENO, &go, 1) != 1)
            ::_exit(4);
    }
    if (qstrcmp(step, "releasing") == 0)
        leave();
}

// "--writer PARENT CONTROL ID MODE [STEP...]": MODE loop saves and deletes
// until CONTROL/stop exists, logging to CONTROL/log-ID; save and open make
// one save or one opening and say how it went. Each STEP named pauses the
// writer once, at its first time, until a byte comes on its input.
int writerMain(const QStringList &args)
{
    const QString parent = args.value(2), mode = args.value(5);
    const QByteArray id = args.value(4).toLatin1();
    WriterState &w = writer();
    w.control = args.value(3);
    for (const QString &step : args.mid(6))
        w.pauses.insert(step.toLatin1());
    StoreLock::setHook(hook);
    if (mode == QLatin1String("save")) {
        StoreRefusal why;
        say(saveSettings(parent, ("w" + id).constData(), &why) ? "done saved" : "done refused");
        return 0;
    }
    if (mode == QLatin1String("open")) {
        openStore(parent);
        say("done opened");
        return 0;
    }
    const QString log = w.control + QStringLiteral("/log-") + QString::fromLatin1(id);
    const QByteArray bytes = patternBytes(232, id.toInt());
    QList<FILE_INFO> mine;
    for (int round = 0; !QFile::exists(w.control + QStringLiteral("/stop")); ++round) {
        if (round % 5 == 4)
            openStore(parent);
        FILE_INFO e = settingsEntry(("w" + id + "r" + QByteArray::number(round)).constData());
        Block block{uint32_t(bytes.size()), const_cast<char *>(bytes.constData())};
        BlockList list{&e, kFileInfoSize, &block, 1};
        if (storeNewFile(parent, &list)) {
            mine << e;
            appendLine(log, "saved " + QByteArray(e.name) + ' ' + QByteArray(e.storePath));
        }
        if (round % 3 == 2 && !mine.isEmpty()) {
            FILE_INFO gone = mine.takeFirst();
            appendLine(log, "deleting " + QByteArray(gone.name));
            deleteStoreFile(parent, &gone);
        }
    }
    return 0;
}

// --- the race ---

// A writer process and the pipes it is driven through.
struct Writer
{
    QString name; // of the entry a save stores
    pid_t pid = -1;
    int events = -1; // its output
    int go = -1;     // its input

    bool start(const QStringList &args)
    {
        int out[2], in[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(in, O_CLOEXEC) != 0)
            return false;
        const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
        QList<QByteArray> bytes{program, "--writer"};
        for (const QString &a : args)
            bytes << QFile::encodeName(a);
        std::vector<char *> argv;
        for (QByteArray &b : bytes)
            argv.push_back(b.data());
        argv.push_back(nullptr);
        pid = fork();
        if (pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(in[0], STDIN_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(in[0]);
        events = out[0];
        go = in[1];
        return pid > 0;
    }
    // Its next event line; empty when none came in time.
    QByteArray next(int ms = kEventMs)
    {
        QByteArray line;
        QElapsedTimer t;
        t.start();
        char c = 0;
        while (t.elapsed() < ms) {
            pollfd p{events, POLLIN, 0};
            if (::poll(&p, 1, int(ms - t.elapsed())) <= 0)
                break;
            if (::read(events, &c, 1) != 1)
                break;
            if (c == '\n')
                return line;
            line += c;
        }
        return line;
    }
    bool resume() { return ::write(go, "g", 1) == 1; }
    void kill() { ::kill(pid, SIGKILL); }
    // Reaps it, killing it when it does not end within `ms`.
    bool reap(int ms = kEventMs)
    {
        QElapsedTimer t;
        t.start();
        int status = 0;
        pid_t done = 0;
        while ((done = waitpid(pid, &status, WNOHANG)) == 0 && t.elapsed() < ms)
            QThread::msleep(5);
        if (done == 0) {
            ::kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        ::close(events);
        ::close(go);
        pid = -1;
        return done == 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0) || WIFSIGNALED(status);
    }
};

struct Race
{
    QString parent, control;
    std::deque<Writer> writers; // stays where it is as more start
    int started = 0;

    Writer &start(const QString &mode, const QStringList &pauses = {})
    {
        Writer w;
        w.name = QStringLiteral("w%1").arg(++started);
        w.start(QStringList{parent, control, QString::number(started), mode} + pauses);
        writers.push_back(w);
        return writers.back();
    }
    ~Race()
    {
        for (Writer &w : writers)
            if (w.pid > 0) {
                w.kill();
                w.reap();
            }
    }
};

} // namespace

class TestLockRaces : public QObject
{
    Q_OBJECT
private slots:
    void oneHolderAtAnyMoment_data();
    void oneHolderAtAnyMoment();
};

void TestLockRaces::oneHolderAtAnyMoment_data()
{
    QTest::addColumn<QString>("race");
    QTest::addColumn<bool>("fat");
    QTest::addColumn<int>("writers");
    for (bool fat : {false, true})
        for (int writers : {2, 3, 6})
            QTest::newRow(qPrintable(QStringLiteral("%1 writers, holders killed, %2")
                                         .arg(writers)
                                         .arg(fat ? "FAT" : "temporary folder")))
                << "kills" << fat << writers;
    QTest::newRow("a writer that opened the lock's file waits while another writes")
        << "opened first" << false << 2;
    QTest::newRow("a writer that opened the lock's file waits while an opening cleans")
        << "cleanup" << false << 2;
}

void TestLockRaces::oneHolderAtAnyMoment()
{
    QFETCH(QString, race);
    QFETCH(bool, fat);
    QFETCH(int, writers);
    QTemporaryDir dir;
    std::unique_ptr<FatFileSystem> card;
    if (fat) {
        card.reset(new FatFileSystem);
        QVERIFY2(card->isMounted(), qPrintable("no FAT file system: " + card->error()));
    }
    FixtureStore store((fat ? card->path() : dir.path()) + "/store");
    store.createSkeleton();
    Race r;
    r.parent = store.parent();
    r.control = dir.path() + "/control";
    QVERIFY(QDir().mkpath(r.control));
    QStringList saved;

    if (race == "kills") {
        for (int n = 0; n < writers; ++n)
            r.start("loop");
        QRandomGenerator random(20240917);
        const int kills = fromEnvironment("TARN_LOCKRACE_KILLS", kKills);
        QElapsedTimer running;
        running.start();
        for (int killed = 0; killed < kills && running.elapsed() < 60000 * qMax(1, kills / kKills);) {
            QThread::usleep(random.bounded(20000, 100000));
            const pid_t holder = pid_t(readFixtureFile(r.control + "/inside").split(' ').value(0).toInt());
            for (Writer &w : r.writers)
                if (w.pid == holder && holder > 0) {
                    QThread::usleep(random.bounded(3000)); // anywhere in its hold
                    w.kill();
                    w.reap();
                    w = Writer();
                    ++killed;
                    r.start("loop");
                    break;
                }
        }
        QVERIFY(writeFixtureFile(r.control + "/stop", ""));
        for (Writer &w : r.writers)
            if (w.pid > 0)
                QVERIFY(w.reap(20000));
    } else {
        // A holder killed while it holds the lock; the next two meet as the row says.
        Writer &dead = r.start("save", {"held"});
        QCOMPARE(dead.next(), QByteArray("paused held"));
        dead.kill();
        QVERIFY(dead.reap());
        // T has opened the lock's file and is about to ask for the lock; H takes it first.
        Writer &t = r.start("save", {"looked"});
        QCOMPARE(t.next(), QByteArray("paused looked"));
        Writer &h =
            race == "opened first" ? r.start("save", {"held"}) : r.start("open", {"held", "releasing"});
        QCOMPARE(h.next(), QByteArray("paused held"));
        QVERIFY(t.resume());
        QCOMPARE(t.next(300), QByteArray()); // it waits for the lock
        QVERIFY(h.resume());
        if (race == "cleanup") {
            // The opening has cleaned the staged files and holds on before it lets go.
            QCOMPARE(h.next(), QByteArray("paused releasing"));
            QCOMPARE(t.next(300), QByteArray());
            QVERIFY(h.resume());
        }
        QCOMPARE(h.next(), QByteArray(race == "cleanup" ? "done opened" : "done saved"));
        if (race != "cleanup")
            saved << h.name;
        QCOMPARE(t.next(), QByteArray("done saved"));
        saved << t.name;
        for (Writer &w : r.writers)
            if (w.pid > 0)
                QVERIFY(w.reap());
    }

    const QByteArray overlaps = readFixtureFile(r.control + "/overlaps");
    QVERIFY2(overlaps.isEmpty(), overlaps.constData());

    // Every save that said it succeeded is in the store under its own number.
    QMap<QString, QString> logged; // name -> store path
    QSet<QString> deleting;
    for (const QString &log : QDir(r.control).entryList({"log-*"}, QDir::Files))
        for (const QByteArray &line : readFixtureFile(r.control + '/' + log).split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.value(0) == "saved")
                logged.insert(QString::fromLatin1(words.value(1)), QString::fromLatin1(words.value(2)));
            if (words.value(0) == "deleting")
                deleting.insert(QString::fromLatin1(words.value(1)));
        }
    const StoreOpening opened = openStore(store.parent());
    QVERIFY(!opened.lock.refused());
    const QStringList faults = storeFaults(store.parent());
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " faults: " + faults.join("; ")));
    QMap<QString, QString> live;
    QSet<QString> paths;
    for (uint32_t file = 0; store.recordCount(FixtureStore::masterList(file)) > 0; ++file)
        for (int slot = 0; slot < store.recordCount(FixtureStore::masterList(file)); ++slot) {
            const FixtureEntry e =
                FixtureStore::parse(store.readRecord(FixtureStore::masterList(file), slot));
            if (e.deleted)
                continue;
            QVERIFY2(!paths.contains(e.storePath), qPrintable(e.storePath + " is listed twice"));
            paths.insert(e.storePath);
            live.insert(QString::fromLatin1(e.name), QString::fromLatin1(e.storePath));
        }
    QStringList lost;
    for (auto it = logged.cbegin(); it != logged.cend(); ++it)
        if (!deleting.contains(it.key()) && live.value(it.key()) != it.value())
            lost << it.key() + " (" + it.value() + ")";
    for (const QString &name : saved)
        if (!live.contains(name))
            lost << name;
    qInfo("%d saves logged, %d entries live", int(logged.size()), int(live.size()));
    QVERIFY2(lost.isEmpty(), qPrintable(QString::number(lost.size()) + " lost: " + lost.join(", ")));
    QVERIFY(race != "kills" || logged.size() > writers);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--writer") == 0)
        return writerMain(app.arguments());
    TestLockRaces test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lockraces.moc"
