/*
 * Tests a number validator, a small options dialog and the way an Excel export settles on its file
 * name. The validator is asked for a verdict on a finished text, asked to repair one, and attached
 * to a line edit that gets keys one at a time. Functions ending in _data fill a table, and the
 * test of the same name runs once per row. The export test works from inside the blocking call: a
 * timer started beforehand finds the modal windows, types, answers and notes what it sees, and the
 * checks follow once the call returns.
 */
#include "framework/mydoublevalidator.h"
#include "framework/subwindow.h"
#include "framework/vahdisplayoptionsdialog2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Lets the enum be stored in a test table; addColumn and QFETCH need a type that QVariant knows.
Q_DECLARE_METATYPE(QValidator::State)

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void validate_data();
    void validate();
    void fixup_data();
    void fixup();
    void typing_data();
    void typing();
    void displayOptions();
    void fileDialogChecksTheFinalName_data();
    void fileDialogChecksTheFinalName();
};

namespace {
// Adds the columns shared by the validator tables. Call it before adding other columns, because
// the rows stream bottom, top and decimals first. The values must match the column types exactly,
// hence 45.0 and not 45 for a double.
void addBounds()
{
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("decimals");
}
} // namespace

void TestDialogs::validate_data()
{
    addBounds();
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("state");
    const auto I = QValidator::Intermediate, A = QValidator::Acceptable, X = QValidator::Invalid;
    // A number below the range is Intermediate while more digits can still bring it in: 4 can grow
    // to 45 or 47.
    QTest::newRow("45-50 4") << 45.0 << 50.0 << 1 << "4" << I;
    // The one allowed decimal is used up, so nothing can follow and 4.5 stays below 45.
    QTest::newRow("45-50 4.5") << 45.0 << 50.0 << 1 << "4.5" << X;
    QTest::newRow("45-50 47") << 45.0 << 50.0 << 1 << "47" << A;
    QTest::newRow("45-50 45") << 45.0 << 50.0 << 1 << "45" << A;
    QTest::newRow("45-50 47.55") << 45.0 << 50.0 << 1 << "47.55" << X;
    // Above the top, further digits only make the value larger.
    QTest::newRow("45-50 51") << 45.0 << 50.0 << 1 << "51" << X;
    QTest::newRow("45-50 empty") << 45.0 << 50.0 << 1 << "" << I;
    QTest::newRow("45-50 point") << 45.0 << 50.0 << 1 << "." << I;
    // With no negative value in the range a minus is refused outright, even before a zero; the
    // rows with a bottom of -10 take it as a beginning.
    QTest::newRow("45-50 minus") << 45.0 << 50.0 << 1 << "-" << X;
    QTest::newRow("45-50 -0") << 45.0 << 50.0 << 1 << "-0" << X;
    QTest::newRow("45-50 abc") << 45.0 << 50.0 << 1 << "abc" << X;
    QTest::newRow("45-50 exponent") << 45.0 << 50.0 << 1 << "4.7e1" << X;
    // 0 is still open, since a digit after it gives a text such as 05. In the next row 0.5 can
    // reach 0.59 at most with two decimals, which is below 1.
    QTest::newRow("1-1e5 0") << 1.0 << 100000.0 << 2 << "0" << I;
    QTest::newRow("1-1e5 0.5") << 1.0 << 100000.0 << 2 << "0.5" << X;
    QTest::newRow("1-1e5 1.234") << 1.0 << 100000.0 << 2 << "1.234" << X;
    QTest::newRow("1-1e5 1.23") << 1.0 << 100000.0 << 2 << "1.23" << A;
    QTest::newRow("1-1e5 100001") << 1.0 << 100000.0 << 2 << "100001" << X;
    QTest::newRow("1e-6 0") << 0.000001 << 999999.0 << 6 << "0" << I;
    // Mended: "0." can still become 0.5 or 0.000001, so it is Intermediate.
    QTest::newRow("1e-6 0.") << 0.000001 << 999999.0 << 6 << "0." << I;
    // Five zeros leave one decimal free, which can still give 0.000001. A sixth zero fills the
    // last place with the value at 0, below the minimum, so the next row is Invalid.
    QTest::newRow("1e-6 0.00000") << 0.000001 << 999999.0 << 6 << "0.00000" << I;
    QTest::newRow("1e-6 0.000000") << 0.000001 << 999999.0 << 6 << "0.000000" << X;
    QTest::newRow("1e-6 0.000001") << 0.000001 << 999999.0 << 6 << "0.000001" << A;
    QTest::newRow("1e-6 0.0000001") << 0.000001 << 999999.0 << 6 << "0.0000001" << X;
    QTest::newRow("1e-6 point") << 0.000001 << 999999.0 << 6 << "." << I;
    QTest::newRow("1e-6 .5") << 0.000001 << 999999.0 << 6 << ".5" << A;
    QTest::newRow("1e-6 0.5") << 0.000001 << 999999.0 << 6 << "0.5" << A;
    // With 0 inside the range, 0 and even the unfinished "0." are already acceptable, unlike the
    // same texts under a minimum of 0.000001.
    QTest::newRow("0-1 0") << 0.0 << 1.0 << 2 << "0" << A;
    QTest::newRow("0-1 0.") << 0.0 << 1.0 << 2 << "0." << A;
    QTest::newRow("0-1 1.5") << 0.0 << 1.0 << 2 << "1.5" << X;
    QTest::newRow("neg minus") << -10.0 << 10.0 << 1 << "-" << I;
    QTest::newRow("neg minus point") << -10.0 << 10.0 << 1 << "-." << I;
    QTest::newRow("neg -5") << -10.0 << 10.0 << 1 << "-5" << A;
    QTest::newRow("neg -11") << -10.0 << 10.0 << 1 << "-11" << X;
}

void TestDialogs::validate()
{
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(QValidator::State, state);
    MyDoubleValidator v(bottom, top, decimals);
    // Exponents are not to be accepted: 4.7e1 is 47, inside 45 to 50, yet its row expects Invalid.
    QCOMPARE(v.notation(), QDoubleValidator::StandardNotation);
    // validate takes the cursor position by reference, so it needs a variable; the end of the text
    // is where typing leaves the cursor.
    int pos = text.size();
    QCOMPARE(v.validate(text, pos), state);
}

void TestDialogs::fixup_data()
{
    addBounds();
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fixed");
    // A number outside the bounds moves to the bound it passed and is written with the full count
    // of decimals.
    QTest::newRow("above") << 1.0 << 100000.0 << 2 << "200000"
                           << "100000.00";
    QTest::newRow("below") << 1.0 << 100000.0 << 2 << "0.2"
                           << "1.00";
    // A number within the bounds keeps its spelling, so 5 does not turn into 5.00.
    QTest::newRow("inside") << 1.0 << 100000.0 << 2 << "5"
                            << "5";
    QTest::newRow("no number") << 1.0 << 100000.0 << 2 << "x"
                               << "x";
    // The decimals matter here: with only five, the minimum would be written as 0.00000 and be out
    // of range again.
    QTest::newRow("tiny bottom") << 0.000001 << 999999.0 << 6 << "0"
                                 << "0.000001";
}

void TestDialogs::fixup()
{
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(QString, fixed);
    MyDoubleValidator v(bottom, top, decimals);
    // fixup edits the string in place, so the local text is both input and result.
    v.fixup(text);
    QCOMPARE(text, fixed);
}

// The shown text can differ from the keys: a refused key is dropped, and the keys after it still
// arrive.
void TestDialogs::typing_data()
{
    addBounds();
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("0.5") << 0.000001 << 999999.0 << 6 << "0.5"
                         << "0.5" << true;
    QTest::newRow("0.000001") << 0.000001 << 999999.0 << 6 << "0.000001"
                              << "0.000001" << true;
    // "0.000000" can no longer reach the minimum, so the sixth zero is refused.
    QTest::newRow("sixth zero refused") << 0.000001 << 999999.0 << 6 << "0.0000001"
                                        << "0.000001" << true;
    QTest::newRow("47") << 45.0 << 50.0 << 1 << "47.5"
                        << "47.5" << true;
    // 5 may still become 50, so it stays. 51 is refused, and the 5 left behind is not acceptable
    // as a final value.
    QTest::newRow("above top refused") << 45.0 << 50.0 << 1 << "51"
                                       << "5" << false;
    QTest::newRow("too many decimals") << 1.0 << 100000.0 << 2 << "2.345"
                                       << "2.34" << true;
    // "0." cannot reach 1 with two decimals: the point is refused.
    QTest::newRow("point below one refused") << 1.0 << 100000.0 << 2 << "0.5"
                                             << "05" << true;
}

void TestDialogs::typing()
{
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(int, decimals);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(bool, acceptable);
    QLineEdit edit;
    // Declared after the line edit and so destroyed before it. With the edit as parent, the other
    // order would let the edit delete an object that lives on the stack.
    MyDoubleValidator v(bottom, top, decimals, &edit);
    edit.setValidator(&v);
    edit.show();
    // Each key passes through the edit's own input handling, which shows the resulting text to the
    // validator and keeps the old text when the answer is Invalid.
    QTest::keyClicks(&edit, keys);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(edit.hasAcceptableInput(), acceptable);
}

void TestDialogs::displayOptions()
{
    QWidget browser;
    VAHDisplayOptionsDialog2 d(&browser);
    QCOMPARE(d.objectName(), QString("VAHDisplayOptionsDialog2"));
    QVERIFY(d.isModal());
    QCOMPARE(d.windowTitle(), QString("显示选择"));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    QCOMPARE(d.minimumSize(), QSize(322, 40));
    QCOMPARE(d.maximumSize(), QSize(322, 40));
    QVERIFY(d.isMaxChecked() && d.isAvgChecked() && d.isMinChecked());
    auto *layout = d.findChild<QGridLayout *>("gridLayout");
    QVERIFY(layout);
    // Names, captions and columns share one index: entry i of both lists belongs to the box in row
    // 0, column i.
    const QStringList names{"checkBoxMax", "checkBoxAvg", "checkBoxMin"};
    const QStringList texts{"最大值", "平均值", "最小值"};
    for (int i = 0; i < 3; ++i) {
        auto *box = d.findChild<QCheckBox *>(names[i]);
        QVERIFY(box);
        QCOMPARE(box->text(), texts[i]);
        int row, col, rs, cs;
        layout->getItemPosition(layout->indexOf(box), &row, &col, &rs, &cs);
        QCOMPARE(row, 0);
        QCOMPARE(col, i);
    }
    // Clearing only the middle box shows that each query follows its own box, and follows it after
    // the dialog is built.
    d.findChild<QCheckBox *>("checkBoxAvg")->setChecked(false);
    QVERIFY(d.isMaxChecked() && !d.isAvgChecked() && d.isMinChecked());
}

namespace {
// Joins a widget and a SubWindow in one object, because exportAllToExcel is called on the one and
// handed the other.
class Page : public QWidget, public SubWindow
{
};

// Resolves symbolic links, so a temporary folder reached through a link still compares equal. The
// result is empty for a path that does not exist.
QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}
} // namespace

void TestDialogs::fileDialogChecksTheFinalName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("existing"); // files there before
    QTest::addColumn<QStringList>("folders");  // folders there before
    QTest::addColumn<int>("answer");           // to the question
    QTest::addColumn<QString>("written");      // the file the export writes ("": none)
    QTest::addColumn<QString>("opened");       // the folder the dialog opens ("": none)
    // NoButton means that no question may appear. In a row that expects a question but writes
    // nothing, the last entry of existing must be the file asked about, because the test takes its
    // target from there.
    const int none = QMessageBox::NoButton, no = QMessageBox::No, yes = QMessageBox::Yes;
    const QStringList noFolder;
    QTest::newRow("new name") << "scr" << QStringList() << noFolder << none << "scr.xlsx"
                              << "";
    QTest::newRow("existing, no") << "scr" << QStringList{"scr.xlsx"} << noFolder << no << ""
                                  << "";
    QTest::newRow("existing, yes") << "scr" << QStringList{"scr.xlsx"} << noFolder << yes << "scr.xlsx"
                                   << "";
    // A dot of its own: the file of the typed name is never written, so
    // nothing asks about it; the final name is asked about once.
    QTest::newRow("own dot, new") << "report.v2" << QStringList{"report.v2"} << noFolder << none
                                  << "report.v2.xlsx"
                                  << "";
    // Both names exist, and the question must be about report.v2.xlsx, the last one in the list.
    QTest::newRow("own dot, existing, no")
        << "report.v2" << QStringList{"report.v2", "report.v2.xlsx"} << noFolder << no << ""
        << "";
    QTest::newRow("own dot, existing, yes")
        << "report.v2" << QStringList{"report.v2.xlsx"} << noFolder << yes << "report.v2.xlsx"
        << "";
    // The extension test is case-sensitive: "REPORT.XLSX" is a name of its own.
    QTest::newRow("capitals, new") << "REPORT.XLSX" << QStringList() << noFolder << none << "REPORT.XLSX.xlsx"
                                   << "";
    QTest::newRow("capitals, typed name existing")
        << "REPORT.XLSX" << QStringList{"REPORT.XLSX"} << noFolder << none << "REPORT.XLSX.xlsx"
        << "";
    QTest::newRow("capitals, final name existing, yes")
        << "REPORT.XLSX" << QStringList{"REPORT.XLSX.xlsx"} << noFolder << yes << "REPORT.XLSX.xlsx"
        << "";
    // A folder at the final name is no file to write: the dialog opens it,
    // as it opens the folder its own suffix reaches.
    QTest::newRow("folder at the final name")
        << "a.b" << QStringList() << QStringList{"a.b.xlsx"} << none << ""
        << "a.b.xlsx";
    QTest::newRow("folder by the dialog's suffix")
        << "a" << QStringList() << QStringList{"a.xlsx"} << none << ""
        << "a.xlsx";
}

// The real file dialog of an export (no test handler): a name typed over an
// existing file of the final name gets one question, the program's own,
// about that file; "No" keeps the dialog open.
void TestDialogs::fileDialogChecksTheFinalName()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, folders);
    QFETCH(int, answer);
    QFETCH(QString, written);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    // Qt's dialog keeps its state in the user's settings: not in the tester's.
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
    // Each file gets three bytes, so the size check at the end shows whether the export touched
    // it.
    for (const QString &name : existing) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("own") == 3);
    }
    for (const QString &name : folders)
        QVERIFY(QDir(dir.path()).mkdir(name));
    // For "own dot, existing, no" this gives report.v2.xlsx. In the folder rows both sources are
    // empty: value(-1) returns an empty string, and the target is not used.
    const QString target = dir.filePath(written.isEmpty() ? existing.value(existing.size() - 1) : written);
    Page page;
    QStringList questions;
    QString openedFolder;
    bool reopened = false;
    // 0: nothing typed yet; 1: name typed, Return sent or on its way; 2: a question was answered.
    int step = 0;
    QElapsedTimer clock;
    clock.start();
    // Declared after everything its handler captures by reference, so the timer is gone before
    // those variables are.
    QTimer driver;
    driver.setInterval(20);
    // Runs inside the event loop of the open dialog and deals with whichever modal window is
    // active at that tick.
    connect(&driver, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (clock.elapsed() > 20000) { // a dialog the test does not expect: fail, do not hang
            if (modal)
                modal->close();
            return;
        }
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            // Qt's own dialog gives its input this object name. Without such a child the step
            // stays 0 until the time limit closes the dialog.
            auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
            if (step == 0 && edit) {
                step = 1;
                // The full path is typed, so the folder in which the dialog starts does not
                // matter.
                QTest::keyClicks(edit, dir.filePath(typed));
                // Return may open the question and wait for it inside the key press. Queued, it
                // runs after this handler has returned, so the timer can tick again and answer;
                // called directly, it would hold up the handler that has to answer it.
                QMetaObject::invokeMethod(
                    edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); }, Qt::QueuedConnection);
            } else if (step == 1 && canonical(dialog->directory().absolutePath()) != canonical(dir.path())) {
                // The dialog entered a folder instead of accepting the name. Rejecting it lets the
                // export return without a file.
                openedFolder = canonical(dialog->directory().absolutePath());
                dialog->reject();
            } else if (step == 2) {
                // The file dialog is active again after the question, so the answer kept it open.
                reopened = true;
                dialog->reject();
            }
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            questions << box->text();
            step = 2;
            // button() gives null for a button the box lacks, as with NoButton when a question
            // comes unexpectedly. Closing the box lets the run go on, and the recorded text then
            // fails the comparison.
            if (QAbstractButton *b = box->button(QMessageBox::StandardButton(answer)))
                b->click();
            else
                box->close();
        }
    });
    driver.start();
    const QString name = page.exportAllToExcel(&page);
    driver.stop();
    QCOMPARE(name, written.isEmpty() ? QString() : target);
    const bool asked = answer != QMessageBox::NoButton;
    // Comparing whole lists checks the number of questions as well as the wording.
    QCOMPARE(questions,
             asked ? QStringList{QString("%1 已存在。\n要替换它吗?").arg(QDir::toNativeSeparators(target))}
                   : QStringList());
    QCOMPARE(reopened, answer == QMessageBox::No);
    QCOMPARE(openedFolder, opened.isEmpty() ? QString() : canonical(dir.filePath(opened)));
    // Even after "Yes" the old content must still be there: this call only settles the name and
    // returns it.
    for (const QString &file : existing)
        QCOMPARE(QFile(dir.filePath(file)).size(), qint64(3));
    for (const QString &folder : folders)
        QVERIFY(QFileInfo(dir.filePath(folder)).isDir() && QDir(dir.filePath(folder)).isEmpty());
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
