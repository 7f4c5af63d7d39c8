// The store's writers on a disk that fails: a full file system, a file-size
// limit, files and folders that cannot be changed, and damaged counters.
// Every write either completes or leaves each file as it was.

#include "store/fileinfo.h"
#include "store/fileutil.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "store/storeopen.h"
#include "store/storing.h"
#include "tests/support/bytewriter.h"
#include "tests/support/immutable.h"
#include "tests/support/smallfilesystem.h"
#include "tests/support/storecheck.h"
#include "tests/support/storefixture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FILE_INFO asEntry(const FixtureEntry &f)
{
    FILE_INFO e;
    std::memcpy(&e, FixtureStore::record(f).constData(), sizeof e);
    return e;
}

FILE_INFO newEntry(int kind)
{
    FILE_INFO e;
    std::memset(&e, 0, sizeof e);
    e.kind = kind;
    setEntryText(e.name, sizeof e.name, "new");
    setEntryText(e.modified, sizeof e.modified, "2018-09-13 11:00:00");
    e.origin = 3;
    return e;
}

QString storePathOf(const FILE_INFO &e)
{
    return QString::fromLatin1(e.storePath, int(strnlen(e.storePath, sizeof e.storePath)));
}

QStringList listsOf(const FixtureEntry &f)
{
    return {FixtureStore::masterList(f.masterFile), FixtureStore::typeList(f.kind, f.typeFolder),
            FixtureStore::dateList(f.storedAt), FixtureStore::typeDateList(f.kind, f.storedAt)};
}

QVector<int> slotsOf(const FixtureEntry &f)
{
    return {f.masterSlot, f.typeSlot, f.dateSlot, f.typeDateSlot};
}

// Every file under a folder (hidden ones too, so a left-over temporary file
// shows) with its content, but a store's lock file.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (isLockFileOfAStore(f.fileName()))
            continue;
        files.insert(f.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable"));
    }
    return files;
}

// The soft file-size limit of this process for one scope.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old;
};


} // namespace

class TestDiskFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void fullDiskChangesNothing();
    void wholeOrNothingUnderFileSizeLimit_data();
    void wholeOrNothingUnderFileSizeLimit();
    void copyAndUnzipUnderFileSizeLimit();
    void contentAppendUnderFileSizeLimit();
    void refusedChangeTouchesNoList_data();
    void refusedChangeTouchesNoList();
    void deleteNamesTheFilesItLeft();
    void listedNumberIsNotDrawnAgain();
    void damagedTypeCounterStaysBounded();
    void replacedFilesKeepTheirMode_data();
    void newStoreIsWholeOrAbsent_data();
    void newStoreIsWholeOrAbsent();
    void replacedFilesKeepTheirMode();

private:
    // An empty store, or one whose lists hold three entries of kind 7 before
    // a total setup (kind 2) with its 804-byte file.
    FixtureEntry fillStore(FixtureStore &store, bool withEntries);
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FixtureStore> m_store;
};

void TestDiskFaults::initTestCase()
{
    // A write past the limit then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestDiskFaults::init()
{
    m_dir.reset(new QTemporaryDir);
    m_store.reset(new FixtureStore(m_dir->path()));
    m_store->createSkeleton();
    setCounterState(CounterState::Unloaded);
}

FixtureEntry TestDiskFaults::fillStore(FixtureStore &store, bool withEntries)
{
    store.createSkeleton();
    if (!withEntries)
        return FixtureEntry();
    for (int i = 0; i < 3; ++i)
        store.addEntry(7, "2018-09-13 09:00:0" + QByteArray::number(i));
    const FixtureEntry target = store.addEntry(2, "2018-09-13 10:00:00");
    store.writeContent(target, patternBytes(804, 1));
    store.writeSibling(target, "000", patternBytes(100, 2));
    return target;
}

// On a full file system nothing is stored or overwritten, and the counter
// files keep their bytes; with room again the same calls succeed.
void TestDiskFaults::fullDiskChangesNothing()
{
    SmallFileSystem fs;
    if (!fs.isMounted())
        QSKIP("a tmpfs cannot be mounted here");
    FixtureStore store(fs.path());
    const FixtureEntry target = fillStore(store, true);
    QVERIFY(fs.fill());
    const auto before = snapshot(fs.path() + "/MYDB");

    QByteArray bytes = patternBytes(804, 7);
    Block block{804, bytes.data()};
    FILE_INFO e = newEntry(2);
    BlockList list{&e, kFileInfoSize, &block, 1};
    QCOMPARE(storeNewFile(store.parent(), &list), 0);
    QCOMPARE(snapshot(fs.path() + "/MYDB"), before);

    FILE_INFO old = asEntry(target);
    BlockList over{&old, kFileInfoSize, &block, 1};
    QCOMPARE(overwriteStoredFile(store.parent(), &over, nullptr, "2019-01-01 00:00:00"), 0);
    QCOMPARE(snapshot(fs.path() + "/MYDB"), before);

    fs.unfill();
    QCOMPARE(storeNewFile(store.parent(), &list), 1);
    QCOMPARE(store.readFile(storePathOf(e)), bytes);
    QCOMPARE(store.readFile("MYDB/SYS/TYPE.SYS").size(), 200);
    QCOMPARE(overwriteStoredFile(store.parent(), &over, nullptr, "2019-01-01 00:00:00"), 1);
    QCOMPARE(store.readFile(QString::fromLatin1(target.storePath)), bytes);
}

void TestDiskFaults::wholeOrNothingUnderFileSizeLimit_data()
{
    QTest::addColumn<QString>("operation");
    for (const char *op : {"store", "overwrite", "rewrite", "delete"})
        QTest::newRow(op) << QString(op);
}

// Steps the file-size limit across the sizes of the content (804 bytes), the
// new list files (468), the grown ones (1,872 and 2,340) and the counter
// files: each call either does all of its work or leaves every file as it was.
void TestDiskFaults::wholeOrNothingUnderFileSizeLimit()
{
    QFETCH(QString, operation);
    const bool store = operation == "store";
    int succeeded = 0, failed = 0;
    for (rlim_t limit :
         {0, 100, 148, 200, 300, 467, 468, 600, 803, 804, 1000, 1403, 1404, 1871, 1872, 2339, 2340, 4096}) {
        QTemporaryDir dir;
        FixtureStore fixture(dir.path());
        const FixtureEntry target = fillStore(fixture, !store);
        const auto before = snapshot(dir.path());
        setCounterState(CounterState::Unloaded);

        QByteArray bytes = patternBytes(804, 9);
        Block block{804, bytes.data()};
        FILE_INFO e = store ? newEntry(2) : asEntry(target);
        BlockList list{&e, kFileInfoSize, &block, 1};
        int result;
        {
            FileSizeLimit l(limit);
            if (store)
                result = storeNewFile(fixture.parent(), &list);
            else if (operation == "overwrite")
                result = overwriteStoredFile(fixture.parent(), &list, nullptr, "2019-01-01 00:00:00");
            else if (operation == "rewrite")
                result = rewriteStoreRecord(fixture.parent(), &e, "renamed", "", "2019-01-01 00:00:00");
            else
                result = deleteStoreFile(fixture.parent(), &e);
        }
        const QByteArray at = "limit " + QByteArray::number(qulonglong(limit));
        if (!result) {
            ++failed;
            QVERIFY2(snapshot(dir.path()) == before, at);
            continue;
        }
        ++succeeded;
        FixtureEntry done = FixtureStore::parse(QByteArray(reinterpret_cast<const char *>(&e), sizeof e));
        const QStringList lists = listsOf(done);
        const QVector<int> listSlots = slotsOf(done);
        for (int i = 0; i < 4; ++i) {
            const FixtureEntry listed = FixtureStore::parse(fixture.readRecord(lists[i], listSlots[i]));
            QVERIFY2(listed.storePath == done.storePath, at);
            if (operation == "overwrite")
                QVERIFY2(listed.modified == "2019-01-01 00:00:00", at);
            if (operation == "rewrite")
                QVERIFY2(listed.name == "renamed", at);
            QVERIFY2(listed.deleted == (operation == "delete"), at);
        }
        if (operation == "delete") {
            QVERIFY2(!QFile::exists(fixture.filePath(done)), at);
            QVERIFY2(!QFile::exists(fixture.filePath(done, "000")), at);
        } else {
            QVERIFY2(fixture.readFile(QString::fromLatin1(done.storePath)) ==
                         (operation == "rewrite" ? patternBytes(804, 1) : bytes),
                     at);
        }
        QVERIFY2(fixture.readFile("MYDB/SYS/TYPE.SYS").size() == 200, at);
        QVERIFY2(fixture.readFile("MYDB/SYS/CFG.SYS").size() == 148, at);
    }
    QVERIFY(failed > 0);
    QVERIFY(succeeded > 0);
}

// A copy or an unpacked file past the limit keeps the old target, or leaves
// none, never a cut one.
void TestDiskFaults::copyAndUnzipUnderFileSizeLimit()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source"), target = dir.filePath("target");
    QVERIFY(writeFixtureFile(source, patternBytes(5000, 1)));
    QVERIFY(writeFixtureFile(target, "old"));
    bool copied;
    {
        FileSizeLimit l(3000);
        copied = copyFileReplace(source, target, true);
    }
    QVERIFY(!copied);
    QFile t(target);
    QVERIFY(t.open(QIODevice::ReadOnly));
    QCOMPARE(t.readAll(), QByteArray("old"));

    QVERIFY(unzipToFolder(":/tarn/MYDB.zip", dir.filePath("whole")));
    const auto whole = snapshot(dir.filePath("whole"));
    QVERIFY(whole.size() >= 4);
    for (rlim_t limit : {0, 1, 104, 150, 199}) {
        const QString folder = dir.filePath("cut" + QString::number(limit));
        bool ok;
        {
            FileSizeLimit l(limit);
            ok = unzipToFolder(":/tarn/MYDB.zip", folder);
        }
        QVERIFY2(!ok, qPrintable(QString::number(limit)));
        const auto cut = snapshot(folder);
        QVERIFY(cut.size() < whole.size());
        for (auto it = cut.cbegin(); it != cut.cend(); ++it) {
            const QString name = QString(it.key()).replace(folder, dir.filePath("whole"));
            QVERIFY2(whole.value(name) == it.value(), qPrintable(it.key()));
        }
    }
}

// A content append that would cross the limit leaves the old content whole.
void TestDiskFaults::contentAppendUnderFileSizeLimit()
{
    const QString relative = "MYDB/SETTING/00000003/00000001.INS";
    const QByteArray old = patternBytes(500, 5);
    QVERIFY(writeFixtureFile(m_store->path(relative), old));
    QByteArray bytes = patternBytes(20000, 6);
    Block blocks[2] = {{12000, bytes.data()}, {8000, bytes.data() + 12000}};
    FILE_INFO e = newEntry(3);
    std::strcpy(e.storePath, relative.toLatin1().constData());
    BlockList list{&e, kFileInfoSize, blocks, 2};
    for (rlim_t limit : {0, 400, 600, 12499, 12500, 20499}) {
        int result;
        {
            FileSizeLimit l(limit);
            result = writeStoreEntry(m_store->parent(), &list, 2, true);
        }
        QVERIFY2(!result, qPrintable(QString::number(limit)));
        QCOMPARE(snapshot(m_store->path("MYDB/SETTING/00000003")),
                 (QMap<QString, QByteArray>{{m_store->path(relative), old}}));
    }
    QCOMPARE(writeStoreEntry(m_store->parent(), &list, 2, true), 1);
    QCOMPARE(m_store->readFile(relative), old + bytes);
}

void TestDiskFaults::refusedChangeTouchesNoList_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("fault");
    for (const char *op : {"rewrite", "delete"})
        for (const char *fault : {"read-only list", "master slot out of range", "unknown kind"})
            QTest::newRow(QByteArray(op).append(", ").append(fault).constData()) << op << fault;
}

// A rename or delete that cannot reach every list changes none of them and
// removes no file.
void TestDiskFaults::refusedChangeTouchesNoList()
{
    QFETCH(QString, operation);
    QFETCH(QString, fault);
    const FixtureEntry target = fillStore(*m_store, true);
    FILE_INFO e = asEntry(target);
    std::unique_ptr<ImmutableGuard> guard;
    if (fault == "read-only list") {
        guard.reset(new ImmutableGuard(m_store->path(FixtureStore::typeDateList(2, target.storedAt))));
        if (!guard->isSet())
            QSKIP("the immutable flag cannot be set here");
    } else if (fault == "master slot out of range") {
        e.masterSlot = 0x7FFFFFFF;
    } else {
        e.kind = 99;
    }
    const auto before = snapshot(m_dir->path());
    const FILE_INFO given = e;
    if (operation == "rewrite")
        QCOMPARE(rewriteStoreRecord(m_store->parent(), &e, "renamed", "", "2019-01-01 00:00:00"), 0);
    else
        QCOMPARE(deleteStoreFile(m_store->parent(), &e), 0);
    QCOMPARE(snapshot(m_dir->path()), before);
    QCOMPARE(std::memcmp(&e, &given, sizeof e), 0);
}

// Files that cannot be removed (their folder cannot change) are named; the
// entry is gone from every list all the same.
void TestDiskFaults::deleteNamesTheFilesItLeft()
{
    const FixtureEntry target = fillStore(*m_store, true);
    ImmutableGuard folder(m_store->path(FixtureStore::kindFolder(2)));
    if (!folder.isSet())
        QSKIP("the immutable flag cannot be set here");
    FILE_INFO e = asEntry(target);
    QStringList left{"stale"};
    QCOMPARE(deleteStoreFile(m_store->parent(), &e, &left), 0);
    QCOMPARE(left, QStringList({m_store->filePath(target), m_store->filePath(target, "000")}));
    const QStringList lists = listsOf(target);
    const QVector<int> listSlots = slotsOf(target);
    for (int i = 0; i < 4; ++i)
        QVERIFY(FixtureStore::parse(m_store->readRecord(lists[i], listSlots[i])).deleted);
}

// With CFG.SYS cut to nothing the counter starts again at 0, where a listed
// entry whose file is missing still holds its number.
void TestDiskFaults::listedNumberIsNotDrawnAgain()
{
    const FixtureEntry listed = m_store->addEntry(3, "2018-09-13 09:00:00");
    QVERIFY(!QFile::exists(m_store->filePath(listed)));
    QVERIFY(writeFixtureFile(m_store->path("MYDB/SYS/CFG.SYS"), QByteArray()));
    QByteArray bytes = patternBytes(232, 3);
    Block block{232, bytes.data()};
    FILE_INFO e = newEntry(3);
    BlockList list{&e, kFileInfoSize, &block, 1};
    QCOMPARE(storeNewFile(m_store->parent(), &list), 1);
    QVERIFY(storePathOf(e) != QString::fromLatin1(listed.storePath));
    // Deleting the old entry leaves the new one's file.
    FILE_INFO old = asEntry(listed);
    QCOMPARE(deleteStoreFile(m_store->parent(), &old), 1);
    QCOMPARE(m_store->readFile(storePathOf(e)), bytes);
}

// A TYPE list number of 99,999,999 in TYPE.SYS is a damaged counter: the new
// entry goes to the last TYPE list there is, and listings take only the files
// that exist.
void TestDiskFaults::damagedTypeCounterStaysBounded()
{
    const FixtureEntry first = m_store->addEntry(3, "2018-09-13 09:00:00");
    m_store->writeContent(first, patternBytes(232, 1));
    ByteWriter type(200);
    type.u32(3 * 8, 99999999);
    type.u32(3 * 8 + 4, 5);
    QVERIFY(type.writeTo(m_store->path("MYDB/SYS/TYPE.SYS")));

    QByteArray bytes = patternBytes(232, 4);
    Block block{232, bytes.data()};
    FILE_INFO e = newEntry(3);
    BlockList list{&e, kFileInfoSize, &block, 1};
    QCOMPARE(storeNewFile(m_store->parent(), &list), 1);
    QCOMPARE(e.typeFolder, 0u);
    QCOMPARE(e.typeSlot, 1);
    QVERIFY(!QFile::exists(m_store->path(FixtureStore::typeList(3, 99999999))));

    // A list file far out, put there by hand, is read after the first without
    // a walk through the numbers between.
    FixtureEntry far = first;
    far.storePath = "MYDB/SETTING/00000003/00000077.INS";
    QVERIFY(writeFixtureFile(m_store->path(FixtureStore::typeList(3, 99999999)), FixtureStore::record(far)));
    QElapsedTimer timer;
    timer.start();
    FILE_INFO page[40];
    QCOMPARE(readTypeListPage(m_store->parent(), page, 3, 0), 2);
    QCOMPARE(readTypeListPage(m_store->parent(), page, 3, 1), 1);
    QCOMPARE(storePathOf(page[0]), QString::fromLatin1(far.storePath));
    QCOMPARE(readTypeListPage(m_store->parent(), page, 3, 1), 0);
    QVERIFY(timer.elapsed() < 2000);
}

void TestDiskFaults::replacedFilesKeepTheirMode_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("mode");
    QTest::newRow("read-only master list") << FixtureStore::masterList(0) << 0444;
    QTest::newRow("group-readable TYPEDATE list")
        << FixtureStore::typeDateList(2, "2018-09-13 10:00:00") << 0640;
    QTest::newRow("private content") << "MYDB/SETTING/00000002/00000000.SET" << 0600;
}

// A file replaced by a write keeps its permissions and, where the writer may
// give it away, its owner.
void TestDiskFaults::replacedFilesKeepTheirMode()
{
    QFETCH(QString, file);
    QFETCH(int, mode);
    const FixtureEntry target = fillStore(*m_store, true);
    const QByteArray path = QFile::encodeName(m_store->path(file));
    QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
    const bool root = ::geteuid() == 0;
    if (root)
        QCOMPARE(::chown(path.constData(), 4321, 4322), 0);
    QByteArray bytes = patternBytes(804, 7);
    Block block{804, bytes.data()};
    FILE_INFO e = asEntry(target);
    BlockList list{&e, kFileInfoSize, &block, 1};
    QCOMPARE(overwriteStoredFile(m_store->parent(), &list, nullptr, "2019-01-01 00:00:00"), 1);
    struct stat st;
    QCOMPARE(::stat(path.constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), mode);
    if (root) {
        QCOMPARE(int(st.st_uid), 4321);
        QCOMPARE(int(st.st_gid), 4322);
    }
    QVERIFY(
        FixtureStore::parse(m_store->readRecord(FixtureStore::masterList(0), target.masterSlot)).modified ==
        "2019-01-01 00:00:00");
}

void TestDiskFaults::newStoreIsWholeOrAbsent_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("full disk") << "full";
    QTest::newRow("folders an earlier try left") << "folders";
    QTest::newRow("a MYDB with files but no counters") << "files";
}

// A new store is made whole or not at all, and a MYDB folder without its
// counter files is no store.
void TestDiskFaults::newStoreIsWholeOrAbsent()
{
    QFETCH(QString, start);
    SmallFileSystem fs;
    QTemporaryDir plain;
    QString folder = plain.path() + "/";
    if (start == "full") {
        if (!fs.isMounted())
            QSKIP("a tmpfs cannot be mounted here");
        folder = fs.path() + "/";
        QVERIFY(fs.fill());
        QVERIFY(!createStore(folder));
        QVERIFY(!storeIsWhole(folder));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"filler"});
        fs.unfill();
    } else {
        QVERIFY(QDir().mkpath(folder + "MYDB/SYS/DATE"));
        QVERIFY(QDir().mkpath(folder + "MYDB/DATA/00000007"));
        if (start == "files")
            QVERIFY(writeFixtureFile(folder + "MYDB/DATA/00000007/00000000.000", "data"));
        QVERIFY(!storeIsWhole(folder));
    }
    if (start == "files") {
        // Files of its own are never thrown away to make room for a new store.
        QVERIFY(!createStore(folder));
        QCOMPARE(readFixtureFile(folder + "MYDB/DATA/00000007/00000000.000"), QByteArray("data"));
        return;
    }
    QVERIFY(createStore(folder));
    QVERIFY(storeIsWhole(folder));
    QCOMPARE(readFixtureFile(folder + "MYDB/SYS/CFG.SYS"), QByteArray(104, '\0'));
    QCOMPARE(readFixtureFile(folder + "MYDB/SYS/TYPE.SYS"), QByteArray(200, '\0'));
    QVERIFY(QFileInfo(folder + "MYDB/SYS/TYPEDATE/00000024").isDir());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"MYDB"});
}

QTEST_GUILESS_MAIN(TestDiskFaults)
#include "tst_diskfaults.moc"
