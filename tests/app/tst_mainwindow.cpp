// The main window with recording pages: tabs and sub-windows in step, the
// window commands, routing of actions, mouse modes, opening groups of views,
// and quitting with views open.
#include "app/mainwindow.h"
#include "app/subwindowtabwidget.h"
#include "framework/backgroundtask.h"
#include "framework/settings.h"
#include "framework/statusmessage.h"
#include "framework/uiprompt.h"
#include "tests/app/recordingview.h"
#include "tests/support/progressprobe.h"
#include "tests/support/promptrecorder.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QtTest>
#include <atomic>

namespace {

// Runs the deletions that deleteLater() has queued, then the events those deletions cause. Qt
// holds DeferredDelete events back until control returns to a suitable event loop, so
// processEvents() alone may leave a closed view alive. Tests call this before they count destroyed
// views or remaining sub-windows.
void flushDeletes()
{
    // A null receiver means the queued deletions of all objects in this thread, not those of one
    // widget.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A page that refuses to close (a form with unsaved input, say).
class RefusingView : public RecordingView
{
public:
    using RecordingView::RecordingView;
    // Starts true; a test sets it to false to let the same view close on a second request.
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // An ignored close event makes QWidget::close() return false, and that is how the window
        // learns that the page stays.
        if (refuse)
            event->ignore();
        else
            RecordingView::closeEvent(event);
    }
};

} // namespace

// Each test gets a fresh MainWindow from init() and loses it in cleanup(). Tests drive it through
// its actions and signals, then compare the tabs, the sub-windows and RecordingView::calls, a
// static log of "name:operation" entries. The log and the view registry outlive a window, so
// init() sets both up again.
class TestMainWindow : public QObject
{
    Q_OBJECT
    TemporaryWorkingDir work;
    // Null outside a test. A test that destroys the window itself must set this back to null, or
    // cleanup() deletes it a second time.
    MainWindow *window = nullptr;
    // Obtained from the window and used only while that window lives; init() fetches it again for
    // each new one.
    Ui_MainWindow *ui = nullptr;

    int tabCount() const { return ui->tabWidget->count(); }
    // Gives null for a position without a tab or a page of another class. The callers dereference
    // the result unchecked, so they must pass a position below tabCount().
    SubWindowTabWidget *tabPage(int i) const
    {
        return qobject_cast<SubWindowTabWidget *>(ui->tabWidget->widget(i));
    }
    // Gives null when the page holds a view that is no RecordingView; the page itself must exist.
    RecordingView *viewAt(int i) const { return dynamic_cast<RecordingView *>(tabPage(i)->view); }
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tabCount(); ++i)
            texts << ui->tabWidget->tabText(i);
        return texts;
    }
    // Lists the position each view remembers for itself, read in the order of the tabs. Views and
    // tabs are in step when the result counts up from zero: three tabs must give 0, 1, 2.
    QList<int> storedPositions() const
    {
        QList<int> positions;
        for (int i = 0; i < tabCount(); ++i)
            positions << tabPage(i)->view->tabIndex();
        return positions;
    }
    // Makes a view and hands it to the window, passing the same object both as the widget and as
    // the view interface. The flags are set before the view is added, so they already hold when
    // the window makes it current and adjusts its export actions.
    RecordingView *addView(const QString &name, bool maximized = false, bool excel = false,
                           bool drawAll = false)
    {
        auto *view = new RecordingView(window, storedEntry(7), name);
        view->setFlags(excel, drawAll);
        if (maximized)
            window->addSubWindowMaximized(view, name, view);
        else
            window->addSubWindowNormal(view, name, view);
        return view;
    }

private slots:
    // When this check fails, Qt Test runs none of the test functions, so no test writes its files
    // outside the temporary folder.
    void initTestCase() { QVERIFY(work.isValid()); }
    void init()
    {
        // Repeated before each test because some tests clear the registry or replace entries in
        // it.
        registerRecordingViews();
        RecordingView::calls.clear();
        // A global that the tests share. It is set before the window is constructed because most
        // expected titles and tab texts are Chinese.
        uiLanguage = QStringLiteral("chinese");
        window = new MainWindow;
        ui = window->form();
        window->show();
        // Visibility and geometry checks mean little before the window is really on screen; a
        // failure here skips the test function.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup()
    {
        // Harmless when a test has already destroyed the window and set the pointer to null.
        delete window;
        window = nullptr;
        flushDeletes();
    }

    void startsEmpty()
    {
        QCOMPARE(tabCount(), 0);
        // The main window is showing by now, so a false result comes from the tab widget being
        // hidden, not from a hidden parent.
        QVERIFY(!ui->tabWidget->isVisible());
        for (QAction *a : {ui->actionSave, ui->actionTile, ui->actionCascade, ui->actionNextWindow,
                           ui->actionPreviousWindow, ui->actionCloseWindow, ui->actionCloseAllWindow,
                           ui->action_Excel, ui->actionAllDataExcel, ui->actionDrawAllData})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(!ui->actionTimeSpan->isVisible());
        QVERIFY(!ui->actionNewWindow->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Ostrevia 电能质量分析仪"));
        QStringList options;
        // Compares only the visible entries, in toolbar order, so hiding, showing or moving an
        // action changes the result.
        for (QAction *a : ui->toolBar->actions())
            if (a->isVisible())
                options << a->text();
        QCOMPARE(options, QStringList({"查看事件", "查看设置", "显示选择", "趋势图", "相量图", "列表查看"}));
    }

    // A tab shows its page's title as it stands: "&" is no shortcut mark there.
    void tabTextsShowTheirAmpersands()
    {
        addView(QStringLiteral("Dips & Swells | Data List"), true);
        addView(QStringLiteral("Power & Energy | Trends"));
        // Qt draws "&&" as one "&", so the doubled form is what makes the tab read "Dips &
        // Swells".
        QCOMPARE(tabTexts(), QStringList({"Dips && Swells | Data List", "Power && Energy | Trends"}));
        // Asks Qt itself whether any shortcut is left in the text; a single "&" before a letter
        // would give Alt plus that letter.
        for (const QString &text : tabTexts())
            QVERIFY2(QKeySequence::mnemonic(text).isEmpty(), qPrintable(text));
    }

    void threeViewsCloseMiddle()
    {
        // Kind 7 opens three views in a fixed order; the last one becomes current and maximized.
        window->openingFile(storedEntry(7));
        QCOMPARE(tabTexts(), QStringList({"电参量 数据列表", "电参量 趋势图", "电参量 数据列表2"}));
        QCOMPARE(storedPositions(), QList<int>({0, 1, 2}));
        QCOMPARE(ui->tabWidget->currentIndex(), 2);
        QVERIFY(tabPage(2)->mdiSubWindow->isMaximized());
        QVERIFY(ui->tabWidget->isVisible());
        QVERIFY(ui->actionSave->isEnabled());
        // The counter runs on through the whole test program, so only the difference counts.
        const int before = RecordingView::destroyed;
        // Emits the signal of a tab's close button, so the path taken is the one a click takes.
        emit ui->tabWidget->tabCloseRequested(1);
        flushDeletes();
        QCOMPARE(RecordingView::destroyed, before + 1);
        QCOMPARE(tabTexts(), QStringList({"电参量 数据列表", "电参量 数据列表2"}));
        // The gap is closed: the view that remembered position 2 must now remember 1, or its own
        // later close would name the wrong tab.
        QCOMPARE(storedPositions(), QList<int>({0, 1}));
        QCOMPARE(viewAt(1)->name, QStringLiteral("VAHTableView2"));
    }

    // A tab may go only once its page has accepted the close. Removing it on the request alone
    // would leave an open sub-window with no tab.
    void refusedCloseKeepsTab()
    {
        addView(QStringLiteral("a"));
        auto *stubborn = new RefusingView(window, storedEntry(7), QStringLiteral("stubborn"));
        window->addSubWindowNormal(stubborn, QStringLiteral("stubborn"), stubborn);
        // Position 1 is the refusing view, added after "a".
        emit ui->tabWidget->tabCloseRequested(1);
        flushDeletes();
        QCOMPARE(tabTexts(), QStringList({"a", "stubborn"}));
        QVERIFY(tabPage(1)->mdiSubWindow);
        QCOMPARE(ui->mdiArea->subWindowList().size(), 2);
        // The earlier refusal must leave nothing behind that blocks a later close of the same
        // view.
        stubborn->refuse = false;
        emit ui->tabWidget->tabCloseRequested(1);
        flushDeletes();
        QCOMPARE(tabTexts(), QStringList({"a"}));
        QCOMPARE(ui->mdiArea->subWindowList().size(), 1);
    }

    // Checks both directions: choosing a tab activates its sub-window, and activating a sub-window
    // chooses its tab.
    void selectionAndActivation()
    {
        RecordingView *a = addView(QStringLiteral("a"));
        RecordingView *b = addView(QStringLiteral("b"));
        QCOMPARE(ui->mdiArea->activeSubWindow()->widget(), b);
        ui->tabWidget->setCurrentIndex(0);
        QCOMPARE(ui->mdiArea->activeSubWindow()->widget(), a);
        ui->mdiArea->setActiveSubWindow(tabPage(1)->mdiSubWindow);
        QCOMPARE(ui->tabWidget->currentIndex(), 1);
        // A sub-window of a class without a SubWindow base leaves the tab as it is.
        QMdiSubWindow *plain = ui->mdiArea->addSubWindow(new QWidget);
        plain->show();
        ui->mdiArea->setActiveSubWindow(plain);
        QCOMPARE(ui->tabWidget->currentIndex(), 1);
        // The plain sub-window is the active one now, yet the command still goes to "b". The
        // current tab decides which view gets a command, not the active sub-window.
        ui->actionH->trigger();
        QCOMPARE(RecordingView::calls, QStringList({"b:pageDown"}));
    }

    // The two rows sit on either side of the limit: nine tabs are tiled, ten are refused.
    void tileLimit_data()
    {
        QTest::addColumn<int>("views");
        QTest::addColumn<bool>("tiled");
        QTest::newRow("9") << 9 << true;
        QTest::newRow("10") << 10 << false;
    }
    void tileLimit()
    {
        QFETCH(int, views);
        QFETCH(bool, tiled);
        // The last view is maximized, so tiling also has to cope with a maximized sub-window.
        for (int i = 0; i < views; ++i)
            addView(QString::number(i), i == views - 1);
        // A sub-window without a tab does not count.
        ui->mdiArea->addSubWindow(new QWidget)->show();
        QList<UiPromptRequest> prompts;
        // Answers prompts for as long as this object is in scope, so no real message box blocks
        // the test, and keeps each request for the checks below.
        ScopedUiPromptHandler handler([&](const UiPromptRequest &r) {
            prompts << r;
            return UiPromptAnswer{};
        });
        // Geometries are taken in the order of subWindowList() before and after the command, so
        // the two lists can be compared entry by entry.
        QList<QRect> before;
        for (QMdiSubWindow *s : ui->mdiArea->subWindowList())
            before << s->geometry();
        ui->actionTile->trigger();
        QList<QRect> after;
        for (QMdiSubWindow *s : ui->mdiArea->subWindowList())
            after << s->geometry();
        if (tiled) {
            QVERIFY(prompts.isEmpty());
            QVERIFY(before != after);
            QSet<QPair<int, int>> corners;
            for (const QRect &r : after)
                corners.insert({r.x(), r.y()});
            // No two sub-windows may share a top-left corner. In the row "9" there are ten of
            // them, the one without a tab included, so ten different corners are needed.
            QCOMPARE(corners.size(), after.size());
        } else {
            QCOMPARE(prompts.size(), 1);
            QCOMPARE(prompts[0].kind, UiPromptRequest::Information);
            QCOMPARE(prompts[0].title, QStringLiteral("提示:"));
            QCOMPARE(prompts[0].text, QStringLiteral("子窗口过多,无法进行平铺。"));
            // A refusal must leave every sub-window exactly where it was.
            QCOMPARE(after, before);
        }
    }

    void windowCommands()
    {
        addView(QStringLiteral("a"));
        addView(QStringLiteral("b"));
        addView(QStringLiteral("c"));
        // "c" at position 2 is current, so stepping forward wraps to 0; stepping back from there
        // wraps to 2 again.
        ui->actionNextWindow->trigger();
        QCOMPARE(ui->tabWidget->currentIndex(), 0);
        ui->actionPreviousWindow->trigger();
        QCOMPARE(ui->tabWidget->currentIndex(), 2);
        // Closes the current page, which is "c" after the step back.
        ui->actionCloseWindow->trigger();
        flushDeletes();
        QCOMPARE(tabTexts(), QStringList({"a", "b"}));
        // Only has to run without harm before everything is closed; no arrangement is checked.
        ui->actionCascade->trigger();
        ui->actionCloseAllWindow->trigger();
        flushDeletes();
        QCOMPARE(tabCount(), 0);
        QVERIFY(!ui->tabWidget->isVisible());
        QVERIFY(!ui->actionSave->isEnabled());
    }

    // Pairs the object name of an action with the operation name that RecordingView logs. The
    // action name also serves as the row name, so a failure tells which action went astray.
    void routing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("operation");
        const char *const rows[][2] = {
            {"actionSave", "save"},
            {"actionTimeSpan", "showTimeSpan"},
            {"actionDisplayOption", "showDisplayOptions"},
            {"actionTrends", "showTrends"},
            {"actionPhaseVoltage", "showPhaseVoltage"},
            {"actionTableView", "showTableView"},
            {"actionFirstPage", "firstPage"},
            {"actionS_2", "pageUp"},
            {"actionH", "pageDown"},
            {"actionLastPage", "lastPage"},
            {"actionAddMarker", "addMarker"},
            {"actionRemoveMarker", "removeMarker"},
            {"actionNextMarker", "nextMarker"},
            {"actionAddPic2Report", "addToPicReport"},
            {"action_Excel", "exportPageToExcel"},
            {"actionAllDataExcel", "exportAllToExcel"},
            {"actionDrawAllData", "drawAllData"},
        };
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }
    void routing()
    {
        QFETCH(QString, action);
        QFETCH(QString, operation);
        // Looks the action up by object name; renaming it in the form makes the next check fail.
        auto *act = window->findChild<QAction *>(action);
        QVERIFY(act);
        // Without a page nothing is called.
        act->setEnabled(true);
        // trigger() does nothing on a disabled action, and an empty window disables several of
        // these. Enabling it by force makes the handler run with no page, which it must survive.
        act->trigger();
        QVERIFY(RecordingView::calls.isEmpty());

        // Both flags are on, so the export and draw-all actions have a view that permits them.
        addView(QStringLiteral("first"), false, true, true);
        addView(QStringLiteral("second"), false, true, true);
        // The view added last would be current. Choosing the other one shows that a command
        // follows the selection: only "first" may be logged, and only once.
        ui->tabWidget->setCurrentIndex(0);
        act->setEnabled(true);
        act->trigger();
        QCOMPARE(RecordingView::calls, QStringList({QStringLiteral("first:") + operation}));
    }

    // The export and draw-all actions take their state from the current view. "list" permits
    // export and "trend" permits drawing, so adding the second view has to turn one pair off and
    // the other action on.
    void exportActionsFollowView()
    {
        addView(QStringLiteral("list"), false, true, false);
        QVERIFY(ui->action_Excel->isEnabled());
        QVERIFY(ui->actionAllDataExcel->isEnabled());
        QVERIFY(!ui->actionDrawAllData->isEnabled());
        addView(QStringLiteral("trend"), false, false, true);
        QVERIFY(!ui->action_Excel->isEnabled());
        QVERIFY(ui->actionDrawAllData->isEnabled());
    }

    void mouseModes()
    {
        addView(QStringLiteral("v"));
        QVERIFY(ui->actionMouseArrow->isChecked());
        ui->actionZoom->trigger();
        QVERIFY(ui->actionZoom->isChecked());
        QVERIFY(!ui->actionMouseArrow->isChecked());
        QCOMPARE(RecordingView::calls, QStringList({"v:setZoomMode"}));
        RecordingView::calls.clear();
        // Triggering the checked mode again switches it off and falls back to the arrow, and the
        // view is told so.
        ui->actionZoom->trigger();
        QVERIFY(!ui->actionZoom->isChecked());
        QVERIFY(ui->actionMouseArrow->isChecked());
        QCOMPARE(RecordingView::calls, QStringList({"v:setMouseArrowMode"}));
        RecordingView::calls.clear();
        ui->actionHandPoint->trigger();
        // Going straight from one mode to another sends one call for each mode, with no arrow call
        // in between, as the exact log below shows.
        ui->actionLocalZoom->trigger();
        int checked = 0;
        // Each checked action adds one, so a sum of 1 means the modes exclude each other.
        for (QAction *a : ui->toolBar_2->actions())
            checked += a->isChecked();
        QCOMPARE(checked, 1);
        QVERIFY(ui->actionLocalZoom->isChecked());
        QCOMPARE(RecordingView::calls, QStringList({"v:setHandPointMode", "v:setLocalZoomMode"}));
        // A change of language re-sends the checked mode.
        RecordingView::calls.clear();
        window->setLanguage(QStringLiteral("english"));
        window->setLanguage(QStringLiteral("chinese"));
        // How many calls a change of language causes is left open; there must be some, and each of
        // them must be the local zoom mode.
        QVERIFY(!RecordingView::calls.isEmpty());
        QCOMPARE(RecordingView::calls.count(QStringLiteral("v:setLocalZoomMode")),
                 RecordingView::calls.size());
        // Opening files returns to the arrow mode, even when nothing opened.
        RecordingView::calls.clear();
        // Kind 19 opens no view, so the page "v" is still there to receive the arrow mode.
        window->openingFile(storedEntry(19));
        QVERIFY(ui->actionMouseArrow->isChecked());
        QVERIFY(!ui->actionLocalZoom->isChecked());
        QCOMPARE(RecordingView::calls, QStringList({"v:setMouseArrowMode"}));
        RecordingView::calls.clear();
        // The arrow is already set, so a reset has nothing to tell the view.
        window->resetMouseMode();
        QVERIFY(RecordingView::calls.isEmpty());
    }

    // A mode can be chosen before any page is open: the buttons change and no view is called.
    void mouseModesWithoutPage()
    {
        ui->actionNarrow->trigger();
        QVERIFY(ui->actionNarrow->isChecked());
        QVERIFY(!ui->actionMouseArrow->isChecked());
        QVERIFY(RecordingView::calls.isEmpty());
    }

    // Each row names a kind, the tab texts in order, and the number each view is created with. The
    // "nothing" rows, with a negative kind among them, must open no tab at all.
    void openingFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("QLT") << 15
                             << QStringList({"电能质量频率数据列表", "电能质量频率趋势图", "电能质量趋势图",
                                             "电能质量数据列表", "电能质量概览", "电能质量 | 闪变 | 数据列表",
                                             "电能质量 | 闪变 | 趋势图", "骤升骤降 | 数据列表",
                                             "骤升骤降 | 趋势图", "骤升骤降 | 数据列表2"})
                             << QList<int>({4, 4, 0, 0, 0, 1, 1, 5, 5, 5});
        QTest::newRow("FLK") << 13
                             << QStringList({"闪变 | 数据列表", "闪变 | 趋势图", "骤升骤降 | 数据列表",
                                             "骤升骤降 | 趋势图", "骤升骤降 | 数据列表2"})
                             << QList<int>({0, 0, 4, 4, 4});
        QTest::newRow("REC") << 6 << QStringList({"记录设置"}) << QList<int>({0});
        QTest::newRow("SET") << 2
                             << QStringList({"总设置 | 仪器设置", "总设置 | 测量设置", "总设置 | 越限设置",
                                             "总设置 | 记录设置"})
                             << QList<int>({1, 1, 1, 1});
        for (int kind : {0, 19, 20, 21, 23, 27, 28, 29, -3})
            QTest::newRow(qPrintable(QStringLiteral("nothing %1").arg(kind)))
                << kind << QStringList() << QList<int>();
    }
    void openingFile()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, tabs);
        QFETCH(QList<int>, values);
        // Leaves the arrow mode first, so finding it checked afterwards proves that opening has
        // reset it, in the "nothing" rows too.
        ui->actionZoom->trigger();
        window->openingFile(storedEntry(kind));
        QCOMPARE(tabTexts(), tabs);
        QList<int> got;
        for (int i = 0; i < tabCount(); ++i)
            got << viewAt(i)->value;
        QCOMPARE(got, values);
        QVERIFY(ui->actionMouseArrow->isChecked());
        if (!tabs.isEmpty()) {
            // The last view opened is current and the only one maximized. In the row "QLT" that is
            // position 9 of ten tabs.
            QCOMPARE(ui->tabWidget->currentIndex(), tabs.size() - 1);
            for (int i = 0; i < tabCount(); ++i)
                QCOMPARE(tabPage(i)->mdiSubWindow->isMaximized(), i == tabCount() - 1);
        }
    }

    // A class not built yet is left out; the last view present is maximized.
    void missingClassLeftOut()
    {
        FILE_INFO entry = storedEntry(7);
        // Forget one class by registering all but it.
        ViewRegistry::clear();
        // The lambda takes `cls` by value because it runs long after the loop variable is gone;
        // the text it points to is a literal and stays valid.
        for (const char *cls : {"VAHTableView", "VAHTrendsView"})
            ViewRegistry::add(QString::fromLatin1(cls),
                              [cls](QWidget *p, ViewForm f, const FILE_INFO &file, int v) {
                                  auto *view = new RecordingView(p, file, QString::fromLatin1(cls), f, v);
                                  return CreatedView{view, view};
                              });
        // Of the three views for this kind the third has no class now, so the second moves up to
        // be the last and is the one maximized.
        window->openVahViews(entry);
        QCOMPARE(tabTexts(), QStringList({"电参量 数据列表", "电参量 趋势图"}));
        QVERIFY(!tabPage(0)->mdiSubWindow->isMaximized());
        QVERIFY(tabPage(1)->mdiSubWindow->isMaximized());
    }

    // The four forms of a total setup share one object made by the first.
    void totalSetupShares()
    {
        // Counts how often the shared object is really made, as against how often it is asked for.
        int made = 0;
        // Holding the pointers keeps the objects alive, so a later one cannot get the address of
        // an earlier one and pass for it.
        QList<std::shared_ptr<QString>> seen;
        for (const char *cls :
             {"InstrumentSetupForm", "MeasurementSetupForm", "LimitsSetupForm", "RecordingSetupForm"})
            ViewRegistry::add(
                QString::fromLatin1(cls),
                [&, cls](QWidget *p, ViewForm f, const FILE_INFO &file, int v, ViewGroupContext &group) {
                    // The maker runs only when the group holds no such object yet; the later forms
                    // of the group get the one already there.
                    seen << group.shared<QString>([&] {
                        ++made;
                        return new QString(QString::fromLatin1(file.storePath));
                    });
                    auto *view = new RecordingView(p, file, QString::fromLatin1(cls), f, v);
                    return CreatedView{view, view};
                });
        // Two openings of four forms each give eight tabs and eight requests, but only two
        // objects: entries 0 to 3 share the first and 4 to 7 the second.
        window->openingFile(storedEntry(2));
        window->openingFile(storedEntry(2));
        QCOMPARE(tabCount(), 8);
        QCOMPARE(made, 2);
        QCOMPARE(seen.size(), 8);
        QVERIFY(seen[0] == seen[3]);
        QVERIFY(seen[3] != seen[4]);
        QCOMPARE(*seen[7], QStringLiteral("MYDB/DATA/00000007/00000001.VAH"));
    }

    // Opening an entry again adds a second set of views and does not return to the first. Each
    // opening gives two tabs, so positions 0 and 2 are the first view of either set.
    void sameFileTwice()
    {
        window->openingFile(storedEntry(12));
        window->openingFile(storedEntry(12));
        QCOMPARE(tabCount(), 4);
        QVERIFY(viewAt(0) != viewAt(2));
    }

    void taskMeasure()
    {
        // The first argument picks the measurement; the entry stays that of the task, so the view
        // still reports kind 1 below.
        window->openingTaskMeasureFile(9, storedEntry(1));
        QCOMPARE(tabTexts(), QStringList({"谐波 | 数据列表", "谐波 | 趋势图", "谐波 | 柱状图"}));
        QCOMPARE(viewAt(0)->form, ViewForm::TaskFlag);
        QCOMPARE(viewAt(0)->value, 1);
        QCOMPARE(viewAt(0)->fileInfo().kind, 1);
        window->openingTaskMeasureFile(25, storedEntry(1));
        QCOMPARE(ui->tabWidget->tabText(3), QStringLiteral("电流 | 数据列表"));
        QCOMPARE(viewAt(3)->value, 12);
        // Neither 24 nor 6 has a task view, so the count stays at the four tabs opened before.
        window->openingTaskMeasureFile(24, storedEntry(1));
        window->openingTaskMeasureFile(6, storedEntry(1));
        QCOMPARE(tabCount(), 4);
    }

    // The task form asks for its measurements while it is built; they open
    // first, then the task form with its inputs disabled.
    void storedTask()
    {
        // Stands in for the real form and calls back into the window before it returns. The window
        // must therefore cope with an opening inside an opening.
        ViewRegistry::add(QStringLiteral("TaskForm"), [](QWidget *p, ViewForm, const FILE_INFO &file, int) {
            auto *form = new RecordingView(p, file, QStringLiteral("TaskForm"));
            new QLineEdit(form);
            new QPushButton(form);
            auto *w = qobject_cast<MainWindow *>(p);
            w->openingTaskMeasureFile(7, file);
            w->openingTaskMeasureFile(12, file);
            return CreatedView{form, form};
        });
        window->openingFile(storedEntry(1));
        // The inner requests give three and two tabs. The form gets its own tab only once its
        // creator has returned, so it comes last, at position 5.
        QCOMPARE(tabTexts(), QStringList({"电参量 数据列表", "电参量 趋势图", "电参量 数据列表2",
                                          "不平衡 | 数据列表", "不平衡 | 趋势图", "任务"}));
        RecordingView *form = viewAt(5);
        // Disabling covers the input fields only; buttons on the form stay usable.
        QVERIFY(!form->findChild<QLineEdit *>()->isEnabled());
        QVERIFY(form->findChild<QPushButton *>()->isEnabled());
        QVERIFY(tabPage(5)->mdiSubWindow->isMaximized());
        QCOMPARE(ui->tabWidget->currentIndex(), 5);
    }

    // Asks for sibling views as an open page would. The second argument chooses the group of
    // views; the last view opened by a request is the maximized one.
    void siblingViews()
    {
        window->viewFileSlot(storedEntry(9), 1, false);
        QCOMPARE(tabTexts(), QStringList({"谐波 | 柱状图", "谐波 | 趋势图"}));
        QVERIFY(!tabPage(0)->mdiSubWindow->isMaximized());
        QVERIFY(tabPage(1)->mdiSubWindow->isMaximized());
        // With the last argument true the view is created in the Part form.
        window->viewFileSlot(storedEntry(8), 0, true);
        QCOMPARE(viewAt(2)->name, QStringLiteral("DipSwellsTable"));
        QCOMPARE(viewAt(2)->form, ViewForm::Part);
        QCOMPARE(viewAt(2)->value, 1);
        window->viewFileSlot(storedEntry(12), 2, false);
        QCOMPARE(viewAt(4)->name, QStringLiteral("UnbalanceTable"));
        // None of these codes has views for kind 7, and neither has code 0 for a task, so the
        // count stays at five.
        for (int code : {3, -1, 2})
            window->viewFileSlot(storedEntry(7), code, false);
        window->viewFileSlot(storedEntry(1), 0, true);
        QCOMPARE(tabCount(), 5);
    }

    // Closing faults: a stale or out-of-range position, a view that dies
    // before it has a tab, and positions after the user moved tabs.
    void stalePositionsIgnored()
    {
        addView(QStringLiteral("a"));
        addView(QStringLiteral("b"));
        addView(QStringLiteral("c"));
        // With three tabs the valid positions are 0 to 2; a request outside them must change
        // nothing.
        window->closeingSubwindow(7);
        window->closeingSubwindow(-1);
        QCOMPARE(tabCount(), 3);
        // This view claims position 0 without ever having had a tab. Its end must not take the tab
        // of "a" with it.
        auto *orphan = new RecordingView(window, storedEntry(7), QStringLiteral("orphan"));
        orphan->setTabIndex(0);
        delete orphan;
        QCOMPARE(tabTexts(), QStringList({"a", "b", "c"}));

        // A user's drag changes the order of the tabs, so the views must be numbered anew.
        // Otherwise the close of position 0 below would hit "a" and not "b".
        ui->tabWidget->tabBar()->moveTab(0, 2);
        QCOMPARE(tabTexts(), QStringList({"b", "c", "a"}));
        QCOMPARE(storedPositions(), QList<int>({0, 1, 2}));
        emit ui->tabWidget->tabCloseRequested(0);
        flushDeletes();
        QCOMPARE(tabTexts(), QStringList({"c", "a"}));
        QCOMPARE(storedPositions(), QList<int>({0, 1}));
        // A view whose stored position is wrong still removes only its own tab.
        viewAt(1)->setTabIndex(0);
        // The view is found through its page, so the wrong number does not matter here. It is
        // deleted directly, and its tab must be gone as soon as the destructor returns, without
        // flushDeletes().
        delete viewAt(1);
        QCOMPARE(tabTexts(), QStringList({"c"}));
    }

    void statusMessage()
    {
        window->showStatusMessage(QStringLiteral("正在打开电参量数据列表,请稍后......"), 500);
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("正在打开电参量数据列表,请稍后......"));
        RecordingView *view = addView(QStringLiteral("v"));
        // The free function is given only the view, yet the message must arrive in the status bar
        // of the window the view belongs to.
        QVERIFY(showStatusMessage(view, QStringLiteral("x"), 500));
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("x"));
    }

    void progressBoxCarriesTheProgramsTitle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("chinese") << "chinese" << QStringLiteral("Ostrevia 电能质量分析仪");
        QTest::newRow("english") << "english" << QString("Power Quality Analyzer");
    }
    // The progress box of a view's long work is titled as the program is,
    // in the program's language.
    void progressBoxCarriesTheProgramsTitle()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        window->setLanguage(language);
        RecordingView *view = addView(QStringLiteral("busy"), true);
        QString shown;
        ProgressProbe probe(view);
        // Copies the title while the box exists, because the comparison comes after
        // runWithProgress() has returned.
        probe.onTurn([&](QProgressDialog *d) { shown = d->windowTitle(); });
        // The work lasts until the probe has seen the box and gives -1 if it never appears. A
        // result of 1 thus proves that a title was there to read.
        const qint64 result = runWithProgress(
            view, QStringLiteral("busy"), 0,
            [&](TaskProgress &) -> qint64 { return waitFor(probe.shown) ? 1 : -1; }, 0);
        QCOMPARE(result, qint64(1));
        QCOMPARE(shown, title);
    }

    // Four ways to close, each with both answers, give eight rows.
    void closeWithWorkRunning_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("cancel");
        for (const char *how : {"tab", "close window", "close all", "main window"}) {
            QTest::newRow(qPrintable(QString("%1, cancel").arg(how))) << QString(how) << true;
            QTest::newRow(qPrintable(QString("%1, keep working").arg(how))) << QString(how) << false;
        }
    }
    // A close request while a view's work runs asks whether to cancel it;
    // cancelled, the view stays until the work and the code that started it
    // have ended, then the close goes on. Kept, the work goes on and
    // nothing closes.
    void closeWithWorkRunning()
    {
        QFETCH(QString, how);
        QFETCH(bool, cancel);
        PromptRecorder prompts;
        // Only the "keep working" rows queue an answer, No. The others rely on the recorder's own
        // reply, which has to be the one that cancels.
        if (!cancel) {
            UiPromptAnswer no;
            no.button = QMessageBox::No;
            prompts.answers << no;
        }
        RecordingView *view = addView(QStringLiteral("busy"), true);
        // A QPointer turns null when its object is destroyed, so the checks below can ask whether
        // the view still lives without touching freed memory.
        const QPointer<RecordingView> alive(view);
        const QPointer<QMdiSubWindow> subWindow = tabPage(0)->mdiSubWindow;
        // Atomic so that the work can read it from a thread other than the one that sets it.
        std::atomic<bool> requested{false};
        // Set up beforehand because runWithProgress() does not return until the work is done; the
        // timer fires while the work is under way.
        QTimer::singleShot(20, window, [&] {
            if (how == "tab")
                emit ui->tabWidget->tabCloseRequested(0);
            else if (how == "close window")
                ui->actionCloseWindow->trigger();
            else if (how == "close all")
                ui->actionCloseAllWindow->trigger();
            else
                window->close();
            // Set after the close request has returned, so the work cannot end before the question
            // has been put and answered.
            requested = true;
        });
        const qint64 result = runWithProgress(
            view, QStringLiteral("busy"), 0,
            [&](TaskProgress &progress) -> qint64 {
                waitFor(requested);
                // Gives a cancellation at least 200 ms (100 waits of 2 ms) to arrive. When the
                // answer was No the loop runs out and the work ends normally with 1.
                for (int i = 0; i < 100 && !progress.isCanceled(); ++i)
                    QThread::msleep(2);
                return progress.isCanceled() ? -1 : 1;
            },
            0);
        QCOMPARE(result, cancel ? -1 : 1);
        QCOMPARE(prompts.messages(), QStringList{"提示: 后台任务仍在进行,是否取消并关闭?"});
        // The caller of the work is still running: nothing it uses is gone.
        QVERIFY(alive && subWindow && subWindow->isVisible());
        QVERIFY(window->isVisible());
        // Lets the event loop take up the postponed close, which can only go on after
        // runWithProgress() has returned.
        QTest::qWait(100);
        flushDeletes();
        if (!cancel)
            QVERIFY(alive && subWindow && subWindow->isVisible());
        else if (how == "main window")
            QVERIFY(alive && subWindow); // hidden with the window, destroyed with it
        else
            QVERIFY(!alive && !subWindow);
        // Only a cancelled close of the main window hides it. For "tab, cancel" the expression is
        // !(true && false), so the window must still be visible.
        QCOMPARE(window->isVisible(), !(cancel && how == "main window"));
        // The postponed close must not put the question a second time.
        QCOMPARE(prompts.messages().size(), 1);
    }

    // Quitting with views open: every view announces its end while the window
    // is being destroyed; none of that may reach a destroyed widget.
    void quitWithViewsOpen()
    {
        window->openingFile(storedEntry(15));
        addView(QStringLiteral("normal"));
        // Owned by the window as its child but never given a tab, so it is destroyed along a
        // different path from the others.
        new RecordingView(window, storedEntry(7), QStringLiteral("never added"));
        // The subfolder must survive the window's end while the report piece beside it is removed.
        QVERIFY(QDir().mkpath(QStringLiteral("report_temp/keep")));
        QFile piece(QStringLiteral("report_temp/reportElement0.dat"));
        QVERIFY(piece.open(QIODevice::WriteOnly));
        // Closed before the window goes, since some platforms refuse to delete a file that is
        // still open.
        piece.close();
        const int before = RecordingView::destroyed;
        delete window;
        // Keeps cleanup() from deleting the window again.
        window = nullptr;
        // Ten views from kind 15, one added by hand and one without a tab make twelve, each
        // destroyed exactly once.
        QCOMPARE(RecordingView::destroyed, before + 12);
        QVERIFY(!QFile::exists(QStringLiteral("report_temp/reportElement0.dat")));
        QVERIFY(QDir(QStringLiteral("report_temp/keep")).exists());
    }
};

// Supplies main() with an application object and runs the private slots. The moc file has to be
// included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
