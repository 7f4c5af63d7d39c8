/*
 * Checks how a report piece, a list of text lines with a picture, is stored and read back. Most
 * tests serialise an element to bytes, sometimes cut or forge them, and read them through the
 * stream operator or one of the file functions. Damage shows as a failed stream status or a false
 * result, and the tests fix what the target holds afterwards. Pictures have a pixel limit that
 * writer and reader must share: the writer scales down to it, the reader rejects what exceeds it.
 */
#include "framework/picreportelement.h"
#include "tests/support/bytewriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

class TestPicReport : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip();
    void fileLayout();
    void emptyPiece();
    void hugeCountIsRejected();
    void truncatedPiece();
    void missingFile();
    void loadByBaseName();
    void readInWorkerThread();
    void largePictureIsWrittenReadable_data();
    void largePictureIsWrittenReadable();
    void largePictureInAFileIsDamage();
};

namespace {
// Gives the exact bytes that the file tests put on disk, so memory and file tests use the same
// format.
QByteArray written(const PicReportElement &e)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    QDataStream out(&b);
    out << e;
    return bytes;
}

// Returns false when the stream ended early or the operator marked the data as damaged; e then
// holds whatever was read up to that point.
bool readBack(const QByteArray &bytes, PicReportElement &e)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    QDataStream in(&b);
    in >> e;
    return in.status() == QDataStream::Ok;
}
} // namespace

void TestPicReport::roundTrip()
{
    PicReportElement e;
    e.texts << "VAH 趋势图"
            << "接线方式: 3P4W";
    QPixmap pix(40, 30);
    pix.fill(Qt::blue);
    {
        // The painter must be finished before the pixmap is copied into the element, hence the
        // inner block.
        QPainter p(&pix);
        p.fillRect(0, 0, 10, 10, Qt::red);
    }
    e.pixmap = pix;
    PicReportElement r;
    // Reading must replace this line, not add to it.
    r.texts << "old";
    QVERIFY(readBack(written(e), r));
    QCOMPARE(r.texts, e.texts);
    QCOMPARE(r.pixmap.size(), QSize(40, 30));
    QCOMPARE(r.pixmap.toImage().pixelColor(2, 2), QColor(Qt::red));
    QCOMPARE(r.pixmap.toImage().pixelColor(30, 20), QColor(Qt::blue));
    QVERIFY(r.valid);
    // Assignment copies texts and picture and keeps the target's flag.
    PicReportElement c;
    c.valid = false;
    c = e;
    QCOMPARE(c.texts, e.texts);
    QVERIFY(!c.valid);
}

void TestPicReport::fileLayout()
{
    PicReportElement e;
    e.texts << "ab";
    const QByteArray bytes = written(e);
    // count 1, string of 4 bytes "a" "b" in UTF-16BE, pixmap marker 0.
    ByteWriter expected(4 + 4 + 4 + 4);
    // The lengths are given because the literals contain zero bytes, at which a C string would
    // end. The last four bytes stay zero and form the picture marker.
    expected.raw(0, "\x00\x00\x00\x01", 4).raw(4, "\x00\x00\x00\x04", 4).raw(8, "\x00\x61\x00\x62", 4);
    QCOMPARE(bytes, expected.bytes());
}

void TestPicReport::emptyPiece()
{
    PicReportElement e;
    const QByteArray bytes = written(e);
    // Four bytes for a count of 0 and four for the marker of a null picture.
    QCOMPARE(bytes, QByteArray(8, '\0'));
    PicReportElement r;
    QVERIFY(readBack(bytes, r));
    QVERIFY(r.texts.isEmpty());
    QVERIFY(r.pixmap.isNull());
}

void TestPicReport::hugeCountIsRejected()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("reportElement0.dat");
    ByteWriter w(12);
    // The count claims 2147483647 lines, but only one short line follows.
    w.raw(0, "\x7f\xff\xff\xff", 4).raw(4, "\x00\x00\x00\x02", 4).raw(8, "\x00\x41", 2);
    QVERIFY(w.writeTo(path));
    PicReportElement r;
    QVERIFY(!readPieceFile(QFileInfo(path), r));
    QVERIFY(!r.valid);
    // The one line present is not kept either, unlike in a piece that is merely cut short.
    QVERIFY(r.texts.isEmpty());
    // A negative count is damage too.
    ByteWriter n(8);
    // This is -2 followed by zeros. A loop that simply ran up to the count would read no lines,
    // take the zeros for a null picture and accept the piece as empty.
    n.raw(0, "\xff\xff\xff\xfe", 4);
    PicReportElement m;
    QVERIFY(!readBack(n.bytes(), m));
}

void TestPicReport::truncatedPiece()
{
    PicReportElement e;
    e.texts << "first"
            << "second";
    QPixmap pix(8, 8);
    pix.fill(Qt::green);
    e.pixmap = pix;
    const QByteArray full = written(e);
    // Cut inside the second line: the first survives, the rest stays empty.
    PicReportElement r;
    // Count 4, length 4, "first" 10 bytes, length 4, then 3 of the 12 bytes of "second": 25 bytes
    // in all.
    QVERIFY(!readBack(full.left(4 + 4 + 10 + 4 + 3), r));
    QCOMPARE(r.texts, QStringList{"first"});
    QVERIFY(r.pixmap.isNull());
}

void TestPicReport::missingFile()
{
    PicReportElement r;
    r.texts << "kept";
    QVERIFY(!readPieceFile(QFileInfo("/nonexistent/reportElement9.dat"), r));
    QVERIFY(!r.valid);
    // A file that cannot be opened clears the flag but leaves the texts alone; readPieceContent,
    // by contrast, empties its list.
    QCOMPARE(r.texts, QStringList{"kept"});
}

void TestPicReport::loadByBaseName()
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    // loadReportPiece gets only a base name and looks in report_temp under the current folder.
    // That folder belongs to the whole process, so it is put back at the end.
    QDir::setCurrent(dir.path());
    QDir().mkdir("report_temp");
    PicReportElement e;
    e.texts << "x";
    QFile f("report_temp/reportElement3.dat");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(written(e));
    f.close();
    PicReportElement r;
    QVERIFY(loadReportPiece("reportElement3", r));
    QCOMPARE(r.texts, QStringList{"x"});
    QDir::setCurrent(old);
}

void TestPicReport::readInWorkerThread()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("reportElement1.dat");
    PicReportElement e;
    e.texts << "a"
            << "b";
    QPixmap pix(12, 10);
    pix.fill(Qt::yellow);
    e.pixmap = pix;
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(written(e));
    f.close();
    QStringList texts;
    // The worker fills a QImage because a QPixmap belongs to the GUI thread.
    QImage image;
    bool ok = false;
    // Joined: the results pass to this thread through the join.
    std::thread([&] { ok = readPieceContent(QFileInfo(path), &texts, &image); }).join();
    QVERIFY(ok);
    QCOMPARE(texts, (QStringList{"a", "b"}));
    QCOMPARE(image.size(), QSize(12, 10));
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::yellow));
    QVERIFY(!readPieceContent(QFileInfo(dir.filePath("none.dat")), &texts, &image));
    QVERIFY(texts.isEmpty());
}

void TestPicReport::largePictureIsWrittenReadable_data()
{
    QTest::addColumn<QSize>("grabbed");
    QTest::addColumn<QSize>("stored");
    QTest::newRow("at the limit") << QSize(4096, 4096) << QSize(4096, 4096);
    QTest::newRow("wide, within") << QSize(8192, 2048) << QSize(8192, 2048);
    // The limit is 4096 * 4096 = 16777216 pixels, and both sides are multiplied by the square root
    // of limit over area, then rounded down. For 5120 x 4000 that is 0.9051, giving 4634 x 3620.
    QTest::newRow("one row over") << QSize(4096, 4097) << QSize(4095, 4096);
    QTest::newRow("large screen") << QSize(5120, 4000) << QSize(4634, 3620);
    // The factor 0.9654 gives 19308.7 x 868.9. Rounded up, 19309 x 869 would be 16779521 pixels
    // and over the limit again.
    QTest::newRow("wide, over") << QSize(20000, 900) << QSize(19308, 868);
}

// What the program writes it reads back: a picture the reader would take for
// damage is stored scaled down to the largest it takes, its aspect kept.
void TestPicReport::largePictureIsWrittenReadable()
{
    QFETCH(QSize, grabbed);
    QFETCH(QSize, stored);
    QTemporaryDir dir;
    const QString path = dir.filePath("reportElement0.dat");
    PicReportElement e;
    e.texts << "VAH 趋势图";
    QImage picture(grabbed, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Only the top left quarter is red, so the samples below also show that the picture was scaled
    // and not cropped.
    QPainter(&picture).fillRect(QRect(QPoint(0, 0), grabbed / 2), Qt::red);
    e.pixmap = QPixmap::fromImage(picture);
    // Releases a large buffer before the next copies are made.
    picture = QImage();
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(written(e));
    f.close();
    e.pixmap = QPixmap();
    PicReportElement r;
    QVERIFY(readPieceFile(QFileInfo(path), r));
    QVERIFY(r.valid);
    QCOMPARE(r.texts, QStringList{"VAH 趋势图"});
    QCOMPARE(r.pixmap.size(), stored);
    QVERIFY(qint64(stored.width()) * stored.height() <= kMaxPiecePixels);
    const QImage back = r.pixmap.toImage();
    // The samples lie at a quarter and three quarters of each side, far from the colour edge that
    // scaling may blur.
    QCOMPARE(back.pixelColor(stored.width() / 4, stored.height() / 4), QColor(Qt::red));
    QCOMPARE(back.pixelColor(stored.width() * 3 / 4, stored.height() * 3 / 4), QColor(Qt::blue));
}

// The limit stays against a file whose picture is larger than any the
// program writes: it is damage, read without allocating the picture.
void TestPicReport::largePictureInAFileIsDamage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("reportElement0.dat");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QDataStream out(&f);
    // The parts are written by hand, count, line and picture marker with the PNG after them,
    // because the element's own operator would scale the picture down first.
    out << qint32(1) << QStringLiteral("x") << qint32(1);
    QImage picture(4097, 4097, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(&f, "PNG"));
    f.close();
    PicReportElement r;
    QVERIFY(!readPieceFile(QFileInfo(path), r));
    QVERIFY(!r.valid);
    QVERIFY(r.pixmap.isNull());
    QImage image;
    // The texts pointer may be null when only the picture is wanted.
    QVERIFY(!readPieceContent(QFileInfo(path), nullptr, &image));
    QVERIFY(image.isNull());
}

QTEST_MAIN(TestPicReport)
#include "tst_picreport.moc"
