// Every entry of a generated demo store (and of one with damaged files)
// opened through the main window as a user would: each view paged through,
// its display options shown and closed, its sibling views asked for and
// everything drawn where the page allows it, then every window closed. Run
// under AddressSanitizer this is the check that no view touches memory it
// must not.
#include "app/mainwindow.h"
#include "app/subwindowtabwidget.h"
#include "app/viewdispatch.h"
#include "framework/settings.h"
#include "framework/subwindow.h"
#include "framework/viewregistry.h"
#include "store/filekind.h"
#include "store/storelists.h"
#include "tests/app/recordingview.h"
#include "tests/support/promptrecorder.h"
#include "tools/demostore.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <set>

namespace {

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Closes the dialogs a view has just shown and makes `window` active again,
// as a window manager does (the offscreen platform leaves no window active).
void closeOpenDialogs(QWidget *window)
{
    bool closed = false;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible()) {
            dialog->close();
            closed = true;
        }
    settle();
    if (closed) {
        QApplication::setActiveWindow(window);
        settle();
    }
}

QList<FILE_INFO> masterEntries(const QString &parent)
{
    QList<FILE_INFO> all;
    FILE_INFO page[40];
    for (int n = readMasterListPage(parent, page, 0); n > 0; n = readMasterListPage(parent, page, 1))
        for (int i = 0; i < n; ++i)
            all << page[i];
    return all;
}

// The kinds of `rows` that have a view class linked into the program.
std::set<int> kindsWithViews(ViewRows rows)
{
    std::set<int> kinds;
    for (const ViewRow &row : rows)
        if (ViewRegistry::has(QString::fromLatin1(row.viewClass)))
            kinds.insert(row.kind);
    return kinds;
}

// The measurement kinds whose task views `tabs` shows, by their tab texts.
std::set<int> taskKindsShown(const QTabWidget *tabs)
{
    std::set<int> kinds;
    for (const ViewRow &row : taskMeasureRows())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QString::fromUtf8(row.tabText))
                kinds.insert(row.kind);
    return kinds;
}

QString entryName(const FILE_INFO &e)
{
    return QStringLiteral("%1 (kind %2)").arg(QString::fromLatin1(e.storePath)).arg(e.kind);
}

} // namespace

class TestOpenEveryKind : public QObject
{
    Q_OBJECT
    TemporaryWorkingDir work;
    std::unique_ptr<MainWindow> window;
    Ui_MainWindow *ui = nullptr;
    int viewsExercised = 0;
    QString current; // the entry being opened, for failure messages

    int tabCount() const { return ui->tabWidget->count(); }
    SubWindowTabWidget *tabPage(int i) const
    {
        return qobject_cast<SubWindowTabWidget *>(ui->tabWidget->widget(i));
    }

    // Makes tab `i` current and runs the page commands on it from the main
    // window's actions; with `siblings`, also asks for its sibling views.
    void exercise(int i, bool siblings)
    {
        ui->tabWidget->setCurrentIndex(i);
        settle();
        QVERIFY2(window->currentView() == tabPage(i)->view,
                 qPrintable(QStringLiteral("%1: tab %2 (%3) chosen, tab %4 is current")
                                .arg(current)
                                .arg(i)
                                .arg(ui->tabWidget->tabText(i))
                                .arg(ui->tabWidget->currentIndex())));
        for (QAction *a :
             {ui->actionH, ui->actionH, ui->actionLastPage, ui->actionS_2, ui->actionFirstPage}) {
            a->trigger();
            settle();
        }
        ui->actionDisplayOption->trigger();
        settle();
        closeOpenDialogs(window.get());
        if (SubWindow *view = window->currentView();
            view && view->isDrawAllDataPossible() && ui->actionDrawAllData->isEnabled()) {
            ui->actionDrawAllData->trigger();
            settle();
        }
        if (siblings) {
            // Each request may add tabs; the view asked stays where it was.
            ui->tabWidget->setCurrentIndex(i);
            ui->actionTrends->trigger();
            settle();
            ui->tabWidget->setCurrentIndex(i);
            ui->actionTableView->trigger();
            settle();
        }
        closeOpenDialogs(window.get());
        ++viewsExercised;
    }

    void closeEverything(const QString &what)
    {
        ui->actionCloseAllWindow->trigger();
        settle();
        closeOpenDialogs(window.get());
        QVERIFY2(tabCount() == 0, qPrintable(what + ": tabs left after closing all windows"));
        QVERIFY2(ui->mdiArea->subWindowList().isEmpty(), qPrintable(what + ": sub-windows left"));
    }

    // Exercises every tab: those the file opened (with their sibling
    // requests when `siblings`), then the siblings themselves without.
    void exerciseTabs(bool siblings)
    {
        const int opened = tabCount();
        for (int i = 0; i < opened; ++i) {
            exercise(i, siblings);
            if (QTest::currentTestFailed())
                return;
        }
        for (int i = opened; i < tabCount(); ++i) {
            exercise(i, false);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Exercises the tabs, then closes every window; false once the test failed.
    bool exerciseAndClose(const QString &what, bool siblings)
    {
        exerciseTabs(siblings);
        if (!QTest::currentTestFailed())
            closeEverything(what);
        return !QTest::currentTestFailed();
    }

private slots:
    void initTestCase()
    {
        registerViews();
        uiLanguage = QStringLiteral("chinese");
    }

    void openEveryEntry_data()
    {
        QTest::addColumn<bool>("badInputs");
        QTest::newRow("demo store") << false;
        // The same store with damaged files: only those are opened.
        QTest::newRow("damaged files") << true;
    }

    void openEveryEntry()
    {
        QFETCH(bool, badInputs);
        QTemporaryDir dir;
        demo::Options o;
        o.parentFolder = dir.path() + "/";
        o.durationSeconds = 1800; // three 10-minute records, a task's 600 3-second ones
        o.vahRecords = 1300;      // two full pages and a short one
        o.screenshots = 1;
        o.badInputs = badInputs;
        demo::Summary summary;
        QVERIFY2(demo::generateDemoStore(o, &summary), qPrintable(summary.error));

        PromptRecorder prompts;
        window = std::make_unique<MainWindow>();
        storeParentPath = o.parentFolder;
        ui = window->form();
        window->resize(1280, 800);
        window->show();
        settle();

        const QList<FILE_INFO> entries = masterEntries(o.parentFolder);
        QCOMPARE(entries.size(), summary.entries);
        std::set<int> openable = kindsWithViews(openFileRows());
        if (!kindsWithViews(totalSetupRows()).empty())
            openable.insert(int(FileKind::Setups));
        const std::set<int> measureKinds = kindsWithViews(taskMeasureRows());
        QSet<int> kindsOpened;
        int damagedEntries = 0;
        viewsExercised = 0;
        for (const FILE_INFO &entry : entries) {
            const QString what = entryName(entry);
            current = what;
            // The generator names its damaged files "BAD-...".
            const bool damaged = QByteArray(entry.name, sizeof entry.name).startsWith("BAD-");
            damagedEntries += damaged;
            if (!openable.count(entry.kind) || (badInputs && !damaged))
                continue;
            const int asked = prompts.asked.size();
            window->openingFile(entry);
            settle();
            closeOpenDialogs(window.get());
            // A damaged file may be refused with a message instead of a view.
            if (tabCount() == 0 && damaged && prompts.asked.size() > asked)
                continue;
            QVERIFY2(tabCount() > 0,
                     qPrintable(what + ": no view opened; " + prompts.messages().mid(asked).join("; ")));
            kindsOpened.insert(entry.kind);
            const std::set<int> shownByTask =
                entry.kind == int(FileKind::Task) ? taskKindsShown(ui->tabWidget) : std::set<int>();
            if (!exerciseAndClose(what, true))
                return;

            if (entry.kind != int(FileKind::Task))
                continue;
            // The measurements of a task its page did not open, as it would
            // open them (their siblings are the file's own views).
            for (int kind : measureKinds) {
                if (shownByTask.count(kind))
                    continue;
                window->openingTaskMeasureFile(kind, entry);
                settle();
                closeOpenDialogs(window.get());
                const QString measure = what + QStringLiteral(" measurement kind %1").arg(kind);
                current = measure;
                QVERIFY2(tabCount() > 0, qPrintable(measure + ": no view opened"));
                if (!exerciseAndClose(measure, false))
                    return;
            }
        }
        if (badInputs) {
            QCOMPARE(damagedEntries, 3);
        } else {
            QCOMPARE(damagedEntries, 0);
            QVERIFY2(kindsOpened.size() >= 10,
                     qPrintable(QStringLiteral("%1 kinds opened").arg(kindsOpened.size())));
            QVERIFY(viewsExercised > entries.size());
        }

        window.reset();
        ui = nullptr;
        settle();
        storeParentPath.clear();
    }
};

QTEST_MAIN(TestOpenEveryKind)
#include "tst_openeverykind.moc"
