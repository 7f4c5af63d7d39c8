/*
 * Checks the settings and task forms from file bytes to controls and back. Fixture functions write
 * each file by byte offset, a form loads it or starts new, the test edits controls, and the
 * collected blocks or the saved file are compared byte for byte with an expected image. Other
 * tests go through the main window: opening stored entries, viewing a measurement's settings,
 * closing pages and quitting. init() gives each test row its own folder, prompt handler and main
 * window, and cleanup() takes them down in the order their dependencies need. Prompts are answered
 * by the handler and recorded in m_prompts, so a test can also show that nothing was asked.
 */
#include "app/mainwindow.h"
#include "app/viewdispatch.h"
#include "files/currentstore.h"
#include "files/savefiledialog.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "setup/fieldbinding.h"
#include "setup/instrumentsetupform.h"
#include "setup/limitssetupform.h"
#include "setup/measurementsetupform.h"
#include "setup/recordingsetupform.h"
#include "setup/selectsetupdialog.h"
#include "setup/taskform.h"
#include "store/storepath.h"
#include "store/textfield.h"
#include "tests/support/bytewriter.h"
#include "tests/support/storefixture.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include "ui_instrumentsetupform.h"
#include "ui_limitssetupform.h"
#include "ui_measurementsetupform.h"
#include "ui_recordingsetupform.h"
#include "ui_taskform.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <climits>
#include <cstring>

namespace {

// Encodes expected text with Qt's codec, so that a stored field is compared with bytes the forms'
// own conversion did not produce.
QByteArray gbk(const QString &s)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(s);
}

// A measurement setup as the analyser writes it: two blocks, 148 + 128 bytes.
QByteArray measurementFixture()
{
    // Offsets are written as block start plus offset inside the block: plain numbers belong to
    // block 1, and 148 + n to block 2. The last word of block 1 is at 144 and ends at 148.
    ByteWriter w(276);
    w.i32(4, 2).i32(8, 3).f32(12, 220.0f).f32(16, 0.26f).i32(20, 1).i32(24, 2).i32(28, 0).i32(32, 5);
    w.gbk(36, QString::fromUtf8("一二三四五六七八九十一二三四五六七八九十一二三四五")); // 50 bytes, no NUL
    w.str(86, "Line 7");
    // The combo box cannot show 7 and stands at -1, yet measurementRoundTripIsByteExact() expects
    // the 7 back, so collecting must not store the -1.
    w.i32(136, 7); // neutral input index outside its three items
    w.f32(140, 0.04f).f32(144, 200.0f);
    w.i32(148 + 4, 7); // a reserved word the form keeps
    w.i32(148 + 8, 2).i32(148 + 12, 3).i32(148 + 16, 1).i32(148 + 20, 2).i32(148 + 24, 1);
    w.gbk(148 + 28, QString::fromUtf8("工况A")).gbk(148 + 78, QString::fromUtf8("测试单位"));
    return w.bytes();
}

// Three blocks, at 0, 104 and 208, 232 bytes together. The texts sit in fields that leave room for
// one terminator: the date takes 10 + 1 bytes from 68 to 78, and the time 8 + 1 bytes from 79 to
// 87, right before the word at 88.
QByteArray instrumentFixture()
{
    ByteWriter w(232);
    w.gbk(4, QString::fromUtf8("用户"))
        .i32(56, 1)
        .i32(60, 1)
        .i32(64, 29)
        .str(68, "2024-02-29")
        .str(79, "23:59:59");
    w.i32(88, 2).i32(92, 1).i32(96, 4).i32(100, 2);
    // The address fields are 16 bytes apart (104 + 12, + 28, + 44), so an address may have 15
    // bytes and its terminator.
    w.i32(104 + 4, 77)
        .i32(104 + 8, 120)
        .str(104 + 12, "10.0.0.2")
        .str(104 + 28, "255.255.0.0")
        .str(104 + 44, "10.0.0.1");
    w.i32(104 + 60, 4000)
        .str(104 + 64, "10.0.0.9")
        .str(104 + 80, "203.0.113.5")
        .i32(104 + 96, 5000)
        .i32(104 + 100, 2);
    // Two texts of different width: 6 + 1 bytes from 208 + 8, then 8 + 1 bytes from 208 + 15,
    // which end exactly at 232, the end of the file.
    w.i32(208 + 4, 3).str(208 + 8, "123456").str(208 + 15, "87654321");
    return w.bytes();
}

// Five blocks, at 0, 48, 92, 140 and 188, 204 bytes together. The group at offset 4 is a parameter
// because it decides whether a form shows these limits or its preset; the values differ from the
// presets so that a test can tell which it got.
QByteArray limitsFixture(int group)
{
    ByteWriter w(204);
    w.i32(4, group);
    // Ten floats, at 8 to 44. 6.5 is a value the user could not type into a whole-number field,
    // but a loaded file may hold it.
    for (int off = 8; off < 48; off += 4)
        w.f32(off, 6.5f);
    // Nine floats, at 52 to 84. With one decimal 49.96 reads as 50.0, so a form that stored its
    // displayed text would change the file.
    for (int off = 48 + 4; off < 48 + 40; off += 4)
        w.f32(off, 49.96f);
    w.i32(48 + 40, 1);
    for (int off = 92 + 4; off < 140; off += 4)
        w.f32(off, 3.3f);
    // These two words, at 108 and 124, are integers among the floats. They are written after the
    // loop because it has just put 3.3 into them.
    w.i32(92 + 16, 1).i32(92 + 32, 1);
    w.i32(140 + 4, 1).f32(140 + 8, 115.0f).f32(140 + 12, 2.5f).i32(140 + 16, 12).i32(140 + 20, 1);
    w.f32(140 + 24, 85.0f)
        .f32(140 + 28, 2.5f)
        .i32(140 + 32, 13)
        .f32(140 + 36, 5.0f)
        .f32(140 + 40, 1.5f)
        .i32(140 + 44, 14);
    w.i32(188 + 4, 6).f32(188 + 8, 130.0f).f32(188 + 12, 3.0f);
    return w.bytes();
}

// A ".REC": the 14 words of block 1, then block 2 (words 1 to 8, two of them floats).
QByteArray recordingBytes(const QVector<int32_t> &block1, int32_t thd, int32_t highTrigger, float high,
                          int32_t lowTrigger, float low, int32_t logging, int32_t interval, int32_t transient)
{
    // The 14 words of block 1 take 56 bytes, so block 2 starts at 56 and its last word, at 56 +
    // 32, ends at 92. A fifteenth value in block1 would fall on block 2's first word.
    ByteWriter w(92);
    for (int i = 0; i < block1.size(); ++i)
        w.i32(4 * i, block1[i]);
    w.i32(56 + 4, thd).i32(56 + 8, highTrigger).f32(56 + 12, high).i32(56 + 16, lowTrigger).f32(56 + 20, low);
    w.i32(56 + 24, logging).i32(56 + 28, interval).i32(56 + 32, transient);
    return w.bytes();
}

QByteArray recordingFixture()
{
    // Two values are looked for later by what a form shows: the 3 in word 1 and the 500 in the
    // last word, one near each end of the file, so that a cut file holds the first and lacks the
    // second.
    return recordingBytes({0, 3, 40, 0, 6, 1, 7, 0, 4, 1, 3, 0, 6, 1}, 12, 0, 49.96f, 2, 49.2f, 1, 4, 500);
}

// Builds a store entry by hand, for tests that write a file without a store index around it. Only
// the kind, name and path are set; the rest stays zero.
FILE_INFO entryFor(int kind, const QByteArray &storePath)
{
    FILE_INFO fi;
    // Must come before the copies below: they copy no terminator, so the zeros left here end both
    // texts. The path has to be shorter than its field for that to hold.
    std::memset(&fi, 0, sizeof fi);
    fi.kind = kind;
    std::memcpy(fi.name, "stored", 6);
    std::memcpy(fi.storePath, storePath.constData(), storePath.size());
    return fi;
}

// Gives the entry as the fixture store records it, path included. The bytes are copied into a
// local structure, not cast in place, so the alignment of the array's data does not matter.
FILE_INFO infoOf(const FixtureEntry &e)
{
    FILE_INFO fi;
    const QByteArray record = FixtureStore::record(e);
    std::memcpy(&fi, record.constData(), sizeof fi);
    return fi;
}

// Compares the raw bytes of the whole structure, so a single field left set in any part of it
// makes the result false.
bool isZero(const FILE_INFO &fi)
{
    return QByteArray(reinterpret_cast<const char *>(&fi), sizeof fi) == QByteArray(sizeof fi, '\0');
}

// A measurement page that shows a stored file of the store it was opened from.
struct ProbePage : QWidget, SubWindow
{
    // Takes the store path from parentPath() at construction, so a test calls setParentPath()
    // before it makes the page. A later change of the parent path is not picked up here.
    ProbePage(QWidget *parent, const FILE_INFO &f) : QWidget(parent)
    {
        file = f;
        setStorePath(parentPath());
    }
};

// A new form of a file kind: 1 task, 3 instrument, 4 measurement, 5 limits, 6 recording.
QWidget *newFormOfKind(int kind, QWidget *parent)
{
    // Kind 2 has no form of its own, since a total setup is shown by four pages; it would end in
    // the default branch as a recording form. The caller may delete the form before the main
    // window does, because a QObject leaves its parent when destroyed.
    switch (kind) {
    case 1:
        return new TaskForm(parent);
    case 3:
        return new InstrumentSetupForm(parent);
    case 4:
        return new MeasurementSetupForm(parent);
    case 5:
        return new LimitsSetupForm(parent);
    default:
        return new RecordingSetupForm(parent);
    }
}

// A form of a stored settings file of kind 3 to 6.
SetupFormBase *storedFormOfKind(int kind, const FILE_INFO &entry, QWidget *parent, bool total = false,
                                SharedSetupBlocks blocks = nullptr)
{
    // Passing total makes the form a page of a total setup, and blocks is the set such pages
    // share. Tests of single forms leave both at their defaults and still use the blocks the form
    // itself provides.
    switch (kind) {
    case 3:
        return new InstrumentSetupForm(entry, parent, total, blocks);
    case 4:
        return new MeasurementSetupForm(entry, parent, total, blocks);
    case 5:
        return new LimitsSetupForm(entry, parent, total, blocks);
    default:
        return new RecordingSetupForm(entry, parent, total, blocks);
    }
}

// Joins the blocks in the order given, which makes the file's image. The bytes are copied, so the
// result stays as it was when the form collects again.
QByteArray bytesOf(const QVector<Block> &blocks)
{
    QByteArray out;
    for (const Block &b : blocks)
        out.append(b.data, int(b.length));
    return out;
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the rows for the slot of
// the same name, which then runs once for each row, with init() before and cleanup() after each
// run.
class TestSetupForms : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void measurementRoundTripIsByteExact();
    void newMeasurementFormCollects();
    void newFormCollects_data();
    void newFormCollects();
    void validatorsAsTheFormsGiveThem_data();
    void validatorsAsTheFormsGiveThem();
    void hiddenRows_data();
    void hiddenRows();
    void newTaskCollects();
    void formModes_data();
    void formModes();
    void fourModesOfEveryForm_data();
    void fourModesOfEveryForm();
    void editedValuesAreStored();
    void fieldsAreStoredAsTheyParse_data();
    void fieldsAreStoredAsTheyParse();
    void addressesTakeAnyTextAsTyped_data();
    void addressesTakeAnyTextAsTyped();
    void otherSizesReadAsFarAsTheyReach_data();
    void otherSizesReadAsFarAsTheyReach();
    void singleFileRoundTrips_data();
    void singleFileRoundTrips();
    void totalSetupPagesShareOneSet();
    void instrumentClockFields();
    void limitGroups_data();
    void limitGroups();
    void userChangingGroupAppliesPreset();
    void lockedLimitsKeepTheFormsLook_data();
    void lockedLimitsKeepTheFormsLook();
    void zeroedRecordingFileShowsItsIndices();
    void taskFlagsToKinds_data();
    void taskFlagsToKinds();
    void taskRoundTripKeepsUnusedBitsAndClearsState();
    void unreadableTaskOpensNoViews();
    void selectionMapsRowsAfterSorting();
    void savedFileHoldsTheFormsBytes();
    void openingStoredSetups_data();
    void openingStoredSetups();
    void storedTaskOpensDisabledWithUsableSaveDialog();
    void englishTexts();
    void validatorsReadTheCLocale_data();
    void validatorsReadTheCLocale();
    void textFieldsAreBoundedInGbk_data();
    void textFieldsAreBoundedInGbk();
    void newFormsHoldNoEntry();
    void otherNominalVoltageIsTyped();
    void taskSetupIsCopiedFromTheStoreItWasChosenIn();
    void resavedTaskKeepsItsSetSibling();
    void viewSetupsOpensOrSaysWhy_data();
    void viewSetupsOpensOrSaysWhy();
    void closingChangedFormAsks_data();
    void closingChangedFormAsks();
    void closeAllAsksOnlyForChangedForms();
    void quittingAsksForEachChangedForm_data();
    void quittingAsksForEachChangedForm();

private:
    QString writeFile(const QString &rel, const QByteArray &bytes);
    // Made in init() and deleted in cleanup(), so files written by one row are gone before the
    // next.
    QTemporaryDir *m_dir = nullptr;
    // The working folder from before the test; it is restored before m_dir is deleted.
    QString m_oldCwd;
    // Parent of the forms. Forms a test does not delete itself go with it in cleanup().
    MainWindow *m_main = nullptr;
    // Prompts in the order they came, without folder dialogs and information notices, which the
    // handler answers but does not record.
    QList<UiPromptRequest> m_prompts;
    QString m_folderAnswer;                               // what a folder dialog answers
    // Taken from the front, one for each question, so the order in the list is the order of the
    // questions.
    QList<QMessageBox::StandardButton> m_questionAnswers; // then the default Ok
    // The handler's function captures this test object and fills m_prompts, so it is removed in
    // cleanup() and not left installed between tests.
    std::unique_ptr<ScopedUiPromptHandler> m_handler;
};

// The order matters: the folder comes first, then the prompt handler, then the main window, which
// relies on both.
void TestSetupForms::init()
{
    m_dir = new QTemporaryDir;
    // The main window reads and writes its settings files in the working folder.
    m_oldCwd = QDir::currentPath();
    // Has to precede the main window, or that would read and write its settings in the folder the
    // test was started from.
    QDir::setCurrent(m_dir->path());
    QDir().mkpath(m_dir->path() + "/MYDB/SYS");
    m_prompts.clear();
    m_folderAnswer.clear();
    m_questionAnswers.clear();
    // Installed before the main window is built, so that a prompt raised during construction gets
    // an answer instead of waiting for a user.
    m_handler = std::make_unique<ScopedUiPromptHandler>([this](const UiPromptRequest &r) {
        UiPromptAnswer answer;
        // With the list empty, the answer keeps its default button; a question the test did not
        // foresee then still shows up as an extra entry in m_prompts.
        if (r.kind == UiPromptRequest::Question && !m_questionAnswers.isEmpty())
            answer.button = m_questionAnswers.takeFirst();
        // Returns before the recording below: choosing a folder is a step of the test, not a
        // message, and must not change the prompt count.
        if (r.kind == UiPromptRequest::ExistingDirectory) {
            answer.path = m_folderAnswer;
            return answer;
        }
        // The save dialog's notice about an empty store is not what these tests look at.
        if (r.kind != UiPromptRequest::Information)
            m_prompts.append(r);
        return answer;
    });
    m_main = new MainWindow;
    // Ends in a slash because writeFile() and the tests append a store path such as
    // "MYDB/TASK/00000002.TSK" directly.
    storeParentPath = m_dir->path() + "/";
}

// Undoes init() backwards. The main window goes first, while its prompt handler and working folder
// still exist; the working folder is restored before the temporary one is removed, as some
// platforms refuse to delete the current folder.
void TestSetupForms::cleanup()
{
    delete m_main;
    m_main = nullptr;
    m_handler.reset();
    QDir::setCurrent(m_oldCwd);
    delete m_dir;
}

// Takes a path relative to the store's parent, the same form an entry's storePath has, so one
// literal serves for both the file and the entry.
QString TestSetupForms::writeFile(const QString &rel, const QByteArray &bytes)
{
    const QString path = storeParentPath + rel;
    writeFixtureFile(path, bytes);
    return path;
}

// The fixture holds what the controls cannot show exactly: a rounded current, an index outside its
// list, a text without terminator and a reserved word. The file must come back unchanged all the
// same, so collecting may write only what the user changed.
void TestSetupForms::measurementRoundTripIsByteExact()
{
    const QByteArray fixture = measurementFixture();
    writeFile("MYDB/SETTING/00000004/00000001.MEA", fixture);
    MeasurementSetupForm form(entryFor(4, "MYDB/SETTING/00000004/00000001.MEA"), m_main, false);
    QVERIFY(!form.loadFailed());
    // The file holds 0.26. Parsing "0.3" back would store 0.3, and the comparison at the end would
    // fail.
    QCOMPARE(form.ui->lineEdit->text(), QString("0.3"));            // shown with one decimal
    QCOMPARE(form.ui->lineEdit_DSPTRatio->text(), QString("0.04")); // ratios show what they need
    QCOMPARE(form.ui->comboBoxNeutral->currentIndex(), -1);
    QCOMPARE(form.ui->comboBox_2->currentText(), QString("220 V"));
    form.collectSettings();
    QCOMPARE(bytesOf(setupBlocksFor(*form.blocks(), SaveMeasurement)), fixture);
}

// Spells out a new measurement file in full: four floats are set, and the comparison covers all
// 276 bytes, not just those four.
void TestSetupForms::newMeasurementFormCollects()
{
    MeasurementSetupForm form(m_main);
    form.collectSettings();
    ByteWriter w(276);
    w.f32(12, 57.7f).f32(16, 5.0f).f32(140, 1.0f).f32(144, 1.0f);
    QCOMPARE(bytesOf(setupBlocksFor(*form.blocks(), SaveMeasurement)), w.bytes());
    // isHidden() tells whether a widget was hidden on purpose. isVisible() would be false for
    // every row here, as the form itself is never shown.
    QVERIFY(form.ui->widget_13->isHidden() && form.ui->label_51->isHidden());
    QVERIFY(!form.ui->widget_1->isHidden());
    QCOMPARE(form.ui->widget->minimumHeight(), 652);
}

// Each expected file is written out by offset, independent of the forms' presets, so a changed
// default shows up as a difference in bytes.
void TestSetupForms::newFormCollects_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("expected");
    ByteWriter ins(232);
    ins.str(68, "2000-01-01").str(79, "00:00:00");
    ins.i32(104 + 4, 50).i32(104 + 8, 600).str(104 + 12, "192.168.1.65").str(104 + 28, "255.255.255.0");
    ins.str(104 + 44, "192.168.1.4")
        .i32(104 + 60, 2345)
        .str(104 + 64, "192.168.1.7")
        .str(104 + 80, "192.0.2.10");
    ins.i32(104 + 96, 2345);
    QTest::newRow("INS") << 3 << ins.bytes();
    // Word 0, then the preset: codes and counts as int32, the rest as float32.
    ByteWriter lim(204);
    // Ten floats from offset 8: the first lands at 8 and the last, with i = 9, at 44, just before
    // the second block at 48.
    const float b1[] = {7, 7, 95, 7, 7, 0.5f, 0.5f, 95, 0.2f, 0.2f};
    for (int i = 0; i < 10; ++i)
        lim.f32(8 + 4 * i, b1[i]);
    // Nine floats from 52 to 84. The word at 88 that limitsFixture() sets to 1 is not written
    // here.
    const float b2[] = {4, 95, 2, 1, 95, 1, 0.8f, 95, 0.8f};
    for (int i = 0; i < 9; ++i)
        lim.f32(48 + 4 + 4 * i, b2[i]);
    // Positions 3 and 7 only keep the index in step with the offset; the loop skips them.
    const float b3[] = {5, 95, 5, 0, 4, 95, 4, 0, 2, 95, 2};
    // With i = 3 and i = 7 the offsets are 108 and 124, the two integer codes of this block. They
    // are not written as floats, in keeping with limitsFixture(), which stores integers there.
    for (int i = 0; i < 11; ++i)
        if (i != 3 && i != 7)
            lim.f32(92 + 4 + 4 * i, b3[i]);
    // Thresholds and hysteresis are floats, the number of events an integer, and the three groups
    // follow each other at 140 + 8, + 24 and + 36. The codes at 140 + 4 and 140 + 20 are left
    // unset.
    lim.f32(140 + 8, 110)
        .f32(140 + 12, 2)
        .i32(140 + 16, 10)
        .f32(140 + 24, 90)
        .f32(140 + 28, 2)
        .i32(140 + 32, 10);
    lim.f32(140 + 36, 10).f32(140 + 40, 2).i32(140 + 44, 10);
    lim.i32(188 + 4, 5).f32(188 + 8, 120).f32(188 + 12, 2);
    QTest::newRow("LIM") << 5 << lim.bytes();
    // The same layout as recordingFixture(), but nearly each value differs, so a stored file
    // cannot be mistaken for the form's defaults.
    QTest::newRow("REC") << 6
                         << recordingBytes({0, 2, 20, 1, 5, 1, 5, 1, 3, 1, 2, 1, 5, 1}, 10, 1, 50.5f, 1,
                                           49.5f, 0, 2, 400);
}

// Runs for the kinds whose forms share SetupFormBase; the new task has its own block and its own
// test, newTaskCollects().
void TestSetupForms::newFormCollects()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, expected);
    std::unique_ptr<QWidget> widget(newFormOfKind(kind, m_main));
    // newFormOfKind() returns a plain QWidget because it also makes task forms; the cast brings
    // back the interface with the blocks.
    auto *form = dynamic_cast<SetupFormBase *>(widget.get());
    // Fills the set with a pattern instead of zeros: a byte that collecting forgets stays 0x5a and
    // fails the comparison, where a zero could pass for a stored default. Reserved words are
    // covered in this way too.
    std::memset(form->blocks().get(), 0x5a, sizeof(SetupBlockSet)); // whatever the blocks held before
    form->collectSettings();
    QCOMPARE(bytesOf(setupBlocksFor(*form->blocks(), saveKindOfFileKind(kind))), expected);
}

// Controls are named by their object names and found at run time, so one test body serves forms of
// different classes.
void TestSetupForms::validatorsAsTheFormsGiveThem_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("decimals"); // -1: an integer validator
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::newRow("INS brightness") << 3 << "lineEdit_2" << -1 << 1.0 << 99.0;
    QTest::newRow("MEA nominal current") << 4 << "lineEdit" << -1 << 5.0 << 3000.0;
    QTest::newRow("MEA PT ratio") << 4 << "lineEdit_DSPTRatio" << 6 << 0.000001 << 999999.0;
    QTest::newRow("LIM voltage deviation") << 5 << "lineEdit" << -1 << 0.0 << 100.0;
    QTest::newRow("LIM frequency probability") << 5 << "lineEdit_8" << -1 << 0.0 << 100.0;
    QTest::newRow("LIM interruption hysteresis") << 5 << "lineEdit_41" << -1 << 0.0 << 100.0;
    QTest::newRow("LIM frequency limit") << 5 << "lineEdit_6" << 1 << 0.0 << 5.0;
    QTest::newRow("LIM flicker limit") << 5 << "lineEdit_15" << 1 << 0.0 << 20.0;
    QTest::newRow("LIM events per week") << 5 << "lineEdit_33" << -1 << 0.0 << 1000.0;
    QTest::newRow("LIM swell threshold") << 5 << "lineEdit_31" << -1 << 100.0 << 200.0;
    QTest::newRow("LIM interruption threshold") << 5 << "lineEdit_40" << -1 << 0.0 << 50.0;
    // No range of its own: these are the bounds of a QIntValidator made without any. A double
    // holds each 32-bit integer exactly, so the comparison as double loses nothing.
    QTest::newRow("LIM inrush current") << 5 << "lineEdit_48" << -1 << double(INT_MIN) << double(INT_MAX);
    QTest::newRow("LIM inrush threshold") << 5 << "lineEdit_49" << -1 << double(INT_MIN) << double(INT_MAX);
    QTest::newRow("LIM inrush hysteresis") << 5 << "lineEdit_50" << -1 << double(INT_MIN) << double(INT_MAX);
    QTest::newRow("LIM meter error") << 5 << "lineEdit_51" << 1 << 0.0 << 100.0;
    QTest::newRow("REC pre-trigger cycles") << 6 << "lineEdit" << -1 << 2.0 << 10.0;
    QTest::newRow("REC upper frequency") << 6 << "lineEdit_10" << 1 << 50.0 << 65.0;
}

// Each number field has the validator its form gives it: a one-decimal
// field with an integer validator shows "7.0" after loading, while the user
// types whole numbers only.
void TestSetupForms::validatorsAsTheFormsGiveThem()
{
    QFETCH(int, kind);
    QFETCH(QString, control);
    QFETCH(int, decimals);
    QFETCH(double, bottom);
    QFETCH(double, top);
    std::unique_ptr<QWidget> f(newFormOfKind(kind, m_main));
    // A new limits form starts in a locked group whose fields take no typing; without this step
    // keyClicks() would leave the field empty.
    if (auto *lim = dynamic_cast<LimitsSetupForm *>(f.get()))
        lim->ui->comboBox->setCurrentIndex(2); // the free group unlocks the limits
    auto *edit = f->findChild<QLineEdit *>(control);
    QVERIFY(edit);
    if (decimals < 0) {
        auto *v = qobject_cast<const QIntValidator *>(edit->validator());
        QVERIFY(v);
        QCOMPARE(double(v->bottom()), bottom);
        QCOMPARE(double(v->top()), top);
        edit->clear();
        // The validator refuses the point, so "1", "5" remain and the text is "15". That holds
        // even for a range of 2 to 10, since a line edit refuses only invalid text and lets an
        // unfinished number stand.
        QTest::keyClicks(edit, "1.5");
        QCOMPARE(edit->text(), QString("15"));
    } else {
        // For a decimal field the limits are compared directly; typing into such fields is covered
        // by validatorsReadTheCLocale().
        auto *v = qobject_cast<const QDoubleValidator *>(edit->validator());
        QVERIFY(v);
        QCOMPARE(v->decimals(), decimals);
        QCOMPARE(v->bottom(), bottom);
        QCOMPARE(v->top(), top);
    }
}

// The counts cover titles and rows alike. For the limits form 59 + 3 makes 62, the 14 titles and
// 48 rows whose labels lockedLimitsKeepTheFormsLook() counts. A row added to a form changes its
// numbers here and usually its column height.
void TestSetupForms::hiddenRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("shown"); // titles and rows left visible in the column
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("columnHeight");
    QTest::newRow("INS") << 3 << 32 << 0 << 999;
    QTest::newRow("MEA") << 4 << 22 << 62 << 652; // sections 3, 5, 6 and 7 hidden
    QTest::newRow("LIM") << 5 << 59 << 3 << 1829; // the meter-error section hidden
    QTest::newRow("REC") << 6 << 24 << 0 << 744;
}

// Guards the layout after sections are hidden: the column must have shrunk to what is left, or the
// page would scroll into empty space.
void TestSetupForms::hiddenRows()
{
    QFETCH(int, kind);
    QFETCH(int, shown);
    QFETCH(int, hidden);
    QFETCH(int, columnHeight);
    std::unique_ptr<QWidget> form(newFormOfKind(kind, m_main));
    auto *column = form->findChild<QWidget *>("widget");
    QVERIFY(column);
    int visible = 0, invisible = 0;
    // Direct children only, so a row counts once and the labels and edits inside it do not.
    // isHidden() works although the form is never shown.
    for (QWidget *w : column->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        (w->isHidden() ? invisible : visible)++;
    QCOMPARE(visible, shown);
    QCOMPARE(invisible, hidden);
    QCOMPARE(column->minimumHeight(), columnHeight);
    // Size, minimum and maximum agree, which means that the form cannot be resized.
    QCOMPARE(form->size(), QSize(800, 600));
    QCOMPARE(form->minimumSize(), QSize(800, 600));
    QCOMPARE(form->maximumSize(), QSize(800, 600));
}

void TestSetupForms::newTaskCollects()
{
    TaskForm form(m_main);
    QCOMPARE(form.ui->lineEdit_7->text(), QString::fromUtf8("未完成"));
    QCOMPARE(form.windowTitle(), QString::fromUtf8("新建任务"));
    // The save kinds seen in these tests are 0 to 3 for the single setups, 4 for a total setup and
    // 5 for a task. They differ from the file kinds, where a task is 1 and the setups are 3 to 6.
    QCOMPARE(form.saveDialog()->saveKind(), 5);
    QCOMPARE(form.size(), QSize(800, 466));
    form.collectTask();
    // The expected date is taken from the control and not written out; the last check of this test
    // pins that control to 2000-01-01, so the stored text is fixed as well.
    ByteWriter w(440);
    w.u32(0, 1)
        .i32(304, 1)
        .str(362, form.ui->dateEdit_2->date().toString("yyyy-MM-dd").toLatin1())
        .i32(432, 2);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&form.taskBlock()), 440), w.bytes());
    QCOMPARE(form.ui->dateEdit_2->date(), QDate(2000, 1, 1));
}

// Only the single stored form reads its file by itself. A page of a stored total setup does not:
// its blocks are read once and handed to all pages, as singleFileRoundTrips() does it.
void TestSetupForms::formModes_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("total");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("saveKind");
    QTest::addColumn<bool>("reads");
    QTest::newRow("new") << false << false << QString::fromUtf8("新建测量设置") << 1 << false;
    QTest::newRow("new page") << false << true << QString::fromUtf8("新建总设置 | 测量设置") << 4 << false;
    QTest::newRow("stored") << true << false << QString::fromUtf8("测量设置") << 1 << true;
    QTest::newRow("stored page") << true << true << QString::fromUtf8("总设置 | 测量设置") << 4 << false;
}

// The file exists in every row, so whether its values arrive depends on the mode of the form
// alone.
void TestSetupForms::formModes()
{
    QFETCH(bool, stored);
    QFETCH(bool, total);
    QFETCH(QString, title);
    QFETCH(int, saveKind);
    QFETCH(bool, reads);
    writeFile("MYDB/SETTING/00000004/00000001.MEA", measurementFixture());
    std::unique_ptr<MeasurementSetupForm> form;
    if (stored) {
        form.reset(
            new MeasurementSetupForm(entryFor(4, "MYDB/SETTING/00000004/00000001.MEA"), m_main, total));
    } else {
        form.reset(new MeasurementSetupForm(m_main));
        // A new form becomes a page afterwards through this call, while a stored form is told in
        // its constructor, where it must already know whether to read.
        form->setTotalSetup(total);
    }
    QCOMPARE(form->windowTitle(), title);
    QCOMPARE(form->saveDialog()->saveKind(), saveKind);
    // The fixture's wiring code is 2, which serves as the mark that the file was read; a new
    // form's code is 0.
    QCOMPARE(form->blocks()->mea1.wiringCode == 2, reads);
}

// The rows of formModes() for each of the four forms, built from one table: a single form saves
// under its own kind, a page under 4, the total setup.
void TestSetupForms::fourModesOfEveryForm_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("total");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("saveKind");
    QTest::addColumn<bool>("reads");
    const struct
    {
        int kind;
        const char *name;
        int saveKind;
    } forms[] = {{3, "仪器设置", 0}, {4, "测量设置", 1}, {5, "越限设置", 2}, {6, "记录设置", 3}};
    for (const auto &f : forms) {
        const QString name = QString::fromUtf8(f.name);
        const QByteArray tag = QByteArray::number(f.kind);
        QTest::newRow(tag + " new") << f.kind << false << false << QString::fromUtf8("新建") + name
                                    << f.saveKind << false;
        QTest::newRow(tag + " new page")
            << f.kind << false << true << QString::fromUtf8("新建总设置 | ") + name << 4 << false;
        QTest::newRow(tag + " stored") << f.kind << true << false << name << f.saveKind << true;
        QTest::newRow(tag + " stored page")
            << f.kind << true << true << QString::fromUtf8("总设置 | ") + name << 4 << false;
    }
}

// Whether a form reads is seen here from the outside: with no file present, a form that tries must
// fail and say so, and one that does not try stays silent.
void TestSetupForms::fourModesOfEveryForm()
{
    QFETCH(int, kind);
    QFETCH(bool, stored);
    QFETCH(bool, total);
    QFETCH(QString, title);
    QFETCH(int, saveKind);
    QFETCH(bool, reads);
    // No file in the store: a form that reads its file says it cannot.
    std::unique_ptr<QWidget> widget;
    // One path does for all kinds, since nothing exists there and its extension is never looked at
    // by a successful load.
    if (stored)
        widget.reset(
            storedFormOfKind(kind, entryFor(kind, "MYDB/SETTING/00000009/00000009.INS"), m_main, total));
    else
        widget.reset(newFormOfKind(kind, m_main));
    auto *form = dynamic_cast<SetupFormBase *>(widget.get());
    if (!stored)
        form->setTotalSetup(total);
    QCOMPARE(form->windowTitle(), title);
    QCOMPARE(form->saveDialog()->saveKind(), saveKind);
    QCOMPARE(form->isTotalSetup(), total);
    QCOMPARE(form->isViewMode(), stored);
    // Reading and failing coincide because the file does not exist; the same flag therefore
    // predicts the one message checked next.
    QCOMPARE(form->loadFailed(), reads);
    QCOMPARE(m_prompts.size(), reads ? 1 : 0);
}

void TestSetupForms::editedValuesAreStored()
{
    writeFile("MYDB/SETTING/00000004/00000001.MEA", measurementFixture());
    MeasurementSetupForm form(entryFor(4, "MYDB/SETTING/00000004/00000001.MEA"), m_main, false);
    // setText() is not held back by the validator, so this sets a value with a decimal that the
    // user could not type into this whole-number field. It stores as it parses.
    form.ui->lineEdit->setText("12.5");
    form.ui->comboBox_2->setCurrentIndex(2);
    form.ui->comboBoxNeutral->setCurrentIndex(1);
    form.ui->lineEdit_3->setText(QString::fromUtf8("线路二"));
    form.collectSettings();
    const MeasurementSetupBlock1 &b = form.blocks()->mea1;
    QCOMPARE(b.nominalCurrent, 12.5f);
    QCOMPARE(b.nominalVoltageIndex, 2);
    // The value follows the chosen item: the fixture had index 3 with 220 V, and choosing item 2
    // must replace both the index and the voltage.
    QCOMPARE(b.nominalVoltage, 120.0f);
    QCOMPARE(b.neutralCurrentInputIndex, 1);
    QCOMPARE(QByteArray(b.monitoredLine), gbk(QString::fromUtf8("线路二")));
    QCOMPARE(b.voltageRatio, 0.04f); // untouched fields keep their bytes
}

// The offset counts from the start of the form's own file, as in the fixtures: 104 + 4 is the
// second word of the instrument file's second block.
void TestSetupForms::fieldsAreStoredAsTheyParse_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset"); // of the field in the form's file
    QTest::addColumn<QByteArray>("stored");
    // Both helpers give the four bytes a value has in memory, ready to be compared with a slice of
    // the file; a float and an integer of the same value would differ.
    const auto f32 = [](float v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    const auto i32 = [](int32_t v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    QTest::newRow("empty brightness") << 3 << "lineEdit_2"
                                      << "" << 104 + 4 << i32(0);
    QTest::newRow("brightness 0") << 3 << "lineEdit_2"
                                  << "0" << 104 + 4 << i32(0);
    QTest::newRow("empty nominal current") << 4 << "lineEdit"
                                           << "" << 16 << f32(0.0f);
    QTest::newRow("nominal current below 5") << 4 << "lineEdit"
                                             << "3" << 16 << f32(3.0f);
    QTest::newRow("empty swell threshold") << 5 << "lineEdit_31"
                                           << "" << 140 + 8 << f32(0.0f);
    QTest::newRow("pre-trigger cycles below 2") << 6 << "lineEdit"
                                                << "1" << 4 << i32(1);
}

// A number field is stored as its text parses, also when its validator
// would not accept the text as final; saving asks nothing and shows the
// save dialog.
void TestSetupForms::fieldsAreStoredAsTheyParse()
{
    QFETCH(int, kind);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    std::unique_ptr<QWidget> widget(newFormOfKind(kind, m_main));
    auto *form = dynamic_cast<SetupFormBase *>(widget.get());
    // Unlocks the limits, as the swell threshold of this form belongs to a locked group at first.
    // For the other forms the cast gives null and nothing happens.
    if (auto *lim = dynamic_cast<LimitsSetupForm *>(form))
        lim->ui->comboBox->setCurrentIndex(2);
    form->findChild<QLineEdit *>(control)->setText(text);
    form->save();
    QVERIFY(form->saveDialog()->isVisible());
    QVERIFY(m_prompts.isEmpty());
    // The save dialog does not block, so save() has returned while it is still open; it is closed
    // here before the stored bytes are compared.
    form->saveDialog()->hide();
    // Only the four bytes of the field under test are compared; the rest of the file is the
    // business of newFormCollects().
    QCOMPARE(bytesOf(setupBlocksFor(*form->blocks(), saveKindOfFileKind(kind))).mid(offset, 4), stored);
}

void TestSetupForms::addressesTakeAnyTextAsTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("offset"); // of its 16 bytes in the ".INS"
    QTest::addColumn<QString>("text");
    QTest::newRow("a number past 255") << "lineEdit_4" << 104 + 12 << "999.1.1.1";
    QTest::newRow("three numbers") << "lineEdit_5" << 104 + 28 << "255.255.0";
    QTest::newRow("an empty number") << "lineEdit_6" << 104 + 44 << "192.168..4";
    QTest::newRow("empty") << "lineEdit_8" << 104 + 64 << "";
    QTest::newRow("a host name") << "lineEdit_10" << 104 + 80 << "pq-server.lan";
    QTest::newRow("to the width") << "lineEdit_4" << 104 + 12 << "255.255.255.255";
    QTest::newRow("GBK") << "lineEdit_10" << 104 + 80 << QString::fromUtf8("服务器地址");
    QTest::newRow("GBK to the width") << "lineEdit_6" << 104 + 44 << QString::fromUtf8("一二三四五六七a");
}

// An address field takes any text that fits its field, stored as typed
// (empty included) and read back byte for byte.
void TestSetupForms::addressesTakeAnyTextAsTyped()
{
    QFETCH(QString, field);
    QFETCH(int, offset);
    QFETCH(QString, text);
    InstrumentSetupForm form(m_main);
    auto *edit = form.findChild<QLineEdit *>(field);
    QVERIFY(edit);
    // Removes the address a new form offers, so that the committed text is all the field holds.
    edit->clear();
    // Commits the whole text in one event, Chinese characters included, and still passes through
    // the line edit's input handling, unlike setText().
    QInputMethodEvent typed; // typed as an input method commits it
    typed.setCommitString(text);
    QCoreApplication::sendEvent(edit, &typed);
    QCOMPARE(edit->text(), text);
    form.save();
    QVERIFY(form.saveDialog()->isVisible());
    QVERIFY(m_prompts.isEmpty());
    form.saveDialog()->hide();
    const QByteArray ins = bytesOf(setupBlocksFor(*form.blocks(), SaveInstrument));
    QByteArray stored = gbk(text);
    stored.append(QByteArray(16 - stored.size(), '\0'));
    QCOMPARE(ins.mid(offset, 16), stored);

    // The second half writes these bytes to a file and opens it again; saving without a change
    // must give the same file.
    writeFile("MYDB/SETTING/00000003/00000001.INS", ins);
    InstrumentSetupForm reopened(entryFor(3, "MYDB/SETTING/00000003/00000001.INS"), m_main, false);
    QVERIFY(!reopened.loadFailed());
    QCOMPARE(reopened.findChild<QLineEdit *>(field)->text(), text);
    reopened.save();
    QVERIFY(m_prompts.isEmpty());
    QCOMPARE(bytesOf(setupBlocksFor(*reopened.blocks(), SaveInstrument)), ins);
}

namespace {

// A task of the form's fields at their offsets; bit 12 opens no views.
QByteArray taskFixture()
{
    // The fields used later lie far apart: the name at 4, the ID at 312 and the setup's name at
    // 382. A file cut at 100 bytes therefore keeps the name and loses the other two.
    ByteWriter w(440);
    w.u32(0, 1u << 12).gbk(4, QString::fromUtf8("任务")).i32(304, 1);
    w.str(312, "T-9").str(362, "2026-01-02").str(382, "setupA");
    return w.bytes();
}

// The whole file of a kind (0: a measurement's ".SET", 1 task, 2 total setup,
// 3..6 the single setups); the ".SET" of both kinds with its scale block.
QByteArray wholeFileOf(int kind)
{
    // The four setups make 232 + 276 + 204 + 92 = 804 bytes, and the 44 bytes of the scale block
    // bring the ".SET" to 848.
    switch (kind) {
    case 0:
    case 2:
        return instrumentFixture() + measurementFixture() + limitsFixture(2) + recordingFixture() +
               QByteArray(44, '\x03');
    case 1:
        return taskFixture();
    case 3:
        return instrumentFixture();
    case 4:
        return measurementFixture();
    case 5:
        return limitsFixture(2);
    default:
        return recordingFixture();
    }
}

} // namespace

void TestSetupForms::otherSizesReadAsFarAsTheyReach_data()
{
    // In a ".SET" the instrument part starts at 0, the measurement at 232, the limits at 508 and
    // the recording at 712. Each row picks a field on one side of the cut, and the expected text
    // follows from these starts.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bytes");    // of the file: cut from the whole file or longer
    QTest::addColumn<QString>("form"); // the form and line edit that show a field
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("note");
    const QString set = QString::fromUtf8("设置部分(.SET)长度为 %1 字节(应为 848 字节)");
    const QString one = QString::fromUtf8("设置文件长度为 %1 字节(应为 %2 字节)");
    const QString task = QString::fromUtf8("任务文件长度为 %1 字节(应为 440 字节)");
    // The measurement's settings through the view-settings command.
    QTest::newRow("view SET 600") << 0 << 600 << "MeasurementSetupForm"
                                  << "lineEdit_3"
                                  << "Line 7" << set.arg(600);
    // The file ends at 600, inside the limits, and the recording part starts at 712, so its fields
    // are zero and show "0".
    QTest::newRow("view SET 600, recording zero") << 0 << 600 << "RecordingSetupForm"
                                                  << "lineEdit_12"
                                                  << "0" << set.arg(600);
    QTest::newRow("view SET 100") << 0 << 100 << "InstrumentSetupForm"
                                  << "lineEdit" << QString::fromUtf8("用户") << set.arg(100);
    // The measurement part starts at 232, beyond the 100 bytes of the file, so its texts are empty
    // while the owner at offset 4 is still there.
    QTest::newRow("view SET 100, measurement empty") << 0 << 100 << "MeasurementSetupForm"
                                                     << "lineEdit_3"
                                                     << "" << set.arg(100);
    QTest::newRow("view SET empty") << 0 << 0 << "InstrumentSetupForm"
                                    << "lineEdit"
                                    << "" << set.arg(0);
    // The last recording word lies at 712 + 56 + 32 = 800, within the settings proper. Bytes after
    // 848 are surplus and must change nothing.
    QTest::newRow("view SET long") << 0 << 900 << "RecordingSetupForm"
                                   << "lineEdit_12"
                                   << "500" << set.arg(900);
    // A stored total setup.
    QTest::newRow("total 700") << 2 << 700 << "RecordingSetupForm"
                               << "lineEdit_12"
                               << "0" << set.arg(700);
    // The line name is at 232 + 86 = 318, so 700 bytes hold it, while the recording part at 712 is
    // lost.
    QTest::newRow("total 700, measurement") << 2 << 700 << "MeasurementSetupForm"
                                            << "lineEdit_3"
                                            << "Line 7" << set.arg(700);
    QTest::newRow("total empty") << 2 << 0 << "MeasurementSetupForm"
                                 << "lineEdit_3"
                                 << "" << set.arg(0);
    QTest::newRow("total long") << 2 << 1000 << "RecordingSetupForm"
                                << "lineEdit_12"
                                << "500" << set.arg(1000);
    // The single setups.
    QTest::newRow("INS 100") << 3 << 100 << "InstrumentSetupForm"
                             << "lineEdit" << QString::fromUtf8("用户") << one.arg(100).arg(232);
    // This field lies at 104 + 80 = 184, past the cut at 100.
    QTest::newRow("INS 100, cellular empty") << 3 << 100 << "InstrumentSetupForm"
                                             << "lineEdit_10"
                                             << "" << one.arg(100).arg(232);
    QTest::newRow("INS empty") << 3 << 0 << "InstrumentSetupForm"
                               << "lineEdit_4"
                               << "" << one.arg(0).arg(232);
    QTest::newRow("INS long") << 3 << 240 << "InstrumentSetupForm"
                              << "lineEdit_10"
                              << "203.0.113.5" << one.arg(240).arg(232);
    QTest::newRow("MEA 150") << 4 << 150 << "MeasurementSetupForm"
                             << "lineEdit_3"
                             << "Line 7" << one.arg(150).arg(276);
    // The second block starts at 148, so two of its bytes are in the file; its first text, at 148
    // + 28 = 176, is not.
    QTest::newRow("MEA 150, block 2 empty") << 4 << 150 << "MeasurementSetupForm"
                                            << "lineEdit_4"
                                            << "" << one.arg(150).arg(276);
    QTest::newRow("MEA empty") << 4 << 0 << "MeasurementSetupForm"
                               << "lineEdit_3"
                               << "" << one.arg(0).arg(276);
    QTest::newRow("MEA long") << 4 << 400 << "MeasurementSetupForm"
                              << "lineEdit_4" << QString::fromUtf8("工况A") << one.arg(400).arg(276);
    // The threshold lies at 140 + 8 = 148, past the cut, and so is zero. It shows as "0.0" and not
    // as the preset because the group at offset 4 was read as 2, the group that shows stored
    // values.
    QTest::newRow("LIM 100") << 5 << 100 << "LimitsSetupForm"
                             << "lineEdit_31"
                             << "0.0" << one.arg(100).arg(204);
    QTest::newRow("LIM empty") << 5 << 0 << ""
                               << ""
                               << "" << one.arg(0).arg(204); // group 0 shows its preset
    QTest::newRow("LIM long") << 5 << 210 << "LimitsSetupForm"
                              << "lineEdit_31"
                              << "115.0" << one.arg(210).arg(204);
    QTest::newRow("REC 40") << 6 << 40 << "RecordingSetupForm"
                            << "lineEdit"
                            << "3" << one.arg(40).arg(92);
    // This word lies at 56 + 32 = 88, past the cut at 40; the 3 of the row before is at offset 4.
    QTest::newRow("REC 40, transient zero") << 6 << 40 << "RecordingSetupForm"
                                            << "lineEdit_12"
                                            << "0" << one.arg(40).arg(92);
    QTest::newRow("REC empty") << 6 << 0 << "RecordingSetupForm"
                               << "lineEdit"
                               << "0" << one.arg(0).arg(92);
    // One byte too many is enough for the note on the size, though the contents are read in full.
    QTest::newRow("REC long") << 6 << 93 << "RecordingSetupForm"
                              << "lineEdit_12"
                              << "500" << one.arg(93).arg(92);
    QTest::newRow("TSK 100") << 1 << 100 << "TaskForm"
                             << "lineEdit" << QString::fromUtf8("任务") << task.arg(100);
    // The ID lies at 312, past the cut at 100, while the name at 4 is read.
    QTest::newRow("TSK 100, ID empty") << 1 << 100 << "TaskForm"
                                       << "lineEdit_2"
                                       << "" << task.arg(100);
    QTest::newRow("TSK empty") << 1 << 0 << "TaskForm"
                               << "lineEdit"
                               << "" << task.arg(0);
    QTest::newRow("TSK long") << 1 << 441 << "TaskForm"
                              << "lineEdit_4"
                              << "setupA" << task.arg(441);
}

// A settings or task file of another size opens without a word: its blocks
// are filled as far as the file reaches, the rest zero, the status bar notes
// the size, and saving writes the whole blocks.
void TestSetupForms::otherSizesReadAsFarAsTheyReach()
{
    QFETCH(int, kind);
    QFETCH(int, bytes);
    QFETCH(QString, form);
    QFETCH(QString, edit);
    QFETCH(QString, shown);
    QFETCH(QString, note);
    // The registry is shared by all tests of the program, so it is emptied before the views are
    // registered; each row then starts from the same set.
    ViewRegistry::clear();
    registerViews();
    FixtureStore store(m_dir->path());
    store.createSkeleton();
    setParentPath(store.parent());
    const QByteArray whole = wholeFileOf(kind);
    // A shorter file is the front part of the whole one, a longer one has 0xee appended, a value
    // that would stand out if surplus bytes reached a block.
    const QByteArray content =
        bytes <= whole.size() ? whole.left(bytes) : whole + QByteArray(bytes - whole.size(), '\xee');
    // Row kind 0 stands for a measurement, stored as kind 7, whose settings lie beside its data in
    // a ".SET" of the same name.
    FixtureEntry entry = store.addEntry(kind == 0 ? 7 : kind, "2024-03-04 05:06:07");
    if (kind == 0) {
        store.writeDataPart(entry, 0, QByteArray(352, '\0'));
        store.writeSibling(entry, "SET", content);
        // The page only has to be there with the entry and the store path; the command in the main
        // window then finds the ".SET" through it.
        auto *page = new ProbePage(m_main, infoOf(entry));
        m_main->addSubWindowMaximized(page, "vah", page);
        m_main->findChild<QAction *>("actionSetups")->trigger();
    } else {
        store.writeContent(entry, content);
        m_main->openingFile(infoOf(entry));
    }
    // value(0) gives an empty request when the list is empty, so the failure text can be built
    // also when no prompt was recorded.
    QVERIFY2(m_prompts.isEmpty(), qPrintable(m_prompts.value(0).text));

    // The bytes the file holds, then zero.
    QByteArray read;
    SubWindow *saver = nullptr;
    SaveFileDialog *dialog = nullptr;
    const QList<SetupFormBase *> pages = m_main->findChildren<SetupFormBase *>();
    if (kind == 1) {
        auto *task = m_main->findChild<TaskForm *>();
        QVERIFY(task && !task->loadFailed());
        read = QByteArray(reinterpret_cast<const char *>(&task->taskBlock()), sizeof(TaskBlock));
        saver = task;
        dialog = task->saveDialog();
    } else {
        // A ".SET" opens as four pages, one for each setup, and a single setup as one.
        QCOMPARE(pages.size(), kind == 0 || kind == 2 ? 4 : 1);
        // Any page will do: the pages of a total setup stand on the same set of blocks.
        SetupBlockSet &set = *pages.first()->blocks();
        // The blocks saved as a total setup leave out the scale block, which is read but not
        // written, so it is added here to compare all 848 bytes.
        if (kind == 0 || kind == 2)
            read = bytesOf(setupBlocksFor(set, SaveTotal)) +
                   QByteArray(reinterpret_cast<const char *>(&set.scale), sizeof set.scale);
        else
            read = bytesOf(setupBlocksFor(set, saveKindOfFileKind(kind)));
        saver = pages.first();
        dialog = pages.first()->saveDialog();
    }
    // What the file held, then zeros up to the full size. With 600 of 848 bytes that is 600 bytes
    // and 248 zeros; for a longer file left() ends at the whole fixture, so the appended bytes do
    // not count.
    QCOMPARE(read, whole.left(bytes).leftJustified(whole.size(), '\0', true));

    // What a form shows of a field the file reaches, or of one it does not.
    if (!form.isEmpty()) {
        QLineEdit *line = nullptr;
        // The form is given by class name, so the widgets are searched by their meta object; the
        // name of the line edit alone would be ambiguous, as several forms have a "lineEdit".
        for (QWidget *w : m_main->findChildren<QWidget *>())
            if (QLatin1String(w->metaObject()->className()) == form)
                line = w->findChild<QLineEdit *>(edit);
        QVERIFY(line);
        QCOMPARE(line->text(), shown);
    }
    QCOMPARE(m_main->findChild<QLabel *>("fileNote")->text(),
             QString::fromUtf8("文件\"fixture\"不完整: %1。").arg(note));

    // Saved: the whole blocks of its kind, as the form holds them.
    saver->save();
    // saveNow() saves without a click on the dialog's button and returns false on failure; the
    // message then names the prompt that explains it.
    QVERIFY2(dialog->saveNow(), qPrintable(m_prompts.value(0).text));
    const FILE_INFO saved = dialog->savedEntry();
    const QByteArray written = store.readFile(QString::fromLatin1(saved.storePath));
    // Compared with the form's blocks after saving, since collecting may have changed them from
    // what was read, for example the state of a task.
    if (kind == 1)
        QCOMPARE(written, QByteArray(reinterpret_cast<const char *>(
                                         &m_main->findChild<TaskForm *>()->taskBlock()),
                                     sizeof(TaskBlock)));
    else
        QCOMPARE(written, bytesOf(setupBlocksFor(*pages.first()->blocks(),
                                                 kind == 0 || kind == 2 ? int(SaveTotal)
                                                                        : saveKindOfFileKind(kind))));
    // The size no longer depends on the file that was opened: 804 for a ".SET", without the 44
    // bytes of the scale block, 440 for a task, and the full size for a single setup.
    QCOMPARE(written.size(), kind == 0 || kind == 2 ? 804 : kind == 1 ? 440 : whole.size());
}

// The limits are stored with group 2, as a group of 1 or less would show its preset and not give
// back the stored values. The measurement file has its own test,
// measurementRoundTripIsByteExact().
void TestSetupForms::singleFileRoundTrips_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("fixture");
    QTest::newRow("INS") << 3 << instrumentFixture();
    QTest::newRow("LIM user group") << 5 << limitsFixture(2);
    QTest::newRow("REC") << 6 << recordingFixture();
    QTest::newRow("SET") << 2
                         << (instrumentFixture() + measurementFixture() + limitsFixture(2) +
                             recordingFixture());
}

void TestSetupForms::singleFileRoundTrips()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, fixture);
    // The folder is the kind padded to eight digits, so kind 3 gives
    // "MYDB/SETTING/00000003/00000003.INS". The list of extensions is indexed by kind, with empty
    // places for 0 and 1.
    const QByteArray rel = QStringLiteral("MYDB/SETTING/%1/00000003.%2")
                               .arg(kind, 8, 10, QChar('0'))
                               .arg(QStringList{"", "", "SET", "INS", "MEA", "LIM", "REC"}.at(kind))
                               .toLatin1();
    writeFile(QString::fromLatin1(rel), fixture);
    const FILE_INFO entry = entryFor(kind, rel);
    QList<SetupFormBase *> forms;
    SharedSetupBlocks blocks = newSetupBlocks();
    // A total setup is read once into one set, which the four pages receive ready filled. They are
    // told they are pages, so none of them reads the file again.
    if (kind == 2) {
        QCOMPARE(loadSetupFile(storeParentPath + rel, SaveTotal, *blocks), SetupLoad::Ok);
        for (int page = 3; page <= 6; ++page)
            forms << storedFormOfKind(page, entry, m_main, true, blocks);
    } else {
        forms << storedFormOfKind(kind, entry, m_main);
    }
    // Each page collects only its own controls; after the loop the shared set holds the
    // contributions of all four.
    for (SetupFormBase *f : forms) {
        QVERIFY(!f->loadFailed());
        f->collectSettings();
    }
    // For a total setup the first page's blocks are the common set, so looking at one form covers
    // all of them.
    QCOMPARE(bytesOf(setupBlocksFor(*forms.first()->blocks(), saveKindOfFileKind(kind))), fixture);
    qDeleteAll(forms);
}

// Uses two pages to show both halves of sharing: saving one page collects the others too, and a
// form outside the group is not touched.
void TestSetupForms::totalSetupPagesShareOneSet()
{
    auto *ins = new InstrumentSetupForm(m_main);
    auto *mea = new MeasurementSetupForm(m_main);
    SharedSetupBlocks set = newSetupBlocks();
    // Each page needs all three calls: the common blocks, the mark as a page, and the list of
    // pages that its save() goes through.
    for (SetupFormBase *f : QList<SetupFormBase *>{ins, mea}) {
        f->setSharedBlocks(set);
        f->setTotalSetup(true);
        f->setTotalSetupPages({ins, mea});
    }
    mea->ui->comboBox->setCurrentIndex(7);
    ins->ui->lineEdit->setText("owner");
    // The owner was typed on the other page. Were only this page collected, ins1.ownerId would not
    // have it.
    mea->save(); // collects every page of its total setup
    QCOMPARE(set->mea1.wiringCode, 7);
    QCOMPARE(QByteArray(set->ins1.ownerId), QByteArray("owner"));
    // A separate single form keeps its own blocks.
    MeasurementSetupForm other(m_main);
    // Collecting the separate form writes its own wiring code 0; the shared set must still hold
    // the 7.
    other.collectSettings();
    QCOMPARE(other.blocks()->mea1.wiringCode, 0);
    QCOMPARE(set->mea1.wiringCode, 7);
    delete ins;
    delete mea;
}

void TestSetupForms::instrumentClockFields()
{
    writeFile("MYDB/SETTING/00000003/00000001.INS", instrumentFixture());
    InstrumentSetupForm form(entryFor(3, "MYDB/SETTING/00000003/00000001.INS"), m_main, false);
    // A leap day, so that a date control that went by a common year would give a different date.
    QCOMPARE(form.ui->dateEdit->date(), QDate(2024, 2, 29));
    QCOMPARE(form.ui->timeEdit->time(), QTime(23, 59, 59));
    QCOMPARE(form.ui->comboBox_3->currentText(), QString::fromUtf8("GMT+12:00 奥克兰"));
    QCOMPARE(form.ui->comboBox_11->currentText(), QString("HD 308 S2"));
    // Only the time is changed: the date is stored in a field of its own and must come back as it
    // was loaded.
    form.ui->timeEdit->setTime(QTime(1, 2, 3));
    form.collectSettings();
    QCOMPARE(QByteArray(form.blocks()->ins1.clockTime), QByteArray("01:02:03"));
    QCOMPARE(QByteArray(form.blocks()->ins1.clockDate), QByteArray("2024-02-29"));
    // A new form stores the clock controls' defaults.
    InstrumentSetupForm fresh(m_main);
    fresh.collectSettings();
    QCOMPARE(QByteArray(fresh.blocks()->ins1.clockDate), QByteArray("2000-01-01"));
    QCOMPARE(QByteArray(fresh.blocks()->ins1.clockTime), QByteArray("00:00:00"));
    QCOMPARE(fresh.blocks()->ins2.backlightTimeout, 600);
}

// Showing the preset and locking the fields are separate decisions. Group -1 shows the preset but
// stays editable; 0 and 1 do both; 2 and 3 show the stored limits, and 3 has no entry in the combo
// box.
void TestSetupForms::limitGroups_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("preset"); // the preset shown, not the stored limits
    QTest::newRow("-1") << -1 << -1 << false << true;
    QTest::newRow("GB") << 0 << 0 << true << true;
    QTest::newRow("EN50160") << 1 << 1 << true << true;
    QTest::newRow("user") << 2 << 2 << false << false;
    QTest::newRow("3") << 3 << -1 << false << false;
}

// The group in the file decides what is shown and what is later stored, so both sides are checked
// for each group.
void TestSetupForms::limitGroups()
{
    QFETCH(int, group);
    QFETCH(int, shownIndex);
    QFETCH(bool, locked);
    QFETCH(bool, preset);
    writeFile("MYDB/SETTING/00000005/00000001.LIM", limitsFixture(group));
    LimitsSetupForm form(entryFor(5, "MYDB/SETTING/00000005/00000001.LIM"), m_main, false);
    QCOMPARE(form.ui->comboBox->currentIndex(), shownIndex);
    QCOMPARE(form.limitsLocked(), locked);
    QCOMPARE(form.ui->comboBox_6->isEnabled(), !locked);
    // A group of 1 or less shows the preset, whatever the file holds; the
    // others show the stored values.
    QCOMPARE(form.ui->lineEdit->text(), QString(preset ? "7" : "6.5"));
    // A preset appears as a plain whole number, "110", and a loaded value with one decimal,
    // "115.0".
    QCOMPARE(form.ui->lineEdit_31->text(), QString(preset ? "110" : "115.0"));
    QCOMPARE(form.ui->comboBox_6->currentIndex(), preset ? 0 : 1);
    form.collectSettings();
    // Also holds for -1 and 3, which the combo box cannot show: the group is stored as it was read
    // and not as the index -1.
    QCOMPARE(form.blocks()->lim1.limitGroup, group);
    // Shown with one decimal, 49.96 would read "50.0"; it is stored unrounded because the user
    // left the field alone.
    QCOMPARE(form.blocks()->lim2.pstUpper1, preset ? 1.0f : 49.96f); // 49.96 stays 49.96
    QCOMPARE(form.blocks()->lim4.swellThreshold, preset ? 110.0f : 115.0f);
    QCOMPARE(form.blocks()->lim4.swellsPerWeek, preset ? 10 : 12);
}

// Goes from the locked group to the free one and back. Choosing a fixed group overwrites what was
// typed, while choosing the free one unlocks the fields.
void TestSetupForms::userChangingGroupAppliesPreset()
{
    LimitsSetupForm form(m_main);
    QVERIFY(form.limitsLocked());
    QCOMPARE(form.ui->lineEdit_6->text(), QString("0.5"));
    form.ui->comboBox->setCurrentIndex(2);
    QVERIFY(!form.limitsLocked());
    form.ui->lineEdit->setText("9");
    // Back to the first group: the "9" typed before is given up, and the field shows the preset 7
    // again.
    form.ui->comboBox->setCurrentIndex(0);
    QVERIFY(form.limitsLocked());
    QCOMPARE(form.ui->lineEdit->text(), QString("7"));
    // Applying a preset must not bring back the section the form hides.
    QVERIFY(form.ui->widget_51->isHidden());
    form.collectSettings();
    QCOMPARE(form.blocks()->lim4.swellThreshold, 110.0f);
    QCOMPARE(form.blocks()->lim5.inrushReferenceCurrent, 5);
    // A percentage takes whole numbers.
    form.ui->comboBox->setCurrentIndex(2);
    form.ui->lineEdit->clear();
    // The point is refused while typing, so the digits run together to "75".
    QTest::keyClicks(form.ui->lineEdit, "7.5");
    QCOMPARE(form.ui->lineEdit->text(), QString("75"));
}

void TestSetupForms::lockedLimitsKeepTheFormsLook_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("locked");
    QTest::newRow("GB") << 0 << true;
    QTest::newRow("EN50160") << 1 << true;
    QTest::newRow("user") << 2 << false;
}

// A locked limit takes no typing (a combo box is disabled) and is drawn as
// an editable one: the form adds no note, tool tip or ground of its own.
void TestSetupForms::lockedLimitsKeepTheFormsLook()
{
    // A locked field is made read-only instead of disabled, because a disabled line edit would be
    // drawn in other colours.
    QFETCH(int, group);
    QFETCH(bool, locked);
    LimitsSetupForm form(m_main);
    // The detour over item 2 makes the next call a real change. A combo box signals only when its
    // index changes, and a new form already stands at 0.
    form.ui->comboBox->setCurrentIndex(2);
    form.ui->comboBox->setCurrentIndex(group);
    form.resize(900, 600);
    const QColor editable = QApplication::palette().color(QPalette::Base);
    // Were both colours the same, the pixel comparison below would pass whatever the fields looked
    // like.
    QVERIFY(editable != QApplication::palette().color(QPalette::Window));
    for (QLineEdit *e :
         {form.ui->lineEdit, form.ui->lineEdit_6, form.ui->lineEdit_31, form.ui->lineEdit_33}) {
        // Read-only and the usual ground have to hold together, so both are checked on the same
        // field; the four fields come from different parts of the form.
        QCOMPARE(e->isReadOnly(), locked);
        // A pixel inside the frame, right of the text.
        const QImage shot = e->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() - 6, shot.height() / 2), editable);
    }
    QCOMPARE(form.ui->comboBox_2->isEnabled(), !locked);
    // The column holds the 14 section titles and 48 row labels of its tree, and
    // nothing in it has a tool tip.
    QCOMPARE(form.ui->widget->findChildren<QLabel *>().size(), 62);
    // Goes through all descendants, so a tool tip on an edit inside a row is found as well as one
    // on the row.
    for (QWidget *w : form.ui->widget->findChildren<QWidget *>())
        QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));
}

// Zero is a valid index here and not a sign for "not set": a file of zeros must show the first
// item of each list, even where a new form starts with another one.
void TestSetupForms::zeroedRecordingFileShowsItsIndices()
{
    writeFile("MYDB/SETTING/00000006/00000001.REC", QByteArray(92, '\0'));
    RecordingSetupForm form(entryFor(6, "MYDB/SETTING/00000006/00000001.REC"), m_main, false);
    QCOMPARE(form.ui->comboBox->currentText(), QString::fromUtf8("是")); // index 0 is "yes"
    QCOMPARE(form.ui->comboBox_10->currentText(), QString("0.2s"));
    QCOMPARE(form.ui->lineEdit_10->text(), QString("0.0"));
    // The new form is made for contrast: the same combo box starts on "no", so the "yes" above
    // came from the file and not from a default.
    RecordingSetupForm fresh(m_main);
    QCOMPARE(fresh.ui->comboBox->currentText(), QString::fromUtf8("否"));
    QCOMPARE(fresh.ui->comboBox_9->currentText(), QString::fromUtf8("是"));
}

// The kinds come in the order in which their views are opened. A kind can bring others along: bit
// 7 gives 13 and then 8, and bit 8 gives 15, 13 and 8.
void TestSetupForms::taskFlagsToKinds_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QList<int>>("kinds");
    QTest::newRow("vah") << 1u << QList<int>{7};
    QTest::newRow("flicker") << (1u << 7) << QList<int>{13, 8};
    QTest::newRow("pq") << (1u << 8) << QList<int>{15, 13, 8};
    // Bit 1 already gives 8, so 13 and 15 follow without repeating it: each kind appears once, at
    // its first place.
    QTest::newRow("dips flicker pq") << ((1u << 1) | (1u << 7) | (1u << 8)) << QList<int>{8, 13, 15};
    QTest::newRow("inrush before flicker") << ((1u << 6) | (1u << 7)) << QList<int>{14, 13, 8};
    // These bits have no view, so the list is empty and opening such a task opens nothing more.
    // Other fixtures use bit 12 or 13 for that reason.
    QTest::newRow("no views") << ((1u << 12) | (1u << 13) | (1u << 14) | (1u << 20)) << QList<int>{};
    QTest::newRow("wave") << (1u << 11) << QList<int>{18};
}

void TestSetupForms::taskFlagsToKinds()
{
    QFETCH(uint, flags);
    QFETCH(QList<int>, kinds);
    QCOMPARE(taskMeasureKinds(flags), kinds);
}

// Covers three parts of a stored task: fields and flag bits that must survive, the state that must
// be cleared, and the signals that loading sends for the views.
void TestSetupForms::taskRoundTripKeepsUnusedBitsAndClearsState()
{
    ByteWriter w(440);
    // Bits 12 and 20 ask for no view, so loading this file sends no request; that keeps the count
    // of signals further down clear.
    w.u32(0, (1u << 12) | (1u << 20))
        .gbk(4, QString::fromUtf8("巡检任务"))
        .gbk(54, QString::fromUtf8("旧备注"));
    // The word at 308 is 1, a completed task; it is the one field that must differ after
    // collecting.
    w.i32(304, 0).i32(308, 1).str(312, "ID-9").str(362, "2026-05-04").gbk(382, QString::fromUtf8("总设置1"));
    w.i32(432, 4).i32(436, 11);
    writeFile("MYDB/TASK/00000002.TSK", w.bytes());
    FILE_INFO entry = entryFor(1, "MYDB/TASK/00000002.TSK");
    // The remark is set in the entry as well as in the file, with the same text, so the round trip
    // holds whichever of the two the form shows.
    encodeGbkField(QString::fromUtf8("旧备注"), entry.remark, sizeof entry.remark);
    TaskForm form(entry, m_main);
    QVERIFY(!form.loadFailed());
    QCOMPARE(form.ui->lineEdit_7->text(), QString::fromUtf8("已完成"));
    QCOMPARE(form.ui->dateEdit_2->date(), QDate(2026, 5, 4));
    QVERIFY(form.ui->checkBox_13->isChecked() && !form.ui->checkBox->isChecked());
    // Loading asks the main window for the views of the task's measurements, by kind.
    QSignalSpy asked(&form, SIGNAL(emit_OpenTaskMeasureForm(int, FILE_INFO)));
    // Works on a copy, so w remains the expected image. The spy was attached after construction,
    // which is why the file is loaded again instead of relying on the first load.
    ByteWriter flagged = w;
    flagged.u32(0, (1u << 1) | (1u << 7) | (1u << 8));
    writeFile("MYDB/TASK/00000002.TSK", flagged.bytes());
    form.loadSettings();
    // Bits 1, 7 and 8 give the kinds 8, 13 and 15, as in taskFlagsToKinds(), with one signal for
    // each.
    QCOMPARE(asked.count(), 3);
    QCOMPARE(QList<int>({asked[0][0].toInt(), asked[1][0].toInt(), asked[2][0].toInt()}),
             QList<int>({8, 13, 15}));
    // The request carries the task's own entry, so the receiver can find the data of the
    // measurement through its path.
    QCOMPARE(QByteArray(asked[0][1].value<FILE_INFO>().storePath), QByteArray("MYDB/TASK/00000002.TSK"));
    // Puts the first file back and loads it, since collecting must start from the flags that w
    // holds.
    writeFile("MYDB/TASK/00000002.TSK", w.bytes());
    form.loadSettings();
    form.collectTask();
    // Written back as read, but for the state: a saved task is to be run
    // again, so it is stored as not completed.
    ByteWriter saved = w;
    saved.i32(308, 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&form.taskBlock()), 440), saved.bytes());
    // A long task name goes into the 12-byte entry name cut on a character boundary.
    form.ui->lineEdit->setText(QString::fromUtf8("一二三四五六七"));
    form.collectTask();
    const FILE_INFO fi = form.fileInfo();
    QCOMPARE(decodeGbkField(fi.name, 12), QString::fromUtf8("一二三四五"));
    QCOMPARE(fi.taskDone, uint8_t(0));
}

// A failed load must stop before the views are asked for: the single message is the form's own,
// and the fields stay empty.
void TestSetupForms::unreadableTaskOpensNoViews()
{
    TaskForm form(entryFor(1, "MYDB/TASK/00000002.TSK"), m_main); // no such file
    QVERIFY(form.loadFailed());
    QCOMPARE(m_prompts.size(), 1);
    QCOMPARE(form.ui->lineEdit->text(), QString());
}

// The table can be sorted, so a row number says nothing about the place in the store. The test
// compares the entry handed out with the name shown in the chosen row.
void TestSetupForms::selectionMapsRowsAfterSorting()
{
    FixtureStore store(m_dir->path());
    store.createSkeleton();
    QList<FixtureEntry> added;
    const QByteArray names[] = {"bravo", "alpha", "charlie"};
    // Entered out of alphabetical order, so that sorting by name has to move rows. The sizes are
    // 804, 1804 and 2804.
    for (int i = 0; i < 3; ++i) {
        FixtureEntry e;
        e.kind = 2;
        e.name = names[i];
        e.size = uint32_t(804 + i * 1000);
        e.modified = QByteArray("2024-01-0") + QByteArray::number(i + 1) + " 10:00:00";
        added << store.addEntry(e);
    }
    SelectSetupDialog dialog(m_main);
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("设置选择"));
    QCOMPARE(dialog.size(), QSize(715, 520));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.tableView->columnWidth(0), 100);
    QCOMPARE(dialog.tableView->columnWidth(2), 150);
    QCOMPARE(dialog.tableView->columnWidth(4), 600);
    QCOMPARE(dialog.tableView->model()->headerData(3, Qt::Horizontal).toString(),
             QString::fromUtf8("大小(KB)"));
    QCOMPARE(dialog.tableView->model()->rowCount(), 3);
    QVERIFY(dialog.tableView->isColumnHidden(5));
    // The size is cut to whole kilobytes, not rounded: 1804 / 1024 is about 1.76 and shows as 1.
    QCOMPARE(dialog.tableView->model()->index(1, 3).data().toInt(), 1); // 1804 bytes show as 1 KB
    dialog.slot_sortByColumn(0);
    QSignalSpy spy(&dialog, SIGNAL(emit_openFile_signals(FILE_INFO)));
    // Leaving through reject() is what hands over the current row, so the case without a row must
    // be silent.
    dialog.reject(); // no current row: nothing is emitted
    QCOMPARE(spy.count(), 0);
    const QModelIndex first = dialog.tableView->model()->index(0, 0);
    dialog.tableView->setCurrentIndex(first);
    // Read before the dialog is left and compared later. No fixed name is expected, so the check
    // holds for either sort direction.
    const QString shown = first.data().toString();
    dialog.reject();
    QCOMPARE(spy.count(), 1);
    const FILE_INFO chosen = spy.takeFirst().at(0).value<FILE_INFO>();
    QCOMPARE(QString::fromLatin1(chosen.name), shown);
    QVERIFY(chosen.kind == 2 && chosen.size >= 804);
}

// Follows one value through the whole way: typed, collected, saved under a new entry, and read
// back from the file on disk.
void TestSetupForms::savedFileHoldsTheFormsBytes()
{
    FixtureStore store(m_dir->path());
    store.createSkeleton();
    setParentPath(storeParentPath);
    RecordingSetupForm form(m_main);
    form.ui->lineEdit_12->setText("650");
    form.save();
    QVERIFY(form.saveDialog()->isVisible());
    QVERIFY(form.saveDialog()->saveNow());
    const FILE_INFO saved = form.saveDialog()->savedEntry();
    // The entry's path is relative to the store, so the parent folder goes in front of it.
    QFile f(storeParentPath + QString::fromLatin1(saved.storePath));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(bytes.size(), 92);
    QCOMPARE(bytes, bytesOf(setupBlocksFor(*form.blocks(), SaveRecording)));
    int32_t limit;
    // 56 + 32 = 88 is the last word of the 92 bytes. It is copied out because the array's data
    // need not be aligned for a 32-bit read.
    std::memcpy(&limit, bytes.constData() + 56 + 32, 4);
    QCOMPARE(limit, 650);
}

void TestSetupForms::openingStoredSetups_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("forms");
    const QByteArray set = instrumentFixture() + measurementFixture() + limitsFixture(2) + recordingFixture();
    QTest::newRow("total setup") << 2 << set << 4;
    // 804 + 44 = 848 bytes; the added bytes are 1, which lets the test see whether the scale block
    // was read.
    QTest::newRow("total setup with scale block") << 2 << (set + QByteArray(44, '\x01')) << 4;
    QTest::newRow("short total setup") << 2 << set.left(700) << 4;
    QTest::newRow("instrument") << 3 << instrumentFixture() << 1;
    QTest::newRow("measurement") << 4 << measurementFixture() << 1;
    QTest::newRow("limits") << 5 << limitsFixture(0) << 1;
    QTest::newRow("recording") << 6 << recordingFixture() << 1;
    QTest::newRow("long recording") << 6 << (recordingFixture() + "x") << 1;
    // Empty content is the sign for "write no file". It is the one row in which no form opens and
    // a message appears.
    QTest::newRow("missing") << 6 << QByteArray() << 0;
}

// Opens the files the way a user does, through the main window, where the other round trips build
// the forms directly.
void TestSetupForms::openingStoredSetups()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, content);
    QFETCH(int, forms);
    ViewRegistry::clear();
    registerViews();
    const QString ext = QStringList{"", "", "SET", "INS", "MEA", "LIM", "REC"}.at(kind);
    const QByteArray rel =
        QStringLiteral("MYDB/SETTING/%1/00000004.%2").arg(kind, 8, 10, QChar('0')).arg(ext).toLatin1();
    // An empty file and no file are different cases: an empty one would open with zeros, as
    // otherSizesReadAsFarAsTheyReach() shows, so nothing is written here.
    if (!content.isEmpty())
        writeFile(QString::fromLatin1(rel), content);
    m_main->openingFile(entryFor(kind, rel));
    const QList<SetupFormBase *> opened = m_main->findChildren<SetupFormBase *>();
    QCOMPARE(opened.size(), forms);
    QCOMPARE(m_prompts.size(), forms ? 0 : 1); // a file that cannot be read says so
    if (kind == 2 && forms) {
        // One set of blocks, read once, behind all four pages.
        for (SetupFormBase *f : opened)
            QCOMPARE(f->blocks().get(), opened.first()->blocks().get());
        // left(804) drops the scale block of the long file, and the padding completes the short
        // one of 700 bytes with 104 zeros.
        QCOMPARE(bytesOf(setupBlocksFor(*opened.first()->blocks(), SaveTotal)),
                 content.left(804).leftJustified(804, '\0'));
        // Only a file of 848 bytes reaches the scale block; for the shorter ones it stays zero.
        QCOMPARE(opened.first()->blocks()->scale.raw[0], uint8_t(content.size() == 848 ? 1 : 0));
    }
}

void TestSetupForms::storedTaskOpensDisabledWithUsableSaveDialog()
{
    ViewRegistry::clear();
    registerViews();
    ByteWriter w(440);
    w.u32(0, 1u << 12).gbk(4, QString::fromUtf8("任务")).i32(304, 1);
    writeFile("MYDB/TASK/00000002.TSK", w.bytes());
    // Bit 12 asks for no measurement views, so no view stands in the way of the task form that is
    // looked for next.
    m_main->openingFile(entryFor(1, "MYDB/TASK/00000002.TSK"));
    auto *form = m_main->findChild<TaskForm *>();
    QVERIFY(form);
    QVERIFY(!form->ui->lineEdit->isEnabled());
    QVERIFY(!form->ui->comboBox->isEnabled());
    // The form's own save dialog is a window of its own and stays usable.
    for (QLineEdit *e : form->saveDialog()->findChildren<QLineEdit *>())
        QVERIFY(e->isEnabled());
}

void TestSetupForms::englishTexts()
{
    // Set before any form is made, since the forms here are expected to show English from
    // construction on.
    m_main->setLanguage("english");
    MeasurementSetupForm mea(m_main);
    QCOMPARE(mea.windowTitle(), QString("New Measurement Setup"));
    // The one opening message left untranslated; the stored form's is translated.
    QCOMPARE(m_main->statusBar()->currentMessage(), QString::fromUtf8("正在打开测量设置,请稍后......"));
    writeFile("MYDB/SETTING/00000004/00000001.MEA", measurementFixture());
    MeasurementSetupForm stored(entryFor(4, "MYDB/SETTING/00000004/00000001.MEA"), m_main, false);
    QCOMPARE(m_main->statusBar()->currentMessage(),
             QString("Is opening Measurement Setup, please wait later ......"));
    InstrumentSetupForm ins(m_main);
    QCOMPARE(m_main->statusBar()->currentMessage(), QString("Is opening instrument setting ......"));
    QCOMPARE(mea.ui->label_6->text(), QString("Wiring"));
    QCOMPARE(mea.ui->comboBox->itemText(2), QString::fromUtf8("3φW~E"));
    LimitsSetupForm lim(m_main);
    QCOMPARE(lim.ui->comboBox->itemText(0), QString("Chinese GB Series"));
    TaskForm task(m_main);
    QCOMPARE(task.ui->checkBox_9->text(), QString("Power Quality"));
    // The notes on files of another size.
    writeFile("MYDB/SETTING/00000004/00000002.MEA", measurementFixture().left(200));
    MeasurementSetupForm cut(entryFor(4, "MYDB/SETTING/00000004/00000002.MEA"), m_main, false);
    // Notes on the size are translated too. 200 of 276 bytes reach into the second block, so the
    // file opens and the note is all there is to see.
    QCOMPARE(cut.missingParts(), QStringList{"the settings file is 200 bytes long (276 expected)"});
    writeFile("MYDB/TASK/00000002.TSK", taskFixture().left(100));
    TaskForm cutTask(entryFor(1, "MYDB/TASK/00000002.TSK"), m_main);
    QCOMPARE(cutTask.missingParts(), QStringList{"the task file is 100 bytes long (440 expected)"});
    // Puts back the language whose texts the other tests compare with.
    m_main->setLanguage("chinese");
}

void TestSetupForms::validatorsReadTheCLocale_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::newRow("nominal current") << 4 << "lineEdit"
                                     << "1200";
    QTest::newRow("PT ratio") << 4 << "lineEdit_DSPTRatio"
                              << "0.04";
    QTest::newRow("frequency limit") << 5 << "lineEdit_6"
                                     << "0.3";
    QTest::newRow("swell threshold") << 5 << "lineEdit_31"
                                     << "115";
    QTest::newRow("upper frequency") << 6 << "lineEdit_10"
                                     << "55.5";
}

// The form writes and reads numbers with a point whatever the user's locale is. Under German rules
// "0.04" would take the point for a group separator.
void TestSetupForms::validatorsReadTheCLocale()
{
    QFETCH(int, kind);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    // A user locale whose decimal point is "," and group separator is ".".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The German default is in force only while the form is built, because a validator takes the
    // default locale when it is made.
    std::unique_ptr<QWidget> f(newFormOfKind(kind, m_main));
    // Restored before the first check, so that a failing check, which leaves the function, cannot
    // pass the German locale on to later tests.
    QLocale::setDefault(QLocale::c());
    if (auto *lim = dynamic_cast<LimitsSetupForm *>(f.get()))
        lim->ui->comboBox->setCurrentIndex(2); // the free group unlocks the limits
    auto *edit = f->findChild<QLineEdit *>(control);
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    // Being able to type the text is not enough: an unfinished number can be typed too, so the
    // validator must also accept it as final.
    QVERIFY(edit->hasAcceptableInput());
}

// Each limit is the width of the field less one byte for the terminator: 52 bytes for the owner
// give 51, the 16 of an address give 15, and the 50 of a name give 49.
void TestSetupForms::textFieldsAreBoundedInGbk_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("bytes"); // text bytes the field holds besides its NUL
    QTest::newRow("master address") << 3 << "lineEdit_9" << 6;
    QTest::newRow("slave address") << 3 << "lineEdit_12" << 8;
    QTest::newRow("owner") << 3 << "lineEdit" << 51;
    QTest::newRow("local IP") << 3 << "lineEdit_4" << 15;
    QTest::newRow("subnet mask") << 3 << "lineEdit_5" << 15;
    QTest::newRow("gateway") << 3 << "lineEdit_6" << 15;
    QTest::newRow("server IP") << 3 << "lineEdit_8" << 15;
    QTest::newRow("cellular IP") << 3 << "lineEdit_10" << 15;
    QTest::newRow("monitoring position") << 4 << "lineEdit_2" << 49;
    QTest::newRow("task name") << 1 << "lineEdit" << 49;
    QTest::newRow("task ID") << 1 << "lineEdit_2" << 49;
    QTest::newRow("task remark") << 1 << "lineEdit_3" << 224; // the entry's remark is the narrower
}

// Lengths are counted in GBK bytes and not in characters, so the test comes to the limit from both
// sides: with a single-byte character and with a double-byte one.
void TestSetupForms::textFieldsAreBoundedInGbk()
{
    QFETCH(int, kind);
    QFETCH(QString, control);
    QFETCH(int, bytes);
    std::unique_ptr<QWidget> f(newFormOfKind(kind, m_main));
    auto *edit = f->findChild<QLineEdit *>(control);
    QVERIFY(edit && edit->validator());
    int pos = 0;
    const QString cjk = QString::fromUtf8("测");
    // For 15 bytes this makes seven Chinese characters and an "a", 7 * 2 + 1 = 15; for 8 bytes
    // four characters and nothing more.
    QString fits = QString(bytes / 2, cjk.at(0)) + QString(bytes % 2, QLatin1Char('a'));
    QString over = fits + "a";
    // For 15 bytes this gives 17 / 2 = 8 characters, 16 bytes; for 8 bytes it gives 5, 10 bytes.
    // Both are too long although they have few characters.
    QString overByCjk = QString((bytes + 2) / 2, cjk.at(0));
    // Checks the test's own arithmetic first; otherwise a wrong sample could pass the checks
    // below.
    QCOMPARE(gbkLength(fits), bytes);
    QCOMPARE(edit->validator()->validate(fits, pos), QValidator::Acceptable);
    // Has to be Invalid and not Intermediate, as a line edit refuses only an invalid change; an
    // intermediate text could be typed and would then not fit its field.
    QCOMPARE(edit->validator()->validate(over, pos), QValidator::Invalid);
    QCOMPARE(edit->validator()->validate(overByCjk, pos), QValidator::Invalid);
    // Typing past the width changes nothing.
    edit->setText(fits);
    QTest::keyClicks(edit, "z");
    QCOMPARE(edit->text(), fits);
}

// A new form has no file behind it, so its entry must be zero throughout; the settings command is
// offered for it nevertheless.
void TestSetupForms::newFormsHoldNoEntry()
{
    for (int kind : {1, 3, 4, 5, 6}) {
        std::unique_ptr<QWidget> form(newFormOfKind(kind, m_main));
        // Goes through SubWindow because that is the base the task form and the setup forms have
        // in common.
        auto *page = dynamic_cast<SubWindow *>(form.get());
        QVERIFY(isZero(page->fileInfo()));
        QVERIFY(page->hasSetups()); // "查看设置" shows empty forms for it
    }
}

// The last item stands for a voltage that is not in the list. The index is stored together with
// the typed value, so both have to be checked.
void TestSetupForms::otherNominalVoltageIsTyped()
{
    MeasurementSetupForm form(m_main);
    form.ui->comboBox_2->setCurrentIndex(6); // "其它": the voltage is typed
    QVERIFY(form.ui->comboBox_2->isEditable());
    // Nothing typed: stored as 0.0, without a word.
    form.save();
    QVERIFY(form.saveDialog()->isVisible());
    QVERIFY(m_prompts.isEmpty());
    QCOMPARE(form.blocks()->mea1.nominalVoltage, 0.0f);
    // Closed so that the visibility check after the second save() speaks for that save and not for
    // the first.
    form.saveDialog()->hide();
    QTest::keyClicks(form.ui->comboBox_2->lineEdit(), "400.5");
    form.save();
    QVERIFY(form.saveDialog()->isVisible());
    QVERIFY(m_prompts.isEmpty());
    QCOMPARE(form.blocks()->mea1.nominalVoltageIndex, 6);
    QCOMPARE(form.blocks()->mea1.nominalVoltage, 400.5f);
}

// The task keeps a copy of its total setup beside it. The copy must be read from the store the
// setup was chosen in, even when the save dialog has moved on to another store.
void TestSetupForms::taskSetupIsCopiedFromTheStoreItWasChosenIn()
{
    // The setup is chosen in store A; the task is saved into store B.
    FixtureStore a(m_dir->path() + "/A");
    FixtureStore b(m_dir->path() + "/B");
    a.createSkeleton();
    b.createSkeleton();
    FixtureEntry setup;
    setup.kind = 2;
    setup.name = "setupA";
    setup.size = 804;
    // addEntry() returns the entry as it was stored, and writeContent() needs that one, so the
    // local value is replaced.
    setup = a.addEntry(setup);
    QByteArray setupBytes(804, '\0');
    // A pattern that wraps round within a byte, for example 37 * 7 = 259 gives 3. Shifted, cut or
    // zeroed contents would not compare equal.
    for (int i = 0; i < setupBytes.size(); ++i)
        setupBytes[i] = char(i * 7);
    a.writeContent(setup, setupBytes);
    setParentPath(a.parent());
    TaskForm form(m_main);
    // Picks the only setup in store A; leaving the dialog through reject() passes it to the task
    // form.
    form.selectSetupDialog()->tableView->setCurrentIndex(
        form.selectSetupDialog()->tableView->model()->index(0, 0));
    form.selectSetupDialog()->reject();
    QCOMPARE(form.ui->lineEdit_4->text(), QString("setupA"));
    form.ui->lineEdit->setText("task");
    form.save();
    // Set before the click, as the folder dialog is answered by the handler as soon as it opens.
    m_folderAnswer = b.parent();
    form.saveDialog()->findChild<QPushButton *>("pushButton")->click(); // browse to store B
    // Both paths are normalised because the same folder can be written in more than one way, for
    // example with or without a slash at the end.
    QCOMPARE(normalisedStoreFolder(form.saveDialog()->listedFolder()), normalisedStoreFolder(b.parent()));
    QVERIFY(form.saveDialog()->saveNow());
    const FILE_INFO saved = form.saveDialog()->savedEntry();
    QVERIFY(QString::fromLatin1(saved.storePath).startsWith("MYDB/TASK/"));
    // The copy has the name of the saved task with another extension, and it is looked for in
    // store B.
    const QString sibling = storeFilePath(b.parent(), saved, "SET");
    QVERIFY(!sibling.isEmpty());
    QFile f(sibling);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), setupBytes);
    QVERIFY(m_prompts.isEmpty());
}

// Saving a task over its own entry must not lose the setup beside it, although no setup was chosen
// in this session.
void TestSetupForms::resavedTaskKeepsItsSetSibling()
{
    FixtureStore store(m_dir->path());
    store.createSkeleton();
    setParentPath(store.parent());
    FixtureEntry task;
    task.kind = 1;
    task.name = "task";
    task.origin = 3;
    task = store.addEntry(task);
    ByteWriter w(440);
    // Bit 13 opens no view, and the word at 308 marks the task as completed.
    w.u32(0, 1u << 13).gbk(4, QString::fromUtf8("task")).i32(308, 1).str(362, "2026-01-02");
    store.writeContent(task, w.bytes());
    const QByteArray set(804, '\x05');
    store.writeSibling(task, "SET", set);
    TaskForm form(infoOf(task), m_main);
    QVERIFY(!form.loadFailed());
    QVERIFY(form.hasSetups()); // "查看设置" shows the task's total setup
    form.save();
    QVERIFY2(form.saveDialog()->saveNow(), qPrintable(m_prompts.value(0).text));
    // The same path with the other extension: the task was stored over its old entry, and its
    // neighbour must have kept each byte.
    QCOMPARE(store.readFile(QString::fromLatin1(infoOf(task).storePath).replace(".TSK", ".SET")), set);
    const QByteArray stored = store.readFile(QString::fromLatin1(infoOf(task).storePath));
    w.i32(308, 0);               // the completed task is to run again
    QCOMPARE(stored, w.bytes()); // flags and date as they were
}

// Negative sizes are signs and not lengths. The messages name the file that was looked for, so the
// user can see which one is absent.
void TestSetupForms::viewSetupsOpensOrSaysWhy_data()
{
    QTest::addColumn<int>("siblingBytes"); // -1: no sibling, -2: a folder in its place
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("message");
    QTest::newRow("no sibling") << -1 << 0 << "设置文件不存在: 00000000.SET";
    QTest::newRow("a folder in its place") << -2 << 0 << "设置文件不存在: 00000000.SET";
    QTest::newRow("sibling") << 848 << 4 << "";
    QTest::newRow("total setup of the PC") << 804 << 4 << "";
    QTest::newRow("short sibling") << 100 << 4 << "";
}

void TestSetupForms::viewSetupsOpensOrSaysWhy()
{
    QFETCH(int, siblingBytes);
    QFETCH(int, pages);
    QFETCH(QString, message);
    FixtureStore store(m_dir->path());
    store.createSkeleton();
    setParentPath(store.parent());
    FixtureEntry vah = store.addEntry(7, "2024-03-04 05:06:07");
    store.writeDataPart(vah, 0, QByteArray(16, '\0'));
    // The negative signs become an empty array here; the conditions below still look at the
    // original number.
    QByteArray set(qMax(siblingBytes, 0), '\0');
    // 232 is the start of the measurement part and 4 the offset of the wiring code, so its low
    // byte is at 236. The row with 100 bytes does not reach it.
    if (siblingBytes > 240)
        set[232 + 4] = 3; // the measurement page's wiring code
    if (siblingBytes >= 0)
        store.writeSibling(vah, "SET", set);
    // A folder of that name exists but is no file, so it must be reported in the same way as an
    // absent file.
    if (siblingBytes == -2)
        QVERIFY(QDir().mkpath(storeFilePath(store.parent(), infoOf(vah), "SET")));
    auto *page = new ProbePage(m_main, infoOf(vah));
    // The command works on the current page, so the page has to be in the main window before the
    // action is triggered.
    m_main->addSubWindowMaximized(page, "vah", page);
    // A stored file offers its settings; the command says when they cannot be read.
    QVERIFY(page->hasSetups());
    m_main->findChild<QAction *>("actionSetups")->trigger();
    const QList<SetupFormBase *> opened = m_main->findChildren<SetupFormBase *>();
    QCOMPARE(opened.size(), pages);
    QCOMPARE(m_prompts.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(m_prompts[0].text, message);
    // The pages are for viewing, but their save dialogs must stay usable, so that the settings can
    // be stored under another name.
    for (SetupFormBase *f : opened) {
        QVERIFY(f->isTotalSetup() && f->isViewMode());
        QVERIFY(f->hasSetups()); // "查看设置" acts on a setup page too
        for (QLineEdit *e : f->saveDialog()->findChildren<QLineEdit *>())
            QVERIFY(e->isEnabled());
    }
    if (pages) {
        auto *mea = m_main->findChild<MeasurementSetupForm *>();
        // With 804 or 848 bytes the code 3 is read; with 100 bytes the field is zero and the first
        // item shows.
        QCOMPARE(mea->ui->comboBox->currentIndex(), siblingBytes > 240 ? 3 : 0); // as far as it reaches
        QVERIFY(!mea->ui->comboBox->isEnabled());
    }
}

// Saving does not close at once: it only opens the save dialog, so "save" stands with "cancel"
// among the rows that stay open. The 0 belongs to rows that ask nothing.
void TestSetupForms::closingChangedFormAsks_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("change");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("unchanged") << "instrument" << false << 0 << true;
    QTest::newRow("cancel") << "instrument" << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("discard") << "instrument" << true << int(QMessageBox::Discard) << true;
    QTest::newRow("save") << "instrument" << true << int(QMessageBox::Save) << false;
    QTest::newRow("task unchanged") << "task" << false << 0 << true;
    QTest::newRow("task, cancel") << "task" << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("task, save") << "task" << true << int(QMessageBox::Save) << false;
}

// A form whose input was changed asks before its close throws it away;
// "save" shows its save dialog and keeps it open, and once saved it closes
// without a word.
void TestSetupForms::closingChangedFormAsks()
{
    QFETCH(QString, form);
    QFETCH(bool, change);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    FixtureStore store(m_dir->path());
    store.createSkeleton();
    setParentPath(store.parent());
    QWidget *page = nullptr;
    SaveFileDialog *dialog = nullptr;
    // The task form and the setup forms keep their inputs in different ways, so both are taken
    // through the same steps.
    if (form == "task") {
        auto *task = new TaskForm(m_main);
        m_main->addSubWindowMaximized(task, "task", task);
        if (change)
            task->ui->checkBox_2->click();
        QCOMPARE(task->hasUnsavedChanges(), change);
        page = task;
        dialog = task->saveDialog();
    } else {
        auto *instrument = new InstrumentSetupForm(m_main);
        m_main->addSubWindowMaximized(instrument, "instrument", instrument);
        // Changed and changed back is no change.
        instrument->ui->lineEdit->setText("x");
        // The change is measured against the original input and not by whether something was
        // typed; clearing the text again must end it.
        QVERIFY(instrument->hasUnsavedChanges());
        instrument->ui->lineEdit->clear();
        if (change)
            instrument->ui->lineEdit_2->setText("60");
        QCOMPARE(instrument->hasUnsavedChanges(), change);
        page = instrument;
        dialog = instrument->saveDialog();
    }
    // Becomes null when the page is destroyed, so the test can ask for the page's fate without
    // touching a deleted object.
    QPointer<QWidget> alive(page);
    m_questionAnswers << QMessageBox::StandardButton(answer);
    m_main->findChild<QAction *>("actionCloseWindow")->trigger();
    // A closed page is deleted later, by an event. The test does not return to the event loop
    // here, so the event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_prompts.size(), change ? 1 : 0);
    if (change) {
        QCOMPARE(m_prompts[0].kind, UiPromptRequest::Question);
        QCOMPARE(m_prompts[0].title, QString::fromUtf8("是否保存?"));
        QCOMPARE(m_prompts[0].text, QString::fromUtf8("是否保存对本页的修改?"));
    }
    QCOMPARE(alive.isNull(), closed);
    if (closed)
        return;
    // The dialog may show only after "save"; after "cancel" the page is simply left as it was.
    QCOMPARE(dialog->isVisible(), answer == QMessageBox::Save);
    if (answer != QMessageBox::Save)
        return;
    dialog->findChild<QLineEdit *>("lineEdit_2")->setText("saved");
    // Uses the real OK button, because the rest depends on what accepting does: the input now
    // counts as saved.
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog->isVisible());
    m_main->findChild<QAction *>("actionCloseWindow")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Still the one question from the first close, so the second close asked nothing.
    QCOMPARE(m_prompts.size(), 1);
    QVERIFY(alive.isNull());
}

// "Close all" asks for each changed form; a cancel keeps that one open.
void TestSetupForms::closeAllAsksOnlyForChangedForms()
{
    // One changed and one untouched form, so that a single run shows both outcomes of the same
    // command.
    auto *changed = new RecordingSetupForm(m_main);
    m_main->addSubWindowNormal(changed, "changed", changed);
    auto *untouched = new LimitsSetupForm(m_main);
    m_main->addSubWindowNormal(untouched, "untouched", untouched);
    QPointer<QWidget> keep(changed), gone(untouched);
    changed->findChild<QLineEdit *>("lineEdit")->setText("42");
    // Exactly one answer is laid out; a question about the untouched form would raise the count
    // checked below to 2.
    m_questionAnswers << QMessageBox::Cancel;
    m_main->findChild<QAction *>("actionCloseAllWindow")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_prompts.size(), 1);
    // The cancel holds back only the form it was given for; the other one is closed and deleted.
    QVERIFY(keep);
    QVERIFY(!gone);
}

// The number of answers is also the number of questions expected. A cancel or a save ends the
// round, so the second changed form is not asked about in those rows.
void TestSetupForms::quittingAsksForEachChangedForm_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("quits");
    const int save = QMessageBox::Save, discard = QMessageBox::Discard, cancel = QMessageBox::Cancel;
    QTest::newRow("discard both") << QList<int>{discard, discard} << true;
    QTest::newRow("cancel the first") << QList<int>{cancel} << false;
    QTest::newRow("discard, cancel") << QList<int>{discard, cancel} << false;
    QTest::newRow("save the first") << QList<int>{save} << false;
}

// Closing the main window asks about every changed form, as closing its tab
// does; a form that stays open keeps the program open, with every form.
void TestSetupForms::quittingAsksForEachChangedForm()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, quits);
    // Shown so that the visibility after close() has a meaning: a window never shown would be
    // invisible in either case.
    m_main->show();
    auto *measurement = new MeasurementSetupForm(m_main);
    m_main->addSubWindowNormal(measurement, "measurement", measurement);
    // Placed between the two changed forms, so a round that stopped at an unchanged form would not
    // reach the second question.
    auto *untouched = new LimitsSetupForm(m_main);
    m_main->addSubWindowNormal(untouched, "untouched", untouched);
    auto *recording = new RecordingSetupForm(m_main);
    m_main->addSubWindowNormal(recording, "recording", recording);
    measurement->findChild<QLineEdit *>("lineEdit")->setText("7");
    recording->findChild<QLineEdit *>("lineEdit")->setText("42");
    QVERIFY(measurement->hasUnsavedChanges() && recording->hasUnsavedChanges());
    for (int a : answers)
        m_questionAnswers << QMessageBox::StandardButton(a);
    QPointer<QWidget> first(measurement), second(untouched), third(recording);
    // QWidget::close() returns false when the close event was refused, which is how the window
    // reports that a form wants to stay.
    QCOMPARE(m_main->close(), quits);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_prompts.size(), answers.size());
    for (const UiPromptRequest &r : m_prompts)
        QCOMPARE(r.text, QString::fromUtf8("是否保存对本页的修改?"));
    QCOMPARE(m_main->isVisible(), !quits);
    // Holds for the rows that quit as well: closing hides the window, and the forms live until
    // cleanup() deletes it.
    QVERIFY(first && second && third); // nothing closes before the last answer
    // "Save" opens the dialog of the form that was asked about first, which is the first changed
    // one.
    QCOMPARE(measurement->saveDialog()->isVisible(), answers.first() == QMessageBox::Save);
}

// Makes the application object the widgets need and runs the test class. The moc file has to be
// included after it because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(TestSetupForms)
#include "tst_setupforms.moc"
