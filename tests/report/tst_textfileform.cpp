// The text-file editor opened by the main window's "文本文件" command and
// saved through its save action: names, GBK bytes, line ends, failures.
#include "report/createtextfileform.h"
#include "tests/report/reportfixture.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

// Exercises the text editor page from the command that opens it to the bytes that land on disk.
// Tests open a page with openEditor, set the answer to the coming file prompt in
// s.prompts.nextPath, then save through the main window's action or by calling saveText directly.
// Results are judged from the raw file contents, the page's current file and the recorded prompts.
// The last test stands apart: it looks up strings in the English catalogue, including those of
// other report windows.
class TestTextFileForm : public QObject
{
    Q_OBJECT
private slots:
    void opensAsNormalPage();
    void saveNames_data();
    void saveNames();
    void chineseIsWrittenAsGbk();
    void emptyTextAndLineBreaks();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void saveReplacesAFileWhole();
    void cancelledSaveWritesNothing();
    void englishCatalogue_data();
    void englishCatalogue();
};

namespace {

// Opens a page through the menu command and fills in the text. Returns null when no editor
// appeared, so callers check the result before using it.
CreateTextFileForm *openEditor(ViewStore &s, const QString &text)
{
    s.window()->form()->actionTextFile->trigger();
    CreateTextFileForm *f = s.view<CreateTextFileForm>();
    if (f)
        f->findChild<QPlainTextEdit *>("plainTextEdit")->setPlainText(text);
    return f;
}

// Returns a marker for a file that cannot be opened, so a missing file is not mistaken for an
// empty one. emptyTextAndLineBreaks depends on this difference.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

void TestTextFileForm::opensAsNormalPage()
{
    ViewStore s;
    CreateTextFileForm *f = openEditor(s, QString());
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("新建文本文件"));
    auto *tabs = s.window()->form()->tabWidget;
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("新建文本文件"));
    // The parent is the sub-window that wraps the page, and that is where the maximized state
    // would show.
    QVERIFY(!(f->parentWidget()->windowState() & Qt::WindowMaximized));
    // Each command opens another, empty page.
    s.window()->form()->actionTextFile->trigger();
    // The first page is still open, so a second command must give two editors rather than bring
    // the existing one forward.
    QCOMPARE(s.window()->findChildren<CreateTextFileForm *>().size(), 2);
}

// The suffix test is case-sensitive: "notes.txt" is kept, while "notes.TXT" does not count and
// gains a second ending.
void TestTextFileForm::saveNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "notes"
                               << "notes.txt";
    QTest::newRow("suffix") << "notes.txt"
                            << "notes.txt";
    QTest::newRow("upper case") << "notes.TXT"
                                << "notes.TXT.txt";
}

void TestTextFileForm::saveNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    ViewStore s;
    CreateTextFileForm *f = openEditor(s, "abc");
    QVERIFY(f);
    s.prompts.nextPath = s.tempPath(typed);
    // Goes through the main window's save action, so this also covers the command reaching the
    // current page.
    s.window()->form()->actionSave->trigger();
    QCOMPARE(s.prompts.asked.first().title, QStringLiteral("保存文本"));
    QCOMPARE(s.prompts.asked.first().filter, QStringLiteral("文件 (*.txt)"));
    QCOMPARE(fileBytes(s.tempPath(written)), QByteArray("abc"));
    // The page must remember the completed name, not the typed one: "notes" gives a path ending in
    // "notes.txt".
    QCOMPARE(f->currentFile(), s.tempPath(written));
    QVERIFY(s.prompts.messages().isEmpty());
}

void TestTextFileForm::chineseIsWrittenAsGbk()
{
    ViewStore s;
    CreateTextFileForm *f = openEditor(s, QStringLiteral("电能质量"));
    QVERIFY(f);
    s.prompts.nextPath = s.tempPath("gbk.txt");
    // Comparing raw bytes rather than decoded text also rules out a byte order mark or a trailing
    // line break: four characters, two bytes each, eight in total.
    s.window()->form()->actionSave->trigger();
    // 电 B5E7, 能 C4DC, 质 D6CA, 量 C1BF in GBK (UTF-8 would take 12 bytes).
    QCOMPARE(fileBytes(s.tempPath("gbk.txt")), QByteArray::fromHex("b5e7c4dcd6cac1bf"));
}

void TestTextFileForm::emptyTextAndLineBreaks()
{
    ViewStore s;
    CreateTextFileForm *f = openEditor(s, QString());
    QVERIFY(f);
    s.prompts.nextPath = s.tempPath("empty.txt");
    QVERIFY(f->saveText());
    // An empty page still produces a file, of zero bytes. Had nothing been written, fileBytes
    // would return its marker and the comparison would fail.
    QCOMPARE(fileBytes(s.tempPath("empty.txt")), QByteArray());
    f->findChild<QPlainTextEdit *>("plainTextEdit")->setPlainText("first\nsecond");
    // The page already has a current file, yet the next save asks again and goes to the new
    // answer.
    s.prompts.nextPath = s.tempPath("two.txt");
    QVERIFY(f->saveText());
    // The line break stays a single "\n", 12 bytes in all. A text-mode write on Windows would
    // store "\r\n" and make it 13.
    QCOMPARE(fileBytes(s.tempPath("two.txt")), QByteArray("first\nsecond"));
}

// Two ways to make a write fail: a parent folder that does not exist, and a folder already
// occupying the file's own name. An empty "folder" column means nothing is created first.
void TestTextFileForm::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder"); // made before the save
    QTest::newRow("no folder") << "no/such/folder/a.txt" << QString();
    QTest::newRow("folder at the name") << "b.txt"
                                        << "b.txt";
}

void TestTextFileForm::failedSaveIsReported()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    ViewStore s;
    CreateTextFileForm *f = openEditor(s, "new text");
    QVERIFY(f);
    if (!folder.isEmpty())
        QVERIFY(QDir().mkpath(s.tempPath(folder)));
    s.prompts.nextPath = s.tempPath(typed);
    QVERIFY(!f->saveText());
    // The box says that much and no cause.
    QCOMPARE(s.prompts.messages().last(), QStringLiteral("提示: 无法写入文件"));
    QCOMPARE(s.prompts.asked.last().kind, UiPromptRequest::Critical);
    // A failed save must leave the page as it was: no current file is recorded and the text
    // remains, so the user can try another name.
    QVERIFY(f->currentFile().isEmpty());
    QCOMPARE(f->findChild<QPlainTextEdit *>("plainTextEdit")->toPlainText(), QStringLiteral("new text"));
}

void TestTextFileForm::saveReplacesAFileWhole()
{
    ViewStore s;
    CreateTextFileForm *f = openEditor(s, "new text");
    QVERIFY(f);
    // Over an existing file: replaced whole, no temporary file left beside it.
    QFile old(s.tempPath("kept.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old content is longer on purpose, 14 bytes against 8. Overwriting without truncation
    // would leave "new textlonger".
    old.write("old and longer");
    // Closing flushes the old bytes and releases the file before the editor replaces it.
    old.close();
    s.prompts.nextPath = s.tempPath("kept.txt");
    QVERIFY(f->saveText());
    QCOMPARE(fileBytes(s.tempPath("kept.txt")), QByteArray("new text"));
    // The wildcard also matches names that extend "kept.txt", the form QSaveFile gives its
    // temporary files, so a leftover would show up as an extra entry.
    QCOMPARE(QDir(s.tempPath("")).entryList({"kept.txt*"}, QDir::Files | QDir::Hidden),
             QStringList{"kept.txt"});
}

// An empty path stands for a dismissed prompt. saveText returns false here just as it does after a
// failed write; the missing message is what tells the two apart.
void TestTextFileForm::cancelledSaveWritesNothing()
{
    ViewStore s;
    CreateTextFileForm *f = openEditor(s, "x");
    QVERIFY(f);
    s.prompts.nextPath.clear();
    QVERIFY(!f->saveText());
    QVERIFY(s.prompts.messages().isEmpty());
    QVERIFY(f->currentFile().isEmpty());
}

// A lookup needs both the context, which is a class name, and the exact source text, blanks
// included. The "viewer" source ends in a space while its English text does not.
void TestTextFileForm::englishCatalogue_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    QTest::newRow("editor") << "CreateTextFileForm"
                            << "无法写入文件"
                            << "Cannot write file";
    QTest::newRow("composer") << "CreatPicReportToolDialog"
                              << "图文报告生成"
                              << "Create a graphic report";
    QTest::newRow("entry") << "PicReportItemWidget"
                           << "移除"
                           << "Remove";
    QTest::newRow("viewer") << "FormScreenPlayBack"
                            << "设备截屏 | "
                            << "Screen Shot |";
    QTest::newRow("manager") << "ExportAllPicForm"
                             << "全部图片导出完成"
                             << "Exoprt all pictures finished";
    QTest::newRow("manager header") << "ExportAllPicForm"
                                    << "大小(KB)"
                                    << "Size(KB)";
}

void TestTextFileForm::englishCatalogue()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    ViewStore s; // its main window makes the built-in resources available
    // The translator is loaded but not installed in the application, so the interface texts
    // checked by the other tests stay Chinese.
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral("://english.qm")));
    // The source is passed as UTF-8, the encoding translate() expects. An unknown entry yields an
    // empty string, so a missing translation fails the comparison.
    QCOMPARE(catalogue.translate(context.toLatin1(), source.toUtf8()), english);
}

QTEST_MAIN(TestTextFileForm)
#include "tst_textfileform.moc"
