// The main window form: its 53 actions (texts in both languages, icons,
// shortcuts, states, places), the menus and tool bars, and the layout of the
// tab bar above the MDI area.
#include "app/mainwindow.h"
#include "framework/settings.h"
#include "tests/app/recordingview.h"
#include "ui_mainwindow.h"

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// name | text | English | icon file | shortcut | states | places
// states: "tip:<tool tip>", "checkable", "checked", "disabled", "hidden",
// "icon:<icon text>"; places: the menus and tool bars holding the action.
const char *const kActions = R"(
action|打开文件|Open File|open.png||tip:打开工作目录|menu mainToolBar
action_3|下载|Download|paste.png|||menu mainToolBar
action_2|上载|Upload|copy.png|||menu mainToolBar
action_4|文件管理(全部)|File Management(All)|fileRecovery.png|||menu mainToolBar
action_5|文件管理(分类)|File Management(Classification)|fileCompress.png|||menu mainToolBar
action_6|分析数据|Data Analysis||||
action_7|电能质量报告|Power Quality Report||||
actionS|仪器设置|Instrument Setup||||menu_4
actionSs|测量设置|Measurement Setup||||menu_4
action_8|越限设置|Limits Setup||||menu_4
action_9|记录设置|Recording Setup||||menu_4
action_10|总设置|Setups||||menu_4
action_11|任务|Task||||menu_4
action_12|电能质量报告|Power Quality Report||||
actionEvent|查看事件|View Events||||menu_2 toolBar
actionSetups|查看设置|View Setups||||menu_2 toolBar
actionTimeSpan|时间范围|Time Span|||hidden|menu_2 toolBar
actionDisplayOption|显示选择|Display Option||||menu_2 toolBar
actionTrends|趋势图|Trends||||menu_2 toolBar
actionPhaseVoltage|相量图|Phase Graph||||menu_2 toolBar
actionTableView|列表查看|List View||||menu_2 toolBar
actionNewWindow|新窗口|New Window|||hidden|menu_2 toolBar
actionSave|保存|Save|save.png||disabled|menu mainToolBar
actionS_2|上一页|Page Up|PageUp.png|||menu_3 toolBar_2
actionH|下一页|Page Down|PageDown.png|||menu_3 toolBar_2
actionLastPage|最后一页|Last Page|LastPage.png|||menu_3 toolBar_2
actionFirstPage|第一页|First Page|FirstPage.png|||menu_3 toolBar_2
actionMouseArrow|鼠标选择|Mouse|MouseArrow.png||checkable checked|menu_3 toolBar_2
actionHandPoint|拖拽|Drag && Drop|HandPoint.png||checkable|menu_3 toolBar_2
actionZoom|放大|Zoom In|Zoom.png||checkable|menu_3 toolBar_2
actionNarrow|缩小|Zoom Out|Narrow.png||checkable|menu_3 toolBar_2
actionLocalZoom|局部放大|Local Zoom In|LocalZoom.png||checkable|menu_3 toolBar_2
actionRegionalNarrow|还原|Restore|RegionalNarrow.png||checkable|menu_3 toolBar_2
actionAddMarker|添加标记|Add Mark|AddMarker.png|||menu_3 toolBar_2
actionRemoveMarker|移除标记|Remove Mark|RemoveMarker.png|||menu_3 toolBar_2
actionNextMarker|转到下一个标记|Next Mark|NextMarker.png|||menu_3 toolBar_2
actionTile|平铺|Tile||Shift+T|disabled|menu_W
actionCascade|层叠|Cascade||Shift+C|disabled|menu_W
actionNextWindow|下一个|Next||Ctrl+Tab|disabled|menu_W
actionPreviousWindow|上一个|Previous||Ctrl+Shift+Backtab|disabled|menu_W
actionCloseWindow|关闭|Close||F4|disabled|menu_W
actionCloseAllWindow|关闭 所有|Close All||Shift+F4|disabled|menu_W
actionAbout|关于|About||||menu_H
actionAddPic2Report|添加为图文报告元素|Added as a graphic report element||||menu_3
actionCreatPicReportTool|创建图文报告|Create a graphic report||||menu_3
actionTextFile|文本文件|Text File||||menu_4
actionLanguageChinese|中文|Chinese|||checkable checked|menuLanguageSet
actionLanguageEnglish|English|English|||checkable|menuLanguageSet
action_Excel|当前页数据另存为Excel|Save the current page data as Excel|||disabled|menu_3
actionAnalog|导入并分析模拟数据|Import and analyze simulation data|||checkable checked|
actionDigital|导入并分析数字数据|Import and analyze digital data|||checkable|
actionAllDataExcel|当前文件全部页数据另存为Excel|Save all page data as Excel|||disabled|menu_3
actionDrawAllData|绘制所有时间段的数据到趋势图 |Draw the data for all time periods to the trend graph|||disabled icon:趋势图中绘制所有时间段的数据|menu_3
)";

// Contents of each menu and tool bar: actions, "|" for a separator, a
// submenu by its object name.
const char *const kContainers = R"(
menu|action_2 action_3 action action_4 action_5 menu_4 actionSave | menuLanguageSet |
menu_4|actionS actionSs action_8 action_9 action_10 action_11 | actionTextFile
menuLanguageSet|actionLanguageChinese actionLanguageEnglish
menu_3|actionMouseArrow actionHandPoint | actionZoom actionNarrow actionLocalZoom actionRegionalNarrow | actionFirstPage actionS_2 actionH actionLastPage | actionAddMarker actionRemoveMarker actionNextMarker | actionAddPic2Report actionCreatPicReportTool action_Excel actionAllDataExcel actionDrawAllData
menu_2|actionEvent actionSetups actionTimeSpan actionDisplayOption actionTrends actionPhaseVoltage actionTableView actionNewWindow
menu_W|actionTile actionCascade | actionNextWindow actionPreviousWindow | actionCloseWindow actionCloseAllWindow
menu_H|actionAbout
mainToolBar|action_2 action_3 action action_4 action_5 actionSave
toolBar|actionEvent actionSetups actionTimeSpan actionDisplayOption actionTrends actionPhaseVoltage actionTableView actionNewWindow
toolBar_2|actionMouseArrow actionHandPoint actionZoom actionNarrow actionLocalZoom actionRegionalNarrow actionFirstPage actionS_2 actionH actionLastPage actionAddMarker actionRemoveMarker actionNextMarker
)";

// The raw strings start and end with a line break, so the split yields empty parts that must be
// skipped. Decoding as UTF-8 keeps the Chinese texts intact.
QStringList rows(const char *table)
{
    return QString::fromUtf8(table).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The widgets searched for each action by actions(). Each name must exist in the window, because
// the lookup result is used directly. A menu or tool bar left out of this list would not count as
// a place, even if it held the action.
const char *const kContainerNames[] = {"menu",   "menu_4", "menuLanguageSet", "menu_3",  "menu_2",
                                       "menu_W", "menu_H", "mainToolBar",     "toolBar", "toolBar_2"};

// QIcon has no equality operator, so icons are compared by their pixels, both rendered at the same
// 32x32 request.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage();
}

} // namespace

// Holds a real MainWindow against the two tables above and against literal values for titles and
// layout. Qt Test calls init() and cleanup() around every test function and every data row, so
// each row gets a window of its own. The working folder is a member and therefore exists before
// the first window is built; all rows share it.
class TestMainForm : public QObject
{
    Q_OBJECT
    TemporaryWorkingDir work;
    MainWindow *window = nullptr;
    // Fetched again from each new window; the widgets it points to die with that window, so it is
    // usable only between init() and cleanup().
    Ui_MainWindow *ui = nullptr;

private slots:
    // A failure here makes Qt Test skip all the test functions, so no window is built outside the
    // temporary folder.
    void initTestCase() { QVERIFY(work.isValid()); }
    void init()
    {
        // Set before the constructor runs, so every window starts in Chinese whatever language an
        // earlier test stopped in.
        uiLanguage = QStringLiteral("chinese");
        window = new MainWindow;
        ui = window->form();
    }
    void cleanup()
    {
        // Runs even when a failed check has made the test function return early, so the window is
        // not leaked.
        delete window;
        window = nullptr;
    }

    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QStringList>("places");
        for (const QString &row : rows(kActions)) {
            const QStringList f = row.split(QLatin1Char('|'));
            // Empty fields are kept by this split, so a full row always has six bars. The row of
            // action_6 ends in four bars and still gives seven fields, the last four empty. A row
            // with a missing or extra bar stops here instead of shifting its columns.
            QCOMPARE(f.size(), 7);
            // The action's name doubles as the row tag, so a failure names its action. Empty
            // places become an empty list, which demands that no listed menu or tool bar holds the
            // action.
            QTest::newRow(qPrintable(f[0])) << f[0] << f[1] << f[2] << f[3] << f[4] << f[5]
                                            << f[6].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
    }
    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, english);
        QFETCH(QString, icon);
        QFETCH(QString, shortcut);
        QFETCH(QString, states);
        QFETCH(QStringList, places);
        // Only actions owned directly by the window count; one created as a child of a menu or
        // tool bar would not be found.
        QAction *action = window->findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        // An empty field makes an empty key sequence, so such a row demands that the action has no
        // shortcut.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        if (icon.isEmpty()) {
            QVERIFY(action->icon().isNull());
        } else {
            // The file's icon is checked first: two icons without a picture would both render to
            // null images and compare equal.
            const QIcon file(QStringLiteral(":/mainwindow/images/") + icon);
            QVERIFY(!file.isNull());
            QCOMPARE(iconImage(action->icon()), iconImage(file));
        }
        // Without texts of its own, QAction derives the tool tip and icon text from its text,
        // trimmed. The text of actionDrawAllData ends in a space: text() must keep it, while the
        // derived forms lose it. Hence the trimming in the expected values but not in the text
        // comparison.
        QString toolTip = text;
        QString iconText = text.trimmed();
        // States are separated by spaces, so a "tip:" or "icon:" value must not contain one; its
        // remainder would be read as a separate state.
        for (const QString &state : states.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (state.startsWith(QLatin1String("tip:")))
                toolTip = state.mid(4);
            if (state.startsWith(QLatin1String("icon:")))
                iconText = state.mid(5);
        }
        QCOMPARE(action->toolTip(), toolTip.trimmed());
        QCOMPARE(action->iconText(), iconText);
        // These are substring searches over the whole field. "checkable" does not contain
        // "checked", so actionHandPoint is expected to be checkable but unchecked, while
        // actionMouseArrow lists both words.
        QCOMPARE(action->isCheckable(), states.contains(QLatin1String("checkable")));
        QCOMPARE(action->isChecked(), states.contains(QLatin1String("checked")));
        QCOMPARE(action->isVisible(), !states.contains(QLatin1String("hidden")));
        // A hidden action also reads as disabled.
        if (action->isVisible())
            QCOMPARE(action->isEnabled(), !states.contains(QLatin1String("disabled")));

        QStringList in;
        for (const char *container : kContainerNames)
            if (window->findChild<QWidget *>(QLatin1String(container))->actions().contains(action))
                in << QLatin1String(container);
        // Both sides are sorted, so the order of places in a row is free: "menu mainToolBar"
        // becomes mainToolBar, menu on either side. The position inside each container is checked
        // by containers().
        places.sort();
        in.sort();
        QCOMPARE(in, places);

        // The English catalogue gives the texts; shortcuts stay as they are.
        window->setLanguage(QStringLiteral("english"));
        // Read while English is active but compared only after switching back: a failed QCOMPARE
        // returns at once and would skip the return to Chinese.
        const QString englishText = action->text();
        const QKeySequence englishShortcut = action->shortcut();
        const QString englishTip = action->toolTip();
        window->setLanguage(QStringLiteral("chinese"));
        QCOMPARE(englishText, english);
        // A menu item reads "&" as a shortcut mark: a text names none (a "&" shows as "&&").
        QVERIFY2(QKeySequence::mnemonic(englishText).isEmpty(), qPrintable(englishText));
        // Tool tips do not treat "&" as a mark, so a doubled one would show as two characters. The
        // menu text "Drag && Drop" must therefore lose one in its tip.
        QVERIFY2(!englishTip.contains(QLatin1String("&&")), qPrintable(englishTip));
        QCOMPARE(englishShortcut, QKeySequence(shortcut));
        QCOMPARE(action->text(), text);
    }

    // The form declares the actions in the order of its table.
    void actionOrder()
    {
        QStringList expected;
        for (const QString &row : rows(kActions))
            expected << row.section(QLatin1Char('|'), 0, 0);
        // Guards the table itself: a row lost or added by mistake fails here, before the order is
        // compared.
        QCOMPARE(expected.size(), 53);
        QStringList made;
        // Children come back in the order they were created. Those not named in the table are
        // passed over, so this checks the relative order of the listed actions.
        for (QAction *a : window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
            if (expected.contains(a->objectName()))
                made << a->objectName();
        QCOMPARE(made, expected);
    }

    // Only the first bar divides name from contents; section(1) returns everything after it, later
    // bars included. The menu_4 row thus yields its six actions, then "|" for the separator, then
    // actionTextFile. The row of "menu" ends in a bar, so a separator is expected last.
    void containers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contents");
        for (const QString &row : rows(kContainers))
            QTest::newRow(qPrintable(row.section(QLatin1Char('|'), 0, 0)))
                << row.section(QLatin1Char('|'), 0, 0) << row.section(QLatin1Char('|'), 1);
    }
    void containers()
    {
        QFETCH(QString, name);
        QFETCH(QString, contents);
        // Searches all descendants, since submenus such as menu_4 are not direct children of the
        // window.
        QWidget *container = window->findChild<QWidget *>(name);
        QVERIFY(container);
        QStringList got;
        // A submenu appears in its parent as an action, so it is recorded under the name of the
        // menu it opens.
        for (QAction *a : container->actions()) {
            if (a->isSeparator())
                got << QStringLiteral("|");
            else if (a->menu())
                got << a->menu()->objectName();
            else
                got << a->objectName();
        }
        // Compared as one string, so order and separators count, and the table must use exactly
        // one space between items.
        QCOMPARE(got.join(QLatin1Char(' ')), contents);
    }

    void menuBarAndTitles()
    {
        // Called again after each language switch, so it reads the current texts. The menu bar
        // entries come first, in bar order and tied to their object names, which also catches
        // swapped menus.
        auto titles = [this] {
            QStringList t;
            for (QAction *a : ui->menuBar->actions())
                t << a->menu()->objectName() + QLatin1Char('=') + a->text();
            t << ui->menu_4->title() << ui->menuLanguageSet->title() << ui->toolBar->windowTitle()
              << ui->toolBar_2->windowTitle() << ui->mainToolBar->windowTitle() << window->windowTitle();
            return t;
        };
        QCOMPARE(titles(), QStringList({"menu=文件(F)", "menu_3=工具(T)", "menu_2=选项(O)", "menu_W=窗口(W)",
                                        "menu_H=帮助(H)", "新建", "语言选择", "toolBar", "toolBar_2", "",
                                        "Ostrevia 电能质量分析仪"}));
        window->setLanguage(QStringLiteral("english"));
        QCOMPARE(titles(), QStringList({"menu=File(F)", "menu_3=tools(T)", "menu_2=Options(O)",
                                        "menu_W=Window(W)", "menu_H=Help(H)", "New", "Language Selection",
                                        "toolBar", "toolBar_2", "", "Power Quality Analyzer"}));
        // Back in Chinese the form's title replaces the start title.
        window->setLanguage(QStringLiteral("chinese"));
        QCOMPARE(window->windowTitle(), QStringLiteral("电能质量分析仪"));
        for (QToolBar *bar : {ui->mainToolBar, ui->toolBar, ui->toolBar_2})
            QCOMPARE(window->toolBarArea(bar), Qt::TopToolBarArea);
        QCOMPARE(ui->menuBar->geometry(), QRect(0, 0, 1125, 19));
        QCOMPARE(window->menuBar(), ui->menuBar);
        for (QMenu *menu : {ui->menu, ui->menu_3, ui->menu_2, ui->menu_W, ui->menu_H})
            QCOMPARE(menu->parent(), ui->menuBar);
        // The two submenus belong to the menu that opens them, unlike the five above, which belong
        // to the menu bar.
        QCOMPARE(ui->menu_4->parent(), ui->menu);
        QCOMPARE(ui->menuLanguageSet->parent(), ui->menu);
        // Titles carry their access letter as plain text, without a mnemonic.
        for (QMenu *menu : window->findChildren<QMenu *>())
            QVERIFY2(!menu->title().contains(QLatin1Char('&')), qPrintable(menu->objectName()));
    }

    void centralArea()
    {
        QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
        QCOMPARE(window->size(), QSize(1125, 799));
        QCOMPARE(window->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
        QCOMPARE(window->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->centralWidget(), ui->centralWidget);
        QCOMPARE(ui->verticalLayout->spacing(), 6);
        QCOMPARE(ui->verticalLayout->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(ui->verticalLayout->sizeConstraint(), QLayout::SetMaximumSize);
        // The layout's item order puts the tab bar above the MDI area.
        QCOMPARE(ui->verticalLayout->itemAt(0)->widget(), ui->tabWidget);
        QCOMPARE(ui->verticalLayout->itemAt(1)->widget(), ui->mdiArea);
        // The minimum and maximum height are both 22, which fixes the height of the tab bar, while
        // its width may grow from 300 without a limit.
        QCOMPARE(ui->tabWidget->minimumSize(), QSize(300, 22));
        QCOMPARE(ui->tabWidget->maximumHeight(), 22);
        QCOMPARE(ui->tabWidget->maximumWidth(), QWIDGETSIZE_MAX);
        QVERIFY(!ui->tabWidget->documentMode());
        QVERIFY(ui->tabWidget->tabsClosable());
        QVERIFY(ui->tabWidget->isMovable());
        // -1 means that no tab is current: the form starts without pages.
        QCOMPARE(ui->tabWidget->currentIndex(), -1);
        QCOMPARE(ui->mdiArea->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(ui->mdiArea->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(window->statusBar(), ui->statusBar);
        QCOMPARE(ui->statusBar->maximumHeight(), 18);
    }
};

// Creates the QApplication that widgets need before constructing the test object, and so before
// the working folder changes.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
