// The framework's texts read in English through the program's catalogue.

#include "framework/subwindow.h"
#include "framework/timespandialog.h"
#include "framework/vahdisplayoptionsdialog2.h"
#include "framework/writefailure.h"
#include "framework/xlsx/document.h"
#include "store/storelock.h"
#include "tests/framework/fixtureentry.h"
#include "tests/support/progressprobe.h"
#include "tests/support/promptrecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cerrno>
#include <cstring>

namespace {

// A bare page, both widget and SubWindow, that adds no behaviour of its own. It exists so a test
// can construct one and call the exports on it, and the using declaration makes the rows-per-sheet
// setter callable from the test class.
class Page : public QWidget, public SubWindow
{
public:
    using SubWindow::setExportRowsPerSheet;
};

// Only the kind varies between tests. The name "f" and the time are fixed because the expected
// window titles spell them out, so changing either means changing each row of titles_data.
FILE_INFO entry(int kind)
{
    return fixtureEntry(kind, "f", "2018-09-13 10:20:30");
}

} // namespace

// Installs the English catalogue once and then compares whole strings exactly, spacing and
// punctuation included. The program's source texts are Chinese, so a missing or altered catalogue
// entry shows up as the untranslated text and fails the comparison. Each slot ending in _data
// supplies the rows for the slot of the same name. All tests share the installed translator, so a
// test that takes it out has to put it back before it returns.
class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void exportNames_data();
    void exportNames();
    void titles_data();
    void titles();
    void exportPrompts();
    void replaceQuestion();
    void dialogs();
    void workbookMessages_data();
    void workbookMessages();

private:
    // A member rather than a local of initTestCase, because the application keeps only a pointer
    // to an installed translator and it must live through all the tests.
    QTranslator english;
};

// Qt Test runs this before the other slots, and a failure here keeps them from running against
// untranslated texts.
void TestCatalogue::initTestCase()
{
    QVERIFY(english.load(QStringLiteral(TARN_ENGLISH_QM)));
    QVERIFY(QCoreApplication::installTranslator(&english));
}

void TestCatalogue::exportNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // Position decides the kind: index i stands for kind 7 + i, so "VAH" is 7, "Harmonics" is 9
    // and "Motor Efficiency" is 21. Inserting a name in the middle would shift every kind after
    // it.
    const QStringList names{"VAH",
                            "Dips & Swells",
                            "Harmonics",
                            "Interharmonics",
                            "Power & Energy",
                            "Unbalance",
                            "Flicker",
                            "Inrush",
                            "Power Quality",
                            "Transients",
                            "Trigger",
                            "Wave",
                            "Energy Loss Calculation",
                            "INVERTER EFFICIENCY",
                            "Motor Efficiency"};
    for (int i = 0; i < names.size(); ++i)
        QTest::addRow("%d", 7 + i) << 7 + i << names[i];
    QTest::newRow("26") << 26 << "CT Ratio";
    QTest::newRow("25") << 25 << "data";
}

void TestCatalogue::exportNames()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QCOMPARE(SubWindow::defaultExportName(kind), name);
}

void TestCatalogue::titles_data()
{
    // A title is built from the entry's name, a text for its kind, a text for the view code and
    // the modified time. The kind's text need not equal its export name: kind 20 reads "Inverter"
    // here but "INVERTER EFFICIENCY" in exportNames_data.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");
    QTest::newRow("vah list") << 7 << 0 << "f | VAH | Data List 2018-09-13 10:20:30";
    QTest::newRow("harmonic bars") << 9 << 3 << "f | Harmonics | Bar Graph2018-09-13 10:20:30";
    QTest::newRow("wave") << 18 << 5 << "f | Wave | Wave2018-09-13 10:20:30";
    QTest::newRow("inverter") << 20 << 4 << "f | Inverter | Efficiencey Task Details2018-09-13 10:20:30";
    QTest::newRow("dips list2") << 8 << 11
                                << "f | Dips & Swells | Dips & Swells | Data List2 2018-09-13 10:20:30";
}

void TestCatalogue::titles()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QString, title);
    QCOMPARE(SubWindow::windowTitleFor(entry(kind), code), title);
}

// Steps share one page and one recorder, so checks on the last request or message depend on their
// order. Texts that this run doesn't bring up are looked up directly by context and source text.
// Those literals must match the program's own exactly, since translate() hands back the source
// text when it finds no entry.
void TestCatalogue::exportPrompts()
{
    QTemporaryDir dir;
    PromptRecorder prompts;
    Page p;
    // Kind 9 is what makes the save dialog below propose "Harmonics".
    p.setFileInfo(entry(9), nullptr, 0);
    prompts.nextPath = dir.filePath("t");
    // The dialog answers "t" without an extension, and the returned path shows that the export
    // added ".txt".
    QCOMPARE(p.exportAllToText(&p), dir.filePath("t.txt"));
    QCOMPARE(prompts.asked.last().title, QString("Save"));
    QCOMPARE(prompts.asked.last().text, QString("Harmonics"));
    QCOMPARE(prompts.asked.last().filter, QString("File (*.txt)"));

    // The progress dialog, the roll-over note and the outcome messages.
    p.setExportRowsPerSheet(3);
    // Declared before the probe because its callback holds references to both strings.
    QString label, button;
    ProgressProbe probe(&p);
    probe.onTurn([&](QProgressDialog *d) {
        // The callback can run more than once. Keeping only the first texts stops a later change
        // of the dialog's label from replacing the one under test.
        if (label.isEmpty()) {
            label = d->labelText();
            button = d->findChild<QPushButton *>()->text();
        }
    });
    // A result that isn't empty means the workbook was written; the failing export further down
    // returns an empty one. Each page up to number 1 writes three rows against a limit of three
    // rows a sheet, which forces the roll-over that the closing message reports as 3 worksheets.
    prompts.nextPath = dir.filePath("all");
    QVERIFY(!p.exportAllPages(&p, {"h"}, 2, [&](int page) {
                  // Holds the export until the progress dialog has been seen. So small an export
                  // could otherwise finish first and leave label and button empty.
                  waitFor(probe.shown);
                  if (page > 1)
                      return 0;
                  for (int i = 0; i < 3; ++i)
                      p.writeExcelRow(QVector<ExcelValue>{"t", "A", 1.0});
                  // The number of rows just written, matching the loop above; a page without rows
                  // returns 0.
                  return 3;
              }).isEmpty());
    // The last request is the outcome message, so the file dialog is the one before it.
    QCOMPARE(prompts.asked[prompts.asked.size() - 2].filter, QString("File (*.xlsx)"));
    QCOMPARE(label, QString("Exporting..."));
    QCOMPARE(button, QString("Cancel"));
    QCOMPARE(QCoreApplication::translate("SubWindow", "正在写入文件..."), QString("Writing the file..."));
    QCOMPARE(QCoreApplication::translate("SubWindow", "正在取消..."), QString("Cancelling..."));
    QCOMPARE(prompts.messages().last(),
             QString("Note: Saved successfully\nThe data is longer than one worksheet and has been "
                     "continued over 3 worksheets"));
    prompts.nextPath = dir.filePath("none");
    QVERIFY(!p.exportAllPages(&p, {"h"}, 0, [](int) { return 0; }).isEmpty()); // the header alone
    QCOMPARE(prompts.messages().last(), QString("Note: Saved successfully"));
    QCOMPARE(QCoreApplication::translate("SubWindow", "没有可导出的数据"),
             QString("There is no data to export"));
    // The parent folders don't exist in the temporary directory, so the write must fail.
    prompts.nextPath = dir.filePath("no/folder/x");
    QVERIFY(p.exportAllPages(&p, {"h"}, 0, [](int) { return 0; }).isEmpty());
    QCOMPARE(prompts.messages().last(), QString("Note: Save failed"));
    QCOMPARE(QCoreApplication::translate("WriteFailure", "磁盘已满"), QString("the disk is full"));
    QCOMPARE(QCoreApplication::translate("WriteFailure", "文件夹是只读的"),
             QString("the folder is read-only"));
    QCOMPARE(storeBusyText(StoreLockHolder{4711, "pc2"}),
             QString("another program is writing this store (host pc2, process 4711)"));
    // One refusal is reused, and each case sets only the fields it changes. The path set for
    // NotALock therefore carries over to NotPermitted and FileRefused, until the Link case
    // replaces it with the folder.
    StoreRefusal refusal;
    refusal.cause = StoreRefusal::Cause::OtherThread;
    QCOMPARE(storeRefusalText(refusal), QString("another task of this program is writing this store"));
    refusal.cause = StoreRefusal::Cause::NotALock;
    refusal.path = "MYDB/SYS/.LOCK";
    refusal.shape = StoreRefusal::Shape::DanglingLink;
    QCOMPARE(storeRefusalText(refusal), QString("MYDB/SYS/.LOCK is no lock file but a link to nothing"));
    refusal.shape = StoreRefusal::Shape::HardLink;
    QCOMPARE(
        storeRefusalText(refusal),
        QString("MYDB/SYS/.LOCK is not this store's own lock file but a hard link to another file: removing "
                "MYDB/SYS/.LOCK while no program uses this store (it holds no data) lets writes in again"));
    refusal.cause = StoreRefusal::Cause::NotPermitted;
    refusal.owner = "anna";
    QCOMPARE(storeRefusalText(refusal),
             QString("this user may not write the lock file MYDB/SYS/.LOCK (owned by user anna): ask that user "
                     "to allow writing it, or remove the file while no program uses this store"));
    refusal.cause = StoreRefusal::Cause::FileRefused;
    // The system's wording for an error differs between platforms, so the expected text takes it
    // from qt_error_string instead of spelling it out.
    refusal.error = EPERM;
    QCOMPARE(storeRefusalText(refusal),
             "the lock file MYDB/SYS/.LOCK cannot be written: " + qt_error_string(EPERM));
    refusal.cause = StoreRefusal::Cause::Link;
    refusal.path = "MYDB/SYS";
    QCOMPARE(storeRefusalText(refusal), QString("the folder MYDB/SYS is a link"));
    QCOMPARE(QCoreApplication::translate("BackgroundWork", "后台任务仍在进行,是否取消并关闭?"),
             QString("Work is still running. Cancel it and close?"));
    p.drawAllData();
    QCOMPARE(prompts.messages().last(), QString("Note: All data has been drawn into the trend graph"));
    // The note on a damaged file, from the texts its views give.
    const QStringList missing{
        QCoreApplication::translate("MeasurementView", "设置部分(.SET)缺失"),
        QCoreApplication::translate("MeasurementView", "设置部分(.SET)长度为 %1 字节(应为 %2 字节)")
            .arg(300)
            .arg(848),
        QCoreApplication::translate("MeasurementView", "数据部分 .%1 只能读取 %2 条记录(共 %3 条)")
            .arg("000")
            .arg(10)
            .arg(30),
        QCoreApplication::translate("MeasurementView", "数据部分 .%1 只能读取 %2 条记录, 最后一条记录不完整")
            .arg("001")
            .arg(3)};
    // Zeroed first because the copy brings eight characters and no terminator; the zero bytes
    // after them end the name. In the note below, the counts of both pages are added up for the
    // part: 6 + 4 gives 10 records read, and 1 + 1 gives 2 without a valid time.
    FILE_INFO named{};
    std::memcpy(named.name, "VAH-0305", 8);
    // Two pages of part 0 read, 10 records, 2 of them without a valid time.
    QCOMPARE(
        SubWindow::damagedFileNote(named, missing, {{0, 0, 6, 1}, {0, 1, 4, 1}}),
        QString(
            "The file \"VAH-0305\" is incomplete: the settings part (.SET) is missing; the settings part "
            "(.SET) is 300 bytes long (848 expected); data part .000: 10 of 30 records can be read; data "
            "part .001: 3 records can be read, its last record is cut; data part .000: 2 of the 10 records "
            "read have no valid time."));
    QCOMPARE(
        QCoreApplication::translate("MeasurementView", "没有绘制任何记录(读取的 %1 条记录都没有有效时间)")
            .arg(5),
        QString("No record has been drawn (none of the 5 records read has a valid time)"));
    // The numbers have to add up: 3 drawn and 2 without a valid time make the 5 in the file.
    QCOMPARE(
        QCoreApplication::translate(
            "MeasurementView", "已将 %1 条记录绘制到趋势图中(文件共 %2 条, 其中 %3 条没有有效时间, 未绘制)")
            .arg(3)
            .arg(5)
            .arg(2),
        QString("3 records have been drawn into the trend chart (the file holds 5; 2 of them have no valid "
                "time and are not drawn)"));
}

// The question about an existing file of the name with its extension added.
void TestCatalogue::replaceQuestion()
{
    QTemporaryDir dir;
    // An empty file is enough, as the question depends only on whether the name exists.
    QFile old(dir.filePath("t.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    PromptRecorder prompts;
    Page p;
    p.setFileInfo(entry(9), nullptr, 0);
    // The dialog is given "t", which doesn't exist; only the completed name "t.txt" does. So the
    // export itself has to ask. Both answers must be set before the export starts.
    prompts.answerFolder(dir.filePath("t")); // the file dialog's answer
    prompts.answerButton(QMessageBox::No);
    // Answering No ends the export with an empty path, and the list below shows that no further
    // message follows the question.
    QCOMPARE(p.exportAllToText(&p), QString());
    QCOMPARE(prompts.messages(),
             QStringList{"Save: " + dir.filePath("t.txt") + " already exists.\nDo you want to replace it?"});
}

void TestCatalogue::dialogs()
{
    // Forms translate their texts when they are built.
    TimeSpanDialog span;
    QCOMPARE(span.windowTitle(), QString("Time Span"));
    // findChild goes by the object name in the form and returns null if that is renamed, which
    // would crash here rather than fail a comparison.
    QCOMPARE(span.findChild<QCheckBox *>("checkBox")->text(), QString("Total Time"));
    VAHDisplayOptionsDialog2 options;
    QCOMPARE(options.windowTitle(), QString("Display Option"));
    // Paired by index with the texts below.
    const QStringList names{"checkBoxMax", "checkBoxAvg", "checkBoxMin"};
    const QStringList texts{"Max", "Avg", "Min"};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(options.findChild<QCheckBox *>(names[i])->text(), texts[i]);
}

void TestCatalogue::workbookMessages_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("message"); // %1: the path
    // workbookMessages can't see this enum and switches on the plain numbers 0, 1 and 2, with
    // Cancelled (3) taking the default branch. The order here and the cases there must change
    // together.
    enum { MissingFolder, StreamMissingFolder, NoName, Cancelled };
    QTest::newRow("missing folder, Chinese") << false << int(MissingFolder) << "%1 的文件夹不存在";
    QTest::newRow("missing folder, English") << true << int(MissingFolder) << "no folder for %1";
    QTest::newRow("streamed, Chinese") << false << int(StreamMissingFolder) << "%1 的文件夹不存在";
    QTest::newRow("streamed, English") << true << int(StreamMissingFolder) << "no folder for %1";
    QTest::newRow("no name, Chinese") << false << int(NoName) << "没有文件名";
    QTest::newRow("no name, English") << true << int(NoName) << "no file name";
    QTest::newRow("cancelled, Chinese") << false << int(Cancelled) << "已取消";
    QTest::newRow("cancelled, English") << true << int(Cancelled) << "cancelled";
}

// What a failed workbook write says reaches the user: in the interface's language.
void TestCatalogue::workbookMessages()
{
    QFETCH(bool, english);
    QFETCH(int, failure);
    QFETCH(QString, message);
    // Without the translator the Chinese source texts come through. The fetched flag hides the
    // member of the same name, hence this->.
    if (!english)
        QCoreApplication::removeTranslator(&this->english);
    // A failed check returns from the function at once, so the guard, not a last statement, puts
    // the translator back for the tests that follow.
    const auto restore = qScopeGuard([&] { QCoreApplication::installTranslator(&this->english); });
    QTemporaryDir dir;
    const QString missing = dir.filePath("no/such/folder/r.xlsx");
    QString error;
    xlsx::Document doc;
    switch (failure) {
    case 0:
        QVERIFY(!doc.saveAs(missing));
        error = doc.errorString();
        break;
    case 1:
        // No document results from a failed open, so the reason comes back through the error
        // argument.
        QVERIFY(!xlsx::Document::openStreaming(missing, xlsx::kMaxRows, &error));
        break;
    case 2:
        // This document was never given a file name, so a plain save has nowhere to write.
        QVERIFY(!doc.save());
        error = doc.errorString();
        break;
    default:
        // The callback reports a cancel as soon as it is asked. A cancelled save must also leave
        // no file behind, which is checked below.
        QVERIFY(!doc.saveAs(dir.filePath("r.xlsx"), [] { return true; }));
        error = doc.errorString();
        QVERIFY(!QFile::exists(dir.filePath("r.xlsx")));
    }
    // Only the missing-folder messages hold a %1 for the path; calling arg() on the others would
    // log a warning about a missing marker.
    QCOMPARE(error, message.contains("%1") ? message.arg(missing) : message);
}

// Widgets and dialogs are built in these tests, so the generated main has to create a full
// QApplication.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
