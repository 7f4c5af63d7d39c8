// The screenshot manager on a fixture store: its listing, view and delete,
// and the PNG export with its progress, hostile names and short data parts.
#include "report/exportallpicform.h"
#include "report/exportallpicthread.h"
#include "report/formscreenplayback.h"
#include "tests/report/reportfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

class TestScreenshotManager : public QObject
{
    Q_OBJECT
private slots:
    void listing();
    void viewOpensTheViewer();
    void deletion_data();
    void deletion();
    void exportWritesEveryPicture();
    void hostileNamesStayInTheFolder_data();
    void hostileNamesStayInTheFolder();
    void shortDataPartIsReported();
    void sharedNamesGetFilesOfTheirOwn_data();
    void sharedNamesGetFilesOfTheirOwn();
    void oneExportAtATime();
    void emptiedTableDuringExport();
};

namespace {

ExportAllPicForm *openManager(ViewStore &s)
{
    QMetaObject::invokeMethod(s.window(), "openExportAllPicForm");
    return s.view<ExportAllPicForm>();
}

QTableView *table(ExportAllPicForm *m)
{
    return m->findChild<QTableView *>("tableView");
}

QStringList shownNames(ExportAllPicForm *m)
{
    QStringList names;
    const QAbstractItemModel *model = table(m)->model();
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, 0).data().toString();
    return names;
}

void selectRow(ExportAllPicForm *m, int row)
{
    table(m)->setCurrentIndex(table(m)->model()->index(row, 0));
}

// Runs an export into `folder`; the written and total counts, or {-1, -1}.
QPair<int, int> runExport(ViewStore &s, ExportAllPicForm *m, const QString &folder)
{
    QSignalSpy done(m, &ExportAllPicForm::exportFinished);
    s.prompts.answerFolder(folder);
    QTest::mouseClick(m->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return !done.isEmpty(); }, 20000))
        return {-1, -1};
    return {done.first().at(0).toInt(), done.first().at(1).toInt()};
}

} // namespace

void TestScreenshotManager::listing()
{
    ViewStore s;
    addScreenshot(s, "shot1", screenshotBytes(0xF800));
    addScreenshot(s, "shot2", screenshotBytes(0x07E0));
    s.addEntry(7, QByteArray(352, '\0'), setFile(2)); // not a screenshot
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    QCOMPARE(m->windowTitle(), QStringLiteral("截屏文件管理"));
    QCOMPARE(shownNames(m), (QStringList{"shot1", "shot2"}));
    QStringList headers;
    for (int c = 0; c < 5; ++c)
        headers << table(m)->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"文件名", "类型", "修改日期", "大小(KB)", "备注"}));
    QVERIFY(table(m)->isColumnHidden(5));
    QCOMPARE(m->findChild<QProgressBar *>("progressBar")->maximum(), 1000);
    QCOMPARE(m->findChild<QPushButton *>("pushButton")->text(), QStringLiteral("导出全部图片"));
}

void TestScreenshotManager::viewOpensTheViewer()
{
    ViewStore s;
    addScreenshot(s, "shot1", screenshotBytes(0xF800));
    addScreenshot(s, "shot2", screenshotBytes(0x07E0));
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    // No current row: nothing opens.
    QTest::mouseClick(m->findChild<QPushButton *>("pushButton_2"), Qt::LeftButton);
    QVERIFY(!s.view<FormScreenPlayBack>());
    selectRow(m, 1);
    QTest::mouseClick(m->findChild<QPushButton *>("pushButton_2"), Qt::LeftButton);
    auto *v = s.view<FormScreenPlayBack>();
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QStringLiteral("设备截屏 | shot2"));
    QCOMPARE(v->image().pixelColor(5, 5), QColor(0, 255, 0));
}

void TestScreenshotManager::deletion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestScreenshotManager::deletion()
{
    QFETCH(bool, yes);
    ViewStore s;
    addScreenshot(s, "shot1", screenshotBytes());
    addScreenshot(s, "shot2", screenshotBytes());
    const FILE_INFO third = addScreenshot(s, "shot3", screenshotBytes());
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    selectRow(m, 2);
    s.prompts.answerButton(yes ? QMessageBox::Yes : QMessageBox::No);
    QTest::mouseClick(m->findChild<QPushButton *>("pushButton_3"), Qt::LeftButton);
    QCOMPARE(s.prompts.asked.first().title, QStringLiteral("是否删除?"));
    QCOMPARE(s.prompts.asked.first().text, QStringLiteral("是否要删除第3条记录"));
    const QString part = s.folder() + QString::fromLatin1(third.storePath).replace(".SCR", ".000");
    if (yes) {
        QCOMPARE(shownNames(m), (QStringList{"shot1", "shot2"}));
        QVERIFY(!QFile::exists(part));
    } else {
        QCOMPARE(shownNames(m), (QStringList{"shot1", "shot2", "shot3"}));
        QVERIFY(QFile::exists(part));
    }
}

void TestScreenshotManager::exportWritesEveryPicture()
{
    ViewStore s;
    const uint16_t words[] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    for (int i = 0; i < 4; ++i)
        addScreenshot(s, "shot" + QByteArray::number(i + 1), screenshotBytes(words[i]));
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    QList<int> progress;
    connect(m->findChild<QProgressBar *>("progressBar"), &QProgressBar::valueChanged,
            [&](int v) { progress << v; });
    QDir().mkpath(s.tempPath("out"));
    QCOMPARE(runExport(s, m, s.tempPath("out")), qMakePair(4, 4));
    QCOMPARE(progress, (QList<int>{250, 500, 750, 1000}));
    QVERIFY(s.prompts.saw("全部图片导出完成"));
    QCOMPARE(QDir(s.tempPath("out")).entryList(QDir::Files),
             (QStringList{"shot1.png", "shot2.png", "shot3.png", "shot4.png"}));
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 255)};
    for (int i = 0; i < 4; ++i) {
        QImage png(s.tempPath(QStringLiteral("out/shot%1.png").arg(i + 1)), "PNG");
        QCOMPARE(png.size(), QSize(640, 480));
        QCOMPARE(png.pixelColor(100, 100), colours[i]);
        // Compressed: a picture of one colour is a few KB, not the 900 KB of raw rows.
        const qint64 bytes = QFileInfo(s.tempPath(QStringLiteral("out/shot%1.png").arg(i + 1))).size();
        QVERIFY2(bytes > 0 && bytes < 20000, qPrintable(QString::number(bytes)));
    }
    QVERIFY(!m->isExporting());
    QVERIFY(m->findChild<QPushButton *>("pushButton")->isEnabled());
}

void TestScreenshotManager::hostileNamesStayInTheFolder_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("parent") << QByteArray("../evil") << "__evil.png";
    QTest::newRow("separators") << QByteArray("a/b\\c") << "a_b_c.png";
    QTest::newRow("dots only") << QByteArray("..") << "_.png";
    QTest::newRow("absolute") << QByteArray("/etc/x") << "_etc_x.png";
    QTest::newRow("empty") << QByteArray("") << "screenshot.png";
}

void TestScreenshotManager::hostileNamesStayInTheFolder()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, file);
    ViewStore s;
    const FILE_INFO e = addScreenshot(s, name, screenshotBytes(0xF800));
    QCOMPARE(exportFileName(e), file);
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    QDir().mkpath(s.tempPath("out/inner"));
    QCOMPARE(runExport(s, m, s.tempPath("out/inner")), qMakePair(1, 1));
    QCOMPARE(QDir(s.tempPath("out/inner")).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    QCOMPARE(QDir(s.tempPath("out")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestScreenshotManager::shortDataPartIsReported()
{
    ViewStore s;
    addScreenshot(s, "good1", screenshotBytes(0xF800));
    addScreenshot(s, "short", screenshotBytes(0xF800).left(614398));
    addScreenshot(s, "good2", screenshotBytes(0x07E0));
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    QDir().mkpath(s.tempPath("out"));
    QCOMPARE(runExport(s, m, s.tempPath("out")), qMakePair(2, 3));
    QVERIFY(!s.prompts.saw("全部图片导出完成"));
    QVERIFY(s.prompts.saw("已导出 2 张图片, 共 3 张"));
    QVERIFY(s.prompts.saw("short: 截屏数据不完整"));
    QCOMPARE(QDir(s.tempPath("out")).entryList(QDir::Files), (QStringList{"good1.png", "good2.png"}));
    // An unwritable folder: nothing written, each failure named.
    QCOMPARE(runExport(s, m, s.tempPath("missing")), qMakePair(0, 3));
    QVERIFY(s.prompts.saw("已导出 0 张图片, 共 3 张"));
    QVERIFY(s.prompts.saw(QString("good1: 无法写入 %1: 文件或文件夹已不存在").arg(s.tempPath("missing/good1.png"))));
}

void TestScreenshotManager::sharedNamesGetFilesOfTheirOwn_data()
{
    QTest::addColumn<QByteArrayList>("names");
    QTest::addColumn<QStringList>("files"); // in export order
    QTest::addColumn<QStringList>("renamed");
    QTest::newRow("three alike") << QByteArrayList{"EVN", "EVN", "EVN"}
                                 << QStringList{"EVN.png", "EVN (2).png", "EVN (3).png"}
                                 << QStringList{"EVN (2).png", "EVN (3).png"};
    // A name that looks like a numbered one is not overwritten either.
    QTest::newRow("numbered name first") << QByteArrayList{"A (2)", "A", "A"}
                                         << QStringList{"A (2).png", "A.png", "A (3).png"}
                                         << QStringList{"A (3).png"};
    QTest::newRow("case only") << QByteArrayList{"shot", "SHOT"} << QStringList{"shot.png", "SHOT (2).png"}
                               << QStringList{"SHOT (2).png"};
    // Names that clean up to the same file name.
    QTest::newRow("cleaned alike") << QByteArrayList{"a/b", "a\\b"} << QStringList{"a_b.png", "a_b (2).png"}
                                   << QStringList{"a_b (2).png"};
}

void TestScreenshotManager::sharedNamesGetFilesOfTheirOwn()
{
    QFETCH(QByteArrayList, names);
    QFETCH(QStringList, files);
    QFETCH(QStringList, renamed);
    ViewStore s;
    QVector<uint16_t> words;
    for (int i = 0; i < names.size(); ++i) {
        words << uint16_t(0x0841 * (i + 1));
        addScreenshot(s, names[i], screenshotBytes(words.last()));
    }
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    QDir().mkpath(s.tempPath("out"));
    // A file that was there before the export is no picture of this export: replaced.
    QFile old(s.tempPath("out/") + files.first());
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    QCOMPARE(runExport(s, m, s.tempPath("out")), qMakePair(names.size(), names.size()));
    QStringList sorted = files;
    sorted.sort();
    QCOMPARE(QDir(s.tempPath("out")).entryList(QDir::Files, QDir::Name), sorted);
    for (int i = 0; i < files.size(); ++i) {
        QImage png(s.tempPath("out/") + files[i], "PNG");
        QCOMPARE(png.size(), QSize(640, 480));
        QCOMPARE(png.pixel(7, 7), QImage(reinterpret_cast<const uchar *>(&words[i]), 1, 1, 2,
                                         QImage::Format_RGB16)
                                      .pixel(0, 0));
    }
    // The message counts the files and names the renamed ones.
    const QString text = s.prompts.asked.last().text;
    QVERIFY2(text.contains(QStringLiteral("已写入 %1 个图片文件").arg(files.size())), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("%1 张图片与前面的图片同名").arg(renamed.size())), qPrintable(text));
    for (const QString &name : renamed)
        QVERIFY2(text.contains(name), qPrintable(text));
}

void TestScreenshotManager::oneExportAtATime()
{
    ViewStore s;
    for (int i = 0; i < 30; ++i)
        addScreenshot(s, "s" + QByteArray::number(i), screenshotBytes(0xF800));
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    QDir().mkpath(s.tempPath("out"));
    QSignalSpy done(m, &ExportAllPicForm::exportFinished);
    s.prompts.answerFolder(s.tempPath("out"));
    auto *button = m->findChild<QPushButton *>("pushButton");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(m->isExporting());
    QVERIFY(!button->isEnabled());
    // A second start while the first runs asks nothing and starts nothing.
    QMetaObject::invokeMethod(m, "on_pushButton_clicked");
    QCOMPARE(s.prompts.count(UiPromptRequest::ExistingDirectory), 1);
    QVERIFY(QTest::qWaitFor([&] { return !done.isEmpty(); }, 20000));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).toInt(), 30);
    QVERIFY(button->isEnabled());
}

void TestScreenshotManager::emptiedTableDuringExport()
{
    ViewStore s;
    for (int i = 0; i < 6; ++i)
        addScreenshot(s, "s" + QByteArray::number(i), screenshotBytes(0x001F));
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    QDir().mkpath(s.tempPath("out"));
    QSignalSpy done(m, &ExportAllPicForm::exportFinished);
    s.prompts.answerFolder(s.tempPath("out"));
    QTest::mouseClick(m->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    // Every row deleted while the export runs: the bar still counts against
    // the entries of the export.
    for (int i = 0; i < 6; ++i) {
        selectRow(m, 0);
        QTest::mouseClick(m->findChild<QPushButton *>("pushButton_3"), Qt::LeftButton);
    }
    QCOMPARE(table(m)->model()->rowCount(), 0);
    QVERIFY(QTest::qWaitFor([&] { return !done.isEmpty(); }, 20000));
    const int written = done.first().at(0).toInt();
    QCOMPARE(done.first().at(1).toInt(), 6);
    QCOMPARE(m->findChild<QProgressBar *>("progressBar")->value(), written * 1000 / 6);
}

QTEST_MAIN(TestScreenshotManager)
#include "tst_screenshotmanager.moc"
