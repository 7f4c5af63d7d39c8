// Opening a store after a commit was cut short between its journal and its
// first rename: a whole journal is completed, one cut at any byte or with
// any byte changed is discarded with its staged files, and a journal never
// reaches outside its store.

#include "store/checkedwrite.h"
#include "store/fileinfo.h"
#include "store/layout.h"
#include "store/storeopen.h"
#include "store/storing.h"
#include "tests/support/bytewriter.h"
#include "tests/support/storecheck.h"
#include "tests/support/storefixture.h"

#include <QDir>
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

} // namespace

class TestJournal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void damagedJournalIsDiscarded_data();
    void damagedJournalIsDiscarded();
    void aWriteCompletesTheJournalFirst();
    void journalNeverReachesOutside();
    void staleStagedFilesGoOnOpen();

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

// A whole journal that names paths outside the store folder changes nothing outside it.
void TestJournal::journalNeverReachesOutside()
{
    QTemporaryDir dir;
    FixtureStore store(dir.path() + "/store");
    fillStore(store);
    QVERIFY(writeFixtureFile(dir.path() + "/outside", "keep"));
    QVERIFY(writeFixtureFile(dir.path() + "/.outside.tmp", "keep"));
    for (const QByteArray &line : {QByteArray("D ../outside\n"), QByteArray("D /tmp/outside\n"),
                                   QByteArray("R MYDB/../.outside.tmp\tMYDB/SYS/CFG.SYS\n"),
                                   QByteArray("D MYDB/SYS/../../outside\n")}) {
        // The checksum the writer would give it.
        QByteArray body = "tarn-journal 1\n" + line;
        const QByteArray head = body;
        // Compute CRC-32 here, apart from the writer.
        uint32_t c = 0xFFFFFFFFu;
        for (const char ch : head) {
            c ^= uint8_t(ch);
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        body += "end " + QByteArray::number(c ^ 0xFFFFFFFFu, 16).rightJustified(8, '0') + "\n";
        QVERIFY(writeFixtureFile(journalPath(store.parent()), body));
        QCOMPARE(int(openStore(store.parent()).journal), int(JournalState::Discarded));
        QCOMPARE(readFixtureFile(dir.path() + "/outside"), QByteArray("keep"));
        QCOMPARE(readFixtureFile(dir.path() + "/.outside.tmp"), QByteArray("keep"));
        QVERIFY(!QFile::exists(journalPath(store.parent())));
    }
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

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
