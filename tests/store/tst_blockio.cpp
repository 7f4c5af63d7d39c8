/*
 * Checks block file I/O and fixed-width text fields against literal byte counts and offsets. The
 * file tests work in a temporary directory of their own, so they share no state and can run in any
 * order. The field tests encode and decode in memory, and compare the decoder with Qt's GBK codec
 * as well as with fixed strings.
 */
#include "store/blockio.h"
#include "store/fileinfo.h"
#include "store/textfield.h"
#include "tests/support/bytewriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <cstring>

class TestBlockIo : public QObject
{
    Q_OBJECT
private slots:
    void fileInfoOffsetsMatchDisk();
    void writeCreatesAndExtends();
    void appendFalseTruncates();
    void readReportsFailures();
    void gbkFields_data();
    void gbkFields();
    void gbkFieldsAsTheCodec();
};

void TestBlockIo::fileInfoOffsetsMatchDisk()
{
    // The offsets are written as numbers, not taken from FILE_INFO, so a shifted struct member
    // reads the wrong bytes and fails. For example, storePath covers 312 to 371 and size follows
    // at 372.
    ByteWriter w(468);
    w.gbk(0, QString::fromUtf8("电压测试"))
        .i32(12, 7)
        .str(312, "MYDB/DATA/00000007/00000012.VAH")
        .u32(372, 4321);
    w.i32(400, 17).u8(264, 1);
    FILE_INFO fi;
    std::memcpy(&fi, w.bytes().constData(), 468);
    QCOMPARE(fi.kind, 7);
    QCOMPARE(decodeGbkField(fi.name, 12), QString::fromUtf8("电压测试"));
    QCOMPARE(latin1Field(fi.storePath, 60), QStringLiteral("MYDB/DATA/00000007/00000012.VAH"));
    QCOMPARE(fi.size, 4321u);
    QCOMPARE(fi.typeDateSlot, 17);
    QCOMPARE(fi.deleted, uint8_t(1));
}

void TestBlockIo::writeCreatesAndExtends()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    const QByteArray data(10, 'x');
    // Writing 10 bytes at offset 936 of a file that does not exist yet must create it with a gap
    // in front, giving 936 + 10 = 946 bytes.
    QCOMPARE(writeFileBlock(path, data.constData(), 936, 10), int64_t(10));
    QCOMPARE(QFileInfo(path).size(), qint64(946));
    // A missing parent folder is not created; the write reports -1.
    QCOMPARE(writeFileBlock(dir.filePath("missing/b.bin"), data.constData(), 0, 10), int64_t(-1));
}

void TestBlockIo::appendFalseTruncates()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    QVERIFY(writeFixtureFile(path, QByteArray(500, 'a')));
    const QByteArray data(148, 'b');
    // With false the 500 old bytes go, leaving 148; the later call with true adds to them, 148 +
    // 148 = 296.
    QCOMPARE(appendFileBlock(path, data.constData(), false, 148), int64_t(148));
    QCOMPARE(QFileInfo(path).size(), qint64(148));
    QCOMPARE(appendFileBlock(path, data.constData(), true, 148), int64_t(148));
    QCOMPARE(QFileInfo(path).size(), qint64(296));
}

void TestBlockIo::readReportsFailures()
{
    QTemporaryDir dir;
    char buf[16];
    QCOMPARE(readFileBlock(dir.filePath("none"), buf, 0, 16), int64_t(-1));
    const QString path = dir.filePath("a.bin");
    QVERIFY(writeFixtureFile(path, QByteArray("0123456789")));
    // A short read is not a failure: from offset 6 of 10 bytes, 4 of the 16 requested arrive. Only
    // a file that cannot be opened gives -1.
    QCOMPARE(readFileBlock(path, buf, 6, 16), int64_t(4));
    QCOMPARE(QByteArray(buf, 4), QByteArray("6789"));
    // Offsets past 4 GiB are representable; the read simply finds nothing there.
    QCOMPARE(readFileBlock(path, buf, int64_t(5) << 32, 16), int64_t(0));
}

// Qt Test runs this first, then calls gbkFields() once per row.
void TestBlockIo::gbkFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fits") << QString::fromUtf8("任务A") << 12 << QString::fromUtf8("任务A");
    // 6 CJK characters are 12 bytes: only 5 fit in 11 bytes, never half a character.
    QTest::newRow("cut on boundary") << QString::fromUtf8("一二三四五六") << 12
                                     << QString::fromUtf8("一二三四五");
    QTest::newRow("ascii cut") << QString("abcdefghijklmnop") << 12 << QString("abcdefghijk");
}

void TestBlockIo::gbkFields()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QByteArray field(width + 4, '\x7f'); // guard bytes after the field
    encodeGbkField(text, field.data(), width);
    QCOMPARE(decodeGbkField(field.constData(), width), expected);
    // The buffer starts as 0x7f, so even the 5-byte "fits" text needs the encoder to zero byte 11.
    QCOMPARE(field.at(width - 1), '\0');
    QCOMPARE(field.mid(width), QByteArray(4, '\x7f'));
    // A field that fills its width with no NUL is read bounded by the width.
    QByteArray full(width, 'z');
    QCOMPARE(decodeGbkField(full.constData(), width), QString(width, 'z'));
}

// Every byte the codec reads alone, and a CJK pair after them, as the codec
// decodes them.
void TestBlockIo::gbkFieldsAsTheCodec()
{
    QByteArray field;
    // Starts at 1 because a NUL would end the field early.
    for (int b = 1; b < 0x80; ++b)
        field += char(b);
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    QVERIFY(codec);
    QCOMPARE(decodeGbkField(field.constData(), field.size()), codec->toUnicode(field));
    field += codec->fromUnicode(QString::fromUtf8("电"));
    QCOMPARE(decodeGbkField(field.constData(), field.size()), codec->toUnicode(field));
    // Guards against both decoders agreeing on a wrong result.
    QVERIFY(decodeGbkField(field.constData(), field.size()).endsWith(QString::fromUtf8("电")));
}

QTEST_GUILESS_MAIN(TestBlockIo)
#include "tst_blockio.moc"
