// The main window's commands that create dialogs and pages: the file and
// transfer dialogs, the file-management pages, new setup and task forms, the
// setups of the current page and the small shell dialogs.

#include "app/aboutdialog.h"
#include "app/dataanalysistabwidget.h"
#include "app/generatereport.h"
#include "app/mainwindow.h"
#include "files/downloaduploaddialog.h"
#include "files/filemanagement.h"
#include "files/openfiledialog.h"
#include "framework/measuredateandsetting.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "report/createtextfileform.h"
#include "report/creatpicreporttooldialog.h"
#include "report/exportallpicform.h"
#include "setup/instrumentsetupform.h"
#include "setup/limitssetupform.h"
#include "setup/measurementsetupform.h"
#include "setup/recordingsetupform.h"
#include "setup/taskform.h"
#include "store/filekind.h"
#include "store/storepath.h"
#include "store/textfield.h"
#include "ui_mainwindow.h"
#include "views/events/eventlist.h"
#include "views/events/eventlistwithmeasure.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstring>

namespace {
// Category number of the category page -> type index; a number no kind has stands for itself.
int categoryTypeIndex(int category)
{
    const std::optional<FileKind> kind = fileKindOfCategory(category);
    return kind ? fileKindInfo(*kind).typeIndex : category;
}
} // namespace

void MainWindow::on_action_triggered()
{
    auto *dialog = new OpenFileDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose); // a new dialog for every command
    dialog->setWindowIcon(QIcon(QStringLiteral(":/mainwindow/images/open.png")));
    dialog->setWindowTitle(tr("打开文件"));
    dialog->setModal(true);
    dialog->show();
}

static void showTransferDialog(MainWindow *window, const QString &title, int mode)
{
    auto *dialog = new DownloadUploadDialog(window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/mainwindow/images/paste.png")));
    dialog->setWindowTitle(title);
    dialog->setTransferMode(mode);
    dialog->setModal(true);
    dialog->show();
}

void MainWindow::on_action_3_triggered()
{
    showTransferDialog(this, tr("上位机下载文件到设备"), 1);
}

void MainWindow::on_action_2_triggered()
{
    showTransferDialog(this, tr("设备向上位机上载文件"), 2);
}

void MainWindow::on_action_4_triggered()
{
    auto *page = new FileManagement(this, -1);
    addSubWindowMaximized(page, tr("文件管理(全部)"), page);
}

void MainWindow::on_action_5_triggered()
{
    auto *page = new FileManagementCategory(this);
    addSubWindowMaximized(page, tr("文件管理(分类)"), page);
}

void MainWindow::runningWidget(int category)
{
    auto *page = new FileManagement(this, categoryTypeIndex(category));
    addSubWindowMaximized(page, tr("文件管理(分类) | "), page);
}

void MainWindow::on_actionAbout_triggered()
{
    auto *about = new AboutDialog(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();
}

void MainWindow::openExportAllPicForm()
{
    auto *page = new ExportAllPicForm(this, fileKindInfo(FileKind::ScreenShot).typeIndex);
    addSubWindowMaximized(page, tr("截图文件管理"), page);
}

void MainWindow::on_actionCreatPicReportTool_triggered()
{
    // A new composer each time; it is modal and deletes itself when closed.
    auto *composer = new CreatPicReportToolDialog;
    composer->show();
}

void MainWindow::on_actionTextFile_triggered()
{
    auto *page = new CreateTextFileForm(this);
    addSubWindowNormal(page, tr("新建文本文件"), page);
}

// Windows without a tab, added to the MDI area directly; no menu leads to them.
static void showUntabbed(QMdiArea *area, QWidget *widget)
{
    QMdiSubWindow *sub = area->addSubWindow(widget);
    sub->setWindowState(Qt::WindowMaximized);
    sub->show();
}

void MainWindow::on_action_6_triggered()
{
    showUntabbed(ui->mdiArea, new DataAnalysisTabWidget);
}

void MainWindow::on_action_7_triggered()
{
    showUntabbed(ui->mdiArea, new GenerateReport);
}

// --- new setup and task forms ---

template <class Form> static void openNewForm(MainWindow *window, const QString &text)
{
    auto *form = new Form(window);
    window->addSubWindowMaximized(form, text, form);
}

void MainWindow::on_actionS_triggered()
{
    openNewForm<InstrumentSetupForm>(this, tr("新建仪器设置"));
}

void MainWindow::on_actionSs_triggered()
{
    openNewForm<MeasurementSetupForm>(this, tr("新建测量设置"));
}

void MainWindow::on_action_8_triggered()
{
    openNewForm<LimitsSetupForm>(this, tr("新建越限设置"));
}

void MainWindow::on_action_9_triggered()
{
    openNewForm<RecordingSetupForm>(this, tr("新建记录设置"));
}

void MainWindow::on_action_11_triggered()
{
    openNewForm<TaskForm>(this, tr("新建任务"));
}

// Places the four pages of one total setup: three normal, the last maximized;
// they share one set of blocks, so a save holds what all four show.
static void placeTotalSetup(MainWindow *window, const QList<SetupFormBase *> &pages, const QStringList &texts,
                            const SharedSetupBlocks &blocks)
{
    for (int i = 0; i < pages.size(); ++i) {
        pages[i]->setSharedBlocks(blocks);
        pages[i]->setTotalSetupPages(pages);
        if (i + 1 < pages.size())
            window->addSubWindowNormal(pages[i], texts[i], pages[i]);
        else
            window->addSubWindowMaximized(pages[i], texts[i], pages[i]);
    }
}

void MainWindow::on_action_10_triggered()
{
    const QList<SetupFormBase *> pages = {new InstrumentSetupForm(this), new MeasurementSetupForm(this),
                                          new LimitsSetupForm(this), new RecordingSetupForm(this)};
    for (SetupFormBase *page : pages)
        page->setTotalSetup(true);
    placeTotalSetup(this, pages,
                    {tr("新建总设置 | 仪器设置"), tr("新建总设置 | 测量设置"), tr("新建总设置 | 越限设置"),
                     tr("新建总设置 | 记录设置")},
                    newSetupBlocks());
}

void MainWindow::on_actionSetups_triggered()
{
    SubWindow *view = currentView();
    if (!view || !view->hasSetups())
        return;
    openActiveFileSetups(view->fileInfo(), view->storePath());
}

void MainWindow::openActiveFileSetups(FILE_INFO file, const QString &store)
{
    // The settings in force while the file was recorded, from the page's own
    // store; a page without a stored file shows empty forms. A ".SET" that
    // cannot be read says so and opens no pages.
    SharedSetupBlocks blocks = newSetupBlocks();
    QString sizeNote; // a ".SET" of another size is shown as far as it reaches
    if (!validStorePath(file).isEmpty()) {
        const QString set =
            storeFilePath(store.isEmpty() ? parentPath() : store, file, QStringLiteral("SET"));
        const SetupLoad loaded =
            set.isEmpty() ? SetupLoad::Missing : loadSetupFile(set, SaveTotal, *blocks, &sizeNote);
        if (loaded != SetupLoad::Ok) {
            UiPrompt::critical(
                this, QCoreApplication::translate("SetupForm", "提示"),
                setupLoadMessage(loaded, set.isEmpty() ? decodeGbkField(file.name, sizeof file.name) : set));
            return;
        }
    }
    const QList<SetupFormBase *> pages = {
        new InstrumentSetupForm(file, this, true, blocks), new MeasurementSetupForm(file, this, true, blocks),
        new LimitsSetupForm(file, this, true, blocks), new RecordingSetupForm(file, this, true, blocks)};
    // The form's own children: its save dialog, a window of its own, stays usable.
    for (SetupFormBase *page : pages) {
        setInputsEnabled(page->children(), false);
        page->setSizeNote(sizeNote);
    }
    placeTotalSetup(this, pages,
                    {tr("查看设置 | 仪器设置"), tr("查看设置 | 测量设置"), tr("查看设置 | 越限设置"),
                     tr("查看设置 | 记录设置")},
                    blocks);
}

void MainWindow::on_actionEvent_triggered()
{
    SubWindow *view = currentView();
    if (!view) {
        auto *list = new EventList(this); // every event entry of the store
        addSubWindowMaximized(list, tr("查看事件"), list);
        return;
    }
    // Any page's record; a file that carries no events of its own gives an empty list.
    if (view->hasEvents())
        openActiveFileEvents(view->fileInfo(), view->isFromTask());
}

void MainWindow::openActiveFileEvents(FILE_INFO file, bool fromTask)
{
    auto *list = fromTask ? new EventListWithMeasure(this, true, file) : new EventListWithMeasure(this, file);
    addSubWindowMaximized(list, tr("查看事件"), list); // what it misses joins the note of its file
}
