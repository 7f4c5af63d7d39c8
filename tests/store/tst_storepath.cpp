/*
 * Checks the store path functions first on single paths and then through whole store operations.
 * The early tests fill a FILE_INFO or build small folders with links, then compare what
 * storeFilePath, validStorePath and isValidStorePath give back, an empty path meaning rejection.
 * The last test builds two stores on disk with FixtureStore, runs journal recovery, save, rename,
 * delete and transfers on them, and reads the records and contents back. Its steps build on each
 * other, so their order matters.
 */
#include "files/currentstore.h"
#include "files/storetransfer.h"
#include "store/fileinfo.h"
#include "store/journal.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "store/storepath.h"
#include "store/storing.h"
#include "tests/support/bytewriter.h"
#include "tests/support/storecheck.h"
#include "tests/support/storefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

namespace {

// Copies the fixture's raw record bytes over the struct, so a record must hold at least
// sizeof(FILE_INFO) bytes. The temporary byte array lives until the end of the statement, which is
// long enough for the copy.
FILE_INFO asEntry(const FixtureEntry &f)
{
    FILE_INFO e;
    std::memcpy(&e, FixtureStore::record(f).constData(), sizeof e);
    return e;
}

// The result belongs to no store yet. Callers pass it to addEntry and go on with the entry that
// returns, or turn it straight into a FILE_INFO for a save.
FixtureEntry settingsEntry(const QByteArray &name)
{
    FixtureEntry f;
    f.kind = 3;
    f.name = name;
    return f;
}

// The live entries of a store's first master list, by name.
QMap<QByteArray, FixtureEntry> liveEntries(const FixtureStore &store)
{
    QMap<QByteArray, FixtureEntry> live;
    for (int slot = 0; slot < store.recordCount(FixtureStore::masterList(0)); ++slot) {
        const FixtureEntry e = FixtureStore::parse(store.readRecord(FixtureStore::masterList(0), slot));
        // A deleted record still occupies its slot, so it has to be skipped here. Two live records
        // with one name would show up as one, the later slot replacing the earlier.
        if (!e.deleted)
            live.insert(e.name, e);
    }
    return live;
}

// Runs in a working folder of its own and goes back to the one before.
struct WorkingFolder
{
    // The old folder is read in the initialiser list, before the body changes it; the other way
    // round the destructor would return to the wrong place.
    explicit WorkingFolder(const QString &folder) : before(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(before); }
    const QString before;
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without the suffix.
class TestStorePath : public QObject
{
    Q_OBJECT
private slots:
    void paths_data();
    void paths();
    void unterminatedFieldIsRejected();
    void linkOutOfStoreIsRejected();
    void linkedFileOutOfStoreIsRejected();
    void everyParentFormTakesWrites_data();
    void everyParentFormTakesWrites();
};

void TestStorePath::paths_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("expected"); // relative to the parent; empty = rejected
    QTest::newRow("data") << QByteArray("MYDB/DATA/00000007/00000012.VAH") << QString()
                          << "MYDB/DATA/00000007/00000012.VAH";
    // Backslashes become slashes, the leading one is dropped, and the given extension replaces
    // VAH. A null extension, as in the first row, keeps the field's own.
    QTest::newRow("backslashes") << QByteArray("\\MYDB\\DATA\\00000007\\00000012.VAH") << "SET"
                                 << "MYDB/DATA/00000007/00000012.SET";
    QTest::newRow("part") << QByteArray("MYDB/DATA/00000009/00000001.HAR") << "000"
                          << "MYDB/DATA/00000009/00000001.000";
    QTest::newRow("task") << QByteArray("MYDB/TASK/00000003.TSK") << QString() << "MYDB/TASK/00000003.TSK";
    QTest::newRow("setting") << QByteArray("MYDB/SETTING/00000004/00000000.MEA") << QString()
                             << "MYDB/SETTING/00000004/00000000.MEA";
    // Taken literally, this climbs out of MYDB and then out of the parent, ending at x beside the
    // parent folder.
    QTest::newRow("dotdot") << QByteArray("MYDB/../../x") << QString() << QString();
    // Begins like an accepted path, so checking the start alone would pass it. Three steps up from
    // MYDB/DATA/00000007 lead to etc.pwd directly in the parent, outside MYDB.
    QTest::newRow("dotdot in form") << QByteArray("MYDB/DATA/00000007/../../../etc.pwd") << QString()
                                    << QString();
    QTest::newRow("absolute") << QByteArray("/etc/passwd") << QString() << QString();
    QTest::newRow("dot late") << QByteArray("MYDB/DATA/00000007/0000001.2.V") << QString() << QString();
    QTest::newRow("empty") << QByteArray() << QString() << QString();
    QTest::newRow("bad ext") << QByteArray("MYDB/DATA/00000007/00000012.VAH") << "SE/" << QString();
    // In a regular expression a plain $ also matches before a final newline, so this row and the
    // next require the match to reach the true end of both field and extension.
    QTest::newRow("trailing newline")
        << QByteArray("MYDB/DATA/00000007/00000012.VAH\n") << QString() << QString();
    QTest::newRow("newline in ext") << QByteArray("MYDB/DATA/00000007/00000012.VAH") << "SET\n" << QString();
}

void TestStorePath::paths()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, ext);
    QFETCH(QString, expected);
    FILE_INFO fi;
    std::memset(&fi, 0, sizeof fi);
    // The struct was zeroed, so a field shorter than the limit stays terminated; the longest row
    // here has 35 bytes.
    std::memcpy(fi.storePath, field.constData(), qMin(60, field.size()));
    const QString parent = QStringLiteral("/tmp/storeparent/");
    const QString got = storeFilePath(parent, fi, ext);
    // A rejected path must come back empty, not as the bare parent, which a caller could take for
    // a usable path.
    QCOMPARE(got, expected.isEmpty() ? QString() : parent + expected);
}

void TestStorePath::unterminatedFieldIsRejected()
{
    FILE_INFO fi;
    // Leaves no zero byte anywhere in the struct, so reading the field as a C string would run
    // past its end.
    std::memset(&fi, 'A', sizeof fi);
    QVERIFY(validStorePath(fi).isEmpty());
    QVERIFY(storeFilePath("/tmp/p/", fi).isEmpty());
}

void TestStorePath::linkOutOfStoreIsRejected()
{
    QTemporaryDir dir, outside;
    const QString parent = dir.path() + "/";
    QVERIFY(QDir().mkpath(parent + "MYDB/DATA"));
    QVERIFY(QFile::link(outside.path(), parent + "MYDB/DATA/00000007"));
    // The text of the path is well formed; it is refused because its folder is a link leading
    // elsewhere. The same form below a real folder passes afterwards, although the file does not
    // exist yet.
    QVERIFY(!isValidStorePath(parent, "MYDB/DATA/00000007/00000012.VAH"));
    QVERIFY(QDir().mkpath(parent + "MYDB/DATA/00000009"));
    QVERIFY(isValidStorePath(parent, "MYDB/DATA/00000009/00000012.HAR"));
}

// A file of the store that is a link must lead back into the store: reads
// and temporary-name writes would follow it.
void TestStorePath::linkedFileOutOfStoreIsRejected()
{
    QTemporaryDir dir, outside;
    const QString parent = dir.path() + "/";
    QVERIFY(QDir().mkpath(parent + "MYDB/DATA/00000009"));
    QVERIFY(writeFixtureFile(outside.path() + "/victim", "keep"));
    QVERIFY(writeFixtureFile(parent + "MYDB/DATA/00000009/00000003.HAR", "own"));
    const QString folder = parent + "MYDB/DATA/00000009/";
    QVERIFY(QFile::link(outside.path() + "/victim", folder + "00000001.HAR"));
    QVERIFY(QFile::link(outside.path() + "/none", folder + "00000002.HAR"));
    QVERIFY(QFile::link(folder + "00000003.HAR", folder + "00000004.HAR"));
    QVERIFY(!isValidStorePath(parent, "MYDB/DATA/00000009/00000001.HAR"));
    QVERIFY(!isValidStorePath(parent, "MYDB/DATA/00000009/00000002.HAR")); // dangling: a write lands outside
    QVERIFY(isValidStorePath(parent, "MYDB/DATA/00000009/00000004.HAR"));  // a link inside the store
    QVERIFY(isValidStorePath(parent, "MYDB/DATA/00000009/00000003.HAR"));
    FILE_INFO fi;
    std::memset(&fi, 0, sizeof fi);
    // This name has no file or link behind it and is accepted. With HAR as extension the same
    // field leads to 00000001.HAR, the link to the outside, so the link check must see the final
    // name, after the extension is swapped.
    std::strcpy(fi.storePath, "MYDB/DATA/00000009/00000001.000");
    QVERIFY(!storeFilePath(parent, fi).isEmpty());
    QVERIFY(storeFilePath(parent, fi, "HAR").isEmpty()); // the part with the linked name
}

void TestStorePath::everyParentFormTakesWrites_data()
{
    QTest::addColumn<QString>("given");  // the store folder as the user gives it
    QTest::addColumn<QString>("folder"); // where it is, below the working folder
    QTest::newRow("absolute") << QString("%1/rel/") << QString("rel/");
    QTest::newRow("relative") << QString("rel") << QString("rel/");
    QTest::newRow("relative, slash") << QString("rel/") << QString("rel/");
    QTest::newRow("relative, dot") << QString("./rel") << QString("rel/");
    QTest::newRow("relative, deeper") << QString("a/rel/") << QString("a/rel/");
    // The store then lies directly in the working folder. With folder empty there is no doubled
    // path to look for, so the last check of the test passes by itself.
    QTest::newRow("empty: the working folder") << QString() << QString();
}

// A save, a rename, a delete and copies in and out, with the store folder
// given in each form a user or parentPath.dat may give it; each lands in the
// store on disk.
void TestStorePath::everyParentFormTakesWrites()
{
    QFETCH(QString, given);
    QFETCH(QString, folder);
    QTemporaryDir work(scratchTemplate()), other(scratchTemplate());
    // Changes the absolute row alone, as no other row contains the placeholder.
    given.replace("%1", work.path());
    FixtureStore store(work.path() + "/" + folder);
    store.createSkeleton();
    FixtureEntry kept = store.addEntry(settingsEntry("kept"));
    store.writeContent(kept, patternBytes(232, 1));
    FixtureEntry gone = store.addEntry(settingsEntry("gone"));
    store.writeContent(gone, patternBytes(232, 2));
    FixtureStore outside(other.path());
    outside.createSkeleton();
    FixtureEntry incoming = outside.addEntry(settingsEntry("incoming"));
    outside.writeContent(incoming, patternBytes(232, 3));
    // A commit cut after its journal: loading the counters completes it.
    const QByteArray counters = patternBytes(148, 5);
    QVERIFY(writeFixtureFile(store.path("MYDB/SYS/.CFG.SYS.0badc0de.tmp"), counters));
    QVERIFY(writeFixtureFile(store.path("MYDB/SYS/.JOURNAL"),
                             signedJournal("R MYDB/SYS/.CFG.SYS.0badc0de.tmp\tMYDB/SYS/CFG.SYS\n")));
    // Relative forms resolve against the current folder, so this must come before the first call
    // that takes given. Being declared after work, it is destroyed first, also when a check
    // returns early, and the process has left the folder before that is removed.
    const WorkingFolder cwd(work.path());
    QCOMPARE(journalPath(given), store.path("MYDB/SYS/.JOURNAL"));
    // The journal line names a temporary file and its target. After loading, the journal must be
    // gone and CFG.SYS must hold the 148 bytes written under the temporary name.
    QCOMPARE(loadStoreSysFiles(given), 1);
    QVERIFY(!QFile::exists(store.path("MYDB/SYS/.JOURNAL")));
    QCOMPARE(store.readFile("MYDB/SYS/CFG.SYS"), counters);

    QByteArray bytes = patternBytes(232, 4);
    // Block and list hold plain pointers to bytes, saved and block, which must all stay alive and
    // in place until storeNewFile returns.
    Block block{uint32_t(bytes.size()), bytes.data()};
    FILE_INFO saved = asEntry(settingsEntry("saved")); // not stored yet: no path, no slots
    BlockList list{&saved, kFileInfoSize, &block, 1};
    QCOMPARE(storeNewFile(given, &list), 1);
    FILE_INFO renamed = asEntry(kept);
    QCOMPARE(renameStoreRecord(given, &renamed, "renamed", "2018-09-15 10:00:00"), 1);
    // Works on a copy, so gone keeps its original path for the check that its file has
    // disappeared.
    FILE_INFO deleted = asEntry(gone);
    QCOMPARE(deleteStoreFile(given, &deleted), 1);
    const QString target = normalisedStoreFolder(given);
    const TransferReport in = transferEntries(outside.parent(), target, {asEntry(incoming)});
    QVERIFY2(in.copied.size() == 1, qPrintable(in.summary()));
    // Comes after the rename, because it copies out the renamed entry and expects the other store
    // to list it under the new name.
    const TransferReport out = transferEntries(target, outside.parent(), {renamed});
    QVERIFY2(out.copied.size() == 1, qPrintable(out.summary()));

    const QMap<QByteArray, FixtureEntry> live = liveEntries(store);
    // QMap keeps its keys sorted, so the expected names are in alphabetical order, not in order of
    // creation. The names kept and gone must be missing.
    QCOMPARE(live.keys(), QList<QByteArray>({"incoming", "renamed", "saved"}));
    QCOMPARE(store.readFile(QString::fromLatin1(live["saved"].storePath)), bytes);
    QCOMPARE(store.readFile(QString::fromLatin1(live["renamed"].storePath)), patternBytes(232, 1));
    QCOMPARE(store.readFile(QString::fromLatin1(live["incoming"].storePath)), patternBytes(232, 3));
    QVERIFY(!QFile::exists(store.filePath(gone)));
    const QMap<QByteArray, FixtureEntry> copied = liveEntries(outside);
    // The incoming entry is still listed here, since a transfer copies and leaves its source in
    // place.
    QCOMPARE(copied.keys(), QList<QByteArray>({"incoming", "renamed"}));
    QCOMPARE(outside.readFile(QString::fromLatin1(copied["renamed"].storePath)), patternBytes(232, 1));
    QCOMPARE(storeFaults(store.parent()), QStringList());
    QCOMPARE(storeFaults(outside.parent()), QStringList());
    // Nothing landed beside the store, at the folder given resolved twice.
    QVERIFY(folder.isEmpty() || !QFileInfo::exists(work.path() + "/" + folder + folder));
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStorePath)
#include "tst_storepath.moc"
