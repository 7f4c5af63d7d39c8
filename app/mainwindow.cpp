/*
 * Keeps three things in step: the sub-windows of the MDI area, one tab for each view added through
 * addTab, and the tab index stored in each view. Opening a file picks a group of rows, creates
 * their views and passes them to addTab, which ties sub-window, page and view together. Menu
 * actions travel through forward to the view of the current tab. Tabs leave through removeTab,
 * reached from a view's own signal or from the end of its sub-window. The closing flag and the
 * disconnects in the destructor keep late signals from touching a half-destroyed window.
 */
#include "app/mainwindow.h"

#include "app/shellresources.h"
#include "app/subwindowtabwidget.h"
#include "files/currentstore.h"
#include "framework/backgroundtask.h"
#include "framework/measuredateandsetting.h"
#include "framework/settings.h"
#include "framework/subwindow.h"
#include "framework/uiprompt.h"
#include "store/filekind.h"
#include "store/fileutil.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabBar>
#include <QTranslator>
#include <cstring>
#include <functional>

namespace {

const char *const kReportFolder = "report_temp";
const char *const kSubWindowIcon = ":/mainwindow/images/AdvanceTools_DefaultSoftSetting.png";
// Nine tabs are still tiled; with a tenth the user gets a message instead.
constexpr int kMaxTiledTabs = 9;

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui_MainWindow)
{
    initShellResources();
    ui->setupUi(this);
    fileNote = new QLabel(this);
    fileNote->setObjectName(QStringLiteral("fileNote"));
    statusBar()->addWidget(fileNote, 1);

    QString stored;
    QString storeNote;
    if (readStringFile(QString::fromLatin1(kParentPathFile), &stored)) {
        storeParentPath = stored;
        // The store is made ready before anything reads it.
        if (holdsStore(stored))
            storeNote = storeOpeningNote(openStore(stored));
    }
    // Created for both languages, but loaded and installed only by applyLanguage, so a later
    // switch of language finds it ready.
    englishTranslator = new QTranslator(this);
    // setChecked emits toggled() and changed() but not triggered(), so setting the two marks here
    // does not run the language slots and write the language file again.
    if (uiLanguage != QLatin1String("chinese")) {
        ui->actionLanguageChinese->setChecked(false);
        ui->actionLanguageEnglish->setChecked(true);
        applyLanguage();
    }
    // The names keep the language in force when the first window is built.
    if (wiringModeNames.isEmpty())
        fillWiringModeNames();

    // No sub-window has been activated yet, so this first call disables the window actions and
    // hides the tab widget; later calls follow the activations.
    updateMenus();
    connect(ui->mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::updateMenus);
    // Tabs are movable: keep every view's stored position equal to its tab's.
    connect(ui->tabWidget->tabBar(), &QTabBar::tabMoved, this, &MainWindow::renumberTabs);
    // The tab bar is 22 pixels high: tabs of its height keep their texts whole.
    ui->tabWidget->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { height: 18px; padding: 0 6px; }"));
    ui->actionTimeSpan->setVisible(false);
    setWindowTitle(programTitle());
    if (!storeNote.isEmpty())
        showStatusMessage(storeNote, 0);
}

MainWindow::~MainWindow()
{
    // Views announce their end from their destructors. Destroy them while the
    // window is still whole, and ignore what they say from here on.
    closing = true;
    disconnect(ui->mdiArea, nullptr, this, nullptr);
    disconnect(ui->tabWidget, nullptr, this, nullptr);
    disconnect(ui->tabWidget->tabBar(), nullptr, this, nullptr);
    // The list is a copy, so it stays valid while the deleted sub-windows drop out of the MDI
    // area.
    const QList<QMdiSubWindow *> subWindows = ui->mdiArea->subWindowList();
    for (QMdiSubWindow *subWindow : subWindows)
        delete subWindow;
    // Pages built with this window as parent that never reached the MDI area.
    const QList<QWidget *> children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The cast goes from QWidget across to the SubWindow interface; the menu bar, status bar and
    // other plain children give null and are left to Qt.
    for (QWidget *child : children)
        if (dynamic_cast<SubWindow *>(child))
            delete child;
    clearDirectory(QString::fromLatin1(kReportFolder));
    // Frees only the struct of pointers; the widgets it names are children of the window and go
    // later, with the QMainWindow base.
    delete ui;
}

// ---- language -------------------------------------------------------------

void MainWindow::applyLanguage()
{
    // If the translation cannot be loaded, the translators and texts stay as they are.
    if (!englishTranslator->load(QStringLiteral("://english.qm")))
        return;
    // The source texts given to tr() are Chinese, so removing the translator is enough to bring
    // them back. retranslateUi then sets the form's texts again in either case.
    if (uiLanguage == QLatin1String("chinese"))
        QApplication::removeTranslator(englishTranslator);
    else
        QApplication::installTranslator(englishTranslator);
    ui->retranslateUi(this);
}

void MainWindow::setLanguage(const QString &language)
{
    // Choosing the language in force again neither rewrites the file nor installs the translator a
    // second time.
    if (language == uiLanguage)
        return;
    uiLanguage = language;
    // Not stored (the file cannot be written): the language holds for this run.
    writeStringFile(QString::fromLatin1(kLanguageFile), uiLanguage);
    applyLanguage();
}

void MainWindow::on_actionLanguageChinese_triggered()
{
    // A click on an action already checked unchecks it, so the mark is set explicitly here instead
    // of relying on the click.
    ui->actionLanguageChinese->setChecked(true);
    ui->actionLanguageEnglish->setChecked(false);
    setLanguage(QStringLiteral("chinese"));
}

void MainWindow::on_actionLanguageEnglish_triggered()
{
    ui->actionLanguageEnglish->setChecked(true);
    ui->actionLanguageChinese->setChecked(false);
    setLanguage(QStringLiteral("english"));
}

// ---- tabs and sub-windows -------------------------------------------------

SubWindowTabWidget *MainWindow::page(int position) const
{
    // Covers the -1 that currentIndex() gives without tabs, so callers need only test for null.
    if (position < 0 || position >= ui->tabWidget->count())
        return nullptr;
    return qobject_cast<SubWindowTabWidget *>(ui->tabWidget->widget(position));
}

SubWindow *MainWindow::currentView() const
{
    // Goes by the current tab, not by the active sub-window: a window added without a tab can be
    // active while this still returns the view of a tab.
    const SubWindowTabWidget *current = page(ui->tabWidget->currentIndex());
    return current ? current->view : nullptr;
}

int MainWindow::positionOfView(const QObject *viewObject) const
{
    for (int i = 0; i < ui->tabWidget->count(); ++i)
        if (const SubWindowTabWidget *p = page(i); p && p->viewWidget == viewObject)
            return i;
    return -1;
}

QWidget *MainWindow::activeSubWindowWidget() const
{
    const QMdiSubWindow *active = ui->mdiArea->activeSubWindow();
    return active ? active->widget() : nullptr;
}

void MainWindow::addSubWindowNormal(SubWindow *view, const QString &text, QWidget *widget)
{
    // The area wraps the widget in a sub-window of its own and sets WA_DeleteOnClose on it. view
    // and widget must be the same page seen through two types.
    QMdiSubWindow *subWindow = ui->mdiArea->addSubWindow(widget);
    widget->show();
    addTab(view, text, widget, subWindow);
}

void MainWindow::addSubWindowMaximized(SubWindow *view, const QString &text, QWidget *widget)
{
    auto *subWindow = new QMdiSubWindow;
    subWindow->setWidget(widget);
    // A sub-window made by hand lacks this attribute. Without it a close would only hide the
    // window, destroyed() would not come, and its tab could stay behind.
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    subWindow->setWindowIcon(QIcon(QString::fromLatin1(kSubWindowIcon)));
    ui->mdiArea->addSubWindow(subWindow);
    subWindow->showMaximized();
    addTab(view, text, widget, subWindow);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // On refusal the callback calls close() again once the work permits it, which starts this
    // whole round of questions anew.
    if (!BackgroundWork::allowClose(this, [this] { close(); })) {
        event->ignore();
        return;
    }
    // Asked as a close of its tab asks, but nothing closes before the last answer.
    for (QMdiSubWindow *subWindow : ui->mdiArea->subWindowList()) {
        QWidget *form = subWindow->widget();
        if (!form)
            continue;
        // A new event starts out accepted, so a form refuses by ignoring it. sendEvent returns
        // after the form has handled it, and the answer can be read at once.
        QCloseEvent ask;
        QCoreApplication::sendEvent(form, &ask);
        if (!ask.isAccepted()) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close)
        if (auto *subWindow = qobject_cast<QMdiSubWindow *>(watched)) {
            // The work may end after the sub-window is gone; the guarded pointer is then null and
            // the repeated close is skipped.
            const QPointer<QMdiSubWindow> again(subWindow);
            if (!BackgroundWork::allowClose(subWindow, [again] {
                    if (again)
                        again->close();
                })) {
                // Returning true keeps the event from the sub-window, and ignoring it makes the
                // pending close() report that the window stayed open.
                event->ignore();
                return true;
            }
        }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::addTab(SubWindow *view, const QString &text, QWidget *widget, QMdiSubWindow *subWindow)
{
    // Routes the sub-window's close events through eventFilter; one added to the area without
    // addTab has no such check.
    subWindow->installEventFilter(this);
    auto *tabPage = new SubWindowTabWidget(this, view, widget, subWindow);
    // A page that dies without announcing it must not leave a tab behind.
    connect(subWindow, &QObject::destroyed, tabPage, [this, tabPage] {
        if (closing)
            return;
        // removeTab only schedules the page's deletion, so this can still run for a page already
        // taken out. indexOf then gives -1 and no other tab is removed by mistake.
        const int position = ui->tabWidget->indexOf(tabPage);
        if (position >= 0)
            removeTab(position);
    });
    // A tab reads "&" as a shortcut mark ("Dips & Swells"): it is doubled to show.
    const int position =
        ui->tabWidget->addTab(tabPage, QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // Stored before the tab is made current below, because that activates the sub-window and
    // on_mdiArea_subWindowActivated looks the tab up by this index.
    view->setTabIndex(position);
    // A view that reads more of its file later may find more to note.
    if (widget->metaObject()->indexOfSignal("missingPartsChanged()") >= 0)
        connect(widget, SIGNAL(missingPartsChanged()), this, SLOT(showFileNote()));
    // The first tab becomes current while it is inserted, so for it this call changes nothing; for
    // later tabs it emits currentChanged and activates the sub-window.
    ui->tabWidget->setCurrentIndex(position);
    // The sub-window was activated before it had its tab: follow the new view now.
    updateMenus();
    showFileNote();
}

// The position must name an existing tab, as the callers check beforehand. QTabWidget only takes
// the page out, so its pointer is fetched first. Deletion waits for the event loop, since a signal
// that involves the page may still be running.
void MainWindow::removeTab(int position)
{
    QWidget *tabPage = ui->tabWidget->widget(position);
    ui->tabWidget->removeTab(position);
    tabPage->deleteLater();
    renumberTabs();
}

// Restores the rule that a view's stored index equals its tab's position. With A, B, C at 0, 1, 2,
// removing A leaves B at 0 and C at 1, and both are told.
void MainWindow::renumberTabs()
{
    for (int i = 0; i < ui->tabWidget->count(); ++i)
        if (SubWindowTabWidget *p = page(i); p && p->view && p->view->tabIndex() != i)
            p->view->setTabIndex(i);
}

void MainWindow::closeingSubwindow(int position)
{
    if (closing)
        return;
    // A view names its tab by its stored position; when the signal comes from
    // a view, its own tab is the one to remove, and a view without a tab (or a
    // stale position) removes nothing.
    int target = -1;
    // sender() is null when this is called directly rather than by a signal; only then does the
    // given position count.
    if (const QObject *viewObject = sender())
        target = positionOfView(viewObject);
    else if (page(position))
        target = position;
    if (target >= 0)
        removeTab(target);
}

void MainWindow::on_tabWidget_tabCloseRequested(int position)
{
    SubWindowTabWidget *p = page(position);
    if (!p)
        return;
    // Closing the sub-window lets running work and the form refuse. The tab is not removed here,
    // so it remains when the close is refused.
    if (p->mdiSubWindow)
        p->mdiSubWindow->close();
    else
        removeTab(position);
}

void MainWindow::on_tabWidget_currentChanged(int position)
{
    showFileNote(); // the note of what the tab shows
    const SubWindowTabWidget *p = page(position);
    // A sub-window that is closing has already left the MDI area's list.
    if (p && p->mdiSubWindow && ui->mdiArea->subWindowList().contains(p->mdiSubWindow))
        ui->mdiArea->setActiveSubWindow(p->mdiSubWindow);
}

// The counterpart of on_tabWidget_currentChanged: each selects what the other shows. The exchange
// ends by itself because choosing the tab or sub-window already current emits no further signal.
void MainWindow::on_mdiArea_subWindowActivated(QMdiSubWindow *subWindow)
{
    // Qt passes null when no sub-window is active any more.
    if (!subWindow || closing)
        return;
    QWidget *widget = subWindow->widget();
    const SubWindow *view = dynamic_cast<SubWindow *>(widget);
    if (!view)
        return;
    // The stored index is only a hint and is checked against the tab's view. A view just added to
    // the area has no tab yet, so the search gives -1 and the current tab stays.
    int position = view->tabIndex();
    if (!page(position) || page(position)->view != view)
        position = positionOfView(widget);
    if (position >= 0)
        ui->tabWidget->setCurrentIndex(position);
}

void MainWindow::updateMenus()
{
    if (closing)
        return;
    const bool active = activeSubWindowWidget() != nullptr;
    // Export and drawing depend on what the current view offers, so it is asked; the actions in
    // the list below need no more than an active sub-window.
    if (const SubWindow *view = currentView(); active && view) {
        ui->action_Excel->setEnabled(view->isExcelExportable());
        ui->actionAllDataExcel->setEnabled(view->isExcelExportable());
        ui->actionDrawAllData->setEnabled(view->isDrawAllDataPossible());
    }
    for (QAction *action : {ui->actionSave, ui->actionTile, ui->actionCascade, ui->actionNextWindow,
                            ui->actionPreviousWindow, ui->actionCloseWindow, ui->actionCloseAllWindow})
        action->setEnabled(active);
    ui->tabWidget->setVisible(active);
}

void MainWindow::on_actionTile_triggered()
{
    if (ui->tabWidget->count() <= kMaxTiledTabs)
        ui->mdiArea->tileSubWindows();
    else
        UiPrompt::information(this, tr("提示:"), tr("子窗口过多,无法进行平铺。"));
}

void MainWindow::on_actionCascade_triggered()
{
    ui->mdiArea->cascadeSubWindows();
}
void MainWindow::on_actionNextWindow_triggered()
{
    ui->mdiArea->activateNextSubWindow();
}
void MainWindow::on_actionPreviousWindow_triggered()
{
    ui->mdiArea->activatePreviousSubWindow();
}
void MainWindow::on_actionCloseWindow_triggered()
{
    ui->mdiArea->closeActiveSubWindow();
}
void MainWindow::on_actionCloseAllWindow_triggered()
{
    ui->mdiArea->closeAllSubWindows();
}

void MainWindow::showStatusMessage(const QString &text, int milliseconds)
{
    statusBar()->showMessage(text, milliseconds);
}

// ---- actions forwarded to the current page --------------------------------

template <class Operation> void MainWindow::forward(Operation operation)
{
    // Without a tab the command is dropped. std::invoke takes both member function pointers and
    // the lambdas used for calls with arguments.
    if (SubWindow *view = currentView())
        std::invoke(operation, view);
}

void MainWindow::on_actionSave_triggered()
{
    forward(&SubWindow::save);
}
void MainWindow::on_actionTimeSpan_triggered()
{
    forward(&SubWindow::showTimeSpan);
}
void MainWindow::on_actionDisplayOption_triggered()
{
    forward(&SubWindow::showDisplayOptions);
}
void MainWindow::on_actionTrends_triggered()
{
    forward(&SubWindow::showTrends);
}
void MainWindow::on_actionPhaseVoltage_triggered()
{
    forward(&SubWindow::showPhaseVoltage);
}
void MainWindow::on_actionTableView_triggered()
{
    forward(&SubWindow::showTableView);
}
void MainWindow::on_actionFirstPage_triggered()
{
    forward(&SubWindow::firstPage);
}
void MainWindow::on_actionS_2_triggered()
{
    forward(&SubWindow::pageUp);
}
void MainWindow::on_actionH_triggered()
{
    forward(&SubWindow::pageDown);
}
void MainWindow::on_actionLastPage_triggered()
{
    forward(&SubWindow::lastPage);
}
void MainWindow::on_actionAddMarker_triggered()
{
    forward(&SubWindow::addMarker);
}
void MainWindow::on_actionRemoveMarker_triggered()
{
    forward(&SubWindow::removeMarker);
}
void MainWindow::on_actionNextMarker_triggered()
{
    forward(&SubWindow::nextMarker);
}
void MainWindow::on_actionAddPic2Report_triggered()
{
    forward(&SubWindow::addToPicReport);
}
void MainWindow::on_action_Excel_triggered()
{
    // A lambda, because forward supplies the view alone and this call needs two more arguments.
    forward([](SubWindow *view) { view->exportPageToExcel(nullptr, nullptr); });
}
void MainWindow::on_actionAllDataExcel_triggered()
{
    forward([](SubWindow *view) { view->exportAllToExcel(nullptr); });
}
void MainWindow::on_actionDrawAllData_triggered()
{
    forward(&SubWindow::drawAllData);
}

// ---- mouse modes ----------------------------------------------------------

void MainWindow::forwardMode(QAction *action, void (SubWindow::*mode)())
{
    // changed() also comes when an action loses its check mark. Going from zoom to narrow signals
    // both actions, and only the one now checked sets its mode.
    if (action->isChecked())
        forward(mode);
}

// The modes hang on changed() rather than triggered(), so a mark set from code, as in
// checkMouseModeAction, reaches the view too.
void MainWindow::on_actionMouseArrow_changed()
{
    forwardMode(ui->actionMouseArrow, &SubWindow::setMouseArrowMode);
}
void MainWindow::on_actionHandPoint_changed()
{
    forwardMode(ui->actionHandPoint, &SubWindow::setHandPointMode);
}
void MainWindow::on_actionZoom_changed()
{
    forwardMode(ui->actionZoom, &SubWindow::setZoomMode);
}
void MainWindow::on_actionNarrow_changed()
{
    forwardMode(ui->actionNarrow, &SubWindow::setNarrowMode);
}
void MainWindow::on_actionLocalZoom_changed()
{
    forwardMode(ui->actionLocalZoom, &SubWindow::setLocalZoomMode);
}
void MainWindow::on_actionRegionalNarrow_changed()
{
    forwardMode(ui->actionRegionalNarrow, &SubWindow::setRegionalNarrowMode);
}
void MainWindow::on_actionMouseArrow_triggered()
{
    checkMouseModeAction(ui->actionMouseArrow);
}
void MainWindow::on_actionHandPoint_triggered()
{
    checkMouseModeAction(ui->actionHandPoint);
}
void MainWindow::on_actionZoom_triggered()
{
    checkMouseModeAction(ui->actionZoom);
}
void MainWindow::on_actionNarrow_triggered()
{
    checkMouseModeAction(ui->actionNarrow);
}
void MainWindow::on_actionLocalZoom_triggered()
{
    checkMouseModeAction(ui->actionLocalZoom);
}
void MainWindow::on_actionRegionalNarrow_triggered()
{
    checkMouseModeAction(ui->actionRegionalNarrow);
}

void MainWindow::checkMouseModeAction(QAction *chosen)
{
    // Makes the checkable actions of this tool bar exclude one another; plain buttons on it are
    // passed over.
    for (QAction *action : ui->toolBar_2->actions())
        if (action != chosen && action->isCheckable())
            action->setChecked(false);
    // A second click on zoom unchecks it and leaves no mode chosen, so the arrow takes over; its
    // changed() signal then tells the view.
    if (!chosen->isChecked())
        ui->actionMouseArrow->setChecked(true);
}

void MainWindow::resetMouseMode()
{
    checkMouseModeAction(ui->actionMouseArrow);
    setCursor(Qt::ArrowCursor);
}

// ---- opening stored files -------------------------------------------------

void MainWindow::openGroup(const std::vector<ViewRow> &group, const FILE_INFO &file, bool fromTask)
{
    // One context serves all views of the group, so it must live across the whole loop.
    ViewGroupContext context;
    // The last row with a registered class is found first, because that view is the one maximized.
    // If the third of three classes is not registered, last is 1: row 0 opens normal and row 1
    // maximized. With none registered it stays -1 and nothing opens.
    int last = -1;
    for (int i = 0; i < int(group.size()); ++i)
        if (ViewRegistry::has(QString::fromLatin1(group[i].viewClass)))
            last = i;
    for (int i = 0; i <= last; ++i) {
        const ViewRow &row = group[i];
        const ViewForm form = fromTask ? row.taskForm : row.form;
        const int value = fromTask ? row.taskValue : row.value;
        const CreatedView made =
            ViewRegistry::create(QString::fromLatin1(row.viewClass), this, form, file, value, context);
        if (!made.widget || !made.view)
            continue;
        if (row.after == AfterOpen::DisableInputs)
            disableInputs(made.widget);
        // Translated at opening time, so the tab's text follows the language then in force.
        const QString text = tr(row.tabText);
        if (i == last)
            addSubWindowMaximized(made.view, text, made.widget);
        else
            addSubWindowNormal(made.view, text, made.widget);
        if (row.after == AfterOpen::UpdateMenus)
            updateMenus();
    }
    showFileNote();
}

void MainWindow::showFileNote()
{
    if (closing)
        return;
    // The note of the file the current tab shows, from all its views there are.
    const SubWindow *shown = currentView();
    // Without a view of a single file this is an empty record; the loop is then skipped and the
    // note is made from empty lists.
    const FILE_INFO file = shown && shown->showsOneFile() ? shown->fileInfo() : FILE_INFO{};
    QStringList missing;
    QVector<SubWindow::ReadPage> pages;
    if (file.storePath[0] != '\0') {
        for (int i = 0; i < ui->tabWidget->count(); ++i) {
            const SubWindowTabWidget *p = page(i);
            if (!p || !p->view || !p->view->showsOneFile())
                continue;
            const FILE_INFO other = p->view->fileInfo();
            // Compares the full field, including bytes after the terminating zero, so two records
            // match only when those bytes agree as well.
            if (std::memcmp(other.storePath, file.storePath, sizeof file.storePath) != 0)
                continue;
            missing << p->view->missingParts();
            pages << p->view->readPages();
        }
    }
    fileNote->setText(SubWindow::damagedFileNote(file, missing, pages));
}

void MainWindow::disableInputs(QWidget *form)
{
    // Hands over the children, not the form, so the form itself is not switched off here.
    setInputsEnabled(form->children(), false);
}

void MainWindow::openingFile(FILE_INFO file)
{
    // A number that is no known kind gives an empty optional, which equals neither kind tested
    // below; its raw value then goes to the general list.
    const std::optional<FileKind> kind = toFileKind(file.kind);
    if (kind == FileKind::Setups)
        openSetFile(file);
    else if (kind == FileKind::Vah)
        openVahViews(file);
    else
        openGroup(groupOf(openFileRows(), file.kind), file);
    resetMouseMode();
}

void MainWindow::openVahViews(FILE_INFO file)
{
    openGroup(groupOf(openFileRows(), int(FileKind::Vah)), file);
}

void MainWindow::openSetFile(FILE_INFO file)
{
    // Setup files take their rows from the list of total setups, not from the one the other kinds
    // use.
    openGroup(groupOf(totalSetupRows(), int(FileKind::Setups)), file);
}

void MainWindow::openingTaskMeasureFile(int kind, FILE_INFO file)
{
    openGroup(groupOf(taskMeasureRows(), kind), file);
    resetMouseMode();
}

void MainWindow::viewFileSlot(FILE_INFO file, int view, bool fromTask)
{
    // Views 0, 1, 2 of a file; 9, 10, 11 are those of the dips inside a
    // flicker or power-quality file.
    if ((view >= 0 && view <= 2) || (view >= 9 && view <= 11))
        openGroup(groupOf(siblingViewRows(), file.kind, view), file, fromTask);
    // Reached for other view numbers too: view 5, for example, opens nothing but still returns the
    // mouse to the arrow.
    resetMouseMode();
}
