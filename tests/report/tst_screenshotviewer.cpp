// The screenshot viewer opened through the main window: the picture of known
// RGB565 words, PNG and JPG saves with the remembered names, a short or
// missing data part, and its picture-report piece.
#include "framework/picreportelement.h"
#include "framework/settings.h"
#include "framework/subwindow.h"
#include "report/formscreenplayback.h"
#include "tests/report/reportfixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QMenu>
#include <QTest>

// Drives the screenshot viewer through the main window against a ViewStore fixture that each test
// builds for itself. A test makes raw RGB565 bytes, registers them under a name, opens that entry
// and then looks up the viewer. From there it checks the decoded image, the scene, the save
// actions or the report piece. File prompts and message boxes go through s.prompts: nextPath is
// the answer set beforehand, while asked and messages record what was shown. The two remembered
// save paths are globals that outlive a viewer, so they are put back before each run.
class TestScreenshotViewer : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row. Without it, a
    // path remembered by one test would become the suggested name in the next, and the
    // default-name checks would depend on run order.
    void init()
    {
        lastPngSavePath = QDir::homePath() + "/untitled.png";
        // The spelling "untiled" is what savesRememberTheirNames expects the JPG prompt to offer,
        // so the two must change together.
        lastJpgSavePath = QDir::homePath() + "/untiled.jpg";
    }
    void pixels_data();
    void pixels();
    void savesRememberTheirNames();
    void suffixTestIsCaseSensitive();
    void failedSaveKeepsTheName();
    void unreadableScreenshot_data();
    void unreadableScreenshot();
    void pictureReportPiece();
};

// Each row drives one colour field to its maximum, and white drives all three. Full fields must
// widen to a full 255: for red, 0xF800 has its top five bits set (31 of 31), which must give 255
// and not 248.
void TestScreenshotViewer::pixels_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red") << 0xF800 << QColor(255, 0, 0);
    QTest::newRow("green") << 0x07E0 << QColor(0, 255, 0);
    QTest::newRow("blue") << 0x001F << QColor(0, 0, 255);
    QTest::newRow("white") << 0xFFFF << QColor(255, 255, 255);
}

void TestScreenshotViewer::pixels()
{
    QFETCH(int, word);
    QFETCH(QColor, colour);
    ViewStore s;
    QByteArray data = screenshotBytes(0x0000);
    // The three pixels pin down the layout: the first, its right-hand neighbour and the last of
    // 640 x 480. The last starts at byte (479 * 640 + 639) * 2 = 614398, so a wrong row length or
    // swapped axes would move it. The rest stays black.
    setScreenshotPixel(data, 0, 0, uint16_t(word));
    setScreenshotPixel(data, 639, 479, 0xF800);
    setScreenshotPixel(data, 1, 0, 0x001F);
    // Checks the test data itself before the viewer sees it. For 0xF800 the first byte is 0x00 and
    // the second 0xF8; a swapped pair would make a decoding failure below misleading.
    QCOMPARE(uchar(data[0]), uchar(word & 0xff)); // low byte first
    s.window()->openingFile(addScreenshot(s, "shot1", data));
    auto *v = s.view<FormScreenPlayBack>();
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QStringLiteral("设备截屏 | shot1"));
    QCOMPARE(v->image().size(), QSize(640, 480));
    QCOMPARE(v->image().pixelColor(0, 0), colour);
    QCOMPARE(v->image().pixelColor(1, 0), QColor(0, 0, 255));
    QCOMPARE(v->image().pixelColor(639, 479), QColor(255, 0, 0));
    QCOMPARE(v->image().pixelColor(320, 240), QColor(0, 0, 0));
    // Shown at 1:1 in the view's scene.
    auto *view = v->findChild<QGraphicsView *>("graphicsView");
    const QList<QGraphicsItem *> items = view->scene()->items();
    // Exactly one item is expected, so the picture is neither missing nor added twice; the cast
    // then proves that it is a pixmap item.
    QCOMPARE(items.size(), 1);
    auto *pix = dynamic_cast<QGraphicsPixmapItem *>(items.first());
    QVERIFY(pix);
    QCOMPARE(pix->pixmap().size(), QSize(640, 480));
    QCOMPARE(pix->pixmap().toImage().pixelColor(0, 0), colour);
    QVERIFY(s.prompts.messages().isEmpty());
}

void TestScreenshotViewer::savesRememberTheirNames()
{
    ViewStore s;
    QByteArray data = screenshotBytes(0x07E0);
    setScreenshotPixel(data, 0, 0, 0xF800);
    s.window()->openingFile(addScreenshot(s, "shot1", data));
    auto *v = s.view<FormScreenPlayBack>();
    QVERIFY(v);
    auto *png = v->findChild<QAction *>("actionSavePic");
    auto *jpg = v->findChild<QAction *>("actionSavePicJpg");
    QCOMPARE(png->text(), QStringLiteral("保存为\"png\"格式图片"));
    // Compares the list as a whole, so both the order, PNG before JPG, and the absence of further
    // entries are fixed.
    QCOMPARE(v->menu()->actions(), (QList<QAction *>{png, jpg}));

    // The answer has no suffix, so the viewer has to add ".png" before writing and before
    // remembering. The file read back and lastPngSavePath both carry the completed name.
    s.prompts.nextPath = s.tempPath("shot");
    png->trigger();
    QCOMPARE(s.prompts.asked.last().text, QDir::homePath() + "/untitled.png");
    QCOMPARE(s.prompts.asked.last().filter, QStringLiteral("png Files(*.png)"));
    QCOMPARE(s.prompts.asked.last().title, QStringLiteral("Save File"));
    QImage written(s.tempPath("shot.png"), "PNG");
    QCOMPARE(written.size(), QSize(640, 480));
    QCOMPARE(written.pixelColor(0, 0), QColor(255, 0, 0));
    QCOMPARE(written.pixelColor(10, 10), QColor(0, 255, 0));
    QCOMPARE(lastPngSavePath, s.tempPath("shot.png"));
    s.prompts.nextPath = s.tempPath("second.png");
    png->trigger();
    // The second prompt must offer the path of the first save. The answer "second.png" already has
    // its suffix and is used unchanged.
    QCOMPARE(s.prompts.asked.last().text, s.tempPath("shot.png"));
    QVERIFY(QFile::exists(s.tempPath("second.png")));

    // PNG and JPG keep separate memories: after two PNG saves the JPG prompt still offers its own
    // default. The same typed name "shot" now becomes "shot.jpg".
    s.prompts.nextPath = s.tempPath("shot");
    jpg->trigger();
    QCOMPARE(s.prompts.asked.last().text, QDir::homePath() + "/untiled.jpg");
    QCOMPARE(s.prompts.asked.last().title, QStringLiteral("Save File"));
    QImage jpeg(s.tempPath("shot.jpg"), "JPG");
    QCOMPARE(jpeg.size(), QSize(640, 480));
    // JPG is lossy, so green may be anything from 248 to 255, whereas the PNG was compared
    // exactly. The sample lies far from the red corner pixel, whose compression block would blur
    // the colour.
    QVERIFY(qAbs(jpeg.pixelColor(200, 200).green() - 255) < 8);
    QCOMPARE(lastJpgSavePath, s.tempPath("shot.jpg"));
    // Cancelled: nothing written, the name stays.
    s.prompts.nextPath.clear();
    jpg->trigger();
    QCOMPARE(lastJpgSavePath, s.tempPath("shot.jpg"));
}

// Only a lower-case ".png" counts as a suffix already present. "shot.PNG" therefore becomes
// "shot.PNG.png", and no file may appear under the name as typed.
void TestScreenshotViewer::suffixTestIsCaseSensitive()
{
    ViewStore s;
    s.window()->openingFile(addScreenshot(s, "shot1", screenshotBytes(0xF800)));
    auto *v = s.view<FormScreenPlayBack>();
    QVERIFY(v);
    s.prompts.nextPath = s.tempPath("shot.PNG");
    v->findChild<QAction *>("actionSavePic")->trigger();
    QVERIFY(QFile::exists(s.tempPath("shot.PNG.png")));
    QVERIFY(!QFile::exists(s.tempPath("shot.PNG")));
}

void TestScreenshotViewer::failedSaveKeepsTheName()
{
    ViewStore s;
    s.window()->openingFile(addScreenshot(s, "shot1", screenshotBytes(0xF800)));
    auto *v = s.view<FormScreenPlayBack>();
    QVERIFY(v);
    // Taken before the attempt, because the remembered path must change on success alone. The
    // target folder does not exist, which makes the write fail.
    const QString before = lastPngSavePath;
    s.prompts.nextPath = s.tempPath("no/such/folder/shot.png");
    v->findChild<QAction *>("actionSavePic")->trigger();
    QCOMPARE(lastPngSavePath, before);
    // The failure in the words of a failed text save, nothing appended.
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 无法写入文件"});
}

// A full picture takes 640 * 480 * 2 = 614400 bytes. The 614399-byte row sits just below that
// limit and shows that even one missing byte rejects the whole picture instead of drawing part of
// it.
void TestScreenshotViewer::unreadableScreenshot_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("short part") << screenshotBytes(0xF800).left(1000);
    QTest::newRow("one byte short") << screenshotBytes(0xF800).left(614399);
    QTest::newRow("no part") << QByteArray();
}

// Bad data still opens a titled window, but with a null image, an empty scene and a message naming
// the entry.
void TestScreenshotViewer::unreadableScreenshot()
{
    QFETCH(QByteArray, data);
    ViewStore s;
    s.window()->openingFile(addScreenshot(s, "broken", data));
    auto *v = s.view<FormScreenPlayBack>();
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QStringLiteral("设备截屏 | broken"));
    QVERIFY(v->image().isNull());
    QVERIFY(s.prompts.saw("截屏文件不完整或无法读取: broken"));
    QVERIFY(v->findChild<QGraphicsView *>("graphicsView")->scene()->items().isEmpty());
    // Nothing to save: the actions are off and ask nothing.
    auto *png = v->findChild<QAction *>("actionSavePic");
    QVERIFY(!png->isEnabled());
    // The count is compared rather than tested for zero, since message boxes are recorded in asked
    // as well and the warning has already been shown. Triggering a disabled QAction does nothing,
    // so the count must stay put.
    const int asked = s.prompts.asked.size();
    png->trigger();
    QCOMPARE(s.prompts.asked.size(), asked);
}

void TestScreenshotViewer::pictureReportPiece()
{
    ViewStore s;
    // Clears pieces left by earlier runs in the working directory, so the piece loaded below must
    // come from this call.
    QDir("report_temp").removeRecursively();
    s.window()->openingFile(addScreenshot(s, "shot1", screenshotBytes(0x001F)));
    auto *v = s.view<FormScreenPlayBack>();
    QVERIFY(v);
    // Read before adding, because the new piece is named after the count so far: with a count of 0
    // it is reportElement0. Reading it afterwards would look for the following number.
    const int n = SubWindow::reportElementCount();
    QVERIFY(v->addToPicReport());
    PicReportElement piece;
    QVERIFY(loadReportPiece(QStringLiteral("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList{"设备截屏 | shot1"});
    // The piece holds the view as it appears on screen, so its size follows the widget and not the
    // 640 x 480 picture.
    QCOMPARE(piece.pixmap.size(), v->findChild<QGraphicsView *>("graphicsView")->size());
}

// Supplies a main() with a QApplication, which the widgets need, and runs the private slots.
QTEST_MAIN(TestScreenshotViewer)
#include "tst_screenshotviewer.moc"
