/*
 * Writes setting files of known bytes into a temporary store, reads them back through the readers
 * under test and compares every byte. A test owns the structs, a sequence strings them together in
 * file order, and its list pairs that sequence with a store entry for the reader to fill. The
 * sequence is then flattened and compared with the file, with zeros expected wherever the file did
 * not reach. Several tests fill the structs with 0xAA first, so a zero can only come from the
 * reader. Cases with no usable file expect a failure result, zeroed blocks and, where checked, an
 * unchanged entry.
 */
#include "store/fileinfo.h"
#include "store/settingsfiles.h"
#include "tests/support/bytewriter.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <sys/stat.h>

#include <cstring>

namespace {

// Copies at most 60 bytes of the path. A shorter one ends in a NUL only because the whole entry is
// zeroed first; one of 60 bytes or more gets no terminator here.
FILE_INFO entryFor(const QByteArray &storePath)
{
    FILE_INFO fi;
    std::memset(&fi, 0, sizeof fi);
    std::memcpy(fi.storePath, storePath.constData(), size_t(qMin(60, storePath.size())));
    return fi;
}

// A file whose byte i is a function of i, so every block shows where it came from.
QByteArray patterned(int size)
{
    // Byte 0 is 1, byte 1 is 8, byte 37 is 4 (260 & 0xFF). As 7 is odd, the values repeat only
    // after 256 bytes, so a block read from a nearby wrong offset cannot match.
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + 1) & 0xFF);
    return b;
}

// Joins the blocks by their stated lengths, not as strings, so zero bytes inside a block are kept
// and the result lines up with file offsets.
QByteArray gathered(const BlockSequence &s)
{
    QByteArray out;
    for (int i = 0; i < s.count(); ++i)
        out.append(s.block(i).data, int(s.block(i).length));
    return out;
}

QList<int> lengths(const BlockSequence &s)
{
    QList<int> out;
    for (int i = 0; i < s.count(); ++i)
        out << int(s.block(i).length);
    return out;
}

} // namespace

class TestSettingsFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void sequences_data();
    void sequences();
    void setSibling_data();
    void setSibling();
    void settingsFileOfEachKind_data();
    void settingsFileOfEachKind();
    void taskFile();
    void hostileStorePath_data();
    void hostileStorePath();
    void siblingNotARegularFile_data();
    void siblingNotARegularFile();
    void wiringFamilies_data();
    void wiringFamilies();

private:
    QTemporaryDir m_dir;
    // Ends in a slash, since the tests append "MYDB/..." to it directly.
    QString m_parent;
};

// Qt Test runs this before each test function and each data row, so no row sees files of the row
// before. The temporary folder itself lasts as long as the test object.
void TestSettingsFiles::init()
{
    m_parent = m_dir.path() + QLatin1Char('/');
    QDir(m_parent + "MYDB").removeRecursively();
}

void TestSettingsFiles::sequences_data()
{
    // Kinds are passed through as they are, except 102, a marker of this test alone for the
    // sequence with scale. The .SET row is the four rows above it in turn: 232 + 276 + 204 + 92 =
    // 804 bytes, and the scale block's 44 make 848.
    QTest::addColumn<int>("which");
    QTest::addColumn<QList<int>>("blockLengths");
    QTest::newRow(".INS") << 3 << QList<int>{104, 104, 24};
    QTest::newRow(".MEA") << 4 << QList<int>{148, 128};
    QTest::newRow(".LIM") << 5 << QList<int>{48, 44, 48, 48, 16};
    QTest::newRow(".REC") << 6 << QList<int>{56, 36};
    QTest::newRow(".SET") << 2 << QList<int>{104, 104, 24, 148, 128, 48, 44, 48, 48, 16, 56, 36};
    QTest::newRow(".SET with scale") << 102
                                     << QList<int>{104, 104, 24, 148, 128, 48, 44, 48, 48, 16, 56, 36, 44};
    QTest::newRow(".TSK") << 1 << QList<int>{440};
    QTest::newRow("other kind") << 7 << QList<int>{};
}

void TestSettingsFiles::sequences()
{
    QFETCH(int, which);
    QFETCH(QList<int>, blockLengths);
    SetupBlocks blocks;
    TaskBlock task;
    const BlockSequence s = which == 102 ? totalSetupBlocks(blocks, true)
                            : which == 1 ? taskBlocks(task)
                                         : settingsBlocksForKind(blocks, which);
    QCOMPARE(lengths(s), blockLengths);
    // The blocks are the caller's: the wiring code lies in the measurement block.
    if (which == 2 || which == 4) {
        // In the .SET sequence the three .INS blocks come first, so the measurement block has
        // index 3; in .MEA it opens the sequence.
        const int at = which == 2 ? 3 : 0;
        QCOMPARE(static_cast<void *>(s.block(at).data), static_cast<void *>(&blocks.measurement1));
    }
    if (which == 1)
        QCOMPARE(static_cast<void *>(s.block(0).data), static_cast<void *>(&task));
}

void TestSettingsFiles::setSibling_data()
{
    // The result follows from the file's presence, not its size: even an empty file gives 1. The
    // sizes cut the sequence at different places: 100 ends inside the first block, 600 exactly
    // after the second .LIM block (508 + 48 + 44), 803 one byte before the scale block, 830 after
    // 26 of its 44 bytes. Of 900 bytes the last 52 are ignored.
    QTest::addColumn<int>("fileSize"); // -1: no file
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("bytesFilled");
    QTest::newRow("848 bytes") << 848 << 1 << 848;
    QTest::newRow("900 bytes") << 900 << 1 << 848;
    QTest::newRow("804 bytes") << 804 << 1 << 804;
    QTest::newRow("830 bytes") << 830 << 1 << 830;
    QTest::newRow("803 bytes") << 803 << 1 << 803;
    QTest::newRow("600 bytes") << 600 << 1 << 600;
    QTest::newRow("100 bytes") << 100 << 1 << 100;
    QTest::newRow("empty") << 0 << 1 << 0;
    QTest::newRow("missing") << -1 << 0 << 0;
}

void TestSettingsFiles::setSibling()
{
    QFETCH(int, fileSize);
    QFETCH(int, result);
    QFETCH(int, bytesFilled);
    QVERIFY(QDir().mkpath(m_parent + "MYDB/DATA/00000007"));
    // The missing row's -1 becomes an empty expectation, so the comparisons below demand zeros
    // throughout.
    const QByteArray file = patterned(qMax(0, fileSize));
    if (fileSize >= 0)
        QVERIFY(writeFixtureFile(m_parent + "MYDB/DATA/00000007/00000012.SET", file));
    // The entry's own file and a data part must not be what is read.
    QVERIFY(writeFixtureFile(m_parent + "MYDB/DATA/00000007/00000012.VAH", QByteArray(900, 'V')));

    SetupBlocks blocks;
    std::memset(&blocks, 0xAA, sizeof blocks); // stale values of an earlier file
    BlockSequence seq = totalSetupBlocks(blocks, true);
    // The entry names the .VAH file; the reader has to find the .SET of the same base name itself,
    // and may not leave that name in the entry.
    FILE_INFO fi = entryFor("MYDB/DATA/00000007/00000012.VAH");
    const FILE_INFO before = fi;
    const BlockList list = seq.list(&fi);
    QCOMPARE(readSetSibling(m_parent, &list, 3), result);
    QCOMPARE(std::memcmp(&fi, &before, sizeof fi), 0);

    const QByteArray got = gathered(seq);
    QCOMPARE(got.left(bytesFilled), file.left(bytesFilled));
    // For 600 bytes this checks the remaining 248, which still held 0xAA before the read.
    QCOMPARE(got.mid(bytesFilled), QByteArray(848 - bytesFilled, '\0'));
    if (bytesFilled >= 232 + 148) {
        // The fields the views read, at their file offsets.
        int32_t wiring;
        std::memcpy(&wiring, file.constData() + 232 + 4, 4);
        QCOMPARE(blocks.measurement1.wiringCode, wiring);
        float pt;
        std::memcpy(&pt, file.constData() + 232 + 140, 4);
        // Compared as bits, because QCOMPARE on floats is approximate and a NaN in patterned bytes
        // would not equal itself.
        QCOMPARE(std::memcmp(&blocks.measurement1.voltageRatio, &pt, 4), 0);
    }
}

void TestSettingsFiles::settingsFileOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("storePath");
    QTest::addColumn<int>("size");
    QTest::newRow(".INS") << 3 << QByteArray("MYDB/SETTING/00000003/00000000.INS") << 232;
    QTest::newRow(".MEA") << 4 << QByteArray("MYDB/SETTING/00000004/00000001.MEA") << 276;
    QTest::newRow(".LIM") << 5 << QByteArray("\\MYDB\\SETTING\\00000005\\00000002.LIM") << 204;
    QTest::newRow(".REC") << 6 << QByteArray("MYDB/SETTING/00000006/00000003.REC") << 92;
    QTest::newRow(".SET") << 2 << QByteArray("MYDB/SETTING/00000002/00000004.SET") << 804;
}

void TestSettingsFiles::settingsFileOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, storePath);
    QFETCH(int, size);
    // Gives the path on disk: "\MYDB\SETTING\..." becomes "MYDB/SETTING/...". The entry keeps the
    // backslashes, so the reader must convert them itself.
    const QString rel =
        QString::fromLatin1(storePath).replace('\\', '/').mid(storePath.startsWith('\\') ? 1 : 0);
    const QByteArray file = patterned(size);
    QVERIFY(writeFixtureFile(m_parent + rel, file));
    SetupBlocks blocks;
    BlockSequence seq = settingsBlocksForKind(blocks, kind);
    FILE_INFO fi = entryFor(storePath);
    const BlockList list = seq.list(&fi);
    QCOMPARE(readSettingsFile(m_parent, &list), 1);
    QCOMPARE(gathered(seq), file);
    if (kind == 4) // 148 then 128 bytes
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&blocks.measurement2), 128), file.mid(148));

    // One byte short: the blocks as far as the file reaches, the rest zero.
    QVERIFY(writeFixtureFile(m_parent + rel, file.left(size - 1)));
    // The blocks still hold the full file from the first read, whose last byte is not zero for any
    // of these sizes, so the zero expected there shows that old contents are cleared.
    QCOMPARE(readSettingsFile(m_parent, &list), 1);
    QCOMPARE(gathered(seq), file.left(size - 1) + QByteArray(1, '\0'));
}

void TestSettingsFiles::taskFile()
{
    ByteWriter w(440);
    w.gbk(4, QStringLiteral("巡检任务")).gbk(54, QStringLiteral("备注")).u32(304, 0x0102).u32(308, 1);
    QVERIFY(w.writeTo(m_parent + "MYDB/TASK/00000003.TSK"));
    TaskBlock task;
    BlockSequence seq = taskBlocks(task);
    FILE_INFO fi = entryFor("MYDB/TASK/00000003.SET"); // the task's settings sibling names it as well
    const BlockList list = seq.list(&fi);
    QVERIFY(readTaskFile(m_parent, &list));
    QCOMPARE(QByteArray(task.taskName),
             QTextCodec::codecForName("GBK")->fromUnicode(QStringLiteral("巡检任务")));
    // The two low bytes differ, so a wrong byte order or a shifted field would show.
    QCOMPARE(task.taskSource, 0x0102);
    QCOMPARE(task.taskState, 1);
    QCOMPARE(QByteArray(fi.storePath), QByteArray("MYDB/TASK/00000003.SET"));

    QVERIFY(QFile::remove(m_parent + "MYDB/TASK/00000003.TSK"));
    // Uses the same block again, still filled by the read above: a failed read must clear it, or
    // the earlier task's values would remain.
    QVERIFY(!readTaskFile(m_parent, &list));
    QCOMPARE(task.taskSource, 0);
    QCOMPARE(task.taskName[0], '\0');
}

void TestSettingsFiles::hostileStorePath_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("dotdot") << QByteArray("MYDB/../../x.SET");
    QTest::newRow("absolute") << QByteArray("/etc/00000012.SET");
    QTest::newRow("no NUL") << QByteArray(60, 'A');
    // The dot stands at index 58, leaving room for one letter after it; a three-letter extension
    // would run past the 60 bytes.
    QByteArray lateDot(58, 'B');
    lateDot += ".S";
    QTest::newRow("dot in last two bytes") << lateDot;
}

void TestSettingsFiles::hostileStorePath()
{
    QFETCH(QByteArray, field);
    QVERIFY(writeFixtureFile(m_dir.path() + "/x.SET", patterned(848)));
    SetupBlocks blocks;
    std::memset(&blocks, 0xAA, sizeof blocks);
    BlockSequence seq = totalSetupBlocks(blocks, true);
    FILE_INFO fi = entryFor(QByteArray());
    // Copies the field unclipped over a zeroed entry, so no row may be longer than 60 bytes.
    std::memcpy(fi.storePath, field.constData(), size_t(field.size()));
    const FILE_INFO before = fi;
    const BlockList list = seq.list(&fi);
    QCOMPARE(readSetSibling(m_parent, &list), 0);
    QCOMPARE(readSettingsFile(m_parent, &list), 0);
    QCOMPARE(gathered(seq), QByteArray(848, '\0'));
    QCOMPARE(std::memcmp(&fi, &before, sizeof fi), 0);
}

void TestSettingsFiles::siblingNotARegularFile_data()
{
    QTest::addColumn<QString>("what");
    for (const char *what :
         {"directory", "fifo", "link out of the store", "dangling link", "link to a device"})
        QTest::newRow(what) << QString::fromLatin1(what);
}

// A ".SET" or ".TSK" that is no regular file of the store is not read, never
// blocks, and leaves zeroed blocks.
void TestSettingsFiles::siblingNotARegularFile()
{
    QFETCH(QString, what);
    // Holds full-sized patterned files, so a reader that followed the link would return bytes that
    // are not zero.
    QTemporaryDir outside;
    QVERIFY(writeFixtureFile(outside.path() + "/00000012.SET", patterned(848)));
    QVERIFY(writeFixtureFile(outside.path() + "/00000012.TSK", patterned(440)));
    QVERIFY(QDir().mkpath(m_parent + "MYDB/DATA/00000007"));
    QVERIFY(QDir().mkpath(m_parent + "MYDB/TASK"));
    for (const QString &file :
         {QString("MYDB/DATA/00000007/00000012.SET"), QString("MYDB/TASK/00000012.TSK")}) {
        const QString path = m_parent + file;
        const QString target = outside.path() + file.mid(file.lastIndexOf('/'));
        // Opening a FIFO that has no writer for plain reading would hang the test. /dev/zero
        // yields zeros without end, so for that row it is the return value, not the zeroed blocks,
        // that shows nothing was read.
        if (what == "directory")
            QVERIFY(QDir().mkpath(path));
        else if (what == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (what == "link out of the store")
            QVERIFY(QFile::link(target, path));
        else if (what == "dangling link")
            QVERIFY(QFile::link(target + ".none", path));
        else
            QVERIFY(QFile::link("/dev/zero", path));
    }

    SetupBlocks blocks;
    std::memset(&blocks, 0xAA, sizeof blocks);
    BlockSequence seq = totalSetupBlocks(blocks, true);
    FILE_INFO fi = entryFor("MYDB/DATA/00000007/00000012.VAH");
    BlockList list = seq.list(&fi);
    QCOMPARE(readSetSibling(m_parent, &list), 0);
    QCOMPARE(gathered(seq), QByteArray(848, '\0'));
    FILE_INFO own = entryFor("MYDB/DATA/00000007/00000012.SET");
    // Filled again, so that the second reader has to do its own clearing.
    std::memset(&blocks, 0xAA, sizeof blocks);
    list = seq.list(&own);
    QCOMPARE(readSettingsFile(m_parent, &list), 0);
    QCOMPARE(gathered(seq), QByteArray(848, '\0'));

    TaskBlock task;
    std::memset(&task, 0xAA, sizeof task);
    BlockSequence taskSeq = taskBlocks(task);
    FILE_INFO taskEntry = entryFor("MYDB/TASK/00000012.TSK");
    const BlockList taskList = taskSeq.list(&taskEntry);
    QVERIFY(!readTaskFile(m_parent, &taskList));
    QCOMPARE(gathered(taskSeq), QByteArray(440, '\0'));
}

void TestSettingsFiles::wiringFamilies_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<uint>("family");
    // Paired by index with the codes below: 0, 1, 4 and 6 give 4; 2, 3 and 5 give 2; the tested
    // codes from 7 up give themselves. A new pair needs an entry in both arrays and a higher loop
    // bound.
    const uint families[] = {4, 4, 2, 2, 4, 2, 4, 7, 8, 9, 10, 11, 200};
    const uint codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 200};
    for (int i = 0; i < 13; ++i)
        QTest::newRow(qPrintable(QString::number(codes[i]))) << codes[i] << families[i];
}

void TestSettingsFiles::wiringFamilies()
{
    QFETCH(uint, code);
    QFETCH(uint, family);
    QCOMPARE(wiringFamily(code), family);
}

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
