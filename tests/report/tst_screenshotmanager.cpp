// The screenshot manager on a fixture store: its listing, view and delete,
// and the PNG export with its progress, hostile names, short data parts and
// the files the folder held before.
#include "framework/settings.h"
#include "report/exportallpicform.h"
#include "report/exportallpicthread.h"
#include "report/formscreenplayback.h"
#include "report/screenshotimage.h"
#include "tests/report/reportfixture.h"
#include "tests/support/smallfilesystem.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// Fills a fixture store with screenshots, opens the manager page on it and works its buttons, then
// compares the table, the recorded prompts and the files on disk. Exports run in the background
// and end with exportFinished, which carries the written and the total count; runExport waits for
// it, while the tests of overlapping work watch the signal themselves. Answers to prompts have to
// be queued before the click that raises them. Two functions below the page, exportFileName and
// writeNewImageFile, are also called directly, for naming and for not replacing files.
class TestScreenshotManager : public QObject
{
    Q_OBJECT
private slots:
    void listing();
    void viewOpensTheViewer();
    void deletion_data();
    void deletion();
    void deletionListsTheCurrentStore();
    void exportWritesEveryPicture();
    void picturesAreWrittenAtQuality100_data();
    void picturesAreWrittenAtQuality100();
    void exportNameKeepsAllButPathParts_data();
    void exportNameKeepsAllButPathParts();
    void shortDataPartIsReported();
    void exportEndsAtFirstUnwritableFile_data();
    void exportEndsAtFirstUnwritableFile();
    void takenNamesGetFilesOfTheirOwn_data();
    void takenNamesGetFilesOfTheirOwn();
    void newPictureNeverReplacesAFile_data();
    void newPictureNeverReplacesAFile();
    void exportsRunAtOnceWithTheirOwnCounts();
    void emptiedTableDuringExport();
};

namespace {

// Calls the window's slot by name, as its menu would, then looks up the page that this opened;
// tests check the result for null.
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

// A missing file gives a marker text and not an empty array, so it cannot be confused with a file
// that exists but is empty.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void selectRow(ExportAllPicForm *m, int row)
{
    table(m)->setCurrentIndex(table(m)->model()->index(row, 0));
}

// Runs an export into `folder`; the written and total counts, or {-1, -1}.
QPair<int, int> runExport(ViewStore &s, ExportAllPicForm *m, const QString &folder)
{
    // The spy is in place before the click, so an export that ends very quickly is still seen.
    QSignalSpy done(m, &ExportAllPicForm::exportFinished);
    s.prompts.answerFolder(folder);
    QTest::mouseClick(m->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    // The wait keeps the event loop running, which the page needs to receive progress and the end
    // from its worker. After 20 seconds the {-1, -1} below fails any comparison with real counts.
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
    // An entry of another kind in the same store, to show that the page filters and does not
    // simply list everything.
    s.addEntry(7, QByteArray(352, '\0'), setFile(2)); // not a screenshot
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    QCOMPARE(m->windowTitle(), QStringLiteral("截屏文件管理"));
    QCOMPARE(shownNames(m), (QStringList{"shot1", "shot2"}));
    QStringList headers;
    for (int c = 0; c < 5; ++c)
        headers << table(m)->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"文件名", "类型", "修改日期", "大小(KB)", "备注"}));
    // The model has a sixth column behind the five visible ones; it is there for the code and kept
    // from the user.
    QVERIFY(table(m)->isColumnHidden(5));
    // The bar counts in thousandths of an export, not in pictures, so its range is the same for
    // any number of entries.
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
    // Without a current row the button must do nothing, rather than fall back to the first entry.
    QVERIFY(!s.view<FormScreenPlayBack>());
    selectRow(m, 1);
    QTest::mouseClick(m->findChild<QPushButton *>("pushButton_2"), Qt::LeftButton);
    auto *v = s.view<FormScreenPlayBack>();
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QStringLiteral("设备截屏 | shot2"));
    // 0x07E0 has all six green bits set and no red or blue, which widens to (0, 255, 0). It also
    // tells this picture from the red shot1.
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
    // Set before the click, because the question is asked and answered while the click is being
    // handled.
    s.prompts.answerButton(yes ? QMessageBox::Yes : QMessageBox::No);
    QTest::mouseClick(m->findChild<QPushButton *>("pushButton_3"), Qt::LeftButton);
    QCOMPARE(s.prompts.asked.first().title, QStringLiteral("是否删除?"));
    // The text counts records from 1, so row 2 of the table is record 3.
    QCOMPARE(s.prompts.asked.first().text, QStringLiteral("是否要删除第3条记录"));
    // The entry's path ends in .SCR; its pixel data is in the file of the same name ending in
    // .000, and that is the one looked for on disk.
    const QString part = s.folder() + QString::fromLatin1(third.storePath).replace(".SCR", ".000");
    if (yes) {
        QCOMPARE(shownNames(m), (QStringList{"shot1", "shot2"}));
        QVERIFY(!QFile::exists(part));
    } else {
        QCOMPARE(shownNames(m), (QStringList{"shot1", "shot2", "shot3"}));
        // After "No" both the row and the data must still be there.
        QVERIFY(QFile::exists(part));
    }
}

// The page deletes from the store it listed, then lists the current store,
// as when it was built, though another store has become current meanwhile.
void TestScreenshotManager::deletionListsTheCurrentStore()
{
    ViewStore s;
    const FILE_INFO first = addScreenshot(s, "shot1", screenshotBytes());
    addScreenshot(s, "shot2", screenshotBytes());
    FixtureStore other(s.tempPath("other/"));
    other.createSkeleton();
    // The other store gets an entry of its own, so that the listing after the delete shows which
    // store was read.
    const FILE_INFO elsewhere = addScreenshot(other, "elsewhere", screenshotBytes());
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    QCOMPARE(shownNames(m), (QStringList{"shot1", "shot2"}));
    // Switches the current store behind the open page, which goes on showing the rows of the first
    // one.
    setParentPath(other.parent());
    selectRow(m, 0);
    s.prompts.answerButton(QMessageBox::Yes);
    QTest::mouseClick(m->findChild<QPushButton *>("pushButton_3"), Qt::LeftButton);
    QVERIFY(!QFile::exists(s.folder() + QString::fromLatin1(first.storePath).replace(".SCR", ".000")));
    // Had the delete gone to the current store, this file would have been the one at risk.
    QVERIFY(QFile::exists(other.parent() + QString::fromLatin1(elsewhere.storePath).replace(".SCR", ".000")));
    QCOMPARE(shownNames(m), QStringList{"elsewhere"});
    // The path shown on the page must follow the new listing, or it would name a store other than
    // the one the rows come from.
    QCOMPARE(m->findChild<QLineEdit *>("lineEdit")->text(), other.parent());
    QCOMPARE(s.prompts.asked.size(), 1); // the question alone
}

void TestScreenshotManager::exportWritesEveryPicture()
{
    ViewStore s;
    // Full red, green, blue and white in RGB565: five bits for red, six for green, five for blue.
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
    // After picture i of 4 the bar stands at i * 1000 / 4. valueChanged is sent on a change alone,
    // so the list also shows that no other value came in between.
    QCOMPARE(progress, (QList<int>{250, 500, 750, 1000}));
    // That, and nothing more.
    QCOMPARE(s.prompts.messages(), QStringList{"导出完毕!: 全部图片导出完成"});
    QCOMPARE(s.prompts.asked.last().kind, UiPromptRequest::Information);
    QCOMPARE(QDir(s.tempPath("out")).entryList(QDir::Files),
             (QStringList{"shot1.png", "shot2.png", "shot3.png", "shot4.png"}));
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 255)};
    for (int i = 0; i < 4; ++i) {
        QImage png(s.tempPath(QStringLiteral("out/shot%1.png").arg(i + 1)), "PNG");
        QCOMPARE(png.size(), QSize(640, 480));
        // Matching each file with the colour of its own entry shows that names and pictures were
        // not mixed up.
        QCOMPARE(png.pixelColor(100, 100), colours[i]);
    }
    // The page is ready for another export: nothing is counted as running and the button can be
    // used.
    QCOMPARE(m->runningExports(), 0);
    QVERIFY(m->findChild<QPushButton *>("pushButton")->isEnabled());
}

void TestScreenshotManager::picturesAreWrittenAtQuality100_data()
{
    QTest::addColumn<QString>("by"); // "viewer" (its context menu) or "export"
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("viewer, png") << "viewer" << QByteArray("PNG");
    QTest::newRow("viewer, jpg") << "viewer" << QByteArray("JPG");
    QTest::newRow("export") << "export" << QByteArray("PNG");
}

// The file holds the picture as its format encodes it at quality 100 (for
// PNG that is its least compression).
void TestScreenshotManager::picturesAreWrittenAtQuality100()
{
    QFETCH(QString, by);
    QFETCH(QByteArray, format);
    ViewStore s;
    QByteArray data = screenshotBytes(0x07E0);
    // Puts one odd pixel in each row, seven columns further on each time and wrapping at 640, so
    // row 100 has it at x = 60. The picture then has detail whose encoding depends on the quality.
    for (int y = 0; y < 480; ++y)
        setScreenshotPixel(data, (y * 7) % 640, y, uint16_t(0xF800 + y));
    const FILE_INFO entry = addScreenshot(s, "shot1", data);
    const QString suffix = QLatin1Char('.') + QString::fromLatin1(format).toLower();
    // The viewer is told this path, while the export arrives at the same one by itself from the
    // entry name.
    const QString path = s.tempPath("out/shot1" + suffix);
    QDir().mkpath(s.tempPath("out"));
    if (by == QLatin1String("viewer")) {
        s.window()->openingFile(entry);
        auto *v = s.view<FormScreenPlayBack>();
        QVERIFY(v);
        s.prompts.nextPath = path;
        v->findChild<QAction *>(format == "PNG" ? "actionSavePic" : "actionSavePicJpg")->trigger();
    } else {
        ExportAllPicForm *m = openManager(s);
        QVERIFY(m);
        QCOMPARE(runExport(s, m, s.tempPath("out")), qMakePair(1, 1));
    }
    QByteArray expected;
    QBuffer buffer(&expected);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    // The expected bytes come from the same image and the same encoder at quality 100, so no
    // encoded file has to be stored with the test.
    QVERIFY(screenshotImage(data).save(&buffer, format.constData(), 100));
    // Compared byte for byte: another quality would give a picture that looks much the same but a
    // different file.
    QCOMPARE(fileBytes(path), expected);
}

void TestScreenshotManager::exportNameKeepsAllButPathParts_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << QByteArray("shot1") << "shot1.png";
    // The suffix is appended without looking whether the name has one already.
    QTest::newRow("suffix included") << QByteArray("a.b.png") << "a.b.png.png";
    QTest::newRow("leading dot") << QByteArray(".hidden") << ".hidden.png";
    QTest::newRow("control character") << QByteArray("tab\tname") << "tab\tname.png";
    // Blanks at either end are part of the name and are not trimmed.
    QTest::newRow("blanks") << QByteArray(" shot ") << " shot .png";
    // One pair of dots is removed and a single dot is left: "...x" becomes ".x".
    QTest::newRow("odd dots") << QByteArray("...x") << ".x.png";
    // What would make a path outside the chosen folder goes.
    QTest::newRow("parent") << QByteArray("../evil") << "evil.png";
    QTest::newRow("separators") << QByteArray("a/b\\c") << "abc.png";
    QTest::newRow("dots only") << QByteArray("..") << ".png";
    // Without its slash the name turns into "..", which must go as well. Looking for dot pairs
    // before removing separators would leave it in.
    QTest::newRow("dots made by stripping") << QByteArray("./.") << ".png";
    QTest::newRow("absolute") << QByteArray("/etc/x") << "etcx.png";
    // An empty name, like one stripped to nothing, still gives a usable file name made of the
    // suffix alone.
    QTest::newRow("empty") << QByteArray("") << ".png";
}

void TestScreenshotManager::exportNameKeepsAllButPathParts()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, file);
    ViewStore s;
    const FILE_INFO e = addScreenshot(s, name, screenshotBytes(0xF800));
    // The name is checked on its own first; the export below then shows that the file really gets
    // it.
    QCOMPARE(exportFileName(e), file);
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    // The export goes one level down, so a name that climbed out of the folder would leave its
    // file in "out", where it can be found.
    QDir().mkpath(s.tempPath("out/inner"));
    QCOMPARE(runExport(s, m, s.tempPath("out/inner")), qMakePair(1, 1));
    // Names such as ".hidden.png" start with a dot, and QDir leaves them out unless hidden files
    // are asked for.
    QCOMPARE(QDir(s.tempPath("out/inner")).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    QCOMPARE(QDir(s.tempPath("out")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestScreenshotManager::shortDataPartIsReported()
{
    ViewStore s;
    addScreenshot(s, "good1", screenshotBytes(0xF800));
    // A full picture is 640 * 480 * 2 = 614400 bytes, so this part lacks just its last pixel.
    addScreenshot(s, "short", screenshotBytes(0xF800).left(614398));
    addScreenshot(s, "good2", screenshotBytes(0x07E0));
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    QDir().mkpath(s.tempPath("out"));
    // The short entry counts in the total but not among the written ones, and good2 after it is
    // still exported.
    QCOMPARE(runExport(s, m, s.tempPath("out")), qMakePair(2, 3));
    QVERIFY(!s.prompts.saw("全部图片导出完成"));
    QVERIFY(s.prompts.saw("已导出 2 张图片, 共 3 张"));
    QVERIFY(s.prompts.saw("short: 截屏数据不完整"));
    QCOMPARE(QDir(s.tempPath("out")).entryList(QDir::Files), (QStringList{"good1.png", "good2.png"}));
}

void TestScreenshotManager::exportEndsAtFirstUnwritableFile_data()
{
    QTest::addColumn<QString>("folder"); // "missing", or a file system with room for two pictures
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("failed"); // the entry the export ended at
    QTest::newRow("no folder") << "missing" << QStringList() << "g1";
    // "short" comes second in the list and is skipped without using space, so g1 and g2 fill the
    // file system and g3 is the first that fails.
    QTest::newRow("full after two") << "small" << QStringList{"g1.png", "g2.png"} << "g3";
}

// A picture that cannot be written ends the export: the entries after it are
// not tried. One whose data cannot be read is left out and the export goes on.
void TestScreenshotManager::exportEndsAtFirstUnwritableFile()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, written);
    QFETCH(QString, failed);
    ViewStore s;
    // The unreadable entry sits before the unwritable one, so one run shows both kinds of failure:
    // skipped and ended.
    for (const QByteArray name : {"g1", "short", "g2", "g3", "g4"})
        addScreenshot(s, name,
                      name == "short" ? screenshotBytes(0xF800).left(1000) : screenshotBytes(0x07E0));
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    // A picture is some 900 KB: this holds two.
    SmallFileSystem small("size=2200k");
    QString out = s.tempPath("missing");
    if (folder == QLatin1String("small")) {
        // Mounting takes rights that the account running the tests may not have; the row is then
        // skipped and not failed.
        if (!small.isMounted())
            QSKIP("a tmpfs cannot be mounted here");
        out = small.path();
    }
    // The total is 5 in both rows, although the entries after the failed one are not tried.
    QCOMPARE(runExport(s, m, out), qMakePair(written.size(), 5));
    // The exact listing, hidden files included, also shows that no partial g3 and no temporary
    // file is left on the full file system.
    if (folder == QLatin1String("small"))
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), written);
    const QString text = s.prompts.asked.last().text;
    QCOMPARE(s.prompts.asked.last().kind, UiPromptRequest::Warning);
    QVERIFY2(text.startsWith(QStringLiteral("已导出 %1 张图片, 共 5 张; 未能导出:\n").arg(written.size())),
             qPrintable(text));
    // The line of the picture it ended at names it and its file, no cause.
    QVERIFY2(
        text.split(QLatin1Char('\n')).contains(QStringLiteral("%1: 无法写入 %2/%1.png").arg(failed, out)),
        qPrintable(text));
    // g4 was not tried, so the message must not list it as a failure of its own.
    QVERIFY2(!text.contains(QStringLiteral("g4")), qPrintable(text));
    // In the missing folder the export ends at g1, before it reaches "short", so that line appears
    // only in the row where something was written.
    QCOMPARE(text.contains(QStringLiteral("short: 截屏数据不完整")), !written.isEmpty());
}

void TestScreenshotManager::takenNamesGetFilesOfTheirOwn_data()
{
    QTest::addColumn<QStringList>("existing"); // in the folder before: "NAME" a file, "link:NAME", "dir:NAME"
    QTest::addColumn<QByteArrayList>("names");
    QTest::addColumn<QStringList>("files"); // in export order
    QTest::newRow("three alike") << QStringList() << QByteArrayList{"EVN", "EVN", "EVN"}
                                 << QStringList{"EVN.png", "EVN (2).png", "EVN (3).png"};
    // A name that looks like a numbered one is not overwritten either.
    QTest::newRow("numbered name first") << QStringList() << QByteArrayList{"A (2)", "A", "A"}
                                         << QStringList{"A (2).png", "A.png", "A (3).png"};
    // Names that differ in case are different names here, and both files are expected side by
    // side.
    QTest::newRow("case only") << QStringList() << QByteArrayList{"shot", "SHOT"}
                               << QStringList{"shot.png", "SHOT.png"};
    // Names that come out the same once the separators are gone.
    QTest::newRow("stripped alike") << QStringList() << QByteArrayList{"a/b", "a\\b"}
                                    << QStringList{"ab.png", "ab (2).png"};
    // The user's own files in the folder are kept.
    QTest::newRow("own file") << QStringList{"SCR-0305-1.png"} << QByteArrayList{"SCR-0305-1"}
                              << QStringList{"SCR-0305-1 (2).png"};
    // Numbering goes on from what is in the folder: 1 and 2 are taken, so the two entries get 3
    // and 4.
    QTest::newRow("own numbered files")
        << QStringList{"EVN.png", "EVN (2).png"} << QByteArrayList{"EVN", "EVN"}
        << QStringList{"EVN (3).png", "EVN (4).png"};
    // The first A finds A.png free; the second would be number 2, which the user's file holds, and
    // moves on to 3.
    QTest::newRow("own numbered name")
        << QStringList{"A (2).png"} << QByteArrayList{"A", "A"} << QStringList{"A.png", "A (3).png"};
    // An existence test that follows links calls this name free, as the target is missing. Writing
    // there would create the target, so the link itself has to count as taken.
    QTest::newRow("dangling link") << QStringList{"link:L.png"} << QByteArrayList{"L"}
                                   << QStringList{"L (2).png"};
    QTest::newRow("folder") << QStringList{"dir:D.png"} << QByteArrayList{"D"} << QStringList{"D (2).png"};
}

void TestScreenshotManager::takenNamesGetFilesOfTheirOwn()
{
    QFETCH(QStringList, existing);
    QFETCH(QByteArrayList, names);
    QFETCH(QStringList, files);
    ViewStore s;
    QVector<uint16_t> words;
    for (int i = 0; i < names.size(); ++i) {
        // A different word for each entry (0x0841, 0x1082, 0x18C3), so a file's colour tells which
        // entry it came from.
        words << uint16_t(0x0841 * (i + 1));
        addScreenshot(s, names[i], screenshotBytes(words.last()));
    }
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    const QString out = s.tempPath("out/");
    QDir().mkpath(out);
    // The folder must end up with the exported files plus whatever was there before, and nothing
    // else.
    QStringList listed = files;
    for (const QString &e : existing) {
        // The last field after a colon: "link:L.png" gives "L.png", and a plain name without a
        // colon comes back whole.
        const QString name = e.section(':', -1);
        listed << name;
        if (e.startsWith("link:")) {
            QVERIFY(QFile::link(s.tempPath("nowhere.png"), out + name));
        } else if (e.startsWith("dir:")) {
            QVERIFY(QDir().mkpath(out + name));
        } else {
            QFile own(out + name);
            QVERIFY(own.open(QIODevice::WriteOnly) &&
                    own.write("own " + name.toUtf8()) == 4 + name.toUtf8().size());
        }
    }
    // A taken name is no failure: the written count equals the total in all rows.
    QCOMPARE(runExport(s, m, s.tempPath("out")), qMakePair(names.size(), names.size()));
    listed.sort();
    // QDir::System is needed for the dangling link, which is otherwise missing from the listing.
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                 QDir::Name),
             listed);
    for (const QString &e : existing) {
        const QString name = e.section(':', -1);
        if (e.startsWith("link:"))
            QVERIFY(QFileInfo(out + name).isSymLink() && !QFile::exists(s.tempPath("nowhere.png")));
        else if (e.startsWith("dir:"))
            QVERIFY(QFileInfo(out + name).isDir());
        else
            QCOMPARE(fileBytes(out + name), "own " + name.toUtf8());
    }
    for (int i = 0; i < files.size(); ++i) {
        QImage png(out + files[i], "PNG");
        QCOMPARE(png.size(), QSize(640, 480));
        // The expected colour is made by letting Qt read the entry's word as a 1 x 1 RGB565 image,
        // so the widening to eight bits is Qt's own on both sides.
        QCOMPARE(png.pixel(7, 7), QImage(reinterpret_cast<const uchar *>(&words[i]), 1, 1, 2,
                                         QImage::Format_RGB16)
                                      .pixel(0, 0));
    }
    // Every picture written: the box says so and nothing more.
    QCOMPARE(s.prompts.messages(), QStringList{"导出完毕!: 全部图片导出完成"});
}

void TestScreenshotManager::newPictureNeverReplacesAFile_data()
{
    QTest::addColumn<QString>("there"); // what stands at the name: "", "file", "link", "dir", "no folder"
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("exists");
    QTest::newRow("free name") << "" << true << false;
    QTest::newRow("file") << "file" << false << true;
    QTest::newRow("dangling link") << "link" << false << true;
    QTest::newRow("folder") << "dir" << false << true;
    // Fails without "exists": the caller can tell a taken name, where another number helps, from a
    // place that cannot be written to at all.
    QTest::newRow("no folder") << "no folder" << false << false;
}

// The write under the export's numbered names: whatever stands at the name
// when the picture is put in place (also what appeared after the name was
// chosen) stays, and no temporary file is left.
void TestScreenshotManager::newPictureNeverReplacesAFile()
{
    QFETCH(QString, there);
    QFETCH(bool, written);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString folder = there == "no folder" ? dir.filePath("none") : dir.path();
    const QString path = folder + "/shot.png";
    if (there == "file") {
        QFile own(path);
        QVERIFY(own.open(QIODevice::WriteOnly) && own.write("own") == 3);
    } else if (there == "link") {
        QVERIFY(QFile::link(dir.filePath("elsewhere.png"), path));
    } else if (there == "dir") {
        QVERIFY(QDir().mkpath(path));
    }
    const QByteArray pixels = screenshotBytes(0x07E0);
    // Starts as the opposite of the expected value, so the check below fails if the function
    // leaves it unset.
    bool found = !exists;
    QCOMPARE(writeNewImageFile(screenshotImage(pixels), path, "PNG", &found), written);
    QCOMPARE(found, exists);
    if (written)
        QCOMPARE(QImage(path, "PNG").pixelColor(3, 3), QColor(0, 255, 0));
    if (there == "file")
        QCOMPARE(fileBytes(path), QByteArray("own"));
    if (there == "link")
        QVERIFY(QFileInfo(path).isSymLink() && !QFile::exists(dir.filePath("elsewhere.png")));
    if (there == "dir")
        QVERIFY(QFileInfo(path).isDir());
    // Lists the parent folder with hidden and system entries: a leftover temporary file would show
    // here, and so would a folder created for the "no folder" row.
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
        there == "no folder" ? QStringList() : QStringList{"shot.png"});
}

// A second export started while the first runs: both run, each to its own
// end and with its own counts and message.
void TestScreenshotManager::exportsRunAtOnceWithTheirOwnCounts()
{
    ViewStore s;
    // Forty pictures are meant to keep the first export busy while the second is started.
    for (int i = 0; i < 40; ++i)
        addScreenshot(s, "s" + QByteArray::number(i), screenshotBytes(0xF800));
    ExportAllPicForm *m = openManager(s);
    QVERIFY(m);
    QDir().mkpath(s.tempPath("out"));
    QSignalSpy done(m, &ExportAllPicForm::exportFinished);
    auto *button = m->findChild<QPushButton *>("pushButton");
    s.prompts.answerFolder(s.tempPath("out"));
    QTest::mouseClick(button, Qt::LeftButton);
    // The button stays usable during an export, which is what lets a second one start.
    QVERIFY(button->isEnabled());
    // The second into a folder that is not there: it ends at its first picture.
    s.prompts.answerFolder(s.tempPath("missing"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(s.prompts.count(UiPromptRequest::ExistingDirectory), 2);
    // Both are counted as running, so the second click neither waited for the first export nor
    // replaced it.
    QCOMPARE(m->runningExports(), 2);
    QVERIFY(QTest::qWaitFor([&] { return done.size() == 2; }, 30000));
    QCOMPARE(m->runningExports(), 0);
    // A set, since either export may end first.
    QSet<QPair<int, int>> counts;
    for (const QList<QVariant> &d : done)
        counts << qMakePair(d.at(0).toInt(), d.at(1).toInt());
    // Both totals are 40; the second export gave up at s0 and wrote none. Shared counters would
    // have mixed the two pairs.
    QCOMPARE(counts, (QSet<QPair<int, int>>{{40, 40}, {0, 40}}));
    QCOMPARE(QDir(s.tempPath("out")).entryList(QDir::Files).size(), 40);
    QStringList messages = s.prompts.messages();
    // Sorting makes the order of arrival irrelevant; the success text sorts before the failure
    // text.
    messages.sort();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.first(), QStringLiteral("导出完毕!: 全部图片导出完成"));
    QVERIFY2(messages.last().startsWith(
                 QStringLiteral("导出完毕!: 已导出 0 张图片, 共 40 张; 未能导出:\ns0: 无法写入 ")),
             qPrintable(messages.last()));
    // The bar ends full from the 40 of 40, and the export that wrote nothing does not pull it
    // back.
    QCOMPARE(m->findChild<QProgressBar *>("progressBar")->value(), 1000);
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
        // Row 0 each time, because the rows below move up after a delete.
        selectRow(m, 0);
        QTest::mouseClick(m->findChild<QPushButton *>("pushButton_3"), Qt::LeftButton);
    }
    // The table is empty now, so a total taken from its row count would be 0 and useless as a
    // divisor.
    QCOMPARE(table(m)->model()->rowCount(), 0);
    QVERIFY(QTest::qWaitFor([&] { return !done.isEmpty(); }, 20000));
    // Read from the signal and not fixed in the test: how many pictures were written before their
    // data was deleted depends on timing.
    const int written = done.first().at(0).toInt();
    QCOMPARE(done.first().at(1).toInt(), 6);
    // Whole-number division by the six entries the export began with: 4 written gives 666, all 6
    // give 1000.
    QCOMPARE(m->findChild<QProgressBar *>("progressBar")->value(), written * 1000 / 6);
}

QTEST_MAIN(TestScreenshotManager)
#include "tst_screenshotmanager.moc"
