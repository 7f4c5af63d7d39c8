// Stores torn before commits were journaled, mended from the master list when
// opened: each list written byte for byte as the whole store would have it.

#include "store/fileinfo.h"
#include "store/layout.h"
#include "store/storeopen.h"
#include "store/storing.h"
#include "tests/support/bytewriter.h"
#include "tests/support/storecheck.h"
#include "tests/support/storefixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

// Two settings entries and a recording, all stored on one day.
QList<FixtureEntry> fillStore(FixtureStore &store)
{
    store.createSkeleton();
    QList<FixtureEntry> entries;
    entries << store.addEntry(3, "2018-09-13 09:00:00") << store.addEntry(7, "2018-09-13 09:10:00")
            << store.addEntry(3, "2018-09-13 09:20:00");
    for (const FixtureEntry &e : entries)
        store.writeContent(e, patternBytes(232, e.masterSlot));
    return entries;
}

QStringList listsOf(const FixtureEntry &e)
{
    return {FixtureStore::masterList(e.masterFile), FixtureStore::typeList(e.kind, e.typeFolder),
            FixtureStore::dateList(e.storedAt), FixtureStore::typeDateList(e.kind, e.storedAt)};
}

QVector<int> slotsOf(const FixtureEntry &e)
{
    return {e.masterSlot, e.typeSlot, e.dateSlot, e.typeDateSlot};
}

// Changes bytes of the entry's record in the lists chosen (0 master .. 3 TYPEDATE).
void patch(FixtureStore &store, const FixtureEntry &e, QVector<int> which, int offset,
           const QByteArray &bytes)
{
    for (int i : which) {
        const QString path = store.path(listsOf(e)[i]);
        QByteArray list = readFixtureFile(path);
        list.replace(slotsOf(e)[i] * FixtureStore::RecordSize + offset, bytes.size(), bytes);
        QVERIFY(writeFixtureFile(path, list));
    }
}

// Cuts the last record off the entry's TYPE, DATE and TYPEDATE lists.
void cutFromOtherLists(FixtureStore &store, const FixtureEntry &e)
{
    for (int i = 1; i < 4; ++i) {
        const QString path = store.path(listsOf(e)[i]);
        const QByteArray list = readFixtureFile(path);
        QCOMPARE(slotsOf(e)[i] * FixtureStore::RecordSize + FixtureStore::RecordSize, list.size());
        QVERIFY(writeFixtureFile(path, list.left(list.size() - FixtureStore::RecordSize)));
    }
}

QMap<QString, QByteArray> rawFiles(const FixtureStore &store)
{
    QMap<QString, QByteArray> files = storeState(store.parent());
    for (auto it = files.begin(); it != files.end(); ++it)
        it.value() = readFixtureFile(store.path(it.key()));
    return files;
}

} // namespace

class TestMending : public QObject
{
    Q_OBJECT
private slots:
    void tornListsAreMendedFromTheMaster_data();
    void tornListsAreMendedFromTheMaster();
    void slotsTakenByTheNextSaveMoveTheEntry();
};

void TestMending::tornListsAreMendedFromTheMaster_data()
{
    QTest::addColumn<QString>("tear");
    QTest::addColumn<int>("mended");
    QTest::newRow("a save that reached only the master") << "save" << 1;
    QTest::newRow("a rename that reached only the master") << "rename" << 1;
    QTest::newRow("a delete that missed TYPEDATE") << "delete" << 1;
    QTest::newRow("a remark in TYPE only") << "remark" << 1;
    QTest::newRow("a whole store") << "none" << 0;
    QTest::newRow("a record no master entry names") << "stray" << 0;
    QTest::newRow("a master record that is not at its own slot") << "misplaced" << 0;
}

// The torn store opens as the whole one, byte for byte; what the master list
// does not name is left as it is.
void TestMending::tornListsAreMendedFromTheMaster()
{
    QFETCH(QString, tear);
    QFETCH(int, mended);
    QTemporaryDir wholeDir, tornDir;
    FixtureStore whole(wholeDir.path()), torn(tornDir.path());
    const QList<FixtureEntry> entries = fillStore(whole);
    fillStore(torn);
    const FixtureEntry &last = entries.last(), &first = entries.first();
    if (tear == "save") {
        cutFromOtherLists(torn, last);
    } else if (tear == "rename") {
        patch(whole, first, {0, 1, 2, 3}, FixtureStore::OffName, "renamed");
        patch(torn, first, {0}, FixtureStore::OffName, "renamed");
    } else if (tear == "delete") {
        patch(whole, first, {0, 1, 2, 3}, FixtureStore::OffDeleted, "\1");
        patch(torn, first, {0, 1, 2}, FixtureStore::OffDeleted, "\1");
    } else if (tear == "remark") {
        // The master is the authority: the TYPE list goes back to its bytes.
        patch(torn, first, {1}, FixtureStore::OffRemark, "a remark");
    } else if (tear == "stray") {
        FixtureEntry stray = first;
        stray.storePath = "MYDB/SETTING/00000003/00000077.INS";
        stray.typeSlot = 2;
        for (FixtureStore *s : {&whole, &torn})
            QVERIFY(
                writeFixtureFile(s->path(FixtureStore::typeList(3, 0)), FixtureStore::record(stray), true));
    } else if (tear == "misplaced") {
        cutFromOtherLists(torn, last);
        cutFromOtherLists(whole, last);
        for (FixtureStore *s : {&whole, &torn})
            patch(*s, last, {0}, FixtureStore::OffMasterSlot, QByteArray("\x07\0\0\0", 4));
    }
    const StoreOpening opened = openStore(torn.parent());
    QCOMPARE(opened.mended, mended);
    QVERIFY(!opened.mendFailed);
    QCOMPARE(rawFiles(torn), rawFiles(whole));
    if (tear != "stray" && tear != "misplaced")
        QCOMPARE(storeFaults(torn.parent()), QStringList());
    // Opened again, nothing is left to mend.
    QCOMPARE(openStore(torn.parent()).mended, 0);
}

// A save that reached only the master, then the next save, which drew the
// same TYPE, DATE and TYPEDATE slots: the first entry moves to the end of
// those lists, with its new slots written in all four; the second keeps its own.
void TestMending::slotsTakenByTheNextSaveMoveTheEntry()
{
    QTemporaryDir dir;
    FixtureStore store(dir.path());
    const FixtureEntry torn = fillStore(store).last();
    cutFromOtherLists(store, torn);
    setCounterState(CounterState::Unloaded);
    QByteArray bytes = patternBytes(232, 9);
    Block block{232, bytes.data()};
    FILE_INFO next;
    std::memset(&next, 0, sizeof next);
    next.kind = 3;
    setEntryText(next.name, sizeof next.name, "next");
    setEntryText(next.modified, sizeof next.modified, "2018-09-13 11:00:00");
    BlockList list{&next, kFileInfoSize, &block, 1};
    QCOMPARE(storeNewFile(store.parent(), &list), 1);
    QCOMPARE(next.typeSlot, torn.typeSlot);
    QCOMPARE(next.dateSlot, torn.dateSlot);
    QCOMPARE(next.typeDateSlot, torn.typeDateSlot);
    QVERIFY(!storeFaults(store.parent()).isEmpty());
    const QByteArray nextRecord(reinterpret_cast<const char *>(&next), kFileInfoSize);

    const StoreOpening opened = openStore(store.parent());
    QCOMPARE(opened.mended, 1);
    QCOMPARE(storeFaults(store.parent()), QStringList());
    const FixtureEntry moved =
        FixtureStore::parse(store.readRecord(FixtureStore::masterList(0), torn.masterSlot));
    QCOMPARE(moved.storePath, torn.storePath);
    QCOMPARE(moved.typeSlot, torn.typeSlot + 1);
    QCOMPARE(moved.dateSlot, torn.dateSlot + 1);
    QCOMPARE(moved.typeDateSlot, torn.typeDateSlot + 1);
    const QStringList lists = listsOf(FixtureStore::parse(nextRecord));
    const QVector<int> nextSlots = {next.masterSlot, next.typeSlot, next.dateSlot, next.typeDateSlot};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(store.readRecord(lists[i], nextSlots[i]), nextRecord);
    // TYPE.SYS counts the moved entry in the kind's TYPE list.
    QCOMPARE(u32At(store.readFile("MYDB/SYS/TYPE.SYS"), 3 * 8 + 4), uint32_t(torn.typeSlot + 2));
    // Both entries can be renamed again.
    FILE_INFO a;
    std::memcpy(&a, store.readRecord(FixtureStore::masterList(0), torn.masterSlot).constData(), sizeof a);
    QCOMPARE(renameStoreRecord(store.parent(), &a, "again", "2019-01-01 00:00:00"), 1);
    QCOMPARE(renameStoreRecord(store.parent(), &next, "again", "2019-01-01 00:00:00"), 1);
}

QTEST_GUILESS_MAIN(TestMending)
#include "tst_mending.moc"
