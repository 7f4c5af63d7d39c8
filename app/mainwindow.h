#pragma once
// The program's only top-level window: menus, tool bars, a tab bar above the
// MDI area with one tab per page, and the status bar. It routes the actions
// to the page of the current tab through its SubWindow interface and opens
// the views of stored files from the dispatch lists (viewdispatch.h).

#include "app/viewdispatch.h"
#include "store/fileinfo.h"

#include <QMainWindow>
#include <QPointer>
#include <QVector>

class QLabel;
class QMdiSubWindow;
class QTranslator;
class SubWindow;
class SubWindowTabWidget;
class Ui_MainWindow;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void addSubWindowNormal(SubWindow *view, const QString &text, QWidget *widget);
    void addSubWindowMaximized(SubWindow *view, const QString &text, QWidget *widget);
    QWidget *activeSubWindowWidget() const;
    // The view of the current tab, null without a tab.
    SubWindow *currentView() const;
    Ui_MainWindow *form() const { return ui; }

    void applyLanguage();
    void setLanguage(const QString &language);
    void checkMouseModeAction(QAction *chosen);
    void resetMouseMode();
    void openVahViews(FILE_INFO file);
    void openSetFile(FILE_INFO file);

public slots:
    void showStatusMessage(const QString &text, int milliseconds);
    void openingFile(FILE_INFO file);
    void openingTaskMeasureFile(int kind, FILE_INFO file);
    void viewFileSlot(FILE_INFO file, int view, bool fromTask);
    void closeingSubwindow(int position);
    // A category button of the file-management page (mainwindow_commands.cpp).
    void runningWidget(int category);
    // The four setup pages of the .SET sibling of a stored file, read-only,
    // read from the store under `store` (empty: the current store).
    void openActiveFileSetups(FILE_INFO file, const QString &store = QString());
    // The events recorded with a stored file: its own event parts, or the
    // task's for a measurement of a task.
    void openActiveFileEvents(FILE_INFO file, bool fromTask);
    // The screenshot manager, reached from the About box only.
    void openExportAllPicForm();

private slots:
    // The note of the file the current tab shows, from what its views miss now.
    void showFileNote();
    // Commands that open dialogs and pages (mainwindow_commands.cpp).
    void on_action_triggered();
    void on_action_2_triggered();
    void on_action_3_triggered();
    void on_action_4_triggered();
    void on_action_5_triggered();
    void on_actionAbout_triggered();
    void on_action_6_triggered();
    void on_action_7_triggered();
    void on_actionS_triggered();
    void on_actionSs_triggered();
    void on_action_8_triggered();
    void on_action_9_triggered();
    void on_action_10_triggered();
    void on_action_11_triggered();
    void on_actionSetups_triggered();
    void on_actionEvent_triggered();
    void on_actionCreatPicReportTool_triggered();
    void on_actionTextFile_triggered();

    void on_actionLanguageChinese_triggered();
    void on_actionLanguageEnglish_triggered();

    void on_tabWidget_tabCloseRequested(int position);
    void on_tabWidget_currentChanged(int position);
    void on_mdiArea_subWindowActivated(QMdiSubWindow *subWindow);
    void on_actionTile_triggered();
    void on_actionCascade_triggered();
    void on_actionNextWindow_triggered();
    void on_actionPreviousWindow_triggered();
    void on_actionCloseWindow_triggered();
    void on_actionCloseAllWindow_triggered();
    void updateMenus();

    void on_actionSave_triggered();
    void on_actionTimeSpan_triggered();
    void on_actionDisplayOption_triggered();
    void on_actionTrends_triggered();
    void on_actionPhaseVoltage_triggered();
    void on_actionTableView_triggered();
    void on_actionFirstPage_triggered();
    void on_actionS_2_triggered();
    void on_actionH_triggered();
    void on_actionLastPage_triggered();
    void on_actionAddMarker_triggered();
    void on_actionRemoveMarker_triggered();
    void on_actionNextMarker_triggered();
    void on_actionAddPic2Report_triggered();
    void on_action_Excel_triggered();
    void on_actionAllDataExcel_triggered();
    void on_actionDrawAllData_triggered();

    void on_actionMouseArrow_changed();
    void on_actionHandPoint_changed();
    void on_actionZoom_changed();
    void on_actionNarrow_changed();
    void on_actionLocalZoom_changed();
    void on_actionRegionalNarrow_changed();
    void on_actionMouseArrow_triggered();
    void on_actionHandPoint_triggered();
    void on_actionZoom_triggered();
    void on_actionNarrow_triggered();
    void on_actionLocalZoom_triggered();
    void on_actionRegionalNarrow_triggered();

protected:
    // Quitting: work still running is asked about (cancelled, then the close
    // comes back), then every page asks about its unsaved edits; a page that
    // stays open keeps the program open.
    void closeEvent(QCloseEvent *event) override;
    // A sub-window with work running closes only once that work has ended.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SubWindowTabWidget *page(int position) const;
    int positionOfView(const QObject *viewObject) const;
    void addTab(SubWindow *view, const QString &text, QWidget *widget, QMdiSubWindow *subWindow);
    void removeTab(int position);
    void renumberTabs();
    template <class Operation> void forward(Operation operation);
    void forwardMode(QAction *action, void (SubWindow::*mode)());
    // Builds the available views of a group in order; the last one is maximized.
    void openGroup(const std::vector<ViewRow> &group, const FILE_INFO &file, bool fromTask = false);
    void disableInputs(QWidget *form);

    QTranslator *englishTranslator = nullptr;
    Ui_MainWindow *ui = nullptr;
    bool closing = false; // set once destruction has begun: page signals are ignored
    // What the file the current tab shows misses (empty for a whole file), in
    // the status bar: a status message or tip covers it only while it shows.
    QLabel *fileNote = nullptr;
};
