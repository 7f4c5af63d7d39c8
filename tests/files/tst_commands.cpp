// The main window's commands that open the file dialogs and pages, and a file
// chosen in the open dialog reaching the main window's openingFile.

#include "app/aboutdialog.h"
#include "app/mainwindow.h"
#include "app/viewdispatch.h"
#include "files/currentstore.h"
#include "files/downloaduploaddialog.h"
#include "files/filemanagement.h"
#include "files/openfiledialog.h"
#include "files/savefiledialog.h"
#include "framework/settings.h"
#include "framework/subwindow.h"
#include "setup/instrumentsetupform.h"
#include "setup/limitssetupform.h"
#include "setup/measurementsetupform.h"
#include "setup/recordingsetupform.h"
#include "setup/taskform.h"
#include "tests/files/filestore.h"
#include "tests/support/promptrecorder.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
// Stands in for the screenshot viewer: records the entry it was built with.
struct ProbeView : QWidget, SubWindow
{
    ProbeView(QWidget *parent, const FILE_INFO &f) : QWidget(parent)
    {
        // The tests read this back through fileInfo() to see which entry reached the view.
        file = f;
        setStorePath(parentPath());
    }
};

// The .SET of a recording: 848 bytes, every block's first word 0.
QByteArray setBytes()
{
    QByteArray b(848, '\0');
    // The bytes run 1 to 7 and repeat, so none is zero before the block starts are cleared. A
    // shifted copy, or an empty form, therefore differs from this content.
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(i % 7 + 1);
    const int starts[] = {0, 104, 208, 232, 380, 508, 556, 600, 648, 696, 712, 768, 804};
    // Four bytes replace four, so the length stays 848 and the later offsets still hold.
    for (int s : starts)
        b.replace(s, 4, QByteArray(4, '\0'));
    return b;
}

QTabWidget *tabs(MainWindow &w)
{
    return w.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
}

// The name must be the object name of an action in the window, because the callers trigger the
// result without testing it for null.
QAction *action(MainWindow &w, const char *name)
{
    return w.findChild<QAction *>(QString::fromLatin1(name));
}
} // namespace

// The tests share one small store on disk, filled once and made current again before each test. A
// test that changes entries builds a store of its own, so that the two entries here stay as the
// others expect them. View creators registered by a test remain registered for those that follow.
class TestCommands : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;
    QString store;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<FILE_INFO>("FILE_INFO");
        // The closing slash is needed, since Store joins paths by plain concatenation.
        store = tmp.path() + QStringLiteral("/pc/");
        fixture::Store s(store);
        fixture::Entry e;
        e.name = "VAH";
        e.kind = 7;
        // The suffix replaces the extension of the stored path, so these bytes land in
        // MYDB/DATA/00000007/00000000.SET. No VAH content file is written;
        // viewSetupsShowsTheSetSiblingReadOnly needs just the setup.
        e.files = {{"SET", setBytes()}};
        s.add(e);
        // Resets the fields to their defaults, or the SET file of the first entry would be written
        // for the second one too.
        e = {};
        e.name = "SHOT";
        e.kind = 22;
        e.files = {{"000", QByteArray(614400, '\0')}};
        s.add(e);
        // Opening the screenshot entry now builds a probe in place of the real page. The same
        // object is returned twice, since it is both the widget and the sub-window interface.
        ViewRegistry::add(QStringLiteral("FormScreenPlayBack"),
                          [](QWidget *parent, ViewForm, const FILE_INFO &file, int) -> CreatedView {
                              auto *v = new ProbeView(parent, file);
                              return {v, v};
                          });
    }

    // QtTest runs this before each test function and each of its data rows, so a test that
    // switched stores and stopped early does not affect the next.
    void init() { makeCurrentStore(store); }

    // Follows one choice from the menu action through the dialog to a new tab. The dialog is still
    // open when trigger() returns, which lets the test work in it directly.
    void anEntryChosenInTheOpenDialogReachesOpeningFile()
    {
        PromptRecorder prompts;
        MainWindow w;
        action(w, "action")->trigger();
        auto *dialog = w.findChild<OpenFileDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("打开文件"));
        auto *view = dialog->findChild<QTableView *>(QStringLiteral("tableView"));
        QCOMPARE(view->model()->rowCount(), 2);
        // Row 1 is SHOT, the second entry added in initTestCase.
        view->setCurrentIndex(view->model()->index(1, 0));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();

        QCOMPARE(tabs(w)->count(), 1);
        QCOMPARE(tabs(w)->tabText(0), QStringLiteral("设备截屏"));
        // The cast succeeds only for a view made by the registered creator, which proves that the
        // file went through the registry.
        auto *probe = dynamic_cast<ProbeView *>(w.currentView());
        QVERIFY(probe);
        // The QByteArray is built up to the first NUL; that works here because SHOT is shorter
        // than the 12-byte name field.
        QCOMPARE(QByteArray(probe->fileInfo().name), QByteArray("SHOT"));
        QCOMPARE(probe->fileInfo().kind, 22);
    }

    void fileManagementCommandsOpenTheirPages()
    {
        PromptRecorder prompts;
        MainWindow w;
        action(w, "action_4")->trigger();
        QCOMPARE(tabs(w)->tabText(0), QStringLiteral("文件管理(全部)"));
        auto *all = dynamic_cast<FileManagement *>(w.currentView());
        QVERIFY(all);
        // The page over all entries reports -1, where a page for one category reports the index of
        // its type.
        QCOMPARE(all->listedTypeIndex(), -1);
        QCOMPARE(all->listedFolder(), store);

        action(w, "action_5")->trigger();
        QCOMPARE(tabs(w)->tabText(1), QStringLiteral("文件管理(分类)"));
        auto *category = dynamic_cast<FileManagementCategory *>(w.currentView());
        QVERIFY(category);
        // The button adds a third tab and leaves the category page open. Its type index, 15, is
        // the one that category 21 has in categoriesMapToTypeIndexes_data.
        category->findChild<QToolButton *>(QStringLiteral("toolButton_22"))->click();
        QCOMPARE(tabs(w)->count(), 3);
        QCOMPARE(tabs(w)->tabText(2), QStringLiteral("文件管理(分类) | "));
        auto *screens = dynamic_cast<FileManagement *>(w.currentView());
        QVERIFY(screens);
        QCOMPARE(screens->listedTypeIndex(), 15);
        // Of the two stored entries just SHOT has kind 22, so one row is left.
        QCOMPARE(screens->findChild<QTableView *>()->model()->rowCount(), 1);
    }

    // Coming back to the file-management tab keeps the list where the user
    // left it, the entry at its top, the current one and the selection; a
    // change another page made meanwhile does not list it again.
    void fileListKeepsItsPlaceWhenShownAgain_data()
    {
        QTest::addColumn<bool>("deleteElsewhere");
        QTest::newRow("store unchanged") << false;
        QTest::newRow("an entry above deleted in another tab") << true;
    }
    void fileListKeepsItsPlaceWhenShownAgain()
    {
        QFETCH(bool, deleteElsewhere);
        // A store of its own, because one data row deletes an entry. Declared first, the folder is
        // removed last, after the window that lists it is gone.
        QTemporaryDir dir;
        const QString many = dir.path() + QStringLiteral("/many/");
        fixture::Store s(many);
        for (int i = 0; i < 120; ++i) {
            fixture::Entry e;
            e.name = QByteArray("F") + QByteArray::number(i);
            e.kind = 22;
            e.files = {{"000", QByteArray(16, 'x')}};
            s.add(e);
        }
        makeCurrentStore(many);
        PromptRecorder prompts;
        MainWindow w;
        w.resize(1200, 800);
        w.show();
        // Row positions and scrolling depend on a laid-out viewport, so the window must really be
        // on screen before they are read.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        action(w, "action_4")->trigger();
        auto *page = dynamic_cast<FileManagement *>(w.currentView());
        auto *list = page->findChild<QTableView *>();
        QCOMPARE(list->model()->rowCount(), 120);
        const auto nameAt = [list](int row) { return list->model()->index(row, 0).data().toString(); };
        list->verticalScrollBar()->setValue(61);
        // Column 3 rather than 0, so that a list which restores the row but falls back to the
        // first column is caught below.
        list->setCurrentIndex(list->model()->index(70, 3));
        QTest::qWait(20);
        // The top row is read from the view after the wait and not assumed from the scroll value,
        // since making a cell current can scroll the list as well. Names are kept instead of row
        // numbers, because it is the entry that must stay in place.
        const QString top = nameAt(list->rowAt(0)), current = nameAt(70);
        // The other tab deletes row 1, which has to lie above the first visible row for the case
        // to mean anything.
        QVERIFY(list->rowAt(0) > 1);

        action(w, "action_4")->trigger(); // another list in front
        auto *other = dynamic_cast<FileManagement *>(w.currentView());
        QVERIFY(other && other != page);
        if (deleteElsewhere) {
            other->findChild<QTableView *>()->setCurrentIndex(
                other->findChild<QTableView *>()->model()->index(1, 0));
            other->findChild<QPushButton *>("pushButton_3")->click(); // delete, answered yes
            QCOMPARE(other->findChild<QTableView *>()->model()->rowCount(), 119);
            // The list behind still has its 120 rows: the deletion in the front tab has not made
            // it read the store again.
            QCOMPARE(list->model()->rowCount(), 120);
        }
        // The window is new in this test, so the first page opened is tab 0.
        tabs(w)->setCurrentIndex(0);
        QTest::qWait(20);
        QCOMPARE(nameAt(list->rowAt(0)), top);
        QCOMPARE(nameAt(list->currentIndex().row()), current);
        QCOMPARE(list->currentIndex().column(), 3);
        // Exactly one cell may be selected, the current one; a selection grown to the whole row
        // would fail.
        QCOMPARE(list->selectionModel()->selectedIndexes(), QModelIndexList{list->currentIndex()});
        // Leaves the temporary store before its folder is removed at the end of this function.
        makeCurrentStore(store);
    }

    void categoriesMapToTypeIndexes_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("typeIndex");
        // Pairs of category and expected type index. The two numberings do not run in parallel:
        // category 7 gives 0, while 22 gives 22.
        const int table[][2] = {{0, 19}, {1, 16},  {6, 21},  {7, 0},   {12, 7},
                                {13, 2}, {21, 15}, {22, 22}, {24, 24}, {26, 26}};
        for (const auto &row : table)
            QTest::newRow(qPrintable(QString::number(row[0]))) << row[0] << row[1];
    }

    void categoriesMapToTypeIndexes()
    {
        QFETCH(int, category);
        QFETCH(int, typeIndex);
        PromptRecorder prompts;
        MainWindow w;
        // Calls the slot by name, as the test has no direct access to it. Window and test share a
        // thread, so the call is complete when it returns and the page can be checked at once.
        QMetaObject::invokeMethod(&w, "runningWidget", Q_ARG(int, category));
        auto *page = dynamic_cast<FileManagement *>(w.currentView());
        QVERIFY(page);
        QCOMPARE(page->listedTypeIndex(), typeIndex);
        QCOMPARE(tabs(w)->tabText(0), QStringLiteral("文件管理(分类) | "));
    }

    // Triggers both commands in one window and tells the dialogs apart by their place among its
    // children, so the order of the two triggers matters: action_3 must come first to be
    // dialogs[0]. Both triggers return while the dialogs exist, without waiting for an answer.
    void transferCommandsSetTheirModes()
    {
        MainWindow w;
        action(w, "action_3")->trigger();
        action(w, "action_2")->trigger();
        const QList<DownloadUploadDialog *> dialogs = w.findChildren<DownloadUploadDialog *>();
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs[0]->windowTitle(), QStringLiteral("上位机下载文件到设备"));
        QCOMPARE(dialogs[0]->transferMode(), 1);
        QCOMPARE(dialogs[1]->windowTitle(), QStringLiteral("设备向上位机上载文件"));
        QCOMPARE(dialogs[1]->transferMode(), 2);
        QVERIFY(dialogs[1]->isModal() && dialogs[1]->isVisible());
    }

    void newFormCommandsOpenNewForms_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("tab");
        // Value 4 has no row here; it belongs to the total setup, tested in
        // newTotalSetupOpensFourPagesSavingATotalSetup.
        QTest::addColumn<int>("saveKind");
        QTest::newRow("instrument") << "actionS"
                                    << "新建仪器设置" << 0;
        QTest::newRow("measurement") << "actionSs"
                                     << "新建测量设置" << 1;
        QTest::newRow("limits") << "action_8"
                                << "新建越限设置" << 2;
        QTest::newRow("recording") << "action_9"
                                   << "新建记录设置" << 3;
        QTest::newRow("task") << "action_11"
                              << "新建任务" << 5;
    }

    void newFormCommandsOpenNewForms()
    {
        QFETCH(QString, actionName);
        QFETCH(QString, tab);
        QFETCH(int, saveKind);
        PromptRecorder prompts;
        MainWindow w;
        action(w, qPrintable(actionName))->trigger();
        QCOMPARE(tabs(w)->count(), 1);
        QCOMPARE(tabs(w)->tabText(0), tab);
        auto *page = dynamic_cast<QWidget *>(w.currentView());
        QVERIFY(page);
        // It is the frame around the page that gets maximized, hence the step to the parent
        // widget.
        QVERIFY(page->parentWidget()->isMaximized());
        QCOMPARE(page->findChild<SaveFileDialog *>()->saveKind(), saveKind);
    }

    void newTotalSetupOpensFourPagesSavingATotalSetup()
    {
        PromptRecorder prompts;
        MainWindow w;
        action(w, "action_10")->trigger();
        QCOMPARE(tabs(w)->count(), 4);
        const QStringList texts = {"新建总设置 | 仪器设置", "新建总设置 | 测量设置", "新建总设置 | 越限设置",
                                   "新建总设置 | 记录设置"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(tabs(w)->tabText(i), texts[i]);
        // The page opened last is the one in front.
        QCOMPARE(tabs(w)->currentIndex(), 3);
        const QList<QMdiSubWindow *> subs = w.findChildren<QMdiSubWindow *>();
        int maximized = 0;
        for (QMdiSubWindow *sub : subs) {
            auto *form = qobject_cast<SetupFormBase *>(sub->widget());
            QVERIFY(form);
            // All four pages save as kind 4, not as the 0 to 3 they have when opened singly.
            QCOMPARE(form->saveDialog()->saveKind(), 4);
            // The bool counts as 0 or 1, so the sum is the number of maximized frames.
            maximized += sub->isMaximized();
        }
        QCOMPARE(maximized, 1);
    }

    void viewSetupsShowsTheSetSiblingReadOnly()
    {
        PromptRecorder prompts;
        MainWindow w;
        // Open the recording (through the probe of its list view) and ask for its setups.
        ViewRegistry::add(QStringLiteral("VAHTableView"),
                          [](QWidget *parent, ViewForm, const FILE_INFO &file, int) -> CreatedView {
                              auto *v = new ProbeView(parent, file);
                              return {v, v};
                          });
        FILE_INFO vah{};
        // The master list begins with the record added first, the VAH entry, so copying from its
        // start yields that entry. The temporary array lives until the end of the statement, long
        // enough for the copy.
        memcpy(&vah, fixture::readFile(store + "MYDB/SYS/00000000.CFG").constData(), sizeof vah);
        w.openingFile(vah);
        QCOMPARE(tabs(w)->count(), 1);
        action(w, "actionSetups")->trigger();
        // One tab for the recording and four for its setups.
        QCOMPARE(tabs(w)->count(), 5);
        QCOMPARE(tabs(w)->tabText(1), QStringLiteral("查看设置 | 仪器设置"));
        QCOMPARE(tabs(w)->tabText(4), QStringLiteral("查看设置 | 记录设置"));
        QCOMPARE(tabs(w)->currentIndex(), 4);
        auto *recording = dynamic_cast<SetupFormBase *>(w.currentView());
        QVERIFY(recording);
        // Compares the form's blocks in memory with the bytes of the .SET file, all 848 of them,
        // so a block loaded at the wrong offset shows up.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(recording->blocks().get()), 848), setBytes());
        // Names starting with "qt_" belong to line edits that Qt creates inside its own widgets.
        // The window comparison leaves out edits in separate windows such as the save dialog,
        // which the next loop checks for the opposite state.
        for (QLineEdit *edit : recording->findChildren<QLineEdit *>())
            if (!edit->objectName().startsWith(QLatin1String("qt_")) && edit->window() == recording->window())
                QVERIFY2(!edit->isEnabled(), qPrintable(edit->objectName()));
        // Its own save dialog stays usable.
        for (QLineEdit *edit : recording->saveDialog()->findChildren<QLineEdit *>())
            QVERIFY2(edit->isEnabled(), qPrintable(edit->objectName()));

        // A page without a stored file shows four empty forms, without a word.
        for (const char *page : {"action_4", "actionS", "actionTextFile"}) {
            action(w, page)->trigger();
            // Taken after the page is opened, so the four added tabs are the setup pages alone and
            // the first of them sits at index before. Tabs from earlier rounds stay open, which is
            // why no fixed number is used.
            const int before = tabs(w)->count();
            action(w, "actionSetups")->trigger();
            QCOMPARE(tabs(w)->count(), before + 4);
            QCOMPARE(tabs(w)->tabText(before), QStringLiteral("查看设置 | 仪器设置"));
            auto *shown = dynamic_cast<SetupFormBase *>(w.currentView());
            QVERIFY(shown);
            // All bytes zero, unlike setBytes(), so setups left over from the recording would be
            // noticed.
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(shown->blocks().get()), 848),
                     QByteArray(848, '\0'));
        }
        // Covers the whole test: neither the recording nor the pages without a file may have
        // raised a message.
        QVERIFY2(prompts.asked.isEmpty(), qPrintable(prompts.messages().join('\n')));
    }

    void aboutOpensTheAboutBox()
    {
        MainWindow w;
        action(w, "actionAbout")->trigger();
        auto *about = w.findChild<AboutDialog *>();
        QVERIFY(about);
        // The box is still visible once trigger() has returned, so the command does not wait for
        // it to be closed.
        QVERIFY(about->isVisible());
    }
};

// Creates a QApplication, which the widgets in these tests need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
