// Opening a store after a commit was cut short between its journal and its
// first rename: a whole journal is completed, one cut at any byte or with
// any byte changed is discarded with its staged files, and a journal never
// reaches outside its store: one naming a path through a link, outside the
// store or outside what the writers make is refused whole. Writes do not go
// through links below the store folder, a store folder that is a link works,
// and a file a commit could not remove is removed later. An opening settles
// once, and a journal beyond what any writer makes is refused unread.

#include "store/blockio.h"
#include "store/checkedwrite.h"
#include "store/fileinfo.h"
#include "store/journal.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "store/storeopen.h"
#include "store/storing.h"
#include "tests/support/bytewriter.h"
#include "tests/support/storecheck.h"
#include "tests/support/storefixture.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

FILE_INFO asEntry(const FixtureEntry &f)
{
    FILE_INFO e;
    std::memcpy(&e, FixtureStore::record(f).constData(), sizeof e);
    return e;
}

FixtureEntry fillStore(FixtureStore &store)
{
    store.createSkeleton();
    store.writeContent(store.addEntry(3, "2018-09-13 09:00:00"), patternBytes(232, 3));
    const FixtureEntry e = store.addEntry(7, "2018-09-13 09:10:00");
    store.writeContent(e, patternBytes(300, 1));
    store.writeSibling(e, "SET", patternBytes(804, 2));
    return e;
}

void writeState(const QString &parent, const QMap<QString, QByteArray> &files)
{
    for (auto i = files.cbegin(); i != files.cend(); ++i)
        QVERIFY(writeFixtureFile(parent + i.key(), i.value()));
}

// Every file, folder and link under folder: a file with its bytes, a link with
// its target; none is followed.
QMap<QString, QByteArray> tree(const QString &folder)
{
    return folderTree(folder);
}

FILE_INFO newEntry(int kind)
{
    FILE_INFO e;
    std::memset(&e, 0, sizeof e);
    e.kind = kind;
    e.origin = 3;
    setEntryText(e.name, sizeof e.name, "new");
    setEntryText(e.modified, sizeof e.modified, "2018-09-13 11:00:00");
    return e;
}

// A save, a remark and a delete of `e`; how many were done.
int writesDone(const QString &parent, FILE_INFO e)
{
    QByteArray bytes = patternBytes(232, 5);
    Block block{uint32_t(bytes.size()), bytes.data()};
    FILE_INFO fresh = newEntry(3);
    BlockList list{&fresh, kFileInfoSize, &block, 1};
    setCounterState(CounterState::Unloaded);
    return storeNewFile(parent, &list) + setStoreRemark(parent, &e, "remark", "2019-01-01 00:00:00") +
           deleteStoreFile(parent, &e);
}

// A store in dir/store with a folder link MYDB/LINK and a kind folder link
// MYDB/DATA/00000099 to dir/outside, where canaries lie: a file, files with
// the names the writers stage, and a journal.
struct LinkedStore
{
    QTemporaryDir dir;
    FixtureStore store{dir.path() + "/store"};
    QString outside = dir.path() + "/outside/";
    FixtureEntry entry;

    LinkedStore()
    {
        entry = fillStore(store);
        for (const char *name : {"canary.txt", ".canary.txt.0badc0de.tmp", "00000001.VAH",
                                 ".00000001.VAH.0badc0de.tmp", "~00000001.VAH.part"})
            writeFixtureFile(outside + name, QByteArray("canary ") + name);
        QFile::link(outside, store.path("MYDB/LINK"));
        QFile::link(outside, store.path("MYDB/DATA/00000099"));
    }
};

} // namespace

class TestJournal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void damagedJournalIsDiscarded_data();
    void damagedJournalIsDiscarded();
    void aWriteCompletesTheJournalFirst();
    void journalNeverReachesOutside_data();
    void journalNeverReachesOutside();
    void linkedFolderIsNotWritten_data();
    void linkedFolderIsNotWritten();
    void linkedStoreFolderWorks_data();
    void linkedStoreFolderWorks();
    void failedRenameIsPutBackOrLeft_data();
    void failedRenameIsPutBackOrLeft();
    void failedRemovalIsDoneLater_data();
    void failedRemovalIsDoneLater();
    void staleStagedFilesGoOnOpen();
    void openingSettlesOnce_data();
    void openingSettlesOnce();
    void journalBeyondTheCapIsNotRead_data();
    void journalBeyondTheCapIsNotRead();

private:
    // The store before and after a delete of its recording, and the files a
    // crash right after the journal was written leaves (journal and staged files).
    QMap<QString, QByteArray> m_before, m_after, m_crashed;
    QString m_journal; // relative path
};

void TestJournal::initTestCase()
{
    QTemporaryDir a, b;
    FixtureStore before(a.path()), crashed(b.path());
    FILE_INFO e = asEntry(fillStore(before));
    fillStore(crashed);
    m_before = storeState(before.parent());
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        commitfault::set(commitfault::Mode::ExitAfter, 1);
        ::_exit(deleteStoreFile(crashed.parent(), &e));
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QCOMPARE(WEXITSTATUS(status), commitfault::kExitCode);
    m_crashed = rawStoreFiles(crashed.parent());
    m_journal = journalPath(crashed.parent()).mid(crashed.parent().size());
    QVERIFY(m_crashed.contains(m_journal));
    QCOMPARE(deleteStoreFile(before.parent(), &e), 1);
    m_after = storeState(before.parent());
    QVERIFY(m_after != m_before);
}

void TestJournal::damagedJournalIsDiscarded_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut") << "cut";
    QTest::newRow("one byte changed") << "changed";
}

// Every cut length and every changed byte of the journal: the store opens as
// it was before the commit, without staged files; the whole journal completes it.
void TestJournal::damagedJournalIsDiscarded()
{
    QFETCH(QString, damage);
    const QByteArray journal = m_crashed.value(m_journal);
    QVERIFY(journal.size() > 100);
    for (int at = 0; at <= journal.size(); ++at) {
        QTemporaryDir dir(scratchTemplate());
        FixtureStore store(dir.path());
        QMap<QString, QByteArray> files = m_crashed;
        const bool whole = at == journal.size();
        if (damage == "cut") {
            files[m_journal] = journal.left(at);
        } else if (!whole) {
            QByteArray changed = journal;
            changed[at] = char(changed.at(at) ^ 0x20);
            files[m_journal] = changed;
        }
        writeState(store.parent(), files);
        const QByteArray where = "byte " + QByteArray::number(at);
        const StoreOpening opened = openStore(store.parent());
        QVERIFY2(opened.journal == (whole ? JournalState::Completed : JournalState::Discarded), where);
        QVERIFY2(storeFaults(store.parent()).isEmpty(),
                 where + storeFaults(store.parent()).join("; ").toUtf8());
        QVERIFY2(storeState(store.parent()) == (whole ? m_after : m_before), where);
    }
}

// A write to a store that was not opened since the crash completes the
// journal before it reads the lists it changes.
void TestJournal::aWriteCompletesTheJournalFirst()
{
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path());
    writeState(store.parent(), m_crashed);
    FILE_INFO first;
    std::memcpy(&first, store.readRecord(FixtureStore::masterList(0), 0).constData(), sizeof first);
    QCOMPARE(setStoreRemark(store.parent(), &first, "after", "2019-01-01 00:00:00"), 1);
    QCOMPARE(storeFaults(store.parent()), QStringList());
    QVERIFY(!QFile::exists(journalPath(store.parent())));
    const FixtureEntry deleted = FixtureStore::parse(store.readRecord(FixtureStore::masterList(0), 1));
    QVERIFY(deleted.deleted);
    QVERIFY(!QFile::exists(store.filePath(deleted)));
    QCOMPARE(FixtureStore::parse(store.readRecord(FixtureStore::typeList(3, 0), 0)).remark,
             QByteArray("after"));
}

void TestJournal::journalNeverReachesOutside_data()
{
    // Where the bytes go ("journal", the journal as a link to a file outside,
    // or the list of files left to remove), the lines ("%ENTRY%": the entry's
    // file), with the writer's checksum or cut before it, and what opening finds.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("state");
    const int refused = int(JournalState::Refused);
    const QByteArray staged = "MYDB/DATA/00000099/.00000001.VAH.0badc0de.tmp";
    const QByteArray target = "MYDB/DATA/00000099/00000001.VAH";
    QTest::newRow("D through a folder link")
        << "journal" << QByteArray("D MYDB/LINK/canary.txt\n") << true << refused;
    QTest::newRow("D through a kind folder link") << "journal"
                                                  << "D " + target + "\n"
                                                  << true << refused;
    QTest::newRow("R through a folder link")
        << "journal" << QByteArray("R MYDB/LINK/.canary.txt.0badc0de.tmp\tMYDB/LINK/canary.txt\n") << true
        << refused;
    QTest::newRow("R through a kind folder link") << "journal"
                                                  << "R " + staged + "\t" + target + "\n"
                                                  << true << refused;
    QTest::newRow("cut, staged names through a kind folder link")
        << "journal"
        << "R " + staged + "\t" + target + "\nR MYDB/DATA/00000099/~00000001.VAH.part\t" + target + "\n"
        << false << refused;
    // Names no writer stages: dropped as any cut journal, nothing of it done.
    QTest::newRow("cut, staged names through a folder link")
        << "journal" << QByteArray("R MYDB/LINK/.canary.txt.0badc0de.tmp\tMYDB/LINK/canary.txt\n") << false
        << int(JournalState::Discarded);
    QTest::newRow("journal is a link") << "linked journal" << QByteArray("D %ENTRY%\n") << true << refused;
    QTest::newRow("D of a counter file")
        << "journal" << QByteArray("D MYDB/SYS/CFG.SYS\n") << true << refused;
    QTest::newRow("D of a list file")
        << "journal" << QByteArray("D MYDB/SYS/00000000.CFG\n") << true << refused;
    QTest::newRow("D of a listed entry's file") << "journal" << QByteArray("D %ENTRY%\n") << true << refused;
    QTest::newRow("D of a file of a listed entry's number")
        << "journal" << QByteArray("D %NUMBER%.SET\n") << true << refused;
    QTest::newRow("R from another file's staged name")
        << "journal" << QByteArray("R MYDB/SYS/.DATA.SYS.0badc0de.tmp\tMYDB/SYS/CFG.SYS\n") << true
        << refused;
    QTest::newRow("NUL in a path") << "journal"
                                   << QByteArray("D %ENTRY%") + '\0' + "/../../outside/canary.txt\n"
                                   << true << refused;
    QTest::newRow("climbs out") << "journal" << QByteArray("D ../outside/canary.txt\n") << true << refused;
    QTest::newRow("absolute") << "journal" << QByteArray("D %OUTSIDE%canary.txt\n") << true << refused;
    QTest::newRow("R climbing out") << "journal"
                                    << QByteArray(
                                           "R MYDB/../outside/.canary.txt.0badc0de.tmp\tMYDB/SYS/CFG.SYS\n")
                                    << true << refused;
    QTest::newRow("D climbing out below SYS")
        << "journal" << QByteArray("D MYDB/SYS/../../../outside/canary.txt\n") << true << refused;
    QTest::newRow("left to remove, through a link")
        << "unremoved" << QByteArray("D MYDB/LINK/canary.txt\n") << true << refused;
    QTest::newRow("left to remove, a counter file")
        << "unremoved" << QByteArray("D MYDB/SYS/CFG.SYS\n") << true << refused;
    QTest::newRow("left to remove, a listed entry's file")
        << "unremoved" << QByteArray("D %ENTRY%\n") << true << refused;
    QTest::newRow("left to remove, a rename")
        << "unremoved" << QByteArray("R MYDB/SYS/.CFG.SYS.0badc0de.tmp\tMYDB/SYS/CFG.SYS\n") << true
        << refused;
}

// A journal from disk with the writer's checksum, naming paths through links,
// outside the store or outside what the writers make: opening refuses it
// whole and touches nothing, in the store or outside it, and the store takes
// no write until it is gone.
void TestJournal::journalNeverReachesOutside()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, lines);
    QFETCH(bool, whole);
    QFETCH(int, state);
    LinkedStore s;
    const QString parent = s.store.parent();
    lines.replace("%ENTRY%", s.entry.storePath)
        .replace("%NUMBER%", s.entry.storePath.left(s.entry.storePath.size() - 4))
        .replace("%OUTSIDE%", s.outside.toUtf8());
    const QByteArray bytes = whole ? signedJournal(lines) : "tarn-journal 1\n" + lines;
    QString path = journalPath(parent);
    if (file == "unremoved")
        path = s.store.path("MYDB/SYS/.UNREMOVED");
    if (file == "linked journal") {
        QVERIFY(writeFixtureFile(s.outside + "journal", bytes));
        QVERIFY(QFile::link(s.outside + "journal", path));
    } else {
        QVERIFY(writeFixtureFile(path, bytes));
    }
    if (lines.contains("MYDB/SYS/.DATA.SYS.0badc0de.tmp"))
        QVERIFY(writeFixtureFile(s.store.path("MYDB/SYS/.DATA.SYS.0badc0de.tmp"), "staged"));
    const QMap<QString, QByteArray> outside = tree(s.outside);
    QMap<QString, QByteArray> store = tree(s.store.path("MYDB"));
    QVERIFY(outside.size() >= 5);

    const StoreOpening opened = openStore(parent);
    QCOMPARE(tree(s.outside), outside);
    if (state == int(JournalState::Discarded))
        store.remove("/SYS/.JOURNAL");
    QCOMPARE(tree(s.store.path("MYDB")), store);
    QCOMPARE(int(opened.journal), state);
    if (state == int(JournalState::Discarded))
        return;
    QCOMPARE(loadStoreSysFiles(parent), 0);
    QCOMPARE(writesDone(parent, asEntry(s.entry)), 0);
    QCOMPARE(tree(s.store.path("MYDB")), store);
    QCOMPARE(tree(s.outside), outside);
    QCOMPARE(int(openStore(parent).journal), state);
}

void TestJournal::linkedFolderIsNotWritten_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("folder"); // moved out of the store, a link in its place
    // A rename changes lists only: an entry folder's link is not on its way.
    for (const char *folder : {"MYDB/DATA/00000007", "MYDB/SYS/DATE", "MYDB/SYS/TYPEDATE/00000007"})
        for (const char *op : {"save", "overwrite", "rename", "delete"})
            if (std::strcmp(op, "rename") != 0 || std::strcmp(folder, "MYDB/DATA/00000007") != 0)
                QTest::newRow(QByteArray(op).append(", ").append(folder).constData()) << op << folder;
    QTest::newRow("mend, MYDB/SYS/TYPEDATE/00000007") << "mend"
                                                      << "MYDB/SYS/TYPEDATE/00000007";
}

// A write whose entry folder or list folder is a link out of the store
// changes nothing there nor in the store; the lists are not mended through it.
void TestJournal::linkedFolderIsNotWritten()
{
    QFETCH(QString, operation);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    FixtureStore store(dir.path() + "/store");
    const FixtureEntry entry = fillStore(store);
    const QString moved = dir.path() + "/outside";
    QVERIFY(QDir().rename(store.path(folder), moved));
    QVERIFY(QFile::link(moved, store.path(folder)));
    if (operation == "mend") // a TYPEDATE list that misses the entry's record
        QVERIFY(writeFixtureFile(store.path(FixtureStore::typeDateList(7, entry.storedAt)), QByteArray()));
    const QMap<QString, QByteArray> outside = tree(moved);
    const QMap<QString, QByteArray> before = tree(store.path("MYDB"));
    FILE_INFO e = asEntry(entry);
    QByteArray bytes = patternBytes(300, 9);
    Block block{uint32_t(bytes.size()), bytes.data()};
    int done = 0;
    if (operation == "save") {
        FILE_INFO fresh = newEntry(7);
        BlockList list{&fresh, kFileInfoSize, &block, 1};
        done = storeNewFile(store.parent(), &list);
    } else if (operation == "overwrite") {
        BlockList list{&e, kFileInfoSize, &block, 1};
        done = overwriteStoredFile(store.parent(), &list, nullptr, "2019-01-01 00:00:00");
    } else if (operation == "rename") {
        done = renameStoreRecord(store.parent(), &e, "renamed", "2019-01-01 00:00:00");
    } else if (operation == "delete") {
        done = deleteStoreFile(store.parent(), &e);
    } else {
        const StoreOpening opened = openStore(store.parent());
        done = opened.mended;
        QVERIFY(opened.mendFailed);
    }
    QCOMPARE(done, 0);
    QCOMPARE(tree(moved), outside);
    QCOMPARE(tree(store.path("MYDB")), before);
}

void TestJournal::linkedStoreFolderWorks_data()
{
    QTest::addColumn<QString>("linked");
    QTest::newRow("store folder") << "MYDB";
    QTest::newRow("parent folder") << "parent";
}

// A store whose MYDB folder, or the folder holding it, is a link (a store on
// another disk) opens and takes saves, remarks and deletes, and a journal a
// failed commit left there is completed.
void TestJournal::linkedStoreFolderWorks()
{
    QFETCH(QString, linked);
    QTemporaryDir dir;
    FixtureStore real(dir.path() + "/real");
    const FixtureEntry entry = fillStore(real);
    QString parent = dir.path() + "/link/";
    if (linked == "MYDB") {
        QVERIFY(QDir().mkdir(parent));
        QVERIFY(QFile::link(real.path("MYDB"), parent + "MYDB"));
    } else {
        QVERIFY(QFile::link(dir.path() + "/real", dir.path() + "/link"));
    }
    QCOMPARE(int(openStore(parent).journal), int(JournalState::None));
    QCOMPARE(writesDone(parent, asEntry(entry)), 3);
    QVERIFY(!QFile::exists(real.filePath(entry)));
    QCOMPARE(storeFaults(real.parent()), QStringList());

    // Renames that fail after the journal leave it; opening completes it.
    FILE_INFO first;
    std::memcpy(&first, real.readRecord(FixtureStore::masterList(0), 0).constData(), sizeof first);
    commitfault::set(commitfault::Mode::FailFrom, 3);
    QCOMPARE(setStoreRemark(parent, &first, "late", "2019-01-02 00:00:00"), 0);
    commitfault::set(commitfault::Mode::Off, 0);
    QVERIFY(QFile::exists(journalPath(parent)));
    QCOMPARE(int(openStore(parent).journal), int(JournalState::Completed));
    QCOMPARE(storeFaults(real.parent()), QStringList());
    QCOMPARE(FixtureStore::parse(real.readRecord(FixtureStore::typeList(3, 0), 0)).remark,
             QByteArray("late"));
}

void TestJournal::failedRenameIsPutBackOrLeft_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("putBack");
    QTest::newRow("remark") << "remark" << true;
    QTest::newRow("save on a new day") << "save" << false;
}

// The last rename of a commit fails once: the renamed files are put back, the
// store as it was; a commit that made a new list file cannot be put back (no
// journal removes a list) and is completed when the store is next opened.
void TestJournal::failedRenameIsPutBackOrLeft()
{
    QFETCH(QString, operation);
    QFETCH(bool, putBack);
    QTemporaryDir a(scratchTemplate()), b(scratchTemplate());
    FixtureStore reference(a.path()), store(b.path());
    const FILE_INFO e = asEntry(fillStore(reference));
    fillStore(store);
    const QMap<QString, QByteArray> before = storeState(store.parent());
    auto run = [&](const QString &parent) {
        FILE_INFO entry = e;
        if (operation == "remark")
            return setStoreRemark(parent, &entry, "remark", "2019-01-01 00:00:00");
        QByteArray bytes = patternBytes(232, 5);
        Block block{uint32_t(bytes.size()), bytes.data()};
        FILE_INFO fresh = newEntry(3);
        setEntryText(fresh.modified, sizeof fresh.modified, "2018-09-20 11:00:00");
        BlockList list{&fresh, kFileInfoSize, &block, 1};
        setCounterState(CounterState::Unloaded);
        return storeNewFile(parent, &list);
    };
    commitfault::set(commitfault::Mode::Off, 0);
    QCOMPARE(run(reference.parent()), 1);
    const int steps = commitfault::stepsTaken(); // the journal, the renames, the journal's removal
    commitfault::set(commitfault::Mode::FailOnce, steps - 1);
    QCOMPARE(run(store.parent()), 0);
    commitfault::set(commitfault::Mode::Off, 0);
    QCOMPARE(QFile::exists(journalPath(store.parent())), !putBack);
    QCOMPARE(int(openStore(store.parent()).journal),
             int(putBack ? JournalState::None : JournalState::Completed));
    QCOMPARE(storeFaults(store.parent()), QStringList());
    QCOMPARE(storeState(store.parent()), putBack ? before : storeState(reference.parent()));
}

void TestJournal::failedRemovalIsDoneLater_data()
{
    QTest::addColumn<int>("unlink"); // the removal that fails, from 1
    QTest::addColumn<QString>("next");
    for (int unlink : {1, 2})
        for (const char *next : {"open", "write"})
            QTest::newRow(QByteArray("removal ")
                              .append(QByteArray::number(unlink))
                              .append(" fails, then ")
                              .append(next)
                              .constData())
                << unlink << next;
}

// A delete whose removal of a file fails says so and names it; the file stays
// named in the store until the next opening (or write) removes it.
void TestJournal::failedRemovalIsDoneLater()
{
    QFETCH(int, unlink);
    QFETCH(QString, next);
    // The steps of the delete: the journal, four lists, two removals, the journal's removal.
    QTemporaryDir a(scratchTemplate()), b(scratchTemplate());
    FixtureStore reference(a.path()), store(b.path());
    FILE_INFO done = asEntry(fillStore(reference));
    FILE_INFO e = asEntry(fillStore(store));
    commitfault::set(commitfault::Mode::Off, 0);
    QCOMPARE(deleteStoreFile(reference.parent(), &done), 1);
    const int steps = commitfault::stepsTaken();
    QCOMPARE(steps, 8);
    const QString content = QString::fromLatin1(e.storePath);
    const QString removed = store.path(content.left(content.size() - 3) + (unlink == 1 ? "VAH" : "SET"));

    commitfault::set(commitfault::Mode::FailOnce, steps - 2 + unlink - 1);
    QStringList left;
    QCOMPARE(deleteStoreFile(store.parent(), &e, &left), 0);
    commitfault::set(commitfault::Mode::Off, 0);
    QCOMPARE(left, QStringList{removed});
    QVERIFY(QFile::exists(removed));
    if (next == "open") {
        QCOMPARE(int(openStore(store.parent()).journal), int(JournalState::None));
    } else {
        FILE_INFO first;
        std::memcpy(&first, store.readRecord(FixtureStore::masterList(0), 0).constData(), sizeof first);
        FILE_INFO same = first;
        QCOMPARE(setStoreRemark(store.parent(), &first, "later", "2019-01-01 00:00:00"), 1);
        QCOMPARE(setStoreRemark(reference.parent(), &same, "later", "2019-01-01 00:00:00"), 1);
    }
    QVERIFY(!QFile::exists(removed));
    QCOMPARE(storeFaults(store.parent()), QStringList());
    QCOMPARE(storeState(store.parent()), storeState(reference.parent()));
}

// Staged files that no journal names are removed when the store is opened;
// content files and other hidden files stay.
void TestJournal::staleStagedFilesGoOnOpen()
{
    QTemporaryDir dir;
    FixtureStore store(dir.path());
    const FixtureEntry e = fillStore(store);
    const QMap<QString, QByteArray> before = rawStoreFiles(store.parent());
    const QStringList stale = {
        "MYDB/SYS/.CFG.SYS.0badf00d.tmp", "MYDB/SYS/TYPE/00000007/.00000000.CFG.00c0ffee.tmp",
        "MYDB/DATA/00000007/~00000005.VAH.part", "MYDB/DATA/00000007/~00000005.000.part"};
    for (const QString &s : stale)
        QVERIFY(writeFixtureFile(store.path(s), "half"));
    const QStringList others = {"MYDB/DATA/00000007/.hidden", "MYDB/DATA/00000007/.notes.tmp",
                                "MYDB/DATA/00000007/~draft.part"};
    for (const QString &s : others)
        QVERIFY(writeFixtureFile(store.path(s), "mine"));
    const StoreOpening opened = openStore(store.parent());
    QCOMPARE(opened.staleRemoved, stale.size());
    QMap<QString, QByteArray> expected = before;
    for (const QString &s : others)
        expected.insert(s, "mine");
    QCOMPARE(rawStoreFiles(store.parent()), expected);
    QVERIFY(QFile::exists(store.filePath(e)));
}

void TestJournal::openingSettlesOnce_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("journal") << "journal";
    QTest::newRow("left to remove") << "unremoved";
}

// An opening settles the journal and removes the files left to remove once:
// when the first step of it fails, nothing more is done behind what the
// opening says, and the next opening completes it.
void TestJournal::openingSettlesOnce()
{
    QFETCH(QString, file);
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path());
    QString left = journalPath(store.parent());
    if (file == "journal") {
        writeState(store.parent(), m_crashed);
    } else {
        fillStore(store);
        const FixtureEntry gone = store.addEntry(3, "2018-09-13 09:20:00", true);
        store.writeContent(gone, "left");
        left = store.filePath(gone);
        QVERIFY(
            writeFixtureFile(store.path("MYDB/SYS/.UNREMOVED"), signedJournal("D " + gone.storePath + "\n")));
    }
    commitfault::set(commitfault::Mode::FailOnce, 1);
    const StoreOpening first = openStore(store.parent());
    const int steps = commitfault::stepsTaken(); // after the one that failed
    commitfault::set(commitfault::Mode::Off, 0);
    QCOMPARE(steps, 0);
    QVERIFY(QFile::exists(left));
    QCOMPARE(int(first.journal), int(file == "journal" ? JournalState::Failed : JournalState::None));
    const StoreOpening next = openStore(store.parent());
    QCOMPARE(int(next.journal), int(file == "journal" ? JournalState::Completed : JournalState::None));
    QVERIFY(!QFile::exists(left));
    QCOMPARE(storeFaults(store.parent()), QStringList());
    if (file == "journal")
        QCOMPARE(storeState(store.parent()), m_after);
}

void TestJournal::journalBeyondTheCapIsNotRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("journal") << "MYDB/SYS/.JOURNAL";
    QTest::newRow("left to remove") << "MYDB/SYS/.UNREMOVED";
}

// A well-formed list of removals just beyond the cap is refused by its size
// before it is read (reading and checking it takes seconds), and stays as it
// is; no writer makes one.
void TestJournal::journalBeyondTheCapIsNotRead()
{
    QFETCH(QString, file);
    QTemporaryDir dir(scratchTemplate());
    FixtureStore store(dir.path());
    fillStore(store);
    QByteArray lines;
    std::vector<JournalOp> ops;
    for (int n = 0; lines.size() <= kMaxJournalBytes; ++n) {
        const QByteArray path = "MYDB/DATA/00000007/" + QByteArray::number(10000000 + n) + ".VAH";
        lines += "D " + path + '\n';
        ops.push_back({false, store.path(QString::fromLatin1(path)), QString()});
    }
    QVERIFY(!installJournal(store.parent(), ops)); // no writer makes one
    QVERIFY(!QFile::exists(journalPath(store.parent())));
    const QByteArray bytes = signedJournal(lines);
    QVERIFY(bytes.size() > kMaxJournalBytes);
    QVERIFY(writeFixtureFile(store.path(file), bytes));
    QElapsedTimer clock;
    clock.start();
    const StoreOpening opened = openStore(store.parent());
    const qint64 ms = clock.elapsed();
    QCOMPARE(int(opened.journal), int(JournalState::Refused));
    QCOMPARE(opened.refusal.file, file);
    QCOMPARE(opened.refusal.size, qint64(bytes.size()));
    QVERIFY2(ms < 1000, qPrintable(QString::number(ms) + " ms"));
    QCOMPARE(readFixtureFile(store.path(file)), bytes);
}

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
