// Copying stored files between two stores, and the upload/download dialog.

#include "files/currentstore.h"
#include "files/downloaduploaddialog.h"
#include "files/filetable.h"
#include "files/storeops.h"
#include "files/storetransfer.h"
#include "store/checkedwrite.h"
#include "store/fileutil.h"
#include "store/journal.h"
#include "store/storeopen.h"
#include "store/storing.h"
#include "tests/files/filestore.h"
#include "tests/support/immutable.h"
#include "tests/support/lockholder.h"
#include "tests/support/promptrecorder.h"
#include "tests/support/smallfilesystem.h"
#include "tests/support/storecheck.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace {
// Reads a list or counter file under MYDB/SYS. The parent must end in a slash, as source and
// target do, because the path is made by plain joining.
QByteArray listFile(const QString &parent, const QString &rel)
{
    return fixture::readFile(parent + QStringLiteral("MYDB/SYS/") + rel);
}

// Integer division, so an empty list gives 0 and a cut record at the end is not counted. A
// comparison of the count alone would not show such a tail.
int records(const QByteArray &list)
{
    return list.size() / fixture::EntrySize;
}

// A slot past the end gives a short or empty array rather than an error, and reading a byte of it
// with at() would then be out of range. The tests therefore compare records() before they look
// into a slot.
QByteArray recordAt(const QByteArray &list, int slot)
{
    return list.mid(slot * fixture::EntrySize, fixture::EntrySize);
}

// Text fields have a fixed width and are padded with NUL, so the value ends at the first NUL or at
// the full width. "REC" in a 12-byte field comes back as 3 bytes, while "ABCDEFGHIJKL" fills the
// field, has no NUL and comes back whole.
QByteArray field(const QByteArray &rec, int offset, int width)
{
    const QByteArray f = rec.mid(offset, width);
    const int nul = f.indexOf('\0');
    return nul < 0 ? f : f.left(nul);
}

// Reads a little-endian number whatever the byte order of the host: the loop starts at the highest
// byte and shifts it up. The bytes 05 00 00 00 give 5, and 00 01 00 00 give 256. The cast to
// quint8 keeps a byte of 0x80 or more from being sign-extended over the others.
quint32 u32(const QByteArray &b, int offset)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | quint8(b.at(offset + i));
    return v;
}

// Turns the raw bytes of a list record into the struct that transferEntries and deleteStoreFile
// take. The record must hold at least sizeof(FILE_INFO) bytes, since memcpy does not check the
// length.
FILE_INFO asEntry(const QByteArray &record)
{
    FILE_INFO e;
    memcpy(&e, record.constData(), sizeof e);
    return e;
}

// Lists the folders at every depth. It is sorted because QDirIterator promises no order, and two
// listings are compared as they stand. It complements fixture::snapshot, which maps paths to file
// contents, where an empty folder left behind has no content to compare.
QStringList folders(const QString &parent)
{
    QStringList found;
    QDirIterator it(parent, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    found.sort();
    return found;
}

// Makes content in which a block copied to the wrong offset shows. i * 31 alone repeats every 256
// bytes; adding i / 977 shifts the pattern slowly. Byte 0 is 0, but byte 1024 is 1, and byte
// 1048576, one mebibyte on, is 49.
QByteArray big(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(i * 31 + i / 977);
    return b;
}
} // namespace

// Each test runs on two stores made afresh by init(): a source with four entries and a target with
// two. The usual pattern is to take a snapshot of a store, run the transfer or click through the
// dialog, then compare the report and the store's files with what was there before. Preparations
// that damage or block a store come before the snapshot, so that the comparison covers what the
// transfer did and nothing else.
class TestTransfer : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;
    // Counts the calls of init(), which Qt Test makes before each test function and each data row.
    // The number goes into the folder names, so a row never meets the files of an earlier one in
    // the shared temporary folder.
    int run = 0;
    // Both end in a slash, and the tests join relative paths straight onto them.
    QString source, target;
    // The raw records as the source's lists hold them, in the order of adding: 0 is REC, 1 is
    // ABCDEFGHIJKL, 2 is TASK and 3 is EVIL. The tests pick entries by these indexes, so a new
    // entry belongs at the end.
    QList<QByteArray> sourceRecords;

private slots:
    // QSignalSpy stores signal arguments as QVariant, for which the struct must be known to the
    // meta-type system under the name used in the signal.
    void initTestCase() { qRegisterMetaType<FILE_INFO>("FILE_INFO"); }

    // Builds both stores before each test and data row. Many expected numbers follow from what is
    // added here and in which order: numbers count per kind, slots count per list.
    void init()
    {
        ++run;
        source = tmp.path() + QStringLiteral("/pc%1/").arg(run);
        target = tmp.path() + QStringLiteral("/dev%1/").arg(run);
        fixture::Store pc(source);
        sourceRecords.clear();
        fixture::Entry e;
        e.name = "REC";
        e.kind = 7;
        // The size in the record is deliberately not the sum of the files below: the part "000"
        // alone has 5 bytes more. The copy has to carry the field over unchanged and take the file
        // lengths from the files.
        e.size = 3 * 1024 * 1024;
        e.remark = "recording";
        e.origin = 7;
        e.modified = "2024-05-01 10:00:00";
        // The part "000" is larger than one mebibyte, which lets tests cancel or fail in the
        // middle of a file. Its odd length leaves a short last piece. "000.bak" shares the number
        // but is no part of the entry.
        e.files = {{"VAH", "main"},
                   {"SET", QByteArray(848, 's')},
                   {"000", big(3 * 1024 * 1024 + 5)},
                   {"001", "p1"},
                   {"000.bak", "stray"}};
        sourceRecords << pc.add(e);
        e = {};
        e.name = "ABCDEFGHIJKL"; // a full name field without NUL
        e.kind = 3;
        e.size = 232;
        e.files = {{"INS", QByteArray(232, 'i')}};
        sourceRecords << pc.add(e);
        e = {};
        e.name = "TASK";
        e.kind = 1;
        e.taskSource = 2;
        e.taskDone = 1;
        e.files = {{"TSK", QByteArray(440, 't')}, {"SET", QByteArray(804, 'u')}};
        sourceRecords << pc.add(e);
        e = {};
        e.name = "EVIL";
        e.kind = 7;
        // The path begins like a regular one of kind 7 but leaves the store: the first three ".."
        // undo MYDB/DATA/00000007, the other two climb above the store's folder. The entry still
        // takes a slot in the source's lists and number 1 of its kind.
        e.storePath = "MYDB/DATA/00000007/../../../../../tmp/x.VAH";
        sourceRecords << pc.add(e);

        // The target already holds two recordings, so the new numbers differ from the source's.
        fixture::Store dev(target);
        // Two entries of kind 7 hold the numbers 0 and 1 and the slots 0 and 1, so the next
        // recording gets 2 in each. Their stored date of 2023 keeps them out of the day list that
        // the copies of a test go into.
        for (const char *n : {"OLD1", "OLD2"}) {
            fixture::Entry d;
            d.name = n;
            d.kind = 7;
            d.storedAt = "2023-01-01 00:00:00";
            d.files = {{"000", n}};
            dev.add(d);
        }
    }

    // The broad check of a successful transfer: file contents, the records in four kinds of list,
    // and the counters. The other tests vary one condition at a time against this result.
    void copiesEntriesWholeUnderNewNumbers()
    {
        const auto sourceBefore = fixture::snapshot(source);
        const QList<FILE_INFO> entries = {asEntry(sourceRecords[0]), asEntry(sourceRecords[1]),
                                          asEntry(sourceRecords[2])};
        int calls = 0;
        // The callback returns true to go on and false to cancel. Returning done <= total
        // therefore turns a count that overruns its total into a cancelled transfer, which the
        // check of report.cancelled catches.
        const TransferReport report =
            transferEntries(source, target, entries, [&calls](qint64 done, qint64 total) {
                ++calls;
                return done <= total;
            });
        QCOMPARE(report.copied.size(), 3);
        QVERIFY(report.skipped.isEmpty());
        QVERIFY(!report.cancelled && !report.refused);
        QVERIFY(calls >= 4); // the big part reports in pieces
        QCOMPARE(fixture::snapshot(source), sourceBefore);

        // Files, byte for byte, under the target's next numbers.
        const QString data7 = target + QStringLiteral("MYDB/DATA/00000007/");
        QCOMPARE(fixture::readFile(data7 + "00000002.VAH"), QByteArray("main"));
        QCOMPARE(fixture::readFile(data7 + "00000002.SET"), QByteArray(848, 's'));
        QCOMPARE(fixture::readFile(data7 + "00000002.000"), big(3 * 1024 * 1024 + 5));
        QCOMPARE(fixture::readFile(data7 + "00000002.001"), QByteArray("p1"));
        QVERIFY(!QFile::exists(data7 + "00000002.000.bak")); // not a part of the stored file
        QCOMPARE(fixture::readFile(data7 + "00000000.000"), QByteArray("OLD1"));
        // Numbers run per kind. The target has entries of kind 7 alone, so the setup and the task
        // both start at 0 although the recording was given 2. Files of kind 1 lie directly in
        // MYDB/TASK, with no folder for the kind.
        QCOMPARE(fixture::readFile(target + "MYDB/SETTING/00000003/00000000.INS"), QByteArray(232, 'i'));
        QCOMPARE(fixture::readFile(target + "MYDB/TASK/00000000.TSK"), QByteArray(440, 't'));
        QCOMPARE(fixture::readFile(target + "MYDB/TASK/00000000.SET"), QByteArray(804, 'u'));
        // Parts are written under a temporary name ending in ".part" first. None may remain once
        // the copy is done, so hidden files are searched as well.
        QVERIFY(QDir(data7).entryList({"*.part"}, QDir::Files | QDir::Hidden).isEmpty());

        // The master list: the old two, then the copies, each the whole source record with
        // only the target's fields (path, slots, day key) replaced.
        const QByteArray master = listFile(target, "00000000.CFG");
        QCOMPARE(records(master), 5);
        const QStringList paths = {"MYDB/DATA/00000007/00000002.VAH", "MYDB/SETTING/00000003/00000000.INS",
                                   "MYDB/TASK/00000000.TSK"};
        for (int i = 0; i < 3; ++i) {
            // Slots 0 and 1 are OLD1 and OLD2, so the copy of source record i is at slot 2 + i, in
            // the order the entries were passed.
            const QByteArray rec = recordAt(master, 2 + i);
            const QByteArray src = sourceRecords[i];
            QCOMPARE(rec.left(fixture::OffStoredAt),
                     src.left(fixture::OffStoredAt)); // name..reserved, origin, task
            QCOMPARE(QString::fromLatin1(field(rec, fixture::OffStorePath, 60)), paths[i]);
            QCOMPARE(rec.mid(fixture::OffSize, 4), src.mid(fixture::OffSize, 4));
            QCOMPARE(rec.mid(408, 60), src.mid(408, 60));
            QCOMPARE(u32(rec, fixture::OffMasterSlot), quint32(2 + i));
            // The copy is dated by the time of copying, not by the source's stored date. The day
            // lists are keyed by this date, so keeping the old one would file the copy under the
            // wrong day.
            QVERIFY(field(rec, fixture::OffStoredAt, 20) != field(src, fixture::OffStoredAt, 20));
        }
        QCOMPARE(int(recordAt(master, 4).at(fixture::OffTaskDone)), 1); // a completed task stays completed
        QCOMPARE(int(recordAt(master, 2).at(fixture::OffOrigin)), 7);
        // TYPE and day lists hold the same records.
        const QByteArray type7 = listFile(target, "TYPE/00000007/00000000.CFG");
        // OLD1, OLD2 and REC. The recording's type slot is 2, the same as its master slot here,
        // because both lists held just the two old entries.
        QCOMPARE(records(type7), 3);
        QCOMPARE(recordAt(type7, 2), recordAt(master, 2));
        QCOMPARE(u32(recordAt(master, 2), fixture::OffTypeSlot), 2u);
        // The name of a day list is the date part of the stored time without its dashes:
        // "2024-05-01 10:00:00" would give "20240501".
        const QString day = QString::fromLatin1(field(recordAt(master, 2), fixture::OffStoredAt, 20))
                                .left(10)
                                .remove(QLatin1Char('-'));
        // The day list spans all kinds and holds the three copies, whereas the list by type and
        // day holds one kind; the task is alone there and so at slot 0, though its master slot is
        // 4.
        QCOMPARE(records(listFile(target, "DATE/" + day + ".CFG")), 3);
        QCOMPARE(recordAt(listFile(target, "TYPEDATE/00000001/" + day + ".CFG"), 0), recordAt(master, 4));
        // Counters advanced: master slot 5, next VAH number 3, next INS 1, next TSK 1.
        const QByteArray cfg = fixture::readFile(target + "MYDB/SYS/CFG.SYS");
        // The counters are 32-bit words. The next master slot is word 1, and the next file number
        // of a kind is word kind + 1: word 8 for kind 7, word 4 for kind 3, word 2 for kind 1. The
        // recording took number 2, which leaves 3.
        QCOMPARE(u32(cfg, 4), 5u);
        QCOMPARE(u32(cfg, 8 * 4), 3u);
        QCOMPARE(u32(cfg, 4 * 4), 1u);
        QCOMPARE(u32(cfg, 2 * 4), 1u);
    }

    // The entry has to be turned down before anything is drawn or made for it. The snapshot
    // includes the counters and lists in MYDB/SYS, so even a number used up for the skipped entry
    // would show.
    void aHostilePathIsNeverCopied()
    {
        const auto before = fixture::snapshot(target);
        const TransferReport report = transferEntries(source, target, {asEntry(sourceRecords[3])});
        QCOMPARE(report.copied.size(), 0);
        QCOMPARE(report.skipped.size(), 1);
        QCOMPARE(fixture::snapshot(target), before);
    }

    void aTakenNumberInTheTargetIsPassedOver_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("stray file") << "file";
        // QFile::exists() follows a link and returns false when its target is not there, so a
        // search for a free number that asks just that would take this number.
        QTest::newRow("dangling link") << "link";
        QTest::newRow("folder") << "folder";
    }

    // A file, link or folder with the number the target's counters give next
    // is left as it is, and the copy takes the next free number.
    void aTakenNumberInTheTargetIsPassedOver()
    {
        QFETCH(QString, what);
        const QString data7 = target + "MYDB/DATA/00000007/";
        // The occupied name is the one of the last part, not of the first file to be written. One
        // taken name must rule out the number for the whole entry, since its files are found by
        // their common number.
        const QString taken = data7 + "00000002.001";
        if (what == "file")
            fixture::writeFile(taken, "stray");
        else if (what == "link")
            QVERIFY(QFile::link(tmp.path() + "/nowhere", taken));
        else
            QVERIFY(QDir().mkpath(taken));
        const TransferReport report =
            transferEntries(source, target, {asEntry(sourceRecords[0]), asEntry(sourceRecords[1])});
        // The second entry is of kind 3 and has its own counter, so the occupied number does not
        // concern it. It shows that passing over a number does not upset the entries that follow.
        QCOMPARE(report.skipped.size(), 0);
        QCOMPARE(report.copied.size(), 2);
        QCOMPARE(QFileInfo(taken).isSymLink(), what == "link");
        QCOMPARE(QFileInfo(taken).isDir(), what == "folder");
        if (what == "file")
            QCOMPARE(fixture::readFile(taken), QByteArray("stray"));
        // No file of the entry may be placed under the number that was passed over, even where its
        // own name was free. Otherwise the files would be split between 2 and 3.
        QVERIFY(!QFile::exists(data7 + "00000002.000"));
        QCOMPARE(fixture::readFile(data7 + "00000003.001"), QByteArray("p1"));
        const QByteArray master = listFile(target, "00000000.CFG");
        QCOMPARE(records(master), 4);
        QCOMPARE(QString::fromLatin1(field(recordAt(master, 2), fixture::OffStorePath, 60)),
                 QStringLiteral("MYDB/DATA/00000007/00000003.VAH"));
        // Passing over a file number leaves a gap in the numbers but none in the lists: the slots
        // go on without a hole.
        QCOMPARE(records(listFile(target, "TYPE/00000007/00000000.CFG")), 3);
    }

    // A target disk that fills during the copy: the report names the cause.
    void aFullTargetDiskIsNamed()
    {
        // One mebibyte holds an empty store and the entry's small files but not its part of more
        // than three. The failure thus comes while data is being written, not when the file is
        // created.
        SmallFileSystem fs("size=1m");
        if (!fs.isMounted())
            QSKIP("a tmpfs cannot be mounted here");
        const QString small = fs.path() + QStringLiteral("/");
        fixture::Store device(small);
        // Taken after the store is set up on the small disk. Equality at the end means that what
        // had been written before the disk filled was removed and the counters were not advanced.
        const QMap<QString, QByteArray> before = fixture::snapshot(small);
        const TransferReport report = transferEntries(source, small, {asEntry(sourceRecords[0])});
        QCOMPARE(report.copied.size(), 0);
        QCOMPARE(report.skipped, QStringList{QString::fromUtf8("REC: 无法复制 00000000.000: 磁盘已满")});
        QCOMPARE(fixture::snapshot(small), before);
    }

    void aCopyFailingMidwayLeavesTheTargetConsistent()
    {
        // The second file of the recording cannot be written (its temporary name is taken by a folder).
        QVERIFY(QDir().mkpath(target + "MYDB/DATA/00000007/~00000002.001.part"));
        // The blocking folder is made before this snapshot and stays in place. The comparison then
        // shows that files of the entry which could be written were taken away again, and that
        // lists and counters are as they were.
        const QMap<QString, QByteArray> before = fixture::snapshot(target);
        const TransferReport report = transferEntries(source, target, {asEntry(sourceRecords[0])});
        QCOMPARE(report.copied.size(), 0);
        QCOMPARE(report.skipped.size(), 1);
        QCOMPARE(fixture::snapshot(target), before);
    }

    void aZeroedCounterFileDrawsAFreeNumber_data()
    {
        QTest::addColumn<bool>("filesInPlace");
        QTest::newRow("files in place") << true;
        // Without the files, the numbers 0 and 1 are held by the records in the master list alone.
        // A search that looks for free names in the folder but not at the list would give out 0
        // again.
        QTest::newRow("files missing") << false;
    }

    // CFG.SYS cut to nothing starts the numbers at 0 again: the copy passes over
    // the numbers that the target's live entries and files hold, and deleting
    // an old entry afterwards leaves the new one's files.
    void aZeroedCounterFileDrawsAFreeNumber()
    {
        QFETCH(bool, filesInPlace);
        const QString data7 = target + "MYDB/DATA/00000007/";
        if (!filesInPlace) {
            QVERIFY(QFile::remove(data7 + "00000000.000"));
            QVERIFY(QFile::remove(data7 + "00000001.000"));
        }
        // An empty counter file counts as all zeros and the transfer goes on. A counter file that
        // cannot be read at all refuses the transfer instead, which
        // unreadableCountersRefuseTheTransfer() checks.
        fixture::writeFile(target + "MYDB/SYS/CFG.SYS", QByteArray());
        // The first round gets number 2 and the second 3. The second round shows that the counters
        // written after the first are usable again.
        for (int round = 0; round < 2; ++round) {
            const TransferReport report = transferEntries(source, target, {asEntry(sourceRecords[0])});
            QCOMPARE(report.copied.size(), 1);
            QCOMPARE(fixture::readFile(data7 + QStringLiteral("0000000%1.001").arg(2 + round)),
                     QByteArray("p1"));
        }
        const QByteArray master = listFile(target, "00000000.CFG");
        QCOMPARE(records(master), 4);
        QCOMPARE(QString::fromLatin1(field(recordAt(master, 2), fixture::OffStorePath, 60)),
                 QStringLiteral("MYDB/DATA/00000007/00000002.VAH"));
        // Deletes OLD1, which has number 0. Files are deleted by number, so a copy that had been
        // given 0 as well would lose its files here.
        FILE_INFO old = asEntry(recordAt(master, 0));
        QCOMPARE(deleteStoreFile(target, &old), 1);
        QCOMPARE(fixture::readFile(data7 + "00000002.VAH"), QByteArray("main"));
        QCOMPARE(fixture::readFile(data7 + "00000002.000"), big(3 * 1024 * 1024 + 5));
    }

    void aFailedCopyRemovesTheFoldersItMade_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("cancelled while copying") << "cancel";
        QTest::newRow("the lists refuse it") << "lists";
    }

    // An entry of a kind the target has no folders for yet (kinds after 24):
    // a copy that fails takes the folders it made with it.
    void aFailedCopyRemovesTheFoldersItMade()
    {
        QFETCH(QString, failure);
        fixture::Store pc(source);
        fixture::Entry e;
        e.name = "CTB";
        e.kind = 26;
        e.files = {{"CTB", QByteArray(3000, 'c')}, {"SET", QByteArray(804, 's')}};
        const QByteArray record = pc.add(e);
        const QString today = QDate::currentDate().toString("yyyyMMdd");
        // A folder with the name of today's day list cannot be written as a file. The entry's
        // files are copied by then and the failure comes when it is registered, while the other
        // row stops during the copying.
        if (failure == "lists")
            QVERIFY(QDir().mkpath(target + "MYDB/SYS/DATE/" + today + ".CFG"));
        const QMap<QString, QByteArray> before = fixture::snapshot(target);
        const QStringList foldersBefore = folders(target);
        // In the "cancel" row the callback returns false at the first report. In the "lists" row
        // it returns true throughout, so the failure is that of the day list.
        const TransferReport report = transferEntries(source, target, {asEntry(record)},
                                                      [&](qint64, qint64) { return failure != "cancel"; });
        QCOMPARE(report.copied.size(), 0);
        QCOMPARE(fixture::snapshot(target), before);
        // Comparing the files is not enough here, because a folder made for the copy and left
        // empty holds no file. The three checks below name the folders for kind 26 that are most
        // likely to remain.
        QCOMPARE(folders(target), foldersBefore);
        QVERIFY(!QFileInfo::exists(target + "MYDB/DATA/00000026"));
        QVERIFY(!QFileInfo::exists(target + "MYDB/SYS/TYPE/00000026"));
        QVERIFY(!QFileInfo::exists(target + "MYDB/SYS/TYPEDATE/00000026"));
    }

    // The user copies a recording and a setup into a store whose recordings'
    // folder cannot take files: the setup arrives, the recording is reported
    // and nothing of it is left in the target. A folder that is a file binds
    // for every user, root too; folder permissions only for others.
    void aTargetThatRefusesTheRecordingIsReportedAndLeftWhole_data()
    {
        QTest::addColumn<bool>("folderIsFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder is a file") << true << QString::fromUtf8("REC: 无法创建目标文件夹");
        QTest::newRow("read-only folder") << false << QString::fromUtf8("REC: 无法复制 ");
    }

    void aTargetThatRefusesTheRecordingIsReportedAndLeftWhole()
    {
        QFETCH(bool, folderIsFile);
        QFETCH(QString, reason);
        // Without a trailing slash, unlike in other tests, because one row puts a plain file at
        // this path.
        const QString data7 = target + "MYDB/DATA/00000007";
        const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        if (folderIsFile) {
            QVERIFY(QDir(data7).removeRecursively());
            fixture::writeFile(data7, "not a folder");
        } else {
            QVERIFY(QFile::setPermissions(data7, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // Permission bits do not stop root, for whom the copy would succeed and the expected
            // failure would not occur. Trying to create a file answers this directly, whoever runs
            // the test.
            QFile probe(data7 + "/probe");
            if (probe.open(QIODevice::WriteOnly)) { // root writes anyway
                probe.remove();
                QFile::setPermissions(data7, writable);
                QSKIP("folder permissions do not bind this user; the folder-is-a-file row covers root");
            }
        }
        // Called once by hand after the copy and once more by the guard. The second call sets the
        // same permissions again and changes nothing.
        const auto unlock = [&] {
            if (!folderIsFile)
                QFile::setPermissions(data7, writable);
        };
        // A failing QCOMPARE or QVERIFY returns from the test function at once. The guard gives
        // the folder back its write permission on that way out too, so the temporary folder can be
        // removed.
        const auto unlockOnFailure = qScopeGuard(unlock);
        const QMap<QString, QByteArray> before = fixture::snapshot(target);

        PromptRecorder prompts;
        DownloadUploadDialog d;
        d.setTransferMode(1);
        d.openPane(1, source);
        d.openPane(2, target);
        auto *view = d.findChild<QTableView *>("tableView");
        view->sortByColumn(0, Qt::AscendingOrder); // ABCDEFGHIJKL, REC, TASK
        // Rows 0 and 1 are the setup ABCDEFGHIJKL and the recording REC. The setup comes first and
        // must arrive although the entry after it fails.
        for (int row : {0, 1})
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        d.findChild<QPushButton *>("pushButton")->click();
        unlock();

        // One warning names the failure and what still arrived.
        QCOMPARE(prompts.asked.size(), 1);
        // A transfer that skipped an entry ends in a warning, and a complete one in an information
        // message. It is still a single prompt that covers both entries.
        QCOMPARE(prompts.asked.first().kind, UiPromptRequest::Warning);
        const QString text = prompts.asked.first().text;
        QVERIFY2(text.contains(QString::fromUtf8("已复制 1 个文件,跳过 1 个文件")), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("ABCDEFGHIJKL: ")), qPrintable(text));

        // The setup is listed; of the recording nothing is registered or left behind.
        QCOMPARE(d.findChild<QTableView *>("tableView_2")->model()->rowCount(), 3);
        QCOMPARE(records(listFile(target, "TYPE/00000007/00000000.CFG")), 2);
        QCOMPARE(records(listFile(target, "00000000.CFG")), 3);
        const QMap<QString, QByteArray> after = fixture::snapshot(target);
        // Files outside MYDB/SYS must be as they were. The lists and counters in MYDB/SYS are left
        // out of the comparison since the setup's registration changes them.
        for (auto it = before.begin(); it != before.end(); ++it)
            if (!it.key().startsWith(QLatin1String("MYDB/SYS/")))
                QCOMPARE(after.value(it.key()), it.value());
        for (const QString &path : after.keys()) {
            QVERIFY2(!QFileInfo(path).fileName().startsWith(QLatin1Char('~')), qPrintable(path));
            // A new file is accepted in two places: among the lists, and in the folder of kind 3
            // where the setup belongs. Anything else new would be a remnant of the recording.
            QVERIFY2(before.contains(path) || path.startsWith(QLatin1String("MYDB/SYS/")) ||
                         path.startsWith(QLatin1String("MYDB/SETTING/00000003/")),
                     qPrintable(path));
        }
        if (folderIsFile)
            QCOMPARE(after.value("MYDB/DATA/00000007"), QByteArray("not a folder"));
        else
            QCOMPARE(QDir(data7).entryList(QDir::Files | QDir::Hidden),
                     QStringList({"00000000.000", "00000001.000"}));
    }

    void aTargetFolderThatCannotBeWrittenLeavesTheTargetConsistent()
    {
        // The recordings' folder is a file: nothing can be created in it.
        const QString data7 = target + "MYDB/DATA/00000007";
        QVERIFY(QDir(data7).removeRecursively());
        fixture::writeFile(data7, "not a folder");
        const QMap<QString, QByteArray> before = fixture::snapshot(target);
        // The recording fails and the setup after it is still copied: an error in one entry's
        // folder does not end the transfer. The lists confirm it, with the type list still at 2
        // records and the master list at 3.
        const TransferReport report =
            transferEntries(source, target, {asEntry(sourceRecords[0]), asEntry(sourceRecords[1])});
        QCOMPARE(report.skipped.size(), 1);
        QCOMPARE(report.copied.size(), 1);
        QMap<QString, QByteArray> after = fixture::snapshot(target);
        QCOMPARE(after.value("MYDB/DATA/00000007"), QByteArray("not a folder"));
        QCOMPARE(records(listFile(target, "TYPE/00000007/00000000.CFG")), 2);
        QCOMPARE(records(listFile(target, "00000000.CFG")), 3);
        Q_UNUSED(before);
    }

    void aRegistrationThatFailsIsUndone()
    {
        // The day list of setups cannot be written: files, lists and counters go back.
        const QString typeDate3 = target + "MYDB/SYS/TYPEDATE/00000003";
        QVERIFY(QDir(typeDate3).removeRecursively());
        fixture::writeFile(typeDate3, "blocked");
        // At this point a file stands where the folder of day lists for kind 3 should be. The
        // setup's own file can be written, so the transfer gets as far as the lists and has to
        // undo both them and the file.
        const QMap<QString, QByteArray> before = fixture::snapshot(target);
        const TransferReport report = transferEntries(source, target, {asEntry(sourceRecords[1])});
        QCOMPARE(report.copied.size(), 0);
        QCOMPARE(report.skipped.size(), 1);
        QCOMPARE(fixture::snapshot(target), before);
    }

    void aCutRegistrationIsReportedAsTheTargetHoldsIt_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("step");
        // Gives 32 rows, two for each step. Failing once leaves the steps after it working, so an
        // undo can succeed; failing from a step on also makes the undo's own renames and removals
        // fail.
        for (int step = 1; step <= 16; ++step) {
            QTest::newRow(qPrintable(QStringLiteral("step %1 fails once").arg(step)))
                << int(commitfault::Mode::FailOnce) << step;
            QTest::newRow(qPrintable(QStringLiteral("steps from %1 fail").arg(step)))
                << int(commitfault::Mode::FailFrom) << step;
        }
    }

    // Renames and removals of the copy's commits fail. The summary says what
    // the target then holds: each entry it gives as copied is live in the
    // target's master list under the path it names, one it gives as copied but
    // unfinished is not yet (the next opening completes or undoes it), and a
    // skipped one is not there at all.
    void aCutRegistrationIsReportedAsTheTargetHoldsIt()
    {
        QFETCH(int, mode);
        QFETCH(int, step);
        // Maps the names in the master list to their store paths, leaving out records whose byte
        // at 264 is not 0, which are not live. It is called before and after the store is opened,
        // and the two maps are compared.
        const auto liveEntries = [&] {
            QMap<QString, QString> live; // name -> store path
            const QByteArray master = listFile(target, "00000000.CFG");
            for (int slot = 0; slot < records(master); ++slot) {
                const QByteArray rec = recordAt(master, slot);
                if (rec.at(264) == 0)
                    live.insert(QString::fromLatin1(field(rec, 0, 12)), QString::fromLatin1(field(rec, 312, 60)));
            }
            return live;
        };
        // The fault is set just around the transfer and switched off before the checks. The
        // opening further down must run without faults, as it is what has to bring the store back
        // in order.
        commitfault::set(commitfault::Mode(mode), step);
        const TransferReport report =
            transferEntries(source, target, {asEntry(sourceRecords[1]), asEntry(sourceRecords[2])});
        commitfault::set(commitfault::Mode::Off, 0);
        QMap<QString, QString> live = liveEntries();
        const QString text = report.summary();
        for (const QString &line : report.copied + report.unfinished) {
            // A line of the report reads "name: ... -> path". The text before the first ": " is
            // the name and the text after " -> " the path in the target.
            const QString name = line.section(QStringLiteral(": "), 0, 0);
            const QString path = line.section(QStringLiteral(" -> "), 1);
            // The two sides must differ. A copied line is not in unfinished, so its path must be
            // the live one; an unfinished line is, so its path must not be live yet.
            QVERIFY2(report.unfinished.contains(line) != (live.value(name) == path), qPrintable(text));
        }
        for (const QString &line : report.skipped)
            QVERIFY2(!live.contains(line.section(QStringLiteral(": "), 0, 0)), qPrintable(text));
        // Unless the transfer was refused, both entries are accounted for exactly once, as copied,
        // unfinished or skipped. None may drop out of the summary.
        QVERIFY2(report.refused || report.copied.size() + report.unfinished.size() + report.skipped.size() == 2,
                 qPrintable(text));
        // Two old entries plus those given as copied. This catches an entry that is live in the
        // target although the summary does not count it as copied.
        QCOMPARE(live.size(), 2 + report.copied.size());
        // The next opening completes or undoes what is unfinished, and only that.
        openStore(target);
        QVERIFY(!journalPending(target));
        QCOMPARE(storeFaults(target), QStringList());
        const QMap<QString, QString> opened = liveEntries();
        // Takes the path from the opened store for the names given as unfinished and for no
        // others. Any other entry that the opening changed makes the two maps differ.
        for (const QString &line : report.unfinished)
            live.insert(line.section(QStringLiteral(": "), 0, 0), opened.value(line.section(QStringLiteral(": "), 0, 0)));
        QCOMPARE(opened, live);
    }

    void unreadableCountersRefuseTheTransfer()
    {
        QFile::remove(target + "MYDB/SYS/CFG.SYS");
        // A folder in place of CFG.SYS makes reading it fail, which is different from an empty
        // file. With no counters to draw numbers from, the whole transfer is refused rather than
        // the entry skipped.
        QVERIFY(QDir().mkpath(target + "MYDB/SYS/CFG.SYS"));
        const QMap<QString, QByteArray> before = fixture::snapshot(target);
        const TransferReport report = transferEntries(source, target, {asEntry(sourceRecords[1])});
        QVERIFY(report.refused);
        QCOMPARE(report.copied.size(), 0);
        QCOMPARE(fixture::snapshot(target), before);
    }

    // A target whose MYDB/SYS takes no new file (a write-protected card): the
    // lock cannot be made there, and the summary says why, not that the
    // counters could not be read.
    void aTargetThatTakesNoFileNamesTheCause()
    {
        const QMap<QString, QByteArray> before = fixture::snapshot(target);
        ImmutableGuard sys(target + "MYDB/SYS");
        // Setting the flag needs privileges and a file system that supports it, so the test is
        // skipped where either is lacking.
        if (!sys.isSet())
            QSKIP("the immutable flag cannot be set here");
        const TransferReport report = transferEntries(source, target, {asEntry(sourceRecords[1])});
        QVERIFY(report.refused);
        QCOMPARE(report.copied.size(), 0);
        QVERIFY2(report.summary().startsWith(
                     QStringLiteral("无法写入目标文件库: 文件夹是只读的,其余文件没有复制。")),
                 qPrintable(report.summary()));
        QCOMPARE(fixture::snapshot(target), before);
    }

    // While another program writes the target, nothing is copied and the
    // summary names that program's host and process.
    void aTargetAnotherProgramWritesRefusesTheTransfer()
    {
        LockHolder holder;
        QVERIFY(holder.start(target));
        // Taken once the other process holds the lock, so that whatever it put into the store is
        // part of both snapshots.
        const QMap<QString, QByteArray> before = fixture::snapshot(target);
        const TransferReport report =
            transferEntries(source, target, {asEntry(sourceRecords[0]), asEntry(sourceRecords[1])});
        QVERIFY(report.refused);
        QCOMPARE(report.copied.size(), 0);
        QCOMPARE(fixture::snapshot(target), before);
        // The text carries the host name and the process id of the holder, both built from live
        // values. A user can then find the program that has to finish first.
        const QString busy = QStringLiteral("另一个程序正在写入此文件库(主机 %1,进程 %2)")
                                 .arg(QSysInfo::machineHostName())
                                 .arg(holder.pid);
        QVERIFY2(report.summary().startsWith(busy + QStringLiteral(",其余文件没有复制。")),
                 qPrintable(report.summary()));
        QVERIFY(holder.end(false));
    }

    // A folder of the target store that is a link out of it takes no copy, no
    // list and no new folder: the entry is skipped and the outside stays as it was.
    void aLinkedTargetFolderIsNotWritten_data()
    {
        QTest::addColumn<QString>("linked");
        QTest::newRow("kind folder") << storeops::kindFolderOf(3);
        QTest::newRow("type-date lists") << QStringLiteral("MYDB/SYS/TYPEDATE");
        QTest::newRow("date lists") << QStringLiteral("MYDB/SYS/DATE");
    }

    void aLinkedTargetFolderIsNotWritten()
    {
        QFETCH(QString, linked);
        // cleanPath() drops a trailing slash. Renaming the folder and making a link in its place
        // need the bare name.
        const QString folder = target + QDir::cleanPath(linked);
        const QString outside = tmp.path() + QStringLiteral("/outside%1").arg(run);
        // Moving the real folder out keeps its contents, so the link leads to something that looks
        // like a part of the store. Where the target has no such folder, an empty one outside
        // serves.
        if (QFileInfo(folder).isDir())
            QVERIFY(QDir().rename(folder, outside));
        else
            QVERIFY(QDir().mkpath(outside));
        QVERIFY(QFile::link(outside, folder));
        // A list folder of the entry's kind is missing, as in a store unpacked from the skeleton.
        QDir(outside + "/00000003").removeRecursively();
        const QMap<QString, QByteArray> before = fixture::snapshot(outside);
        // Folders are listed apart from the files, because making the removed folder of kind 3
        // again behind the link would change no file.
        QStringList beforeFolders;
        for (QDirIterator it(outside, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             it.hasNext();)
            beforeFolders << it.next();
        const TransferReport report = transferEntries(source, target, {asEntry(sourceRecords[1])});
        QCOMPARE(report.copied.size(), 0);
        QCOMPARE(report.skipped.size(), 1);
        QCOMPARE(fixture::snapshot(outside), before);
        QStringList afterFolders;
        for (QDirIterator it(outside, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             it.hasNext();)
            afterFolders << it.next();
        QCOMPARE(afterFolders, beforeFolders);
    }

    void aCancelLeavesNoHalfRegisteredEntry()
    {
        const QMap<QString, QByteArray> before = fixture::snapshot(target);
        // Cancels once a mebibyte is reported. The small files together have fewer than 900 bytes,
        // so the large part must be under way by then, and what was written of it has to go along
        // with any finished files.
        const TransferReport report = transferEntries(source, target, {asEntry(sourceRecords[0])},
                                                      [](qint64 done, qint64) { return done < 1024 * 1024; });
        QVERIFY(report.cancelled);
        QCOMPARE(report.copied.size(), 0);
        QCOMPARE(fixture::snapshot(target), before);
    }

    void aSourceEntryWithoutFilesIsSkipped()
    {
        const QString data7 = source + "MYDB/DATA/00000007/";
        // Removes the files of number 0, the stray "000.bak" included, while the source's lists
        // keep the record. The entry passed to the transfer thus names files that no longer exist.
        for (const QString &f : QDir(data7).entryList({"00000000.*"}, QDir::Files))
            QVERIFY(QFile::remove(data7 + f));
        const QMap<QString, QByteArray> before = fixture::snapshot(target);
        const TransferReport report = transferEntries(source, target, {asEntry(sourceRecords[0])});
        QCOMPARE(report.copied.size(), 0);
        QCOMPARE(report.skipped.size(), 1);
        QVERIFY(report.skipped.first().startsWith(QStringLiteral("REC")));
        QCOMPARE(fixture::snapshot(target), before);
    }

    void aRecordingOfPartsAloneIsCopied()
    {
        // As the analyser stores them: the ".SET" and the parts, no file of the entry's own extension.
        QVERIFY(QFile::remove(source + "MYDB/DATA/00000007/00000000.VAH"));
        const TransferReport report = transferEntries(source, target, {asEntry(sourceRecords[0])});
        QCOMPARE(report.copied.size(), 1);
        const QString data7 = target + "MYDB/DATA/00000007/";
        QCOMPARE(QDir(data7).entryList({"00000002.*"}, QDir::Files),
                 QStringList({"00000002.000", "00000002.001", "00000002.SET"}));
        // The record still gives a path ending in ".VAH", though no file of that name was copied.
        // The path identifies the entry by folder and number, and the existing parts are found
        // from it.
        QCOMPARE(QString::fromLatin1(
                     field(recordAt(listFile(target, "00000000.CFG"), 2), fixture::OffStorePath, 60)),
                 QStringLiteral("MYDB/DATA/00000007/00000002.VAH"));
    }

    void aTruncatedPartIsCopiedAsItStands()
    {
        // One byte instead of two. The copy must take the file as it is now, and a short part must
        // not cause the entry to be skipped or affect the others.
        fixture::writeFile(source + "MYDB/DATA/00000007/00000000.001", "p");
        const TransferReport report = transferEntries(source, target, {asEntry(sourceRecords[0])});
        QCOMPARE(report.copied.size(), 1);
        QCOMPARE(fixture::readFile(target + "MYDB/DATA/00000007/00000002.001"), QByteArray("p"));
        QCOMPARE(fixture::readFile(target + "MYDB/DATA/00000007/00000002.000"), big(3 * 1024 * 1024 + 5));
    }

    void anEntryOfNoStoredKindIsSkipped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("master list kind") << 23;
        QTest::newRow("unknown kind") << 40;
        QTest::newRow("negative kind") << -1;
    }

    void anEntryOfNoStoredKindIsSkipped()
    {
        QFETCH(int, kind);
        FILE_INFO e = asEntry(sourceRecords[0]);
        // Only the kind is changed; the store path still leads to the existing files of kind 7.
        // The entry is therefore skipped for its kind and not for want of files.
        e.kind = kind;
        // Nothing is made for it, not even the folder of its kind.
        QVERIFY(QDir(target + "MYDB/DATA/00000023").removeRecursively());
        const QMap<QString, QByteArray> before = fixture::snapshot(target);
        const TransferReport report = transferEntries(source, target, {e});
        QCOMPARE(report.copied.size(), 0);
        QCOMPARE(report.skipped.size(), 1);
        QCOMPARE(fixture::snapshot(target), before);
        QVERIFY(!QFileInfo::exists(target + "MYDB/DATA/00000023"));
    }

    void aTransferIntoTheSameStoreAddsACopy()
    {
        const QMap<QString, QByteArray> before = fixture::snapshot(source);
        // Source and target are the same folder, so the transfer reads a store that it also writes
        // and locks. The numbers come from that store's counters: kind 7 has used 0 for REC and 1
        // for EVIL, which makes the copy 2.
        const TransferReport report =
            transferEntries(source, source, {asEntry(sourceRecords[0]), asEntry(sourceRecords[1])});
        QCOMPARE(report.copied.size(), 2);
        QVERIFY(report.skipped.isEmpty());
        // Every file that was there is still there, unchanged.
        const QMap<QString, QByteArray> after = fixture::snapshot(source);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (!it.key().startsWith(QStringLiteral("MYDB/SYS/")))
                QCOMPARE(after.value(it.key()), it.value());
        const QString data7 = source + "MYDB/DATA/00000007/";
        QCOMPARE(fixture::readFile(data7 + "00000002.VAH"), fixture::readFile(data7 + "00000000.VAH"));
        QCOMPARE(fixture::readFile(data7 + "00000002.000"), fixture::readFile(data7 + "00000000.000"));
        QCOMPARE(fixture::readFile(source + "MYDB/SETTING/00000003/00000001.INS"), QByteArray(232, 'i'));
        // The old records stay at their slots, the copies follow them.
        const QByteArray master = listFile(source, "00000000.CFG");
        QCOMPARE(records(master), 6);
        // Every old record, that of EVIL included, must be the same byte for byte. Copies are
        // appended at slots 4 and 5, and no existing slot is reused or rewritten.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(recordAt(master, i), sourceRecords[i]);
        QCOMPARE(QString::fromLatin1(field(recordAt(master, 4), fixture::OffStorePath, 60)),
                 QStringLiteral("MYDB/DATA/00000007/00000002.VAH"));
        QCOMPARE(u32(recordAt(master, 5), fixture::OffMasterSlot), 5u);
        QCOMPARE(records(listFile(source, "TYPE/00000007/00000000.CFG")), 3);
    }

    void kindsBeyondTheSkeletonListsReachAFreshStore_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::newRow("meter error") << 25 << "MYDB/DATA/00000025/00000000.ERR";
        QTest::newRow("CT ratio") << 26 << "MYDB/DATA/00000026/00000000.CTB";
        QTest::newRow("PT load") << 28 << "MYDB/DATA/00000028/00000000.PTF";
    }

    void kindsBeyondTheSkeletonListsReachAFreshStore()
    {
        QFETCH(int, kind);
        QFETCH(QString, path);
        // A store just unpacked from the skeleton has no list folders for these kinds.
        const QString fresh = tmp.path() + QStringLiteral("/fresh%1/").arg(run);
        QVERIFY(unzipToFolder(QStringLiteral(":/tarn/MYDB.zip"), fresh));
        // Confirms the precondition: should the skeleton ever gain a list folder for the kind, the
        // test would no longer show that the transfer makes it. Kind 25 is padded to "00000025".
        QVERIFY(!QFileInfo::exists(fresh +
                                   QStringLiteral("MYDB/SYS/TYPE/%1").arg(kind, 8, 10, QLatin1Char('0'))));
        const QString meter = tmp.path() + QStringLiteral("/meter%1/").arg(run);
        fixture::Store pc(meter);
        fixture::Entry e;
        e.name = "CT";
        e.kind = kind;
        e.storedAt = "2024-06-01 09:00:00";
        e.files = {{fixture::Store::extension(kind), "ratio"}};
        const FILE_INFO entry = asEntry(pc.add(e));

        // Copied twice: the second copy takes the next number and slots.
        const TransferReport report = transferEntries(meter, fresh, {entry, entry});
        QCOMPARE(report.skipped, QStringList());
        QCOMPARE(report.copied.size(), 2);
        QCOMPARE(fixture::readFile(fresh + path), QByteArray("ratio"));
        QString second = path;
        second.replace(QStringLiteral("00000000."), QStringLiteral("00000001."));
        QCOMPARE(fixture::readFile(fresh + second), QByteArray("ratio"));
        const QString k = QStringLiteral("%1").arg(kind, 8, 10, QLatin1Char('0'));
        const QByteArray master = listFile(fresh, "00000000.CFG");
        QCOMPARE(records(master), 2);
        QCOMPARE(QString::fromLatin1(field(recordAt(master, 1), fixture::OffStorePath, 60)), second);
        QCOMPARE(u32(recordAt(master, 1), fixture::OffTypeSlot), 1u);
        // The store holds nothing but these two copies, so all four lists contain the same records
        // in the same order. Comparing whole files also proves that the master and type slots
        // agree, 0 and 0, then 1 and 1.
        QCOMPARE(listFile(fresh, "TYPE/" + k + "/00000000.CFG"), master);
        const QString day = QString::fromLatin1(field(master, fixture::OffStoredAt, 20)).left(10).remove('-');
        QCOMPARE(listFile(fresh, "TYPEDATE/" + k + "/" + day + ".CFG"), master);
        QCOMPARE(listFile(fresh, "DATE/" + day + ".CFG"), master);
    }

    // --- the dialog ---

    void modesTitleThePanes()
    {
        DownloadUploadDialog d;
        d.setTransferMode(1);
        QCOMPARE(d.findChild<QGroupBox *>("groupBox")->title(), QStringLiteral("PC"));
        QCOMPARE(d.findChild<QGroupBox *>("groupBox_2")->title(), QStringLiteral("电能质量分析仪"));
        d.setTransferMode(2);
        QCOMPARE(d.findChild<QGroupBox *>("groupBox")->title(), QStringLiteral("电能质量分析仪"));
        QCOMPARE(d.findChild<QGroupBox *>("groupBox_2")->title(), QStringLiteral("PC"));
        // The dialog is not shown, so isVisible() would be false for each of its widgets.
        // isHidden() is true only for one that was hidden explicitly.
        QVERIFY(d.findChild<QPushButton *>("pushButton_4")->isHidden());
    }

    void theDialogCopiesTheWholeSelectedRowsAndSummarises_data()
    {
        QTest::addColumn<bool>("sameStore");
        QTest::addColumn<QString>("taskCopy");
        QTest::newRow("into another store") << false << "MYDB/TASK/00000000.TSK";
        QTest::newRow("within one store") << true << "MYDB/TASK/00000001.TSK";
    }

    void theDialogCopiesTheWholeSelectedRowsAndSummarises()
    {
        QFETCH(bool, sameStore);
        QFETCH(QString, taskCopy);
        const QString into = sameStore ? source : target;
        PromptRecorder prompts;
        DownloadUploadDialog d;
        d.setTransferMode(1);
        d.openPane(1, source);
        d.openPane(2, into);
        auto *view = d.findChild<QTableView *>("tableView");
        auto *view2 = d.findChild<QTableView *>("tableView_2");
        // The source has four entries but its pane lists three: EVIL, whose path leaves the store,
        // does not appear. The row numbers used below depend on that.
        const int rowsBefore = sameStore ? 3 : 2;
        QCOMPARE(view->model()->rowCount(), 3);
        QCOMPARE(view2->model()->rowCount(), rowsBefore);
        // Sorted by name: ABCDEFGHIJKL, REC, TASK. Take the first and last whole rows,
        // and only a cell of the middle one.
        view->sortByColumn(0, Qt::AscendingOrder);
        auto *sel = view->selectionModel();
        sel->select(view->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        sel->select(view->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Selects one cell and not the row. The copy goes by rows selected in full, so REC must
        // stay behind even though a part of it is highlighted.
        sel->select(view->model()->index(1, 0), QItemSelectionModel::Select);
        d.findChild<QPushButton *>("pushButton")->click();

        QCOMPARE(view2->model()->rowCount(), rowsBefore + 2);
        QCOMPARE(prompts.count(UiPromptRequest::Information), 1);
        QVERIFY(prompts.asked.last().text.contains(QStringLiteral("ABCDEFGHIJKL")));
        QVERIFY(prompts.asked.last().text.contains(QStringLiteral("TASK")));
        // The colon matters: each line of the summary starts with the entry's name and a colon, so
        // this looks for a line about REC and not for the letters alone.
        QVERIFY(!prompts.asked.last().text.contains(QStringLiteral("REC:")));
        QCOMPARE(fixture::readFile(into + taskCopy), QByteArray(440, 't'));
        QCOMPARE(fixture::readFile(source + "MYDB/TASK/00000000.TSK"), QByteArray(440, 't'));
        // Number 2 of kind 7 is the next one in either store, so this one path shows in both rows
        // that REC was not copied.
        QVERIFY(!QFile::exists(into + "MYDB/DATA/00000007/00000002.000"));
    }

    // ">>>" copies from the store pane 1's browse listed into the one pane
    // 2's listed, whatever either folder line says by then.
    void anEditedFolderLineDoesNotMoveTheCopy_data()
    {
        QTest::addColumn<int>("pane");
        QTest::addColumn<QString>("line"); // "other": a third store; "none": a folder without one
        QTest::newRow("pane 1, another store") << 1 << "other";
        QTest::newRow("pane 2, another store") << 2 << "other";
        QTest::newRow("pane 1, no store") << 1 << "none";
        QTest::newRow("pane 2, emptied") << 2 << "";
    }

    void anEditedFolderLineDoesNotMoveTheCopy()
    {
        QFETCH(int, pane);
        QFETCH(QString, line);
        const QString other = tmp.path() + QStringLiteral("/other%1/").arg(run);
        fixture::Store third(other);
        fixture::Entry e;
        e.name = "THIRD";
        e.kind = 3;
        e.files = {{"INS", QByteArray(232, 'x')}};
        third.add(e);
        const QString none = tmp.path() + QStringLiteral("/none%1/").arg(run);
        QVERIFY(QDir().mkpath(none));
        PromptRecorder prompts;
        DownloadUploadDialog d;
        d.openPane(1, source);
        d.openPane(2, target);
        auto *edit = d.findChild<QLineEdit *>(pane == 1 ? "lineEdit" : "lineEdit_3");
        // The text is changed after both panes were listed, without browsing again. The line is
        // then at odds with the rows on show, and the rows have to win.
        edit->setText(line == "other" ? other : line == "none" ? none : QString());
        const auto otherBefore = fixture::snapshot(other);
        auto *view = d.findChild<QTableView *>("tableView");
        auto *view2 = d.findChild<QTableView *>("tableView_2");
        view->sortByColumn(0, Qt::AscendingOrder); // ABCDEFGHIJKL, REC, TASK
        view->selectionModel()->select(view->model()->index(2, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        d.findChild<QPushButton *>("pushButton")->click();

        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().kind, UiPromptRequest::Information);
        const QString summary = prompts.asked.first().text;
        QVERIFY2(summary.contains(QStringLiteral("TASK")), qPrintable(summary));
        QCOMPARE(fixture::readFile(target + "MYDB/TASK/00000000.TSK"), QByteArray(440, 't'));
        QCOMPARE(fixture::snapshot(other), otherBefore);
        // The target's two entries and the new copy; pane 1 keeps its three. The folders reported
        // by the panes are still the ones that were opened, in spite of the edited line.
        QCOMPARE(view2->model()->rowCount(), 3);
        QCOMPARE(view->model()->rowCount(), 3);
        QCOMPARE(d.pane1Folder(), source);
        QCOMPARE(d.pane2Folder(), target);
    }

    // ">>>" while a pane has no store folder copies nothing and says nothing.
    void withoutBothStoresNothingIsCopied()
    {
        PromptRecorder prompts;
        DownloadUploadDialog d;
        // Pane 2 is never opened here. A row is selected all the same, so the missing folder is
        // the one thing that stops the copy.
        d.openPane(1, source);
        auto *view = d.findChild<QTableView *>("tableView");
        view->selectionModel()->select(view->model()->index(0, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const auto before = fixture::snapshot(source);
        d.findChild<QPushButton *>("pushButton")->click();
        QCOMPARE(prompts.asked.size(), 0);
        QCOMPARE(fixture::snapshot(source), before);
        QCOMPARE(d.findChild<QTableView *>("tableView_2")->model()->rowCount(), 0);
    }

    // A cancelled browse leaves the pane without a folder, after the
    // message; its table keeps its rows, whose entries Ok still opens from
    // the store they were listed from, and ">>>" into it copies nothing.
    void aCancelledBrowseEmptiesThePaneFolder()
    {
        PromptRecorder prompts;
        DownloadUploadDialog d;
        d.openPane(1, source);
        d.openPane(2, target);
        // An empty folder name is what a cancelled folder dialog returns.
        prompts.answerFolder(QString());
        d.findChild<QPushButton *>("pushButton_3")->click();
        // The pane's folder and its line edit part ways here: the folder becomes empty, while the
        // line still shows the target. Whether a copy can run depends on the folder.
        QCOMPARE(d.pane2Folder(), QString());
        auto *view2 = d.findChild<QTableView *>("tableView_2");
        QCOMPARE(view2->model()->rowCount(), 2);
        QCOMPARE(d.findChild<QLineEdit *>("lineEdit_3")->text(), target);
        QCOMPARE(prompts.messages(), QStringList{"提示!: 选择的路径不正确"});

        auto *view = d.findChild<QTableView *>("tableView");
        view->selectionModel()->select(view->model()->index(0, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const auto before = fixture::snapshot(target);
        d.findChild<QPushButton *>("pushButton")->click();
        QCOMPARE(fixture::snapshot(target), before);
        QCOMPARE(view2->model()->rowCount(), 2);
        // Still the one message from the browse. The click on the copy button added none.
        QCOMPARE(prompts.messages(), QStringList{"提示!: 选择的路径不正确"});

        QSignalSpy opened(&d, &DownloadUploadDialog::emit_openFile_signals);
        view2->setCurrentIndex(view2->model()->index(0, 0));
        // Makes the other store current first. The check of currentStoreFolder() below would
        // otherwise hold even if Ok had not switched to the store of the opened entry.
        makeCurrentStore(source);
        d.findChild<QDialogButtonBox *>("buttonBox_2")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(currentStoreFolder(), target);
        QCOMPARE(prompts.messages(), QStringList{"提示!: 选择的路径不正确"});
    }

    // A click on any cell of a row selects the row, which ">>>" then copies;
    // ">>>" with nothing selected copies nothing, says nothing and lists
    // pane 2 again.
    void aClickTakesTheFileOfItsRow_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("name") << 0;
        QTest::newRow("date") << 2;
        QTest::newRow("remark") << 4;
    }

    void aClickTakesTheFileOfItsRow()
    {
        QFETCH(int, column);
        PromptRecorder prompts;
        DownloadUploadDialog d;
        d.setTransferMode(1);
        d.openPane(1, source);
        d.openPane(2, target);
        d.show();
        // The click further down is aimed at a cell's place on the screen, which is settled once
        // the window is shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *view = d.findChild<QTableView *>("tableView");
        auto *view2 = d.findChild<QTableView *>("tableView_2");
        QCOMPARE(view2->model()->rowCount(), 2);
        FILE_INFO old;
        std::memcpy(&old, recordAt(listFile(target, "00000000.CFG"), 0).constData(), sizeof old);
        QCOMPARE(deleteStoreFile(target, &old), 1); // behind the dialog's back
        // Taken after the entry was deleted, so the comparison covers the click alone. With
        // nothing selected, the click lists pane 2 again and the row count falls from 2 to 1.
        const auto before = fixture::snapshot(target);
        d.findChild<QPushButton *>("pushButton")->click();
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(fixture::snapshot(target), before);
        QCOMPARE(view2->model()->rowCount(), 1);

        view->sortByColumn(0, Qt::AscendingOrder); // ABCDEFGHIJKL, REC, TASK
        const QModelIndex cell = view->model()->index(2, column);
        // The rectangle of a cell scrolled out of sight lies outside the viewport, and a click at
        // its centre would miss. The remark column in particular may start out of view.
        view->scrollTo(cell);
        // Item views receive the mouse on their viewport, and visualRect() is in its coordinates.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
        QCOMPARE(view->selectionModel()->selectedRows(ColIndex).size(), 1);
        d.findChild<QPushButton *>("pushButton")->click();
        // One entry was left after the deletion, and the copied task makes two.
        QCOMPARE(view2->model()->rowCount(), 2);
        QCOMPARE(prompts.asked.last().kind, UiPromptRequest::Information);
        QVERIFY2(prompts.asked.last().text.contains(QStringLiteral("TASK")), qPrintable(prompts.asked.last().text));
    }

    // The dialog's form as it stands: 1154 x 349, the time-span fields with
    // the settings of a new QDateTimeEdit; the lists take the room the
    // dialog has when it grows.
    void theFormAsItStands()
    {
        DownloadUploadDialog d;
        QCOMPARE(d.size(), QSize(1154, 349));
        // Serves as the reference, so the test does not depend on the locale's date format or on
        // the default date of the Qt in use.
        const QDateTimeEdit plain;
        for (const char *name : {"dateTimeEdit", "dateTimeEdit_2", "dateTimeEdit_3", "dateTimeEdit_4"}) {
            auto *edit = d.findChild<QDateTimeEdit *>(name);
            QCOMPARE(edit->displayFormat(), plain.displayFormat());
            QCOMPARE(edit->dateTime(), plain.dateTime());
        }
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *t = d.findChild<QTableView *>("tableView");
        const int before = t->height();
        d.resize(d.width(), d.height() + 300);
        // The resize reaches the layout through the event loop, so the table has its new height
        // only after the events are handled. All 300 added pixels must go to the table.
        QCoreApplication::processEvents();
        QCOMPARE(t->height(), before + 300);
    }

    // Enter in a folder line lists nothing: the dialog takes it as any
    // dialog does (its default button opens the current entry, of which there is none).
    void enterInAFolderLineListsNothing()
    {
        PromptRecorder prompts;
        DownloadUploadDialog d;
        QSignalSpy opened(&d, &DownloadUploadDialog::emit_openFile_signals);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *line = d.findChild<QLineEdit *>("lineEdit_3");
        // The key goes to the line, which does not use it up, so the dialog acts on its default
        // button. With no entry listed there is nothing to open, and the typed folder is not taken
        // over as the pane's.
        line->setFocus();
        line->setText(target);
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(d.pane2Folder(), QString());
        QCOMPARE(d.findChild<QTableView *>("tableView_2")->model()->rowCount(), 0);
        QCOMPARE(line->text(), target);
        QCOMPARE(opened.size(), 0);
        QVERIFY(prompts.asked.isEmpty());
    }

    void okOpensThePaneEntry()
    {
        PromptRecorder prompts;
        DownloadUploadDialog d;
        d.openPane(1, source);
        d.openPane(2, target);
        QSignalSpy opened(&d, &DownloadUploadDialog::emit_openFile_signals);
        auto *view2 = d.findChild<QTableView *>("tableView_2");
        // Ok opens the current row and needs no selection for it. Row 1 is OLD2, the second entry
        // added to the target.
        view2->setCurrentIndex(view2->model()->index(1, 0));
        makeCurrentStore(source);
        d.findChild<QDialogButtonBox *>("buttonBox_2")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(opened.size(), 1);
        // Building the byte array from the name reads up to the first NUL. That suits a short name
        // such as OLD2; one that fills the field has no NUL to stop at.
        QCOMPARE(QByteArray(opened.first().first().value<FILE_INFO>().name), QByteArray("OLD2"));
        QCOMPARE(currentStoreFolder(), target);
    }
};

// Provides a main() with an application object, which the dialog tests need for their widgets. The
// moc file is included at the end because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestTransfer)
#include "tst_transfer.moc"
